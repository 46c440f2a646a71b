// The editor's value controls through the root widget: value notifications,
// button clicks and flash, labels sized by the renderer's measures, check
// boxes, radio rows and lists, and the sliders' mapping from touches to values.

#include "tests/editor/EditorSupport.h"

#include "editor/Button.h"
#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "editor/RadioButtons.h"
#include "editor/RadioList.h"
#include "editor/Slider.h"

#include <gtest/gtest.h>

using namespace EditorTest;

TEST(Controller, SetValueNotifiesOnlyRealChanges)
{
    // A set counts as a change unless kind and content both match: Integer 5 to Double 5.0 is
    // stored and notified. Undefined is the exception, as setting it over Undefined still
    // notifies.
    struct Case
    {
        const char* name;
        Xli::Value before; // stored silently first (Undefined: nothing stored)
        Xli::Value set;
        bool notify;
        bool stored;
        int events;
    } cases[] = {
        {"undefined to a value", Xli::Value(), Xli::Value(int32_t(3)), true, true, 1},
        {"equal integer", Xli::Value(int32_t(5)), Xli::Value(int32_t(5)), true, false, 0},
        {"equal number of another kind", Xli::Value(int32_t(5)), Xli::Value(5.0), true, true, 1},
        {"equal text", Xli::Value("a"), Xli::Value("a"), true, false, 0},
        {"other text", Xli::Value("a"), Xli::Value("b"), true, true, 1},
        {"without notify", Xli::Value(int32_t(1)), Xli::Value(int32_t(2)), false, true, 0},
        {"undefined twice", Xli::Value(), Xli::Value(), true, true, 1},
    };
    for (const Case& c : cases)
    {
        Controller control;
        if (!c.before.IsUndefined())
            control.SetValue(c.before, false);
        // Watching starts after the silent store, so the log holds only what the set under test
        // causes.
        Notifications n;
        n.Watch(control);
        control.SetValue(c.set, c.notify);
        // Comparing the kinds is enough to tell Integer 5 from the Double 5.0 that replaces it.
        EXPECT_EQ(control.GetValue().GetType(), (c.stored ? c.set : c.before).GetType()) << c.name;
        EXPECT_EQ(n.Events(), size_t(c.events)) << c.name;
        // A notification leaves two log entries, one from the Event and one from the callbacks, so
        // one event means a log of 2.
        EXPECT_EQ(n.log.size(), size_t(2 * c.events)) << c.name;
        if (c.events)
        {
            EXPECT_EQ(n.log.front(), "event") << c.name << ": the Event runs before the callbacks";
        }
    }
}

TEST(Controller, EventSenderIsTheEventItself)
{
    // One listener serves both controllers, so only the sender it receives can tell which of them
    // changed.
    Controller a, b;
    EventSender seen = 0;
    auto listener = FuncL<const Xli::Value&>(&seen, 1, [&](EventSender s, const Xli::Value&) { seen = s; });
    a.ValueChanged.Subscribe(listener);
    b.ValueChanged.Subscribe(listener);
    b.SetValue(Xli::Value(true), true);
    EXPECT_TRUE(b.IsSender(seen));
    EXPECT_FALSE(a.IsSender(seen));
}

TEST(EditorButton, ClicksArePressAndReleaseInsideWithTheFocus)
{
    // The button covers x 100 to 200 and y 100 to 130, so (150, 115) and (160, 112) are inside and
    // (400, 400) is outside. Where the pointer wandered in between does not matter: a click needs
    // the press on the button, the release inside it and the focus still held.
    struct Case
    {
        const char* name;
        std::vector<std::pair<WindowEventType, glm::vec2>> events;
        bool stealFocus; // another widget takes the focus between press and release
        int clicks;
    } cases[] = {
        {"press and release inside",
         {{WindowEventType::PointerDown, {150, 115}}, {WindowEventType::PointerUp, {150, 115}}},
         false,
         1},
        {"released outside after a move",
         {{WindowEventType::PointerDown, {150, 115}},
          {WindowEventType::PointerMove, {400, 400}},
          {WindowEventType::PointerUp, {400, 400}}},
         false,
         0},
        {"moved out and back in",
         {{WindowEventType::PointerDown, {150, 115}},
          {WindowEventType::PointerMove, {400, 400}},
          {WindowEventType::PointerMove, {160, 112}},
          {WindowEventType::PointerUp, {160, 112}}},
         false,
         1},
        {"release without the focus",
         {{WindowEventType::PointerDown, {150, 115}}, {WindowEventType::PointerUp, {150, 115}}},
         true,
         0},
        {"release only", {{WindowEventType::PointerUp, {150, 115}}}, false, 0},
    };
    for (const Case& c : cases)
    {
        Surface s;
        auto button = s.Place(New<Vantel::Button>(), 100, 100, 100, 30);
        // The second widget lies away from all the points used, so it gets the focus only through
        // the explicit call below.
        auto other = s.Place(New<Controller>(), 500, 500, 50, 50);
        int clicks = 0;
        button->Clicked.Subscribe(
            FuncL<const WindowEvent&>(&clicks, 1, [&](EventSender, const WindowEvent&) { ++clicks; }));
        for (auto& [type, p] : c.events)
        {
            if (type == WindowEventType::PointerUp && c.stealFocus)
            {
                // The queued press has to be delivered before the focus moves. Without this step
                // the button would be pressed after Focus() and take the focus back, and the
                // release would then count as a click.
                s.Step();
                other->Focus();
            }
            s.queue.push_back(VantelTest::Pointer(type, p.x, p.y));
        }
        s.Step();
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

// The highlight falls from 1 by one unit per 0.2 seconds, counted from the frame that handles the
// click. After 0.1 seconds it is 1 - 0.1 / 0.2 = 0.5, and after 0.3 it is below zero, which stands
// for no flash.
TEST(EditorButton, HighlightFlashesForAFifthOfASecond)
{
    Surface s;
    auto button = s.Place(New<Vantel::Button>(), 100, 100, 100, 30);
    EXPECT_LT(button->GetHighlight(), 0.0f) << "before any click";
    s.Tap(150, 115);
    // The tap is handled in this frame, so 2.0 becomes the start of the flash.
    s.Frame(2.0);
    EXPECT_FLOAT_EQ(button->GetHighlight(), 1.0f);
    s.Frame(2.1);
    EXPECT_NEAR(button->GetHighlight(), 0.5f, 1e-5);
    s.Frame(2.3);
    EXPECT_LT(button->GetHighlight(), 0.0f);
}

TEST(EditorLabel, WidthIsTheTextAtSizeTwentyPlusTen)
{
    Surface s;
    TextRenderer& text = Text();
    for (float fontSize : {12.0f, 20.0f, 60.0f})
    {
        Vantel::Label label;
        // Set before the value, so the measuring done by SetValue could already see it; the
        // expected width is nevertheless the same for all three sizes.
        label.fontSize = fontSize;
        label.SetValue(Xli::Value("ABC"), true);
        EXPECT_FLOAT_EQ(label.GetSize().x, text.MeasureSmallText("ABC") + 10) << fontSize;
        EXPECT_FLOAT_EQ(label.GetSize().y, 30.0f);
        // No new value is set here: SetBold alone has to bring the width up to date.
        label.SetBold(true);
        EXPECT_FLOAT_EQ(label.GetSize().x, text.MeasureBoldText("ABC") + 10) << "SetBold re-measures";
    }
    // Bold text must really be wider, or the check after SetBold could pass without any new
    // measuring.
    EXPECT_GT(text.MeasureBoldText("ABC"), text.MeasureSmallText("ABC"));

    // Without a width and height the constructor measures the text; with them, as in the next
    // label, it keeps the size given.
    Vantel::Label sized(nullptr, "A much longer text", 17, 5, 5);
    EXPECT_FLOAT_EQ(sized.GetSize().x, text.MeasureSmallText("A much longer text") + 10);
    Vantel::Label fixed(nullptr, "A much longer text", 17, 5, 5, 40, 20);
    EXPECT_EQ(fixed.GetSize(), glm::vec2(40, 20)) << "a fixed-size label is not measured";
}

TEST(EditorLabel, DynamicLabelNeverNotifiesAndLabelsPassPresses)
{
    Surface s;
    Vantel::DynamicLabel dynamic;
    Notifications n;
    n.Watch(dynamic);
    // Notification is asked for here, yet the text changes and no event follows.
    dynamic.SetValue(Xli::Value("new text"), true);
    EXPECT_EQ(dynamic.GetText(), "new text");
    EXPECT_EQ(n.Events(), 0u);
    EXPECT_EQ(dynamic.GetTypeId(), 513);

    auto button = s.Place(New<Vantel::Button>(), 100, 100, 200, 40);
    // The label is placed after the button and over the same rectangle, so the tap at (150, 120)
    // meets both.
    s.Place(New<Vantel::Label>(nullptr, "OVER", 17, 0, 0, 300, 300), 100, 100, 200, 40);
    int clicks = 0;
    button->Clicked.Subscribe(FuncL<const WindowEvent&>(&clicks, 1, [&](EventSender, const WindowEvent&) { ++clicks; }));
    s.Tap(150, 120);
    s.Step();
    EXPECT_EQ(clicks, 1) << "the press went through the label to the button";
}

TEST(EditorCheckBox, HandlersSeeTheOldValueAndDisabledBoxesIgnorePresses)
{
    Surface s;
    auto box = s.Place(New<Vantel::CheckBox>(), 10, 10, 25, 25);
    EXPECT_FALSE(box->IsChecked());
    // Handlers run before the new state is stored, so the first tap must give (false, true): the
    // box still holds false while the handler is told true. A handler that needs the new state has
    // to use its argument, not IsChecked().
    std::vector<std::pair<bool, bool>> seen; // (value held, new state)
    box->ChangeHandlers.Add(&seen, 1, [&](Vantel::CheckBox* b, bool state) {
        seen.push_back({b->IsChecked(), state});
    });
    Notifications n;
    n.Watch(*box);
    s.Tap(20, 20);
    s.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(false, true));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(n.Events(), 1u);

    box->SetEnabled(false);
    s.Tap(20, 20);
    s.Step();
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(seen.size(), 1u);

    // Enabled again first, so that being hidden is the only reason left to ignore the press.
    box->SetEnabled(true);
    box->SetVisible(false);
    // The event goes straight to the box and not through the root, so it is the box's own check
    // that is tested.
    box->OnTouchEvent(VantelTest::Pointer(WindowEventType::PointerDown, 20, 20));
    EXPECT_TRUE(box->IsChecked()) << "a hidden box ignores presses";
}

namespace
{
    // Tells which buttons are lit, in row order. Only a highlight of exactly 1 counts, so a
    // half-faded flash would read as unlit.
    std::vector<bool> Lit(const Vantel::RadioButtons& row)
    {
        std::vector<bool> lit;
        for (auto& b : row.GetButtons())
            lit.push_back(b->GetHighlight() == 1.0f);
        return lit;
    }

    // Tells which buttons accept presses, in row order. The row disables the selected button, so
    // this is the opposite of Lit after a selection.
    std::vector<bool> Enabled(const Vantel::RadioButtons& row)
    {
        std::vector<bool> enabled;
        for (auto& b : row.GetButtons())
            enabled.push_back(b->IsEnabled());
        return enabled;
    }
}

TEST(EditorRadioButtons, PressingAButtonSelectsItOnce)
{
    Surface s;
    // Three buttons share a width of 300, so each is 100 wide and a tap at x = 250 hits the third,
    // index 2.
    auto row = s.Place(New<Vantel::RadioButtons>(), 0, 0, 300, 40);
    for (const char* t : {"A", "B", "C"})
        row->Add(t);
    ASSERT_TRUE(row->GetValue().IsInteger()) << "the first Add stores Integer 0";
    EXPECT_EQ(row->GetValue().ToInt(), 0);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{true, false, false}));

    // Layout spreads the buttons over the row's size.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row->GetButtons()[i]->GetBounds(), Rect(100.0f * i, 0, 100.0f * (i + 1), 40));

    // Watching starts after the buttons are added, so the Integer 0 stored by the first Add is not
    // counted.
    Notifications n;
    n.Watch(*row);
    s.Tap(250, 20);
    s.Step();
    EXPECT_EQ(row->GetValue().ToInt(), 2);
    EXPECT_TRUE(row->GetValue().IsInteger());
    EXPECT_EQ(Lit(*row), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Enabled(*row), (std::vector<bool>{true, true, false}));
    ASSERT_EQ(n.Events(), 1u);
    EXPECT_EQ(n.values[0].ToInt(), 2);

    // The selected button is disabled by now, so a second tap on it changes nothing.
    s.Tap(250, 20);
    s.Step();
    EXPECT_EQ(n.Events(), 1u) << "pressing the lit button notifies nobody";
}

TEST(EditorRadioButtons, LayoutAfterAResize)
{
    Surface s;
    // The row starts at (10, 10), yet the spans expected below start at 0: button bounds are
    // relative to the row.
    auto row = s.Place(New<Vantel::RadioButtons>(nullptr, 0.0f, 0.0f), 10, 10, 100, 30);
    for (const char* t : {"A", "B", "C"})
        row->Add(t);
    row->SetSize({300, 40});
    // The new size of 300 x 40 is spread over the buttons by an explicit Layout: 300 / 3 = 100 for
    // each, at the full height of 40.
    row->Layout();
    const float spans[][2] = {{0, 100}, {100, 200}, {200, 300}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row->GetButtons()[i]->GetBounds(), Rect(spans[i][0], 0, spans[i][1], 40)) << i;
}

TEST(EditorRadioList, VerticalAndHorizontalGeometry)
{
    Surface s;
    TextRenderer& text = Text();
    Vantel::RadioList vertical(nullptr, 0, 0);
    for (const char* t : {"A", "B", "C"})
        vertical.AddOption(Xli::Value(t), t);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(vertical.GetCheckBox(i)->GetPosition(), glm::vec2(5, 30.0f * i));
        EXPECT_EQ(vertical.GetLabel(i)->GetPosition(), glm::vec2(30, 30.0f * i));
    }
    EXPECT_FLOAT_EQ(vertical.GetSize().y, 90.0f);
    EXPECT_FLOAT_EQ(vertical.GetSize().x, 100.0f) << "a vertical list grows downwards only";

    Vantel::RadioList horizontal(nullptr, 0, 0);
    // Set before the options are added, so that they are placed side by side from the first one
    // on.
    horizontal.horizontal = 1;
    for (const char* t : {"ONE", "TWO"})
        horizontal.AddOption(Xli::Value(t), t);
    // The first label starts at 30 and is as wide as its text plus 10. The second box begins right
    // at that edge, without the margin of 5 used in a vertical list, and its label again 30
    // further on.
    const float firstRight = 30 + text.MeasureSmallText("ONE") + 10;
    EXPECT_FLOAT_EQ(horizontal.GetLabel(0)->GetBounds().x1, firstRight);
    EXPECT_EQ(horizontal.GetCheckBox(1)->GetPosition(), glm::vec2(firstRight, 0));
    EXPECT_FLOAT_EQ(horizontal.GetLabel(1)->GetPosition().x, firstRight + 30);
    EXPECT_FLOAT_EQ(horizontal.GetSize().x, horizontal.GetLabel(1)->GetBounds().x1);
    EXPECT_FLOAT_EQ(horizontal.GetSize().y, 30.0f);
}

TEST(EditorRadioList, FollowsOutsideValuesOnlyWhenBuiltWithAParent)
{
    Surface s;
    // The root is passed to the constructor as parent; that, not the placing, is what the list
    // needs to follow values set from outside.
    auto list = s.Place(New<Vantel::RadioList>(s.root.Get(), 0.0f, 0.0f), 100, 100, 100, 30);
    for (int i = 0; i < 3; ++i)
        list->AddOption(Xli::Value(int32_t(10 * i)), "OPTION");
    // Writes one character per option: X or x for a ticked box, a dot or a dash for an unticked
    // one. The lower-case x and the dash mean disabled, so ".x." is a normal selection of the
    // second option.
    auto ticks = [](const Vantel::RadioList& l) {
        std::string t;
        for (int i = 0; i < l.GetOptionCount(); ++i)
            t += l.GetCheckBox(i)->IsChecked() ? (l.GetCheckBox(i)->IsEnabled() ? "X" : "x")
                                               : (l.GetCheckBox(i)->IsEnabled() ? "." : "-");
        return t;
    };
    list->SetValue(Xli::Value(int32_t(10)), true);
    EXPECT_EQ(ticks(*list), ".x.") << "ticked and disabled";
    list->SetValue(Xli::Value(int32_t(99)), true);
    EXPECT_EQ(ticks(*list), "...") << "no match: all unticked and enabled";
    EXPECT_EQ(list->GetValue().ToInt(), 99) << "the value is kept";

    // A press on the third box selects its option.
    Notifications n;
    n.Watch(*list);
    // The list starts at y = 100 with lines of 30, so y = 170 falls in the third line, 160 to 190.
    // The list was placed only 30 high and has grown with its options, or the press would miss it.
    s.Tap(110, 100 + 60 + 10);
    s.Step();
    EXPECT_EQ(ticks(*list), "..x");
    EXPECT_EQ(list->GetValue().ToInt(), 20);
    EXPECT_EQ(n.Events(), 1u);

    // The registry builds the list without a parent, so SetValue stores the value but leaves the
    // boxes alone. Select still ticks the box and stores the option's value.
    auto registered = SharedCast<Vantel::RadioList>(CreateByTypeId(514));
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->GetSize(), glm::vec2(25, 25));
    registered->AddOption(Xli::Value("a"), "A");
    registered->AddOption(Xli::Value("b"), "B");
    registered->SetValue(Xli::Value("b"), true);
    EXPECT_EQ(ticks(*registered), "..") << "a registry-built list does not follow";
    registered->Select(1);
    EXPECT_EQ(ticks(*registered), ".x");
    EXPECT_EQ(registered->GetValue().ToString(), "b");
    // There are only two options, so index 7 is out of range and must leave the value as it was.
    registered->Select(7);
    EXPECT_EQ(registered->GetValue().ToString(), "b") << "an index naming no option keeps the value";
}

TEST(EditorSlider, TouchesMapToValuesOverTheLiveSpan)
{
    // The live span leaves out 15 at each end: at width 100 it runs from 15 to 85, so x = 50 gives
    // 35 / 70 = 0.5, and touches beyond it are clamped. At width 30 or less no span is left and
    // the minimum is used. Integer sliders round down: type 505 at width 130 and x = 114 gives
    // 0.99 * 31 = 30.69, so 30 + 1 = 31.
    struct Case
    {
        int typeId;
        float width;
        float x;
        double value;
    } cases[] = {
        {500, 100, 5, 0.0},   {500, 100, 15, 0.0},   {500, 100, 50, 0.5}, {500, 100, 85, 1.0},    {500, 100, 99, 1.0},
        {500, 30, 29, 0.0},   {500, 20, 15, 0.0},    {505, 130, 65, 16},  {505, 130, 115, 32},    {505, 130, 114, 31},
        {505, 130, 0, 1},     {508, 100, 0, 1},      {508, 100, 100, 16}, {512, 100, 0, 1},       {512, 100, 100, 42},
        {506, 100, 50, 75.0}, {515, 100, 100, 60.0}, {511, 100, 0, 14.0}, {511, 100, 100, 250.0}, {511, 100, 50, 132.0},
        {505, 30, 30, 1},
    };
    for (const Case& c : cases)
    {
        Surface s;
        auto slider = SharedCast<Controller>(CreateByTypeId(c.typeId));
        ASSERT_TRUE(slider) << c.typeId;
        EXPECT_EQ(slider->GetTypeId(), c.typeId);
        s.Place(slider, 0, 100, c.width, 30);
        // The press alone sets the value; no move or release is needed.
        s.Down(c.x, 110);
        s.Step();
        const Xli::Value& v = slider->GetValue();
        // These three types must store an Integer even though the touch gives a fraction; the
        // others must store a Double.
        const bool integer = c.typeId == 505 || c.typeId == 508 || c.typeId == 512;
        EXPECT_EQ(v.IsInteger(), integer) << c.typeId;
        EXPECT_EQ(v.IsDouble(), !integer) << c.typeId;
        EXPECT_DOUBLE_EQ(v.ToDouble(), c.value) << c.typeId << " " << c.width << " at " << c.x;
    }
}

TEST(EditorSlider, FloatSliderNeedsTheFocusToFollowMovesIntegerSliderFollowsItsDrag)
{
    Surface s;
    auto slider = s.Place(New<Vantel::Slider>(), 0, 0, 100, 30);
    auto steps = s.Place(New<Vantel::StepsSlider>(), 0, 100, 130, 30);
    // This widget takes the press at (520, 520) and with it the focus, so the move across the
    // slider belongs to another drag and its value stays Undefined.
    s.Place(New<Controller>(), 500, 500, 50, 50);
    // A drag begun elsewhere crosses the slider, which has no focus.
    s.Down(520, 520);
    s.Move(50, 10);
    s.Up(50, 10);
    s.Step();
    EXPECT_TRUE(slider->GetValue().IsUndefined());
    // The press gives the slider the focus, and the move to x = 50 is then followed: (50 - 15) /
    // 70 = 0.5.
    s.Down(15, 10);
    s.Move(50, 10);
    s.Step();
    EXPECT_DOUBLE_EQ(slider->GetValue().ToDouble(), 0.5);
    s.Up(50, 10);
    s.Down(15, 110);
    // At width 130 the live span ends at 115, so this move reaches the maximum of 16.
    s.Move(115, 110);
    s.Step();
    EXPECT_EQ(steps->GetValue().ToInt(), 16);
    s.Move(65, 300); // far outside: the drag still follows
    s.Step();
    // Only x counts once the drag has begun: x = 65 is halfway, and 0.5 * 15 = 7.5 is cut to 7,
    // which gives 8.
    EXPECT_EQ(steps->GetValue().ToInt(), int(0.5f * 15) + 1);
}

TEST(EditorSlider, EqualDragsDoNotNotifyAndOddValuesFillNothing)
{
    Surface s;
    // At width 237 the live span is 207, so x = 100 gives 85 / 207, which is no round number. The
    // repeated moves must still work out to the very same Double, or they would notify again.
    auto slider = s.Place(New<Vantel::FontSizeSlider>(), 0, 0, 237, 30);
    Notifications n;
    n.Watch(*slider);
    s.Down(100, 10);
    s.Move(100, 10);
    s.Move(100, 11);
    s.Step();
    EXPECT_EQ(n.Events(), 1u) << "the same place gives an equal Double";

    // The fill is the value's share of the range: (132 - 14) / (250 - 14) = 0.5 for the Double and
    // (16 - 1) / (31 - 1) = 0.5 for the Integer.
    EXPECT_FLOAT_EQ(Vantel::SliderBase::FillOf(Xli::Value(132.0), 14, 250), 0.5f);
    EXPECT_FLOAT_EQ(Vantel::SliderBase::FillOf(Xli::Value(int32_t(16)), 1, 31), 0.5f);
    // A Bool does not count as the number 1 here, and NaN must be caught as well, since it
    // compares false with any limit.
    for (const Xli::Value& odd : {Xli::Value(), Xli::Value("text"), Xli::Value(true), Xli::Value(std::nan(""))})
        EXPECT_EQ(Vantel::SliderBase::FillOf(odd, 14, 250), 0.0f);
}

TEST(EditorControls, RegistryBuildsEveryControlWithItsDefaults)
{
    Surface s;
    // The id asked of the registry and the id the control reports are separate: 514 and 527 build
    // controls that report -1, so a type id read from a control cannot always be used to create
    // another.
    struct Case
    {
        int id;
        int reported;
        glm::vec2 size;
    } cases[] = {{500, 500, {100, 30}}, {502, 502, {100, 30}}, {503, 503, {25, 25}},  {505, 505, {100, 30}},
                 {506, 506, {100, 30}}, {508, 508, {100, 30}}, {509, 509, {100, 30}}, {511, 511, {100, 30}},
                 {512, 512, {100, 30}}, {513, 513, {100, 30}}, {514, -1, {25, 25}},   {515, 515, {100, 30}},
                 {527, -1, {25, 25}}};
    for (const Case& c : cases)
    {
        auto control = SharedCast<Controller>(CreateByTypeId(c.id));
        ASSERT_TRUE(control) << c.id;
        EXPECT_EQ(control->GetTypeId(), c.reported) << c.id;
        EXPECT_EQ(control->GetSize(), c.size) << c.id;
    }
    // Type 506 is a plain Slider with its maximum raised to 150, which is why a touch at its
    // middle gives 75.
    auto padding = SharedCast<Vantel::Slider>(CreateByTypeId(506));
    EXPECT_EQ(padding->GetMax(), 150.0f);
    auto check = SharedCast<Vantel::CheckBox>(CreateByTypeId(503));
    // A new check box already holds a Bool, unlike a new Slider, whose value is Undefined until it
    // is touched.
    EXPECT_TRUE(check->GetValue().IsBool());
    EXPECT_EQ(Vantel::Button().GetTextFlags(), 17);
}
