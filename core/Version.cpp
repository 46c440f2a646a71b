#include "core/Version.h"

namespace Vantel
{
    // VANTEL_VERSION comes from the build: the project version.
    const char* const VersionString = VANTEL_VERSION;
}
