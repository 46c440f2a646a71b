#pragma once
// Xli::Array<T> is the kit's growable array: an alias of std::vector<T>.
#include <vector>

namespace Xli
{
    template <class T>
    using Array = std::vector<T>;
}
