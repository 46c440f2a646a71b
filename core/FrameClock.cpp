#include "core/FrameClock.h"

#include <chrono>

namespace Vantel
{
    namespace
    {
        struct ClockState
        {
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
            std::function<double()> source;
            double now = 0.0;
        };

        ClockState& State()
        {
            static ClockState state;
            return state;
        }

        double SteadySeconds()
        {
            auto elapsed = std::chrono::steady_clock::now() - State().start;
            return std::chrono::duration<double>(elapsed).count();
        }
    }

    double FrameClock::Now() { return State().now; }

    double FrameClock::Sample()
    {
        ClockState& s = State();
        s.now = s.source ? s.source() : SteadySeconds();
        return s.now;
    }

    void FrameClock::Set(double t) { State().now = t; }

    void FrameClock::SetSource(std::function<double()> source) { State().source = std::move(source); }
}
