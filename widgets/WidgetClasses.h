#pragma once

// Registers the serializable classes of the widget tree: the workspace
// manager (3), the workspace (300) and the three transitions (400 to 402,
// also by name). Safe to call again.

namespace Vantel
{
    void RegisterWidgetClasses();
}
