// The property panel in a project's panel manager, driven by queued pointer
// events in edit mode: what each selection shows, the shared rows of mixed
// selections, an edit written into every selected widget as one undo step,
// and rebuilds on page switches that keep each controller on its own page.

#include "tests/editor/PropertyPanelSupport.h"
#include "tests/editor/PanelSupport.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "controls/NDI.h"
#include "controls/NDISource.h"
#include "controls/Slider.h"
#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "editor/RadioList.h"
#include "editor/SelectionSettingsController.h"
#include "editor/Slider.h"
#include "editor/TextField.h"
#include "editor/WidgetProperties.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    // Tests place widgets, select them and call Settle, which gives the panel time to rebuild and
    // finish its fades. They then find controls by property and tap them where they are on screen.
    class PropertiesTest : public EditorTest::PropertyPanelTest
    {
    protected:
        template <typename T>
        Shared<T> Place(float opacity, WorkSpace* page = nullptr)
        {
            // Without a page argument the widget goes to the active page; a test can also fill a
            // page before switching to it.
            WorkSpace& ws = page ? *page : Page();
            auto w = New<T>();
            // Set directly on the widget, so it leaves no undo step and the tests can count from
            // zero. The float is widened: 0.2f becomes a double slightly off 0.2, which is why
            // such values are compared as floats, while 0.5 is exact in both.
            w->SetProperty(Property::Opacity, Xli::Value(double(opacity)), ChangeSource::Local);
            w->SetParent(&ws);
            ws.AddChild(w);
            return w;
        }

        // Frames until the panel's resize and fades are over.
        void Settle() { Frame(now + 1.0); }

        // A press and release at the centre of the control, where the
        // manager placed it, then the frames after.
        void TapOn(Widget& control)
        {
            // The place is read before the tap, and `control` is not touched afterwards, since the
            // tap may lead to a rebuild that replaces it.
            const Rect r = control.GetScreenRect();
            Tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
            Step();
            Settle();
        }

        // The texts of the controller's label rows, in order.
        std::vector<std::string> Captions()
        {
            // Stays empty when the panel has no controller. The type id is checked as well as the
            // class, so an object derived from Label with another id is not taken for a caption.
            std::vector<std::string> out;
            if (SelectionSettingsController* c = Panel().GetController())
                for (const Shared<Widget>& child : c->GetChildren())
                    if (auto* label = dynamic_cast<Label*>(child.Get());
                        label && child->GetTypeId() == TypeId::EditorLabel)
                        out.push_back(label->GetText());
            return out;
        }

        Controller& OpacityControl()
        {
            // Searched for on each call, because a rebuild makes new controls. Call it again after
            // an undo, redo or page switch instead of keeping the reference. The panel must have a
            // controller, so something has to be selected.
            Controller* control = Panel().GetController()->FindControl(Property::Opacity);
            EXPECT_NE(control, nullptr);
            return *control;
        }
    };

    // One selection and what the panel must then show. mustShow and mustNotShow name single
    // captions, not the full list, so a new row in a widget's settings does not break a case.
    struct RebuildCase
    {
        // Also becomes the test's name, so it must stay unique after the conversion in the
        // instantiation below.
        const char* name;
        int sliders;
        int buttons;
        bool pinned;
        bool shown;
        const char* deleteCaption; // null: no buttons
        std::vector<std::string> mustShow, mustNotShow;
    };

    class PropertiesRebuild : public PropertiesTest, public ::testing::WithParamInterface<RebuildCase>
    {};
}

TEST_P(PropertiesRebuild, ShownSizeButtonsAndCaption)
{
    const RebuildCase& c = GetParam();
    WidgetList selection;
    // The sliders come first, so in a mixed selection a slider is the first widget.
    for (int i = 0; i < c.sliders; ++i)
        selection.push_back(Place<Editable::Slider>(1.0f));
    for (int i = 0; i < c.buttons; ++i)
        selection.push_back(Place<Editable::Button>(1.0f));
    // Pinned before the selection is made, which shows that a pinned page still accepts a
    // selection and shows its rows.
    if (c.pinned)
        Page().SetPinned(true);
    Page().SetSelection(selection);
    Settle();

    WidgetProperties& panel = Panel();
    ASSERT_EQ(panel.IsVisible(), c.shown);
    if (!c.shown)
    {
        // A hidden panel keeps neither controller nor children. The return below is needed because
        // the remaining checks use the controller.
        EXPECT_EQ(panel.GetController(), nullptr);
        EXPECT_TRUE(panel.GetChildren().empty()) << "the old controls leave at the flush";
        return;
    }
    ASSERT_NE(panel.GetController(), nullptr);
    // The rows decide the height, so the button places below are worked out from it and not from
    // fixed numbers.
    const float h = panel.GetController()->GetBounds().Height();
    EXPECT_GT(h, 100.0f);
    EXPECT_EQ(panel.GetBounds().Width(), 400.0f);
    // The buttons take two rows of 30, and 5 more are left below them: 65 in all. A pinned page
    // has no buttons, so the panel is exactly as high as its controller.
    EXPECT_FLOAT_EQ(panel.GetBounds().Height(), h + (c.pinned ? 0.0f : 65.0f));
    EXPECT_EQ(panel.GetController()->GetBounds().Width(), 400.0f);

    const auto& buttons = panel.GetButtons();
    if (!c.deleteCaption)
    {
        EXPECT_TRUE(buttons.empty());
    }
    else
    {
        ASSERT_EQ(buttons.size(), 4u);
        const std::vector<std::string> captions = {c.deleteCaption, "[ DUPLICATE ]", "[ BRING TO FRONT ]",
                                                   "[ SEND TO BACK ]"};
        // Two columns 180 wide, from 10 to 190 and from 190 to 370, in two rows directly under the
        // controller. The order matches `captions`, and TheButtonsRunTheirCommandsOnTheActivePage
        // relies on the same indices.
        const std::vector<Rect> places = {Rect(10, h, 190, h + 30), Rect(190, h, 370, h + 30),
                                          Rect(10, h + 30, 190, h + 60), Rect(190, h + 30, 370, h + 60)};
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(buttons[i]->GetLabel(), captions[i]) << i;
            EXPECT_EQ(buttons[i]->GetBounds(), places[i]) << i;
            EXPECT_EQ(buttons[i]->fontSize, 18.0f) << i;
        }
    }
    const std::vector<std::string> shown = Captions();
    for (const std::string& text : c.mustShow)
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    // In the mixed case this proves that rows belonging to one class alone are left out: OPACITY
    // is shared, while the SLIDER and BUTTON headings are not.
    for (const std::string& text : c.mustNotShow)
        EXPECT_EQ(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
}

// Two sliders keep their SLIDER heading, as both have it, but the delete caption turns plural. The
// pinned case has no buttons, hence its null caption.
INSTANTIATE_TEST_SUITE_P(
    Selections, PropertiesRebuild,
    ::testing::Values(
        RebuildCase{"nothing", 0, 0, false, false, nullptr, {}, {}},
        RebuildCase{"one slider", 1, 0, false, true, "[ DELETE WIDGET ]", {"SLIDER", "OPACITY", "RETURN TO"}, {}},
        RebuildCase{"two sliders", 2, 0, false, true, "[ DELETE WIDGETS ]", {"SLIDER", "OSC LOW"}, {}},
        RebuildCase{
            "a slider and a button", 1, 1, false, true, "[ DELETE WIDGETS ]", {"OPACITY"}, {"SLIDER", "BUTTON", "RETURN TO"}},
        RebuildCase{"a slider on a pinned page", 1, 0, true, true, nullptr, {"SLIDER"}, {}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "a slider and a button"
        // becomes "a_slider_and_a_button". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(PropertiesTest, TwoSlidersShowTheFirstValueDimmedAndOneEditWritesBothAsOneUndoStep)
{
    auto a = Place<Editable::Slider>(0.2f);
    auto b = Place<Editable::Slider>(0.8f);
    // The order counts: `a` is first, so its 0.2 is the value the control shows.
    Page().SetSelection({a, b});
    Settle();

    // Building wrote nothing.
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 0);
    EXPECT_FLOAT_EQ(a->GetPropertyAsFloat(Property::Opacity), 0.2f);
    EXPECT_FLOAT_EQ(b->GetPropertyAsFloat(Property::Opacity), 0.8f);
    Controller& opacity = OpacityControl();
    EXPECT_TRUE(opacity.GetValuesDiffer());
    EXPECT_FLOAT_EQ(float(opacity.GetValue().ToDouble()), 0.2f);
    // The flag belongs to each control: equal names are not marked, although the opacities in the
    // same panel are.
    EXPECT_FALSE(Panel().GetController()->FindControl(Property::Name)->GetValuesDiffer())
        << "both are named NEW_SLIDER";

    TapOn(opacity); // the middle of the bar is 0.5
    EXPECT_DOUBLE_EQ(a->GetProperty(Property::Opacity).ToDouble(), 0.5);
    EXPECT_DOUBLE_EQ(b->GetProperty(Property::Opacity).ToDouble(), 0.5);
    // Two widgets were written, yet the history grew by one, so a single Undo takes back the whole
    // edit.
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 1);

    Page().Undo();
    Settle();
    // Each widget gets its own old value back, not the one value the control showed.
    EXPECT_FLOAT_EQ(a->GetPropertyAsFloat(Property::Opacity), 0.2f);
    EXPECT_FLOAT_EQ(b->GetPropertyAsFloat(Property::Opacity), 0.8f);
    EXPECT_EQ(Page().GetSelection(), WidgetList({a, b}));
    // Fetched anew, since `opacity` refers to a control from before the rebuild.
    EXPECT_TRUE(OpacityControl().GetValuesDiffer()) << "the panel was rebuilt from the restored values";

    Page().GetUndoHistory().Redo();
    Settle();
    EXPECT_DOUBLE_EQ(a->GetProperty(Property::Opacity).ToDouble(), 0.5);
    EXPECT_DOUBLE_EQ(b->GetProperty(Property::Opacity).ToDouble(), 0.5);
    EXPECT_EQ(Page().GetSelection(), WidgetList({a, b}));
    // Both hold 0.5 again, so there is no longer a difference to mark.
    EXPECT_FALSE(OpacityControl().GetValuesDiffer());
}

TEST_F(PropertiesTest, UndoRestoresAndSelectsOnlyTheWidgetsStillOnThePage)
{
    auto a = Place<Editable::Slider>(0.2f);
    auto b = Place<Editable::Slider>(0.8f);
    Page().SetSelection({a, b});
    Settle();
    TapOn(OpacityControl());
    // b leaves the page without an undo step of its own (as a move to
    // another page would).
    Page().Deselect(b.Get());
    Page().RemoveChild(b);
    Settle();
    Page().Undo();
    Settle();
    EXPECT_FLOAT_EQ(a->GetPropertyAsFloat(Property::Opacity), 0.2f);
    // The undo passes over b because it is no longer on the page, so b keeps the edited 0.5. The
    // test's own Shared keeps it alive for this check.
    EXPECT_DOUBLE_EQ(b->GetProperty(Property::Opacity).ToDouble(), 0.5);
    EXPECT_EQ(Page().GetSelection(), WidgetList({a}));
    // No Settle is needed: Redo writes the value and the selection at once, and only the panel
    // needs frames to follow.
    Page().GetUndoHistory().Redo();
    EXPECT_DOUBLE_EQ(a->GetProperty(Property::Opacity).ToDouble(), 0.5);
    EXPECT_EQ(Page().GetSelection(), WidgetList({a}));
}

TEST_F(PropertiesTest, APropertyAWidgetLacksReadsAsIntegerZero)
{
    auto a = Place<Editable::Slider>(1.0f);
    Page().SelectOnly(a);
    Settle();
    bool differs = false;
    // A slider has no Rows. The caller gets an integer 0 instead of an undefined value, and a
    // missing property does not count as a difference.
    const Xli::Value v = Panel().GetController()->GetSetting(Property::Rows, &differs);
    EXPECT_EQ(v.GetType(), Xli::ValueType::Integer);
    EXPECT_EQ(v.ToInt(), 0);
    EXPECT_FALSE(differs);
}

TEST_F(PropertiesTest, APageSwitchRebuildsThePanelAndAnOldControllerWritesNowhere)
{
    auto onFirst = Place<Editable::Slider>(0.3f);
    Page().SelectOnly(onFirst);
    Settle();
    ASSERT_TRUE(Panel().IsVisible());
    // Sharing ownership keeps the old controller alive past the rebuild. It also means the new one
    // cannot reuse its address, so comparing the pointers below is meaningful.
    Shared<SelectionSettingsController> old(Panel().GetController());

    WorkSpace* second = Pages().GetPage(1);
    auto onSecond = Place<Editable::Slider>(0.9f, second);
    // Selected before the switch, so the panel has something to show as soon as this page is
    // active.
    second->SelectOnly(onSecond);
    Pages().SelectWorkSpace(1, ChangeSource::Local);
    Settle();
    ASSERT_EQ(&Page(), second);
    ASSERT_TRUE(Panel().IsVisible());
    EXPECT_NE(Panel().GetController(), old.Get());
    EXPECT_FLOAT_EQ(float(OpacityControl().GetValue().ToDouble()), 0.9f);

    // The old controller belongs to the first page, which is not active now. The write must reach
    // neither that page's slider nor the one on show, and must add no undo step to the second
    // page.
    old->SetSetting(Property::Opacity, Xli::Value(0.0));
    EXPECT_FLOAT_EQ(onSecond->GetPropertyAsFloat(Property::Opacity), 0.9f);
    EXPECT_FLOAT_EQ(onFirst->GetPropertyAsFloat(Property::Opacity), 0.3f);
    EXPECT_EQ(second->GetUndoHistory().GetUndoCount(), 0);

    // A page without a selection hides it.
    Pages().SelectWorkSpace(2, ChangeSource::Local);
    Settle();
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(PropertiesTest, PinWidgetsAndEditOverlayRebuildThePanel)
{
    auto a = Place<Editable::Slider>(1.0f);
    Page().SelectOnly(a);
    Settle();
    ASSERT_EQ(Panel().GetButtons().size(), 4u);
    // The selection is left alone, so the panel is rebuilt for the same slider, without its
    // buttons and then with them again.
    Page().SetPinned(true);
    Settle();
    EXPECT_TRUE(Panel().GetButtons().empty());
    Page().SetPinned(false);
    Settle();
    EXPECT_EQ(Panel().GetButtons().size(), 4u);

    Pages().SetEditingOverlay(true);
    Settle();
    EXPECT_FALSE(Panel().IsVisible()) << "nothing is selected on the overlay";
    // The page kept its selection while the overlay was edited, so the panel returns without a new
    // SelectOnly.
    Pages().SetEditingOverlay(false);
    Settle();
    EXPECT_TRUE(Panel().IsVisible());
}

TEST_F(PropertiesTest, TheButtonsRunTheirCommandsOnTheActivePage)
{
    auto a = Place<Editable::Slider>(1.0f);
    auto b = Place<Editable::Slider>(1.0f);
    Page().SelectOnly(a);
    Settle();
    // The buttons are fetched again for each tap, as a command may change the selection and so
    // rebuild the panel. The front is the end of the child list and the back its start.
    TapOn(*Panel().GetButtons()[2]); // BRING TO FRONT
    EXPECT_EQ(Page().GetChildren().back(), a);
    TapOn(*Panel().GetButtons()[3]); // SEND TO BACK
    EXPECT_EQ(Page().GetChildren().front(), a);
    // Counted before the copy is made, so the same number serves both checks: one more after
    // DUPLICATE, and equal again after the delete.
    const size_t before = Page().GetChildren().size();
    TapOn(*Panel().GetButtons()[1]); // DUPLICATE
    EXPECT_EQ(Page().GetChildren().size(), before + 1);
    ASSERT_EQ(Page().GetSelection().size(), 1u);
    EXPECT_NE(Page().GetSelection()[0], a) << "the copy is selected";
    // Turned off so that the tap deletes at once instead of asking first.
    UserConfig::Instance()->confirm_widget_delete = false;
    // This deletes the copy, which DUPLICATE left selected, and not `a`. Nothing is selected
    // afterwards, so the panel hides.
    TapOn(*Panel().GetButtons()[0]); // DELETE WIDGET
    EXPECT_EQ(Page().GetChildren().size(), before);
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(PropertiesTest, RadioListAndTextFieldRowsWorkInTheRealPanel)
{
    // ALIGN: three stacked options, the stored one ticked; a tap on "R"
    // writes 2 as one undo step.
    auto label = Place<Editable::Label>(1.0f);
    // Stored before the label is selected, so the list is built with option 0 ticked.
    label->SetProperty(Property::Align, Xli::Value(int32_t(0)), ChangeSource::Local);
    Page().SelectOnly(label);
    Settle();
    auto* align = dynamic_cast<RadioList*>(Panel().GetController()->FindControl(Property::Align));
    ASSERT_NE(align, nullptr);
    ASSERT_EQ(align->GetOptionCount(), 3);
    EXPECT_EQ(align->GetLabel(0)->GetText(), "L");
    EXPECT_EQ(align->GetLabel(2)->GetText(), "R");
    EXPECT_TRUE(align->GetCheckBox(0)->IsChecked());
    EXPECT_FALSE(align->GetCheckBox(2)->IsChecked());
    // A larger y is further down, so the options stand below one another. BANDWIDTH further down
    // is tested for the opposite: equal y and a growing x.
    EXPECT_GT(align->GetCheckBox(2)->GetBounds().y0, align->GetCheckBox(1)->GetBounds().y0);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 0);
    // The option's index is the value written, so the third box stores 2.
    TapOn(*align->GetCheckBox(2));
    EXPECT_EQ(label->GetProperty(Property::Align).ToInt(), 2);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 1);

    // The video view: BANDWIDTH side by side; its source follows the
    // name field's commit, not each keystroke.
    auto video = Place<Editable::NDI>(1.0f);
    video->SetProperty(Property::SourceComputer, Xli::Value("STUDIO"), ChangeSource::Local);
    video->SetProperty(Property::SourceName, Xli::Value("CAM 1"), ChangeSource::Local);
    // Needed after the two properties: setting them does not change the source by itself. The
    // bound name joins both, giving "STUDIO (CAM 1)".
    video->BindSource();
    Page().SelectOnly(video);
    Settle();
    auto* bandwidth = dynamic_cast<RadioList*>(Panel().GetController()->FindControl(Property::Bandwidth));
    ASSERT_NE(bandwidth, nullptr);
    ASSERT_EQ(bandwidth->GetOptionCount(), 2);
    EXPECT_EQ(bandwidth->GetCheckBox(1)->GetBounds().y0, bandwidth->GetCheckBox(0)->GetBounds().y0);
    // The second box starts to the right of the first option's label, so the row runs box, label,
    // box, label.
    EXPECT_GT(bandwidth->GetCheckBox(1)->GetBounds().x0, bandwidth->GetLabel(0)->GetBounds().x0);
    TapOn(*bandwidth->GetCheckBox(0));
    EXPECT_EQ(video->GetProperty(Property::Bandwidth).ToInt(), 0);

    auto* name = dynamic_cast<TextField*>(Panel().GetController()->FindControl(Property::SourceName));
    ASSERT_NE(name, nullptr);
    // The property changes at once, but the source stays bound to CAM 1, so a half-typed name is
    // not looked up.
    name->SetValue(Xli::Value("CAM 2"), true); // as a keystroke writes it
    EXPECT_EQ(video->GetProperty(Property::SourceName).ToString(), "CAM 2");
    ASSERT_NE(video->GetSource(), nullptr);
    EXPECT_EQ(video->GetSource()->GetName(), "STUDIO (CAM 1)");
    // Ending the edit commits the text, and that is what binds the source to the new name.
    name->EndEdit();
    ASSERT_NE(video->GetSource(), nullptr);
    EXPECT_EQ(video->GetSource()->GetName(), "STUDIO (CAM 2)");
}

TEST_F(PropertiesTest, CountSlidersAreKeptByTheirWidgetAndTheirLabelsFollowThem)
{
    // `make` builds the widget, `kept` returns the slider and label it holds on to, and atRightEnd
    // is the count expected from a tap at the slider's right end.
    struct Case
    {
        const char* name;
        std::function<Shared<EditableWidget>()> make;
        PropertyId property;
        std::function<const Editable::CountControls&(EditableWidget&)> kept;
        int atRightEnd;
    };
    const Case cases[] = {
        {"KEYS", [] { return Shared<EditableWidget>(New<Editable::Piano>()); }, Property::Columns,
         [](EditableWidget& w) -> const Editable::CountControls& {
             // The lambda names its return type so that it returns a reference to the widget's own
             // controls; without it the return type would be deduced as a value and a copy made.
             return static_cast<Editable::Piano&>(w).GetKeyCountControls();
         },
         42},
        {"COLUMNS", [] { return Shared<EditableWidget>(New<Editable::MatrixOfSliders>()); }, Property::Columns,
         [](EditableWidget& w) -> const Editable::CountControls& {
             return static_cast<Editable::MatrixOfSliders&>(w).GetColumnControls();
         },
         32},
        {"ROWS", [] { return Shared<EditableWidget>(New<Editable::MatrixOfButtons>()); }, Property::Rows,
         [](EditableWidget& w) -> const Editable::CountControls& {
             return static_cast<Editable::MatrixOfButtons&>(w).GetRowControls();
         },
         32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Shared<EditableWidget> widget = c.make();
        widget->SetParent(&Page());
        Page().AddChild(widget);
        Page().SelectOnly(widget);
        Settle();
        // Taken after Settle, because the slider and label are made when the panel is built for
        // the selected widget.
        const Editable::CountControls& kept = c.kept(*widget);
        auto* slider = dynamic_cast<Controller*>(kept.slider.Get());
        auto* label = dynamic_cast<Label*>(kept.label.Get());
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(slider, Panel().GetController()->FindControl(c.property)) << "the panel's own slider";
        EXPECT_EQ(label->GetParent(), Panel().GetController());
        EXPECT_EQ(label->GetText(), widget->GetProperty(c.property).ToString());
        // The cases share one page and its history, so the count is read anew for each and only
        // the growth is checked.
        const int undoBefore = Page().GetUndoHistory().GetUndoCount();

        const Rect r = slider->GetScreenRect();
        // Three units inside the edge, so the tap still hits the slider but is close enough to the
        // end to give the largest count.
        Tap(r.x1 - 3, (r.y0 + r.y1) / 2); // the right end: the largest count
        Step();
        EXPECT_EQ(widget->GetProperty(c.property).ToInt(), c.atRightEnd);
        EXPECT_EQ(label->GetText(), std::to_string(c.atRightEnd)) << "the label followed the slider";
        // Slider and label show the same property. If the label wrote back the text it is given,
        // the history would grow by two.
        EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), undoBefore + 1) << "the label wrote nothing itself";
    }
}

TEST_F(PropertiesTest, RowsOfAnEndpointOrChannelReadAndWriteThatOneOnly)
{
    // OSC SOCKET: a new widget sends on A only; B's box shows B.
    auto a = Place<Editable::Button>(1.0f);
    auto b = Place<Editable::Button>(1.0f);
    // Set on b alone, so the two widgets agree on A (channel 0) and differ on B (channel 1).
    b->SetProperty(Property::OnChannel(Property::OscSocket, 1), Xli::Value(true), ChangeSource::Local);
    Page().SetSelection({a, b});
    Settle();
    // OnChannel joins property and channel in one id, so FindControl can tell the two boxes of the
    // same property apart.
    const PropertyId socketA = Property::OnChannel(Property::OscSocket, 0);
    const PropertyId socketB = Property::OnChannel(Property::OscSocket, 1);
    auto* boxA = dynamic_cast<CheckBox*>(Panel().GetController()->FindControl(socketA));
    auto* boxB = dynamic_cast<CheckBox*>(Panel().GetController()->FindControl(socketB));
    ASSERT_NE(boxA, nullptr);
    ASSERT_NE(boxB, nullptr);
    EXPECT_TRUE(boxA->IsChecked());
    EXPECT_FALSE(boxA->GetValuesDiffer());
    EXPECT_FALSE(boxB->IsChecked()) << "the first widget's B";
    EXPECT_TRUE(boxB->GetValuesDiffer());

    // The box shows a's false, so the tap turns it to true, and that is written to both widgets.
    // For b nothing changes.
    TapOn(*boxB);
    for (auto& w : {a, b})
    {
        EXPECT_TRUE(w->GetProperty(socketB, 1).ToBool());
        EXPECT_TRUE(w->GetProperty(socketA, 0).ToBool()) << "A untouched";
    }
    Page().Undo();
    // The undo gives each widget its own earlier value: a goes back to false, while b, which was
    // true before the edit, stays true.
    EXPECT_FALSE(a->GetProperty(socketB, 1).ToBool());
    EXPECT_TRUE(b->GetProperty(socketB, 1).ToBool());
    EXPECT_TRUE(a->GetProperty(socketA, 0).ToBool());
}
