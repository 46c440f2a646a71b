// The slider and its fader base played through the event routing on an
// injected frame clock: drags, steps, smoothing, return-to, the constrained
// table, read only, and values arriving over OSC.

#include "tests/controls/ControlsSupport.h"

#include "controls/Slider.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ControlsTest;
using Vantel::Editable::Slider;

namespace
{
    // A vertical 60 x 200 slider at (100, 100): y 109 is 1, y 286 is 0.
    struct SliderTest : ::testing::Test
    {
        Surface s;
        Shared<Slider> slider = s.Place(New<Slider>(), 100, 100, 60, 200);

        static float YFor(float v) { return 286.0f - v * 177.0f; }
        double Value() const { return slider->GetProperty(Property::Value).ToDouble(); }
        void Set(PropertyId id, Xli::Value v) { slider->SetProperty(id, v, ChangeSource::User); }
    };
}

TEST_F(SliderTest, DragSendsSteppedValuesOnItsAddress)
{
    Set(Property::OscAddress, "/fader");
    Set(Property::StepsEnabled, true);
    Set(Property::Steps, int32_t(4));
    s.Capture(*slider, "/fader");
    s.Down(130, YFor(0.3f)); // 0.25
    s.Step();
    for (float v : {0.4f, 0.62f, 0.9f, 0.9f})
    {
        s.Move(130, YFor(v));
        s.Step();
    }
    s.Up(130, YFor(0.9f));
    s.Step();
    EXPECT_EQ(s.SentNumbers("/fader"), (std::vector<double>{0.25, 0.5, 1.0})) << "repeats are not sent";
    EXPECT_EQ(Value(), 1.0);
}

TEST_F(SliderTest, SmoothingGlidesFrameByFrameAndSendsWhatItStores)
{
    Set(Property::OscAddress, "/fader");
    Set(Property::Value, 0.0);
    Set(Property::SmoothingEnabled, true);
    s.Capture(*slider, "/fader");
    s.sent.clear();
    s.Down(130, YFor(1.0f));
    std::vector<double> stored;
    for (int frame = 0; frame < 120; ++frame)
    {
        s.Step(0.05);
        EXPECT_EQ(slider->GetTarget(), 1.0f);
        stored.push_back(slider->GetValue());
        if (stored.back() == 1.0)
            break;
    }
    ASSERT_GE(stored.size(), 3u);
    EXPECT_NEAR(stored[1] - stored[0], 0.05 / 1.35, 1e-4) << "speed 0.75 moves 1/1.35 per second";
    EXPECT_EQ(stored.back(), 1.0) << "the glide ends on the target";
    // The value drawn ("fill" is GetValue) is the value sent, frame by frame.
    std::vector<double> sentValues = s.SentNumbers("/fader");
    ASSERT_EQ(sentValues.size(), stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        EXPECT_NEAR(sentValues[i], stored[i], 1e-6) << "frame " << i;
}

TEST_F(SliderTest, ReturnToGlidesBackOnReleaseAndStops)
{
    Set(Property::ReturnToEnabled, true);
    s.Down(130, YFor(0.9f));
    s.Step();
    EXPECT_NEAR(Value(), 0.9, 1e-5);
    s.Step(1.0);
    EXPECT_NEAR(Value(), 0.9, 1e-5) << "no return while touched";
    s.Up(130, YFor(0.9f));
    s.Step();
    double last = Value();
    for (int i = 0; i < 60 && Value() != 0.5; ++i)
    {
        s.Step(0.05);
        EXPECT_LE(Value(), last);
        last = Value();
    }
    EXPECT_EQ(Value(), 0.5) << "stops exactly on the return value";
}

TEST_F(SliderTest, WithoutJumpToValueADragMovesRelatively)
{
    Set(Property::JumpToValue, false);
    Set(Property::Value, 0.2);
    s.Down(130, YFor(0.8f));
    s.Step();
    EXPECT_NEAR(Value(), 0.2, 1e-6) << "touch-down changes nothing";
    s.Move(130, YFor(0.8f) - 177.0f * 0.25f);
    s.Step();
    EXPECT_NEAR(Value(), 0.45, 1e-5) << "a quarter of the travel adds 0.25";
}

TEST_F(SliderTest, ConstrainedTable)
{
    // A second slider to the left starts touches that slide over this one.
    struct Case
    {
        bool constrained;
        bool startsHere;
        bool endsInside;
        double expected; // the value after the move
        bool touchingAfter;
    } cases[] = {
        {false, true, true, 0.75, true},   // relative (here absolute) drag
        {false, true, false, 0.25, false}, // leaving ends the touch
        {false, false, true, 0.75, true},  // sliding in takes over absolutely
        {false, false, false, 0.5, false}, // elsewhere, elsewhere: nothing
        {true, true, false, 1.0, true},    // constrained: keeps dragging outside (clamped)
        {true, false, true, 0.5, false},   // constrained: a touch from elsewhere does nothing
    };
    for (const Case& c : cases)
    {
        Surface surface;
        auto mine = surface.Place(New<Slider>(), 100, 100, 60, 200);
        auto other = surface.Place(New<Slider>(), 0, 100, 60, 200);
        mine->SetProperty(Property::Constrained, Xli::Value(c.constrained));
        if (c.startsHere)
            surface.Down(130, YFor(0.25f));
        else
            surface.Down(30, YFor(0.25f));
        surface.Step();
        if (c.endsInside)
            surface.Move(130, YFor(0.75f));
        else
            surface.Move(c.startsHere ? 130.0f : 30.0f, c.startsHere ? 20.0f : YFor(0.75f));
        surface.Step();
        SCOPED_TRACE(testing::Message() << "constrained " << c.constrained << " starts here " << c.startsHere
                                        << " ends inside " << c.endsInside);
        EXPECT_NEAR(mine->GetValue(), c.expected, 1e-5);
        EXPECT_EQ(mine->IsTouching(), c.touchingAfter);
    }
}

TEST_F(SliderTest, ReadOnlyBlocksTouchesButNotOsc)
{
    Set(Property::OscAddress, "/ro");
    Set(Property::ReadOnly, true);
    s.Down(130, YFor(0.9f));
    s.Move(130, YFor(0.1f));
    s.Up(130, YFor(0.1f));
    s.Step();
    EXPECT_EQ(Value(), 0.5);
    Osc::Get(0)->Dispatch("/ro", Xli::Value(0.8));
    EXPECT_NEAR(Value(), 0.8, 1e-6);
}

TEST_F(SliderTest, ValuesFromOscAndMidiAreClampedIntoRange)
{
    Set(Property::OscAddress, "/f");
    struct Case
    {
        const char* address;
        Xli::Value received;
        PropertyId property;
        Xli::Value stored;
    } cases[] = {
        {"/f", 1.7, Property::Value, 1.0},
        {"/f", -3.0, Property::Value, 0.0},
        {"/f", 0.25, Property::Value, 0.25},
        {"/f", "not a number", Property::Value, 0.25}, // passed on unmapped, then dropped
        {"/f/Vantel/Color", 3, Property::Color, 1.0},
    };
    for (const Case& c : cases)
    {
        Osc::Get(0)->Dispatch(c.address, c.received);
        EXPECT_EQ(slider->GetProperty(c.property).ToDouble(), c.stored.ToDouble())
            << c.address << " " << c.received.ToString();
    }
    // MIDI input lands inside [0, 1] as well.
    Set(Property::MidiCh, "1");
    Set(Property::MidiCC, "7");
    s.PlayMidi({0xB0, 7, 127});
    EXPECT_EQ(Value(), 1.0);
    s.PlayMidi({0xB0, 7, 0});
    EXPECT_EQ(Value(), 0.0);
}

TEST_F(SliderTest, ABadStepCountOrSpeedFromAFileNeverBreaksTheValue)
{
    // Steps 0 and -2 mean no stepping; a speed above 1 jumps, below 0 crawls.
    Set(Property::StepsEnabled, true);
    for (int steps : {0, -2})
    {
        Set(Property::Steps, int32_t(steps));
        slider->SetValueFromTouch(0.37f);
        slider->ReleaseTouch();
        EXPECT_NEAR(Value(), 0.37, 1e-6) << steps << " steps";
    }
    Set(Property::StepsEnabled, false);
    Set(Property::SmoothingEnabled, true);
    Set(Property::Value, 0.0);
    Set(Property::Speed, 7.0);
    slider->SetValueFromTouch(0.8f);
    s.Step();
    EXPECT_NEAR(Value(), 0.8, 1e-6) << "speed 7 acts as 1";
    Set(Property::Speed, -5.0);
    slider->SetValueFromTouch(0.0f);
    s.Step(1.0);
    EXPECT_NEAR(Value(), 0.8 - 1.0 / 5.1, 1e-4) << "negative speed acts as 0";
}

TEST(SliderBasics, DefaultsAndValueText)
{
    Surface s;
    auto slider = New<Slider>();
    EXPECT_EQ(slider->GetTypeId(), 321);
    EXPECT_EQ(slider->GetTypeName(), "SLIDER");
    EXPECT_EQ(slider->GetPropertyText(Property::Name), "NEW_SLIDER");
    EXPECT_EQ(slider->GetValue(), 0.5f);
    EXPECT_TRUE(slider->GetProperty(Property::Constrained).ToBool());
    EXPECT_EQ(Slider::GetValueText(0.42f), ".42");
    EXPECT_EQ(slider->GetTarget(), 0.5f);
}
