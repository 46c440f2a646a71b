#pragma once

// Keeps the GL driver modules of this process loaded until it ends.
//
// The GL libraries load the driver (Mesa's */dri/*_dri.so) when a context is
// made and unload it when the display or context goes. The driver keeps
// process-lifetime allocations reachable only from its own data; once it is
// unloaded, a leak check at exit can no longer see those pointers and reports
// them as leaks of an unknown module, so every sanitizer run would end in
// failure although nothing of ours leaked. Pinned, the driver is unloaded
// with the process, after the leak check, as any library linked at start.

namespace gpu
{
    // Marks every driver module loaded so far as never to be unloaded. Cheap
    // after the first call that found one.
    void KeepGlDriverLoaded();
}
