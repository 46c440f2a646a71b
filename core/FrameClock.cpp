#include "core/FrameClock.h"

#include "platform/os/Platform.h"

#include <atomic>

namespace Vantel
{
    namespace
    {
        struct ClockState
        {
            std::function<double()> source;
            // Read by other threads too (the video sources' receive threads).
            std::atomic<double> now{0.0};
        };

        ClockState& State()
        {
            static ClockState state;
            return state;
        }
    }

    double FrameClock::Now() { return State().now.load(); }

    double FrameClock::Sample()
    {
        ClockState& s = State();
        // The program's one monotonic clock, so frame times and every other
        // reading of SecondsSinceStart share a start instant.
        const double t = s.source ? s.source() : SecondsSinceStart();
        s.now.store(t);
        return t;
    }

    void FrameClock::Set(double t) { State().now.store(t); }

    void FrameClock::SetSource(std::function<double()> source) { State().source = std::move(source); }
}
