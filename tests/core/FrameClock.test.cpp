// The frame clock and the platform clock are one clock: a frame time sampled
// without an injected source lies between two SecondsSinceStart readings, so
// code may compare a frame time with any other reading of the program clock.

#include "core/FrameClock.h"
#include "platform/os/Platform.h"

#include <gtest/gtest.h>

using namespace Vantel;

TEST(FrameClock, SamplesTheProgramClock)
{
    FrameClock::SetSource({});
    for (int i = 0; i < 1000; ++i)
    {
        const double before = SecondsSinceStart();
        const double frame = FrameClock::Sample();
        const double after = SecondsSinceStart();
        ASSERT_LE(before, frame);
        ASSERT_LE(frame, after);
        ASSERT_EQ(FrameClock::Now(), frame);
    }
}

TEST(FrameClock, InjectedSourceAndRestore)
{
    FrameClock::SetSource([] { return 42.5; });
    EXPECT_EQ(FrameClock::Sample(), 42.5);
    EXPECT_EQ(FrameClock::Now(), 42.5);
    FrameClock::Set(7.0);
    EXPECT_EQ(FrameClock::Now(), 7.0);

    FrameClock::SetSource({});
    const double before = SecondsSinceStart();
    EXPECT_GE(FrameClock::Sample(), before) << "the program clock serves again";
}
