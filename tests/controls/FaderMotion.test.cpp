#include "controls/FaderMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Vantel::Editable;

TEST(FaderMotion, QuantiseTable)
{
    struct Case
    {
        float v;
        int steps;
        float expected;
    } cases[] = {
        {0.3f, 8, 0.25f},
        {0.95f, 8, 1.0f},
        {0.33f, 5, 0.4f},
        {0.62f, 4, 0.5f},
        {0.0f, 8, 0.0f},
        {1.0f, 3, 1.0f},
        // No stepping below one step: a count of 0 or less from a file must
        // not divide by zero or flip the value.
        {0.37f, 0, 0.37f},
        {0.37f, -4, 0.37f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(QuantiseFaderValue(c.v, c.steps), c.expected) << c.v << " steps " << c.steps;
}

TEST(FaderMotion, ValueTextTable)
{
    struct Case
    {
        float v;
        const char* text;
    } cases[] = {
        {1.0f, "1.0"},
        {0.5f, ".50"},
        {0.07f, ".07"},
        {0.999f, ".99"},
        {0.004f, ".00"},
        {0.42f, ".42"},
        {0.29f, ".29"},
        {-0.1f, ".00"},
        {0.0f, ".00"},
        {1.5f, "1.0"},
        {0.01f, ".01"},
        {1e30f, "1.0"},
        // Values a file can hold that no int can: never converted.
        {-1e30f, ".00"},
        {-std::numeric_limits<float>::infinity(), ".00"},
        {std::numeric_limits<float>::infinity(), "1.0"},
        {std::numeric_limits<float>::quiet_NaN(), ".00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaderValueText(c.v), c.text) << c.v;
}

TEST(FaderMotion, GlideAtDefaultSpeedMovesAtTheRateAndSnaps)
{
    FaderMotion motion(10.0, 1.0f);
    float value = 0.0f;
    const float rate = 1.0f / 1.35f;
    std::vector<float> seen;
    double t = 10.0;
    for (int frame = 0; frame < 200; ++frame)
    {
        t += 1.0 / 60.0;
        auto next = motion.Advance(t, value, 0.75f, true);
        if (!next)
            break;
        if (*next != 1.0f)
        {
            EXPECT_NEAR(*next - value, rate / 60.0f, 1e-4f) << "frame " << frame;
        }
        value = *next;
        seen.push_back(value);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0f) << "the glide ends exactly on the target";
    // 1 / 0.7407 s at 60 frames per second: about 81 frames, the last one a snap.
    EXPECT_NEAR(static_cast<double>(seen.size()), 1.35 * 60.0, 2.0);
    EXPECT_FALSE(motion.Advance(t + 1.0, value, 0.75f, true)) << "no change once there";
}

TEST(FaderMotion, SpeedsAndSnapping)
{
    struct Case
    {
        float speed;
        float current;
        float target;
        double dt;
        float expected;
    } cases[] = {
        {1.0f, 0.2f, 0.9f, 0.016, 0.9f},               // speed 1 jumps
        {0.75f, 0.495f, 0.5f, 0.016, 0.5f},            // within 0.01: snap
        {0.75f, 0.9f, 0.5f, 0.5, 0.9f - 0.5f / 1.35f}, // falls back at the rate
        {0.75f, 0.9f, 0.5f, 5.0, 0.5f},                // overshoot lands on the target
        {0.0f, 0.0f, 1.0f, 1.0, 1.0f / 5.1f},          // slowest speed
        // Speeds from files are brought into [0, 1]: 2.0 acts as 1 (jump),
        // -3 as 0, never a division by zero or a reversed glide.
        {2.0f, 0.1f, 0.8f, 0.016, 0.8f},
        {-3.0f, 0.0f, 1.0f, 1.0, 1.0f / 5.1f},
        {NAN, 0.0f, 1.0f, 1.0, 1.0f / 5.1f},
    };
    for (const Case& c : cases)
    {
        FaderMotion motion(0.0, c.target);
        auto next = motion.Advance(c.dt, c.current, c.speed, true);
        ASSERT_TRUE(next.has_value()) << "speed " << c.speed;
        EXPECT_NEAR(*next, c.expected, 1e-5f) << "speed " << c.speed << " from " << c.current;
    }
}

TEST(FaderMotion, InactiveOrBackwardTimeMovesNothing)
{
    FaderMotion motion(5.0, 1.0f);
    EXPECT_FALSE(motion.Advance(6.0, 0.0f, 0.75f, false));
    EXPECT_EQ(motion.GetLastUpdate(), 6.0) << "the time is taken even when idle";
    // A clock that steps back never glides the wrong way.
    auto next = motion.Advance(4.0, 0.5f, 0.75f, true);
    EXPECT_FALSE(next.has_value() && *next < 0.5f);
}

TEST(FaderMotion, BrightnessCurve)
{
    EXPECT_FLOAT_EQ(TouchBrightness(0.0, true), 0.0f);
    EXPECT_FLOAT_EQ(TouchBrightness(0.025, true), 0.5f);
    EXPECT_FLOAT_EQ(TouchBrightness(0.05, true), 1.0f);
    EXPECT_FLOAT_EQ(TouchBrightness(0.1, false), 0.5f);
    EXPECT_FLOAT_EQ(TouchBrightness(0.2, false), 0.0f);
    EXPECT_FLOAT_EQ(TouchBrightness(5.0, false), 0.0f);
    EXPECT_FLOAT_EQ(TouchBrightness(0.05, true, 10.0f), 0.5f) << "the pad lights at 10 t";
}
