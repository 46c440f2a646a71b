#pragma once

// The number of OSC endpoints, A to E: the settings file, the project, the
// OSC layer, the widgets' bindings and the frame routine all count them
// from here.

namespace Vantel
{
    inline constexpr int OscEndpointCount = 5;
}
