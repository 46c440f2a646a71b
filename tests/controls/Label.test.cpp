// The label: the text it shows for values typed or received over OSC (never
// scaled by the OSC range), its defaults, and that play-mode touches pass
// through it.

#include "tests/controls/ControlsSupport.h"

#include "controls/Label.h"
#include "controls/Slider.h"

#include <gtest/gtest.h>

using namespace ControlsTest;
using Vantel::Editable::Label;

TEST(Label, ShowsWhatArrivesOverOscUnscaled)
{
    Surface s;
    auto label = s.Place(New<Label>(), 0, 0, 100, 40);
    label->SetProperty(Property::OscAddress, Xli::Value("/label"));
    // A range that would change any mapped value.
    label->SetProperty(Property::OscLow, Xli::Value(10.0));
    label->SetProperty(Property::OscHigh, Xli::Value(20.0));
    struct Case
    {
        Xli::Value received;
        const char* shown;
    } cases[] = {{0.5, "0.5"},      {int32_t(3), "3"}, {"hello there", "hello there"}, {12.5, "12.5"}, {100.0, "100.0"},
                 {0.1234, "0.123"}, {true, "true"}};
    for (const Case& c : cases)
    {
        Osc::Get(0)->Dispatch("/label", c.received);
        EXPECT_EQ(label->GetDisplayText(), c.shown);
    }
    Osc::Get(0)->Dispatch("/label/Vantel/FontColor", Xli::Value(int32_t(2)));
    EXPECT_NEAR(label->GetProperty(Property::FontColor).ToDouble(), -0.8, 1e-6)
        << "only the text is kept raw: a sub-address maps through the range";
}

TEST(Label, DefaultsAndPassThrough)
{
    Surface s;
    auto slider = s.Place(New<Vantel::Editable::Slider>(), 0, 0, 60, 200);
    auto label = s.Place(New<Label>(), 0, 0, 60, 200);
    EXPECT_EQ(label->GetTypeId(), 324);
    EXPECT_EQ(label->GetDisplayText(), "TEXT");
    EXPECT_EQ(label->GetPropertyText(Property::Name), "NEW_LABEL");
    EXPECT_TRUE(label->GetProperty(Property::Border).ToBool());
    EXPECT_EQ(label->GetProperty(Property::FontSize).ToInt(), 16);
    EXPECT_EQ(label->GetProperty(Property::Align).ToInt(), 1);
    // A touch on the label in play mode reaches the slider below it.
    s.Down(30, 9);
    s.Up(30, 9);
    s.Step();
    EXPECT_EQ(slider->GetValue(), 1.0f);
    // In edit mode the label is hit.
    s.root->SetEditMode(true);
    EXPECT_TRUE(label->HitTest({30, 100}));
    s.root->SetEditMode(false);
    EXPECT_FALSE(label->HitTest({30, 100}));
}

TEST(Label, UnreadableValueShowsNoText)
{
    Surface s;
    auto label = New<Label>();
    label->SetProperty(Property::Value, Xli::Value());
    EXPECT_EQ(label->GetDisplayText(), "");
}
