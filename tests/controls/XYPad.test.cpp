// The XY pad through the event routing: both axes and the touched channel
// sent on their addresses, the drag area, read only, clamped OSC input, the
// MIDI ranges and the touch light.

#include "tests/controls/ControlsSupport.h"

#include "controls/XYPad.h"

#include <gtest/gtest.h>

using namespace ControlsTest;
using Vantel::Editable::Pad;

namespace
{
    // A 126 x 126 pad at (100, 100): 100 units of travel inside the margins.
    struct PadTest : ::testing::Test
    {
        Surface s;
        Shared<Pad> pad = s.Place(New<Pad>(), 100, 100, 126, 126);

        void Addresses()
        {
            pad->SetProperty(Property::OscAddress, Xli::Value("/x"));
            pad->SetProperty(Property::OscAddress | 1, Xli::Value("/y"));
            pad->SetProperty(Property::OscAddress | 2, Xli::Value("/touched"));
            s.Capture(*pad, "/x");
            s.Listen("/y");
            s.Listen("/touched");
        }
        std::string Log() const
        {
            std::string out;
            for (const Sent& m : s.sent)
                out += m.address + "=" +
                       (m.value.IsUndefined() ? std::string("none") : Xli::FormatDouble(m.value.ToDouble())) + " ";
            return out;
        }
        double V(PropertyId id) const
        {
            return pad->GetProperty(Property::OnChannel(id, 0), Property::ChannelOf(id)).ToDouble();
        }
    };
}

TEST_F(PadTest, TouchSendsBothAxesAndTheTouchedChannel)
{
    Addresses();
    s.Down(113, 213); // X 0, Y 1
    s.Step();
    s.Move(163, 138); // X 0.5, Y 0.25
    s.Step();
    s.Up(163, 138);
    s.Step();
    EXPECT_EQ(Log(), "/x=0.0 /y=1.0 /touched=1.0 /x=0.5 /y=0.25 /touched=0.0 ");
    EXPECT_EQ(V(Pad::Touched), 0.0);
}

TEST_F(PadTest, DragAreaIsThePadGrownBy32)
{
    s.Down(150, 150);
    s.Step();
    s.Move(246, 150); // 20 past the right edge: followed, clamped
    s.Step();
    EXPECT_EQ(V(Pad::X), 1.0);
    EXPECT_TRUE(pad->IsTouching());
    s.Move(150, 266); // 40 below: stops following for this touch
    s.Step();
    EXPECT_FALSE(pad->IsTouching());
    EXPECT_EQ(V(Pad::Touched), 1.0) << "touched until the release";
    s.Move(120, 120); // back inside: not followed again
    s.Step();
    EXPECT_EQ(V(Pad::X), 1.0);
    s.Up(120, 120);
    s.Step();
    EXPECT_EQ(V(Pad::Touched), 0.0);
}

TEST_F(PadTest, ReadOnlyChangesNothingButTheRelease)
{
    Addresses();
    pad->SetProperty(Property::ReadOnly, Xli::Value(true));
    s.Down(113, 113);
    s.Move(200, 200);
    s.Up(200, 200);
    s.Step();
    EXPECT_EQ(V(Pad::X), 0.5);
    EXPECT_EQ(V(Pad::Y), 0.5);
    EXPECT_EQ(Log(), "") << "touched was 0 already: writing 0 again sends nothing";
}

TEST_F(PadTest, OscInputIsClampedForEveryProperty)
{
    pad->SetProperty(Property::OscAddress, Xli::Value("/p"));
    Osc::Get(0)->Dispatch("/p", Xli::Value(1.7));
    EXPECT_EQ(V(Pad::X), 1.0);
    Osc::Get(0)->Dispatch("/p/Vantel/Color", Xli::Value(int32_t(3)));
    EXPECT_EQ(V(Property::Color), 1.0);
}

TEST_F(PadTest, MidiRangesPerBindingKind)
{
    struct Case
    {
        PropertyId low, high;
        Xli::Value lowValue, highValue;
        PropertyId binding;
        float v;
        int expected;
    } cases[] = {
        {Property::MidiValLow, Property::MidiValHigh, int32_t(127), int32_t(0), Property::MidiCC, 0.25f, 95},
        {Property::MidiVelLow, Property::MidiVelHigh, int32_t(10), int32_t(20), Property::MidiNote, 0.5f, 15},
        {Property::MidiValLow, Property::MidiValHigh, "", "abc", Property::MidiCC, 1.0f, 127},
        {Property::MidiValLow | 1, Property::MidiValHigh | 1, int32_t(0), int32_t(64), Property::MidiCC | 1, 1.0f, 64},
    };
    for (const Case& c : cases)
    {
        Shared<Pad> p = New<Pad>();
        p->SetProperty(c.low, c.lowValue);
        p->SetProperty(c.high, c.highValue);
        EXPECT_EQ(p->ToMidiValue(c.binding, c.v), c.expected);
    }
    // Through the engine: X on controller 1 of channel 3 with the inverted range.
    pad->SetProperty(Property::MidiValLow, Xli::Value(int32_t(127)));
    pad->SetProperty(Property::MidiValHigh, Xli::Value(int32_t(0)));
    pad->SetProperty(Property::MidiCh, Xli::Value("3"));
    pad->SetProperty(Property::MidiCC, Xli::Value("1"));
    s.midiState->sent.clear();
    s.Down(138, 150); // X 0.25
    s.Step();
    ASSERT_FALSE(s.midiState->sent.empty());
    EXPECT_EQ(s.midiState->sent.front(), (std::vector<uint8_t>{0xB2, 1, 95}));
}

TEST_F(PadTest, TouchedOffAndOnValuesAsTexts)
{
    pad->SetProperty(Property::OscLow | 2, Xli::Value(""));
    pad->SetProperty(Property::OscHigh | 2, Xli::Value("go"));
    Addresses();
    s.Down(150, 150);
    s.Up(150, 150);
    s.Step();
    std::vector<std::string> touched;
    for (const Sent& m : s.sent)
        if (m.address == "/touched")
            touched.push_back(m.value.ToString());
    EXPECT_EQ(touched, std::vector<std::string>{"go"}) << "ON goes out as a string; the empty OFF sends nothing";
}

TEST_F(PadTest, TouchLightRisesAndFades)
{
    EXPECT_EQ(pad->GetTouchBrightness(), 0.0f) << "a new pad is dark";
    s.Down(150, 150);
    s.Step();
    s.Frame(s.now + 0.05);
    EXPECT_NEAR(pad->GetTouchBrightness(), 0.5f, 1e-3f);
    s.Frame(s.now + 0.06);
    EXPECT_EQ(pad->GetTouchBrightness(), 1.0f);
    s.Up(150, 150);
    s.Step(0.0);
    s.Frame(s.now + 0.1);
    EXPECT_NEAR(pad->GetTouchBrightness(), 0.5f, 1e-3f);
    s.Frame(s.now + 0.1);
    EXPECT_EQ(pad->GetTouchBrightness(), 0.0f);
}
