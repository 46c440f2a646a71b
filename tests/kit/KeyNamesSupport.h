#pragma once
// Numbered object keys for the value and JSON tests: "k0", "k1", ...

#include <string>

namespace KitTest
{
    // Built by appending: GCC 12 warns falsely on "k" + std::to_string(i).
    inline std::string Key(int i)
    {
        std::string key = "k";
        key += std::to_string(i);
        return key;
    }
}
