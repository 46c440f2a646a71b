#pragma once

// The application's version text ("1.7.3"): the project version of the
// top CMakeLists.txt, the one place it is written. Shown on the splash
// screen and written into every project file.

namespace Vantel
{
    extern const char* const VersionString;
}
