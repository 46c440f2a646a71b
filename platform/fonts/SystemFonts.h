#pragma once

#include <string>

namespace fonts
{

    // The file of the installed font that best matches a family name such as
    // "Arial" or "Arial Black". When that family itself is not installed and the
    // name ends in a weight ("Black", "Bold", ...), the rest of the name is
    // matched at that weight, so "Arial Black" finds a heavy face of Arial's
    // substitute rather than its regular one. Empty when no font is installed.
    std::string FindSystemFontFile(const std::string& name);

} // namespace fonts
