// Buttons and containers: pressing and toggling by touch, sliding between
// buttons, the circular hit area, re-sending, MIDI values, the brightness a
// draw uses and the passive plain container.

#include "controls/Button.h"
#include "core/FrameClock.h"
#include "core/UserConfig.h"
#include "core/TypeIds.h"
#include "widgets/RootWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantel;
using Vantel::Editable::Button;
using Vantel::Editable::Container;
using Vantel::Editable::ContainerKind;

namespace
{
    // A button that records what it sends.
    struct RecordingButton : Button
    {
        std::vector<double> sent;
        // Notes the value and then calls the base, so the normal send still takes place and the
        // tests see what passes through it, in order.
        void SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value) override
        {
            sent.push_back(value.ToDouble());
            Button::SendOsc(id, address, value);
        }
    };

    // A root with one plain page holding the widgets, as a workspace would.
    class ButtonTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fixed start time makes brightness and re-send times exact, as no real time passes
            // during a test.
            FrameClock::Set(100.0);
            root_ = New<RootWidget>();
            root_->SetBounds(Rect(0, 0, 1000, 800));
            RootWidget::SetCurrent(root_.Get());
            page_ = New<Widget>();
            page_->SetBounds(Rect(0, 0, 1000, 800));
            page_->SetParent(root_.Get());
            root_->AddChild(page_);
        }
        // The current root is shared by the whole process; clearing it keeps the next test from
        // starting with this one's root.
        void TearDown() override { RootWidget::SetCurrent(nullptr); }

        // Builds a recording button unless another type is named. The parent is set by hand in
        // addition to AddChild.
        template <typename T = RecordingButton>
        Shared<T> Add(Rect bounds)
        {
            auto w = New<T>();
            w->SetBounds(bounds);
            w->SetParent(page_.Get());
            page_->AddChild(w);
            return w;
        }

        // Events enter at the root, not at the button, so the tests also cover the way a touch
        // finds its widget. The default pointer number is the same throughout, which makes a down,
        // its moves and its up one finger.
        void Pointer(WindowEventType type, float x, float y, int pointer = 1)
        {
            WindowEvent e;
            e.type = type;
            e.x = x;
            e.y = y;
            e.pointer = pointer;
            root_->OnWindowEvent(e);
        }
        void Down(float x, float y) { Pointer(WindowEventType::PointerDown, x, y); }
        void Move(float x, float y) { Pointer(WindowEventType::PointerMove, x, y); }
        void Up(float x, float y) { Pointer(WindowEventType::PointerUp, x, y); }

        static double ValueOf(const Button& b) { return b.GetProperty(Property::Value).ToDouble(); }

        Shared<RootWidget> root_;
        Shared<Widget> page_;
    };
}

TEST_F(ButtonTest, MomentaryButtonSendsOneOnDownAndZeroOnUp)
{
    auto b = Add(Rect(10, 10, 110, 70));
    b->SetProperty(Property::OscAddress, Xli::Value("/b"), ChangeSource::User);
    Down(50, 40);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(ValueOf(*b), 1.0);
    Up(50, 40);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(ValueOf(*b), 0.0);
    // Comparing the whole list also catches a repeated, missing or swapped send, which the value
    // checks above would not show.
    EXPECT_EQ(b->sent, (std::vector<double>{1.0, 0.0}));
}

// A press sets the opposite of a base value, and the table shows what moves that base. In the
// second case OSC sets 1 while the button is released, so the next press gives 0. In the last one
// a press gives 1, OSC sets 0 under the finger, the release keeps 0, and the next press gives 1
// again.
TEST_F(ButtonTest, ToggleFlipsFromTheValueHeldAtTheLastRelease)
{
    struct Step
    {
        char action; // d down, u up, o value 1 over OSC, z value 0 over OSC
        // The value expected right after the step, not at the end of the case.
        double value;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"down/up twice", {{'d', 1}, {'u', 1}, {'d', 0}, {'u', 0}}},
        {"OSC on while released", {{'o', 1}, {'d', 0}, {'u', 0}}},
        {"OSC off after a press", {{'d', 1}, {'u', 1}, {'z', 0}, {'d', 1}, {'u', 1}}},
        {"OSC while held down does not move the base", {{'d', 1}, {'z', 0}, {'u', 0}, {'d', 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto b = Add(Rect(10, 10, 110, 70));
        b->SetProperty(Property::Toggle, Xli::Value(true), ChangeSource::User);
        for (const Step& s : c.steps)
        {
            switch (s.action)
            {
            case 'd': Down(50, 40); break;
            case 'u': Up(50, 40); break;
            case 'o': b->SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::Osc); break;
            case 'z': b->SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::Osc); break;
            }
            EXPECT_EQ(ValueOf(*b), s.value) << "after " << s.action;
        }
        // The next case puts its button in the same place; left on the page, this one could take
        // its touches. Removal has two steps, so the flush follows at once.
        page_->RemoveChild(b);
        page_->FlushRemovedChildren();
    }
}

// Unconstrained, the finger releases the first button as it enters the second and presses the
// first again on its way back. Constrained, the first button holds the finger throughout, so it
// stays at 1 and the second stays at 0.
TEST_F(ButtonTest, SlidingAcrossButtonsPressesOnlyUnconstrainedOnes)
{
    for (bool constrained : {false, true})
    {
        SCOPED_TRACE(constrained ? "constrained" : "unconstrained");
        auto a = Add(Rect(0, 0, 100, 100));
        auto b = Add(Rect(100, 0, 200, 100));
        // Set in both rounds, because a new button starts out constrained.
        for (auto* w : {a.Get(), b.Get()})
            w->SetProperty(Property::Constrained, Xli::Value(constrained), ChangeSource::User);
        Down(50, 50);
        Move(150, 50);
        EXPECT_EQ(ValueOf(*a), constrained ? 1.0 : 0.0);
        EXPECT_EQ(ValueOf(*b), constrained ? 0.0 : 1.0);
        // Back over the first button both modes agree: it is either pressed again or was never let
        // go.
        Move(50, 50);
        EXPECT_EQ(ValueOf(*a), 1.0);
        EXPECT_EQ(ValueOf(*b), 0.0);
        Up(50, 50);
        EXPECT_EQ(ValueOf(*a), 0.0);
        EXPECT_EQ(ValueOf(*b), 0.0);
        for (auto& w : {a, b})
            page_->RemoveChild(w);
        page_->FlushRemovedChildren();
    }
}

TEST_F(ButtonTest, CircularButtonIsHitInsideTheCircleOnly)
{
    auto b = Add(Rect(0, 0, 100, 60));
    EXPECT_TRUE(b->PlayHitTest({50 + 31, 30})); // the rectangle
    b->SetProperty(Property::Circular, Xli::Value(true), ChangeSource::User);
    // The radius is 30, half the shorter side of 100 by 60, around the centre (50, 30). A point 29
    // to the right is inside and one 31 to the right is outside, though the rectangle still
    // contains it.
    EXPECT_TRUE(b->PlayHitTest({50 + 29, 30}));
    EXPECT_FALSE(b->PlayHitTest({50 + 31, 30}));
    EXPECT_FALSE(b->PlayHitTest({50, 30 + 31}));
}

TEST_F(ButtonTest, ReadOnlyIgnoresTouchesButTakesValuesAtOnce)
{
    // Read-only shuts out the finger but not the network: the touch changes neither the pressed
    // state nor the value, while the OSC changes below go through.
    auto b = Add(Rect(0, 0, 100, 100));
    b->SetProperty(Property::ReadOnly, Xli::Value(true), ChangeSource::User);
    Down(50, 50);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(ValueOf(*b), 0.0);
    Up(50, 50);
    b->SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::Osc);
    // Without a press the last change stays 5 s back: full brightness at once.
    EXPECT_EQ(b->ComputeDrawUniforms(FrameClock::Now()).brightness, 1.0f);
    // Going off is immediate too: the clock has not moved, yet the brightness drops from 1 to 0
    // without the fade that follows a touch.
    b->SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::Osc);
    EXPECT_EQ(b->ComputeDrawUniforms(FrameClock::Now()).brightness, 0.0f);
}

// After a press the brightness climbs to full in 0.05 s, so it is 0.5 at 0.025 s. After a release
// it takes 0.2 s to go dark, so it is 0.5 at 0.1 s. The time to draw for is an argument, which
// lets the test look ahead without moving the clock.
TEST_F(ButtonTest, BrightnessRisesInAFrameAndFadesOverAFifthOfASecond)
{
    auto b = Add(Rect(0, 0, 100, 100));
    const double t0 = FrameClock::Now();
    EXPECT_EQ(b->ComputeDrawUniforms(t0).brightness, 0.0f); // a new button is dark
    Down(50, 50);
    EXPECT_NEAR(b->ComputeDrawUniforms(t0 + 0.025).brightness, 0.5f, 1e-4);
    EXPECT_EQ(b->ComputeDrawUniforms(t0 + 0.05).brightness, 1.0f);
    // The clock has to move before the release, because the fade is measured from the time of that
    // change: 1.1 is then 0.1 s into it.
    FrameClock::Set(t0 + 1.0);
    Up(50, 50);
    EXPECT_EQ(b->ComputeDrawUniforms(t0 + 1.0).brightness, 1.0f);
    EXPECT_NEAR(b->ComputeDrawUniforms(t0 + 1.1).brightness, 0.5f, 1e-4);
    EXPECT_EQ(b->ComputeDrawUniforms(t0 + 1.2).brightness, 0.0f);
    // The base brightness is added on top.
    b->SetProperty(Property::BaseBrightness, Xli::Value(0.25), ChangeSource::User);
    // The fade is long over by now, so what remains is the base alone: 0 + 0.25.
    EXPECT_EQ(b->ComputeDrawUniforms(t0 + 3.0).brightness, 0.25f);
}

// The list shows where the sends come from: 1 from the press, nothing from the release, and 0 from
// switching the toggle property off.
TEST_F(ButtonTest, SwitchingToggleOffTurnsTheButtonOffAndSendsIt)
{
    auto b = Add(Rect(0, 0, 100, 100));
    b->SetProperty(Property::OscAddress, Xli::Value("/t"), ChangeSource::User);
    b->SetProperty(Property::Toggle, Xli::Value(true), ChangeSource::User);
    Down(50, 50);
    Up(50, 50);
    // Stops the test here if the button is not on, since turning off a dark button would prove
    // nothing.
    ASSERT_EQ(ValueOf(*b), 1.0);
    b->SetProperty(Property::Toggle, Xli::Value(false), ChangeSource::User);
    EXPECT_EQ(ValueOf(*b), 0.0);
    EXPECT_EQ(b->sent, (std::vector<double>{1.0, 0.0}));
}

TEST_F(ButtonTest, StoringToggleOffAgainKeepsTheValue)
{
    // As loading does: a momentary button that was on stays on, and sends nothing.
    auto b = Add(Rect(0, 0, 100, 100));
    b->SetProperty(Property::OscAddress, Xli::Value("/m"), ChangeSource::User);
    b->SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::Osc);
    // The property is already false, so this is no switch from on to off and must not turn the
    // button off as the test above expects of a real switch.
    b->SetProperty(Property::Toggle, Xli::Value(false), ChangeSource::Local);
    EXPECT_EQ(ValueOf(*b), 1.0);
    EXPECT_TRUE(b->sent.empty());
}

// The argument silences this one change: the value falls to 0 while the list still ends with the 1
// of the press. The flag checked last must be on afterwards, or later changes would stay silent
// too.
TEST_F(ButtonTest, TurnOffWithoutSendingLeavesTheSendFlagOn)
{
    auto b = Add(Rect(0, 0, 100, 100));
    b->SetProperty(Property::OscAddress, Xli::Value("/t"), ChangeSource::User);
    b->SetProperty(Property::Toggle, Xli::Value(true), ChangeSource::User);
    Down(50, 50);
    Up(50, 50);
    b->TurnOff(false);
    EXPECT_EQ(ValueOf(*b), 0.0);
    EXPECT_EQ(b->sent, (std::vector<double>{1.0}));
    EXPECT_TRUE(b->GetSendFlag());
}

TEST_F(ButtonTest, ResendIntervalRepeatsTheOnValueWhileOn)
{
    struct Case
    {
        const char* interval;
        std::vector<double> frames; // seconds after the press
        size_t sends;               // sends including the press
    };
    // With 0.5 the press at 0 is followed by sends at 0.5 and 1.0, which makes 3; the frames
    // between come too early. An empty or non-numeric interval turns repeating off and leaves the
    // press alone. Zero repeats on each update, so three frames and the press make 4.
    const Case cases[] = {
        {"0.5", {0.1, 0.3, 0.5, 0.7, 0.9, 1.0}, 3},
        {"", {0.5, 1.0, 2.0}, 1},
        {"abc", {0.5, 1.0, 2.0}, 1},
        {"0", {0.01, 0.02, 0.03}, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("interval \"") + c.interval + "\"");
        const double t0 = 200.0;
        // Set back for each case, as the previous one left the clock 5 s later.
        FrameClock::Set(t0);
        auto b = Add(Rect(0, 0, 100, 100));
        b->SetProperty(Property::OscAddress, Xli::Value("/r"), ChangeSource::User);
        b->SetProperty(Property::OscResendInterval, Xli::Value(c.interval), ChangeSource::User);
        Down(50, 50);
        for (double f : c.frames)
        {
            // The clock and the argument of Update are moved together, so that both tell the same
            // time within a frame.
            FrameClock::Set(t0 + f);
            b->Update(t0 + f);
        }
        EXPECT_EQ(b->sent.size(), c.sends);
        FrameClock::Set(t0 + 5.0);
        Up(50, 50);
        // Counted after the release, because the release sends a value of its own; the update 5 s
        // later must add nothing to it.
        const size_t afterRelease = b->sent.size();
        b->Update(t0 + 10.0);
        EXPECT_EQ(b->sent.size(), afterRelease); // off: no re-send
        page_->RemoveChild(b);
        page_->FlushRemovedChildren();
    }
}

TEST(ButtonMidi, MidiValueOfAPressComesFromTheValRow)
{
    struct Case
    {
        Xli::Value val;
        float v;
        int expected;
    };
    // Text is read as a number, so "100" counts like 100. Text without a number gives 127, and
    // numbers are held to 0 to 127, so "300" gives 127 and "-4" gives 0. The value is not scaled:
    // at 0.5 the result is 0, not 50.
    const Case cases[] = {
        {Xli::Value(int32_t(100)), 1.0f, 100}, {Xli::Value("100"), 1.0f, 100},      {Xli::Value(""), 1.0f, 127},
        {Xli::Value("abc"), 1.0f, 127},        {Xli::Value("300"), 1.0f, 127},      {Xli::Value("-4"), 1.0f, 0},
        {Xli::Value(int32_t(100)), 0.0f, 0},   {Xli::Value(int32_t(100)), 0.5f, 0},
    };
    Button b;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.val.ToString() + " at " + std::to_string(c.v));
        // Control changes take their value from one property and notes from the other; both get
        // the same input, so one expected number serves both checks below.
        b.SetProperty(Property::MidiValHigh, c.val);
        b.SetProperty(Property::MidiVelHigh, c.val);
        EXPECT_EQ(b.ToMidiValue(Property::MidiCC, c.v), c.expected);
        EXPECT_EQ(b.ToMidiValue(Property::MidiNote, c.v), c.expected);
    }
}

TEST(ButtonOsc, EmptyMessageForOnOnlyWhenNoValuesAreSet)
{
    struct Case
    {
        Xli::Value off, on;
        bool empty;
    };
    // The message goes without a value when both texts are empty. A text on either side is enough
    // to prevent that, even if it is the off value, as in the last case.
    const Case cases[] = {
        {Xli::Value(0.0), Xli::Value(1.0), false},
        {Xli::Value(""), Xli::Value(""), true},
        {Xli::Value(""), Xli::Value("go"), false},
        {Xli::Value(0.0), Xli::Value(""), false},
    };
    Button b;
    for (const Case& c : cases)
    {
        // Both values are written in each round, so nothing carries over from the case before in
        // the shared button.
        b.SetProperty(Property::OscLow, c.off);
        b.SetProperty(Property::OscHigh, c.on);
        EXPECT_EQ(b.SendsEmptyOnValue(Property::Value), c.empty) << c.off.ToString() << "/" << c.on.ToString();
    }
}

// Outside edit mode touches pass through a plain container, and in edit mode it can be hit and so
// selected. The button beside it shows that an ordinary widget is hit without edit mode.
TEST_F(ButtonTest, PlainContainerIsHitOnlyInEditMode)
{
    auto c = Add<Container>(Rect(0, 0, 300, 300));
    auto b = Add(Rect(320, 0, 400, 80));
    EXPECT_TRUE(c->IsPassive());
    EXPECT_FALSE(c->HitTest({50, 50}));
    EXPECT_TRUE(b->HitTest({350, 40}));
    root_->EnterEditMode();
    EXPECT_TRUE(c->HitTest({50, 50}));
}

TEST(ContainerDefaults, NewWidgetsCarryTheirNamesAndDefaults)
{
    Container c;
    Button b;
    // The ids are written out as numbers, so a renumbering fails here even if the constants change
    // along with it.
    EXPECT_EQ(c.GetTypeId(), 327);
    EXPECT_EQ(b.GetTypeId(), 320);
    EXPECT_EQ(c.GetPropertyText(Property::Name), "NEW_NULL");
    EXPECT_EQ(b.GetPropertyText(Property::Name), "NEW_BUTTON");
    EXPECT_FALSE(c.GetProperty(Property::Constrained).ToBool());
    EXPECT_TRUE(b.GetProperty(Property::Constrained).ToBool());
    EXPECT_EQ(b.GetProperty(Property::MidiValHigh).ToInt(), 127);
    EXPECT_FALSE(b.IsPassive());
    // A button that has sent nothing reports -1, a time the test clock does not take.
    EXPECT_EQ(b.GetLastSendTime(), -1.0);
}

namespace
{
    // Every row as "<parent caption or property> > <caption or type:property>".
    void Flatten(const Settings& s, const std::string& parent, std::vector<std::string>& out)
    {
        // Walks the tree depth first and notes each row with its direct parent, not the whole
        // path. A label is named by its caption, a control by type and property, so a text field
        // under the label TEXT becomes "TEXT > type:property" with the two numbers filled in.
        for (const auto& row : s.GetChildren())
        {
            std::string self = row->IsLabel()
                                   ? row->GetValue().ToString()
                                   : std::to_string(row->GetControlTypeId()) + ":" + std::to_string(row->GetProperty());
            out.push_back(parent + " > " + self);
            Flatten(*row, self, out);
        }
    }

    bool Has(const std::vector<std::string>& rows, const std::string& row)
    {
        // Looks for the whole text, wherever it stands; order and repeats are not checked.
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
}

TEST(ContainerSettings, RowsFollowTheKind)
{
    // Built from the constants in the form Flatten gives to controls, so these must change
    // together with it.
    const std::string circular = std::to_string(TypeId::CheckBox) + ":" + std::to_string(Property::Circular);
    const std::string glow = std::to_string(TypeId::EditorSlider) + ":" + std::to_string(Property::GlowStrength);
    const std::string hline = std::to_string(TypeId::CheckBox) + ":" + std::to_string(Property::HorizontalLine);
    const std::string background = std::to_string(TypeId::CheckBox) + ":" + std::to_string(Property::Background);
    struct Case
    {
        ContainerKind kind;
        bool circular, glow, lines;
    };
    // A plain container offers the circle and the lines but no glow, a piano the glow alone of
    // these three. The background row is expected for both and has no column.
    for (const Case& c : {Case{ContainerKind::Plain, true, false, true}, Case{ContainerKind::Piano, false, true, false}})
    {
        Container container(c.kind);
        std::vector<std::string> rows;
        // The list holds copies of the texts, so nothing in it depends on the settings tree after
        // this call.
        Flatten(*container.ExposeSettings(), "", rows);
        // A check box holds its caption as a child, while a slider sits under its label; that is
        // why the names stand the other way round in the next check.
        EXPECT_EQ(Has(rows, circular + " > CIRCULAR"), c.circular);
        EXPECT_EQ(Has(rows, "GLOW STRENGTH > " + glow), c.glow);
        EXPECT_EQ(Has(rows, hline + " > HORIZONTAL LINE"), c.lines);
        EXPECT_TRUE(Has(rows, background + " > BACKGROUND"));
    }

    Button button;
    std::vector<std::string> rows;
    Flatten(*button.ExposeSettings(), "", rows);
    const auto row = [](int type, PropertyId p) { return std::to_string(type) + ":" + std::to_string(p); };
    // The pairs the property panel places side by side.
    EXPECT_TRUE(Has(rows, "OSC ADDRESS > " + row(TypeId::OscAddressField, Property::OscAddress)));
    // The four checks from here follow one chain: the label OSC OFF holds the field for the off
    // value, that field holds the label ON, and ON holds the field for the on value. A break at
    // one link would separate the pair.
    EXPECT_TRUE(Has(rows, "OSC OFF > " + row(TypeId::OscValueField, Property::OscLow)));
    EXPECT_TRUE(Has(rows, row(TypeId::OscValueField, Property::OscLow) + " > ON"));
    EXPECT_TRUE(Has(rows, "ON > " + row(TypeId::OscValueField, Property::OscHigh)));
    // Controller and note rows nest in the same way, with the value or velocity label under the
    // number field.
    EXPECT_TRUE(Has(rows, row(TypeId::MidiCCField, Property::MidiCC) + " > VAL"));
    EXPECT_TRUE(Has(rows, "VAL > " + row(TypeId::MidiValueField, Property::MidiValHigh)));
    EXPECT_TRUE(Has(rows, row(TypeId::MidiNoteField, Property::MidiNote) + " > VEL"));
    EXPECT_TRUE(Has(rows, "VEL > " + row(TypeId::MidiValueField, Property::MidiVelHigh)));
    EXPECT_TRUE(Has(rows, "OSC RE-SEND INTERVAL > " + row(TypeId::FloatField, Property::OscResendInterval)));
    EXPECT_TRUE(Has(rows, "TEXT > " + row(TypeId::TextField, Property::Text)));
    // A button must not offer rows that belong to other widgets, such as the line option of the
    // plain container.
    EXPECT_FALSE(Has(rows, hline + " > HORIZONTAL LINE"));
    EXPECT_FALSE(Has(rows, row(TypeId::CheckBox, Property::SingleOscAddress) + " > SINGLE OSC ADDRESS"));
}
