#pragma once

// The single frame clock. The frame routine samples it once per frame and
// sets the frame's time, measured from the application start time; every
// Update and every animation reads that one value, so all motion uses one
// time base. Tests inject times with Set.

#include <functional>

namespace Vantel
{
    class FrameClock
    {
    public:
        // The time of the current frame: in the application, seconds since
        // its start time (the value the frame routine hands to Update). Any
        // thread may read it; the main thread sets it.
        static double Now();

        // Reads the time source once, makes the reading the current time and
        // returns it (the frame routine then sets the time since start).
        static double Sample();

        // Makes t the current frame's time (tests, or a front end with its own clock).
        static void Set(double t);

        // Replaces the time source Sample reads; an empty function restores
        // the program's monotonic clock, SecondsSinceStart.
        static void SetSource(std::function<double()> source);
    };
}
