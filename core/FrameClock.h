#pragma once

// The single frame clock. The frame routine samples it once per frame; every
// Update and every animation reads the same sampled value, so all of a frame's
// motion uses one time base. Tests inject times with Set.

#include <functional>

namespace Vantel
{
    class FrameClock
    {
    public:
        // The time of the current frame, in seconds since start-up.
        static double Now();

        // Samples the time source once and makes it the current frame's time.
        static double Sample();

        // Makes t the current frame's time (tests, or a front end with its own clock).
        static void Set(double t);

        // Replaces the time source Sample reads; an empty function restores
        // the program's monotonic clock, SecondsSinceStart.
        static void SetSource(std::function<double()> source);
    };
}
