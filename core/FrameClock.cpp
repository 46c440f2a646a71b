#include "core/FrameClock.h"

#include "platform/os/Platform.h"

namespace Vantel
{
    namespace
    {
        struct ClockState
        {
            std::function<double()> source;
            double now = 0.0;
        };

        ClockState& State()
        {
            static ClockState state;
            return state;
        }
    }

    double FrameClock::Now() { return State().now; }

    double FrameClock::Sample()
    {
        ClockState& s = State();
        // The program's one monotonic clock, so frame times and every other
        // reading of SecondsSinceStart share a start instant.
        s.now = s.source ? s.source() : SecondsSinceStart();
        return s.now;
    }

    void FrameClock::Set(double t) { State().now = t; }

    void FrameClock::SetSource(std::function<double()> source) { State().source = std::move(source); }
}
