// The dial played by angle on its ring and by a sideways drag from its
// centre, its steps in the circular and hexagonal looks, and the sharing of
// its drawing programs.

#include "tests/controls/ControlsSupport.h"

#include "controls/Dial.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ControlsTest;
using Vantel::Editable::Dial;

namespace
{
    // A 100 x 100 dial at (200, 200): centre (250, 250), ring radius 24.2 to 40.
    struct DialTest : ::testing::Test
    {
        Surface s;
        Shared<Dial> dial = s.Place(New<Dial>(), 200, 200, 100, 100);

        static glm::vec2 OnRing(float degreesFromTop, float radius = 32.0f)
        {
            float a = degreesFromTop * 3.14159265f / 180.0f;
            return {250.0f + radius * std::sin(a), 250.0f - radius * std::cos(a)};
        }
        double Value() const { return dial->GetProperty(Property::Value).ToDouble(); }
        void Tap(glm::vec2 p)
        {
            s.Down(p.x, p.y);
            s.Up(p.x, p.y);
            s.Step();
        }
    };
}

TEST_F(DialTest, RingTouchesSetTheValueByAngle)
{
    dial->SetProperty(Property::OscAddress, Xli::Value("/knob"));
    s.Capture(*dial, "/knob");
    struct Case
    {
        float degrees;
        double value;
    } cases[] = {
        {0, 0.5}, {90, 0.5 + 3.14159265 / 2 / 5}, {-90, 0.5 - 3.14159265 / 2 / 5}, {45, 0.5 + 3.14159265 / 4 / 5}};
    for (const Case& c : cases)
    {
        Tap(OnRing(c.degrees));
        EXPECT_NEAR(Value(), c.value, 1e-4) << c.degrees << " degrees";
    }
    ASSERT_EQ(s.SentNumbers("/knob").size(), 3u) << "the first tap repeats the default 0.5";
    EXPECT_NEAR(s.SentNumbers("/knob").back(), 0.5 + 3.14159265 / 4 / 5, 1e-4);
}

TEST_F(DialTest, DragAlongTheRingStopsAtTheEndAndIgnoresTheGap)
{
    s.Down(OnRing(100).x, OnRing(100).y);
    s.Step();
    for (float deg : {120.0f, 140.0f, 145.0f, 150.0f, 170.0f, 179.0f})
    {
        s.Move(OnRing(deg).x, OnRing(deg).y);
        s.Step();
    }
    // 145 degrees is 2.53 rad: value 1.006, applied as 1; past 1.02 moves are ignored.
    EXPECT_EQ(Value(), 1.0);
    // Across the bottom to the far side: still ignored, no jump to 0.
    s.Move(OnRing(-179).x, OnRing(-179).y);
    s.Step();
    EXPECT_EQ(Value(), 1.0);
    s.Up(OnRing(-179).x, OnRing(-179).y);
    s.Step();
}

TEST_F(DialTest, CentreDragMovesByHorizontalDistance)
{
    struct Case
    {
        float dx;
        double value;
    } cases[] = {{37.5f, 0.7}, {75.0f, 1.0}, {200.0f, 1.0}, {-15.0f, 0.0}};
    for (const Case& c : cases)
    {
        dial->SetProperty(Property::Value, Xli::Value(0.2));
        s.Down(250, 250);
        s.Step();
        EXPECT_NEAR(Value(), 0.2, 1e-6) << "touching the centre does not change the value";
        s.Move(250 + c.dx, 250 + 40);
        s.Step();
        EXPECT_NEAR(Value(), c.value, 1e-5) << c.dx;
        s.Up(250 + c.dx, 290);
        s.Step();
    }
}

TEST_F(DialTest, CentreDragOnADialThatLostItsWidthKeepsTheValue)
{
    // The bounds change under the touch (a file's or a remote's zero width):
    // no scale to move by, so the value stays and stays a number.
    dial->SetProperty(Property::Value, Xli::Value(0.2));
    s.Down(250, 250);
    s.Step();
    dial->SetBounds(Rect(200, 200, 200, 300));
    s.Move(280, 250);
    s.Step();
    EXPECT_EQ(Value(), 0.2);
    s.Up(280, 250);
    s.Step();
}

TEST_F(DialTest, HitAreasThroughTheRouting)
{
    // The dead band between centre and ring, and the bottom gap, are not the dial's.
    for (glm::vec2 p : {OnRing(0, 20), OnRing(180, 30), OnRing(0, 41)})
    {
        Tap(p);
        EXPECT_EQ(Value(), 0.5) << p.x << "," << p.y;
    }
    EXPECT_TRUE(dial->PlayHitTest(OnRing(0, 10)));
    EXPECT_TRUE(dial->PlayHitTest(OnRing(-90, 30)));
}

TEST_F(DialTest, StepsByLook)
{
    struct Case
    {
        Xli::Value circular;
        bool stepsOn;
        int steps;
        float degrees;
        double expected;
    } cases[] = {
        {int32_t(1), true, 4, 50, 0.75}, // 0.7745 -> 0.75
        {int32_t(1), false, 4, 50, 0.5 + 50 * 3.14159265 / 180 / 5},
        {int32_t(0), false, 4, 80, 0.8}, // hexagonal: fifths whatever the settings
        {int32_t(0), true, 16, -80, 0.2},
        {true, true, 4, 50, 0.75},  // a check box writes Bool true: counts as 1
        {false, true, 16, 80, 0.8}, // Bool false is not 1: hexagonal
    };
    for (const Case& c : cases)
    {
        dial->SetProperty(Property::Circular, c.circular);
        dial->SetProperty(Property::StepsEnabled, Xli::Value(c.stepsOn));
        dial->SetProperty(Property::Steps, Xli::Value(int32_t(c.steps)));
        Tap(OnRing(c.degrees));
        EXPECT_NEAR(Value(), c.expected, 1e-4) << c.circular.ToString() << " steps " << c.stepsOn;
    }
}

TEST_F(DialTest, ReadOnlyIgnoresTouches)
{
    dial->SetProperty(Property::ReadOnly, Xli::Value(true));
    Tap(OnRing(90));
    EXPECT_EQ(Value(), 0.5);
}

TEST(DialBasics, Defaults)
{
    Surface s;
    auto dial = New<Dial>();
    EXPECT_EQ(dial->GetTypeId(), 322);
    EXPECT_EQ(dial->GetTypeName(), "DIAL");
    EXPECT_EQ(dial->GetPropertyText(Property::Name), "NEW_KNOB");
    EXPECT_EQ(dial->GetProperty(Property::Circular).ToInt(), 1);
    EXPECT_EQ(dial->GetProperty(Property::FontColor).ToInt(), 4);
    EXPECT_FLOAT_EQ(dial->GetSweepAngle(), 5.0f);
}
