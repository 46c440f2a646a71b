// The palette editor in a project's panel manager, played with queued
// pointer events: the panel at the bottom right opens it; its column of
// swatches reorders the palette when a swatch is dragged past the others and
// removes a colour dragged out of it; a tap colours the selected widgets and
// opens the colour picker, whose square and strip set the swatch's colour;
// IMPORT and EXPORT go through the desktop's dialogs; GRID: sets the grid and
// the button flips full screen.

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "controls/Slider.h"
#include "editor/ColorPicker.h"
#include "editor/Keyboard.h"
#include "editor/PaletteEditorPanel.h"
#include "editor/PaletteSwatch.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;
    using Dialog = ScriptedPlatformUi::DialogKind;
    using EditorTest::Slot;

    class PaletteEditorTest : public EditorTest::EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            // Resources come first, and the panel kind is registered before the base set-up so
            // that the project's panels include it by the time the frame below runs.
            EditorTest::StartResources();
            InstallPaletteEditorPanel([this] { ++fullScreenToggles; });
            EditorProjectTest::SetUp();
            Frame(now + 1.0); // the panels faded in and docked
            // The snapshot that Order() compares against, so it has to be taken before a test
            // changes the palette.
            defaults = Colors().Serialize();
            UserConfig::Instance()->unsaved = false;
        }

        void TearDown() override
        {
            // The kind is registered statically and its callback holds this fixture, so it must
            // not outlive the test.
            PanelManager::SetPanelKind(Slot::PaletteEditorPanel, {});
            EditorProjectTest::TearDown();
        }

        PaletteEditorPanel& EditorPanel()
        {
            // The cast is unchecked: it relies on the kind that SetUp installed for this slot.
            return static_cast<PaletteEditorPanel&>(*Manager().GetPanel(Slot::PaletteEditorPanel));
        }
        PaletteEditor& Editor() { return EditorPanel().GetEditor(); }
        PaletteEditor::ColorPicker& Picker() { return Editor().GetColorPicker(); }
        Palette& Colors() { return *Palette::GetGlobal(); }
        // A picker on its way out still has its visible flag set, so hiding counts as closed here.
        bool PickerShown() { return Picker().GetVisibleFlag() && !Picker().IsHiding(); }

        static glm::vec2 Centre(const Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
        void TapAt(glm::vec2 p)
        {
            // The press and release only wait in the queue until Step runs the frame that delivers
            // them, so callers can check the result straight away.
            Tap(p.x, p.y);
            Step();
        }
        // A click on the panel's picture opens or closes the editor; a few
        // frames let the column settle.
        void ToggleEditor()
        {
            TapAt(Centre(EditorPanel().GetPictureRect()));
            // The column grows by at most 4 a frame: from 448 it passes 452 and 456 and stops at
            // 458, so three frames are needed and five leave room.
            for (int i = 0; i < 5; ++i)
                Step();
        }
        // Looks up by the current palette order, so the same slot can give another swatch after a
        // reorder. Keep a pointer to follow one swatch through a drag.
        PaletteEditor::PaletteSwatch& SwatchAt(int slot) { return *Editor().GetOrderedSwatches().at(slot); }
        void TapSwatch(int slot) { TapAt(Centre(SwatchAt(slot).GetScreenRect())); }

        // Presses the swatch in the slot and drags it by dy in steps of at
        // most 20, one frame each; the release is left to the caller.
        void Drag(int slot, float dy)
        {
            glm::vec2 p = Centre(SwatchAt(slot).GetScreenRect());
            Down(p.x, p.y);
            Step();
            // One step more than the distance needs. For dy = 128 the ceiling of 6.4 is 7, so
            // there are 8 steps: seven moves of about 18.3, then a repeat of the end position that
            // gives the column a frame with the pointer at rest. With dy = 0 there is one step,
            // whose infinite quotient is cut to 1.
            const int steps = int(std::ceil(std::fabs(dy) / 20.0f)) + 1;
            for (int i = 1; i <= steps; ++i)
            {
                Move(p.x, p.y + dy * std::min(1.0f, float(i) / float(steps - 1)));
                Step();
            }
            // Kept because Release() must lift where the pointer is, and because tests continue
            // the drag with moves relative to this point.
            dragEnd = {p.x, p.y + dy};
        }
        void Release()
        {
            Up(dragEnd.x, dragEnd.y);
            Step();
        }

        // The palette as indexes of the default colours (1 to 5), -1 for others.
        std::vector<int> Order()
        {
            std::vector<int> order;
            for (int i = 0; i < Colors().Count(); ++i)
            {
                // Colours are matched by exact equality of all four channels, so even a slightly
                // changed default counts as -1. The search does not stop at a match: if two
                // defaults were equal, the later number would win.
                int found = -1;
                for (int k = 0; k < defaults.Count(); ++k)
                    if (glm::vec4(defaults[k][0].ToFloat(), defaults[k][1].ToFloat(), defaults[k][2].ToFloat(),
                                  defaults[k][3].ToFloat()) == Colors().GetColor(i))
                        found = k + 1;
                order.push_back(found);
            }
            return order;
        }

        // Two sliders on the active page, both selected.
        WidgetList SelectTwoSliders()
        {
            WorkSpace& page = *WorkSpaceManager::GetActive();
            WidgetList both;
            for (int i = 0; i < 2; ++i)
            {
                Shared<Widget> slider(new Editable::Slider, Adopt);
                // The sliders span x 100 to 164 and 200 to 264, so they do not overlap.
                slider->SetBounds(Rect(100.0f + 100 * i, 100, 164.0f + 100 * i, 300));
                page.AddChild(slider);
                both.push_back(slider);
            }
            page.SetSelection(both);
            return both;
        }

        int fullScreenToggles = 0;
        Xli::Value defaults;
        glm::vec2 dragEnd{0.0f};
    };
}

TEST_F(PaletteEditorTest, ThePanelOpensAColumnOfNumberedSwatchesThatGrowsIntoPlace)
{
    EXPECT_EQ(EditorPanel().GetBounds(), Rect(1766, 921, 1910, 1025)) << "docked at the bottom right";
    ASSERT_FALSE(Editor().GetVisibleFlag());
    EXPECT_EQ(Editor().GetSize(), glm::vec2(74, 448)) << "5 x 64 + 128 after the build";

    // Uses TapAt rather than ToggleEditor so that visibility is checked after a single frame,
    // before the column has settled.
    TapAt(Centre(EditorPanel().GetPictureRect()));
    ASSERT_TRUE(Editor().IsVisible());
    // The open editor hangs under the panel manager itself.
    EXPECT_TRUE(Manager().HasChild(&Editor()));
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(Editor().GetSize(), glm::vec2(74, 458)) << "grown by 4 a frame to 5 x 64 + 138";
    const Rect e = Editor().GetScreenRect();
    EXPECT_EQ(e.x1, 1910.0f) << "at the right edge";
    ASSERT_EQ(Editor().GetOrderedSwatches().size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        // The swatches begin 69 below the editor's top, so the fifth ends at 69 + 5 x 64 = 389.
        // The add entry, 64 high at the bottom of 458, begins at 394, which leaves a gap of 5.
        EXPECT_EQ(SwatchAt(i).GetScreenRect(), Rect::FromPositionSize({e.x0 + 5, e.y0 + 69 + 64.0f * i}, {64, 64}));
        EXPECT_EQ(SwatchAt(i).GetIndex(), i);
        EXPECT_EQ(SwatchAt(i).GetColor(), Colors().GetColor(i));
    }
    EXPECT_EQ(Editor().GetAddButton().GetScreenRect(), Rect(e.x0, e.y1 - 64, e.x0 + 64, e.y1));
    // IMPORT reaches down to 37 and EXPORT begins at 35, so their edges share a strip of 2. A tap
    // at either centre, 21 or 51, is clear of it.
    EXPECT_EQ(Editor().GetImportButton().GetBounds(), Rect(10, 5, 74, 37));
    EXPECT_EQ(Editor().GetExportButton().GetBounds(), Rect(10, 35, 74, 67));

    ToggleEditor();
    // Gives the closing time to finish before the plain visible flag is read.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_FALSE(Editor().GetVisibleFlag()) << "a second click closes it";
}

TEST_F(PaletteEditorTest, DraggingSwatchesReordersAndRemovesColoursAtOnce)
{
    ToggleEditor();
    const WidgetList sliders = SelectTwoSliders();
    // Index 1 is the second default colour now. After the drag the same index names the third, so
    // the check further down tells a kept index from one that followed its colour.
    sliders[0]->SetProperty(Property::Color, Xli::Value(int32_t(1)));

    // Swatch 1 dragged below swatch 3 (two slots down).
    Drag(0, 128);
    // 128 is two slots of 64, so colour 1 goes from slot 0 to slot 2 and colours 2 and 3 each move
    // up by one.
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1, 4, 5})) << "the palette follows while dragging";
    Release();
    for (int i = 0; i < 40; ++i)
        Step(); // glide back
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(SwatchAt(i).GetIndex(), i) << "renumbered";
        EXPECT_EQ(SwatchAt(i).GetScreenRect().y0, Editor().SlotRect(i).y0) << "back on its slot";
    }
    EXPECT_EQ(sliders[0]->GetProperty(Property::Color).ToInt(), 1) << "widgets keep their indexes";
    EXPECT_TRUE(UserConfig::Instance()->unsaved);

    // Above the column's top: the colour leaves the palette, the swatch stays faint.
    PaletteEditor::PaletteSwatch* dragged = &SwatchAt(1); // colour 3 now
    // The centre of slot 1 is 69 + 64 + 32 = 165 below the editor's top, so a drag of -160 ends 5
    // below it, above the first slot at 69.
    Drag(1, -160);
    EXPECT_EQ(Order(), (std::vector<int>{2, 1, 4, 5}));
    EXPECT_EQ(dragged->GetIndex(), -1);
    // The editor still owns the swatch while it is held, which keeps the pointer valid and lets
    // the drag bring it back.
    EXPECT_EQ(Editor().GetSwatches().size(), 5u);
    // Back in, near the bottom: it is inserted again.
    Move(dragEnd.x, dragEnd.y + 200);
    Step();
    Move(dragEnd.x, dragEnd.y + 200);
    Step();
    EXPECT_EQ(Colors().Count(), 5);
    EXPECT_NE(dragged->GetIndex(), -1);
    // Out again, and released there: the swatch is deleted.
    Move(dragEnd.x, dragEnd.y - 100);
    Step();
    Move(dragEnd.x, dragEnd.y - 100);
    Step();
    // Brings dragEnd to the last move, so that the release happens outside the column. The release
    // deletes the swatch, and dragged must not be read after it.
    dragEnd.y -= 100;
    Release();
    EXPECT_EQ(Colors().Count(), 4);
    EXPECT_EQ(Editor().GetSwatches().size(), 4u);
    EXPECT_EQ(Order(), (std::vector<int>{2, 1, 4, 5}));
    for (int i = 0; i < 40; ++i)
        Step();
    // One colour fewer shortens the column by one slot, from 458 to 394.
    EXPECT_EQ(Editor().GetSize().y, 4 * 64 + 138.0f);
}

TEST_F(PaletteEditorTest, ATapColoursTheSelectedWidgetsAndASecondTapClosesThePicker)
{
    ToggleEditor();
    const WidgetList sliders = SelectTwoSliders();
    int selectionEvents = 0;
    // The handler captures a local by reference, so it has to be removed before the test returns.
    // The owner and the number 7 identify it for that.
    WorkSpaceManager::Instance()->SelectionChanged.Subscribe(
        FuncL<const WidgetList&>(this, 7, [&](EventSender, const WidgetList& s) {
            ++selectionEvents;
            EXPECT_EQ(s.size(), 2u);
        }));

    TapSwatch(2);
    for (const Shared<Widget>& w : sliders)
        EXPECT_EQ(w->GetProperty(Property::Color), Xli::Value(int32_t(2)));
    // The selection was made before the subscription, so this one event comes from the tap: one
    // for both sliders together, not one for each.
    EXPECT_EQ(selectionEvents, 1);
    EXPECT_EQ(Editor().GetSelectedSwatch(), &SwatchAt(2));
    ASSERT_TRUE(PickerShown());
    const Palette::Color c = Colors().GetColor(2);
    const Hsv expected = RgbToHsv(c.r, c.g, c.b);
    EXPECT_FLOAT_EQ(Picker().GetHsv().h, expected.h);
    EXPECT_FLOAT_EQ(Picker().GetHsv().s, expected.s);
    EXPECT_FLOAT_EQ(Picker().GetHsv().v, expected.v);
    Step();
    const Rect s = SwatchAt(2).GetScreenRect();
    // Read after a further frame, which lets the layout place the picker.
    EXPECT_EQ(Picker().GetPosition(), glm::vec2(s.x0 - 265, s.y0)) << "beside the swatch, to its left";

    TapSwatch(2);
    EXPECT_FALSE(PickerShown()) << "a second tap on the selected swatch closes the picker";
    // The tap that closes the picker still colours the selection, and so raises its event.
    EXPECT_EQ(selectionEvents, 2);
    TapSwatch(2);
    EXPECT_TRUE(PickerShown()) << "and a third opens it again";
    TapSwatch(0);
    EXPECT_TRUE(PickerShown()) << "another swatch takes the picker over";
    EXPECT_EQ(Editor().GetSelectedSwatch(), &SwatchAt(0));
    EXPECT_EQ(sliders[1]->GetProperty(Property::Color), Xli::Value(int32_t(0)));
    EXPECT_EQ(WorkSpaceManager::GetActive()->GetUndoHistory().GetUndoCount(), 0) << "taps push no undo";
    // Found by owner and number alone, which is why an empty function is enough.
    WorkSpaceManager::Instance()->SelectionChanged.Unsubscribe(FuncL<const WidgetList&>(this, 7, {}));
}

TEST_F(PaletteEditorTest, ThePickersSquareAndStripSetTheSwatchColour)
{
    ToggleEditor();
    TapSwatch(1);
    ASSERT_TRUE(PickerShown());
    Step();
    const Rect r = Picker().GetScreenRect();
    // Cut to whole pixels, as the picker's areas start on them; the fractions below would be off
    // otherwise.
    const float L = float(int(r.x0)), T = float(int(r.y0));
    struct Case
    {
        const char* name;
        glm::vec2 at;
        float h, s, v; // < 0: unchanged
    };
    const float keep = -1;
    // Both areas start 5 below the picker's top and are 200 high. In the square, s = (x - 5) / 200
    // and v = 1 - (y - 5) / 200, so (105, 55) gives 0.5 and 0.75. In the strip the hue falls from
    // just under 1 to 0: at y = 71, 1 - 66 / 200 = 0.67 of the top. The last point lies in both
    // areas, and there the hue must stay.
    const std::vector<Case> cases = {
        {"square, bottom left: black", {L + 5, T + 205}, keep, 0, 0},
        {"square, top right: full", {L + 205, T + 5}, keep, 1, 1},
        {"square, middle", {L + 105, T + 55}, keep, 0.5f, 0.75f},
        {"strip top", {L + 230, T + 5}, 0.9999999f, keep, keep},
        {"strip bottom", {L + 230, T + 205}, 0, keep, keep},
        {"strip, a third down", {L + 215, T + 71}, (1 - 66 / 200.0f) * 0.9999999f, keep, keep},
        {"in both areas: the square's", {L + 205, T + 105}, keep, 1, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy, since the tap changes the picker's value. The cases run on from each other, so
        // an unchanged part is the one the previous case left. Black in the first case has no hue
        // of its own, yet the hue must survive it, so the value cannot simply be worked out again
        // from the colour.
        const Hsv before = Picker().GetHsv();
        TapAt(c.at);
        // Hides the fixture's clock of the same name in this loop.
        const Hsv& now = Picker().GetHsv();
        EXPECT_FLOAT_EQ(now.h, c.h < 0 ? before.h : c.h);
        EXPECT_FLOAT_EQ(now.s, c.s < 0 ? before.s : c.s);
        EXPECT_FLOAT_EQ(now.v, c.v < 0 ? before.v : c.v);
        const RgbaColor rgb = HsvToRgb(now.h, now.s, now.v);
        EXPECT_EQ(Colors().GetColor(1), Palette::Color(rgb.r, rgb.g, rgb.b, 1.0f))
            << "the swatch's colour, in the palette";
        EXPECT_EQ(SwatchAt(1).GetColor(), Colors().GetColor(1));
        EXPECT_TRUE(PickerShown());
    }
    // A drag that leaves the square keeps choosing, clamped to its edge.
    Down(L + 100, T + 100);
    Step();
    Move(L - 300, T + 900);
    Step();
    Up(L - 300, T + 900);
    Step();
    EXPECT_FLOAT_EQ(Picker().GetHsv().s, 0.0f);
    EXPECT_FLOAT_EQ(Picker().GetHsv().v, 0.0f);
    EXPECT_TRUE(PickerShown());
    // A press in the picker outside both areas hides it.
    TapAt({L + 250, T + 100});
    EXPECT_FALSE(PickerShown());
}

TEST_F(PaletteEditorTest, TheAddEntryAppendsACopyOfTheLastColourAndAnEmptyPaletteUsesTheFixedOne)
{
    ToggleEditor();
    TapAt(Centre(Editor().GetAddButton().GetScreenRect()));
    ASSERT_EQ(Colors().Count(), 6);
    EXPECT_EQ(Colors().GetColor(5), Colors().GetColor(4));
    EXPECT_EQ(Editor().GetOrderedSwatches().size(), 6u);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);

    // The palette is changed directly, not through the editor, so the editor has to be rebuilt by
    // hand. With no swatches the size is 0 x 64 + 128, before any growth.
    Colors().Deserialize(Xli::Value::MakeArray());
    Editor().Rebuild();
    EXPECT_EQ(Editor().GetSize(), glm::vec2(74, 128));
    // Lets the new layout settle before the add entry's place is read.
    Step();
    TapAt(Centre(Editor().GetAddButton().GetScreenRect()));
    ASSERT_EQ(Colors().Count(), 1);
    EXPECT_EQ(Colors().GetColor(0), Palette::FallbackColor);
}

TEST_F(PaletteEditorTest, ImportAndExportGoThroughTheDialogsAndAFailedImportKeepsThePalette)
{
    // The export dialog takes its suggested name from this, with the extension replaced.
    UserConfig::Instance()->project_filename = PathOf("show.plt");
    ToggleEditor();
    const std::string good = PathOf("two.pal"), bad = PathOf("bad.pal");
    VantelTest::WriteText(good, "[[1.0, 0.0, 0.0, 1.0], [0.0, 0.0, 1.0, 1.0]]\n");
    // The first colour is valid and the second is not, so an import that applied colours as it
    // read them would leave a changed palette behind.
    VantelTest::WriteText(bad, "[[1.0, 0.0, 0.0, 1.0], [\"x\"]]\n");

    UserConfig::Instance()->unsaved = false;
    // Answers are queued before the tap because the frame inside TapAt already opens the dialog.
    ui_.QueueDialog(Dialog::Open, good);
    TapAt(Centre(Editor().GetImportButton().GetScreenRect()));
    ASSERT_EQ(Colors().Count(), 2);
    EXPECT_TRUE(UserConfig::Instance()->unsaved) << "the imported colours are saved with the project";
    EXPECT_EQ(Colors().GetColor(1), Palette::Color(0, 0, 1, 1));
    ASSERT_EQ(Editor().GetOrderedSwatches().size(), 2u) << "rebuilt from the imported colours";
    EXPECT_EQ(SwatchAt(1).GetColor(), Palette::Color(0, 0, 1, 1));
    EXPECT_EQ(ui_.Dialogs().back().Options.Title, "Import palette");

    ui_.QueueDialog(Dialog::Open, bad);
    // The failed import also shows a message box, which needs its own answer.
    ui_.QueueAnswer(MessageBoxResult::Ok, "Import Failed");
    TapAt(Centre(Editor().GetImportButton().GetScreenRect()));
    EXPECT_EQ(Colors().Count(), 2) << "a failed import keeps the palette";
    EXPECT_EQ(Editor().GetOrderedSwatches().size(), 2u);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(ui_.Unexpected().empty()) << ui_.Unexpected().front();

    const std::string out = PathOf("out.pal");
    ui_.QueueDialog(Dialog::Save, out);
    TapAt(Centre(Editor().GetExportButton().GetScreenRect()));
    EXPECT_EQ(ui_.Dialogs().back().Options.FileName, "show.pal") << "the project's name, as a palette";
    EXPECT_EQ(ui_.Dialogs().back().Options.Title, "Export palette");
    // Both sides pass through the same writer, so the file's layout does not matter, only its
    // values.
    EXPECT_EQ(Xli::Json::Write(Xli::Json::Parse(VantelTest::ReadText(out))), Xli::Json::Write(Colors().Serialize()));
    // Each queued answer was used, so no expected dialog or message box was skipped.
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(PaletteEditorTest, TheGridFieldSetsTheGridAndTheButtonFlipsFullScreen)
{
    RootWidget& root = Root();
    Keyboard::Get().PlaceOnScreen({1920, 1035});
    TextField& field = EditorPanel().GetGridField();
    EXPECT_EQ(field.GetValue().ToInt(), root.GetGridSize());
    struct Case
    {
        const char* typed;
        int grid;
    };
    // Zero, negative numbers and text that is no number all end at 1. The cases run in order on
    // one grid: "0" changes 32 to 1 and marks the project unsaved, while "-5" and "abc" find 1
    // already set and must leave the flag clear.
    for (const Case c : {Case{"32", 32}, Case{"0", 1}, Case{"-5", 1}, Case{"abc", 1}, Case{"24", 24}})
    {
        SCOPED_TRACE(c.typed);
        UserConfig::Instance()->unsaved = false;
        const int before = root.GetGridSize();
        TapAt(Centre(field.GetScreenRect()));
        // Typing reaches the field only while it is being edited, so the rest of the case would
        // mean nothing without this.
        ASSERT_TRUE(field.IsEditing());
        const Xli::String shown = field.GetText();
        Keyboard::Get().SetText(shown, 0, int(shown.size())); // all selected: typing replaces it
        EditorTest::QueueText(queue, c.typed);
        Step();
        // Return commits the typed text; the grid is checked only after the frame that handles it.
        EditorTest::QueueKey(queue, Key::Return);
        Step();
        EXPECT_EQ(root.GetGridSize(), c.grid);
        EXPECT_EQ(UserConfig::Instance()->unsaved, c.grid != before) << "the grid is saved with the project";
    }

    // The count comes from the callback SetUp gave the panel, so one tap must call it exactly
    // once.
    TapAt(Centre(EditorPanel().GetFullScreenButton().GetScreenRect()));
    EXPECT_EQ(fullScreenToggles, 1);
    TapAt(Centre(EditorPanel().GetFullScreenButton().GetScreenRect()));
    EXPECT_EQ(fullScreenToggles, 2);
    EXPECT_FALSE(Editor().GetVisibleFlag()) << "the button does not open the editor";
}
