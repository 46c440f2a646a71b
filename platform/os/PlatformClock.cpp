// The monotonic clock of the whole program.

#include "platform/os/Platform.h"

#include <chrono>
#include <optional>

namespace Vantel
{
    namespace
    {
        using Clock = std::chrono::steady_clock;

        // Function-local, so the first user (even another static initialiser)
        // finds it constructed.
        std::optional<Clock::time_point>& StartInstant()
        {
            static std::optional<Clock::time_point> start;
            return start;
        }

        // Takes the start instant before main.
        const bool startTaken = (InitStartTime(), true);
    }

    void InitStartTime()
    {
        if (!StartInstant())
            StartInstant() = Clock::now();
    }

    double SecondsSinceStart()
    {
        InitStartTime();
        return std::chrono::duration<double>(Clock::now() - *StartInstant()).count();
    }
}
