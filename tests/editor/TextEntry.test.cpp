// Text fields edited through the on-screen keyboard, in a project whose root
// holds a panel manager, with pointer and key events routed through the root
// widget on an injected clock: the scripted edit of an OSC address, focus
// moving between fields, a field destroyed mid-edit, the keys, the shift,
// the physical keys, the clipboard, selection by double click and by drag,
// scrolling, and the file field's dialog.

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "editor/FileField.h"
#include "editor/Keyboard.h"
#include "editor/TextField.h"
#include "render/RenderContext.h"
#include "widgets/EditorHooks.h"
#include "widgets/Pasteboard.h"

#include <gtest/gtest.h>

using namespace EditorTest;

namespace
{
    // Events are queued, and Step() routes them through the root widget to the field or to the
    // keyboard, whose text the edited field mirrors. The keyboard is one shared object reached
    // through Get(), so a test that turns its shift on has to turn it off again.
    class TextEntryTest : public EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            StartResources();
            EditorProjectTest::SetUp();
            ui_.SetDoubleClickInterval(0.4);
            keyboard().PlaceOnScreen({1920, 1035}); // at (420, 615)
            // The fields' panel above the keyboard, where the dock layout leaves it.
            panel = New<Panel>(&Manager(), Panel::Kept);
            // The panel ends at y = 600 and the keyboard starts at 615, so a tap on a field cannot
            // land on a key.
            panel->SetBounds(Rect(0, 0, 1920, 600));
            Attach(Manager(), panel);
            field = AddField(New<OscAddressField>(), 100, 100);
            field->SetValue(Xli::Value(""), false);
            Step(); // the first frame's dock layout gives the manager its size
        }

        void TearDown() override
        {
            // The fixture lets go of its widgets before the base class takes the project down, so
            // none is kept alive past it.
            field = nullptr;
            panel = nullptr;
            EditorProjectTest::TearDown();
        }

        static Keyboard& keyboard() { return Keyboard::Get(); }

        template <typename T>
        Shared<T> AddField(Shared<T> f, float x, float y, float w = 300)
        {
            // Fields are 30 high, which is why the helpers and tests aim 15 below the top edge.
            f->SetBounds(Rect(x, y, x + w, y + 30));
            Attach(*panel, f);
            // Each commit is recorded with its sender, so a test can tell which field committed
            // and in what order.
            f->Commits.Add(this, 1, [this](TextField* t, const Xli::Value& v) {
                commits.push_back({t, v.ToString()});
            });
            return f;
        }

        void TapAt(glm::vec2 p)
        {
            Tap(p.x, p.y);
            Step();
        }
        // Near the right end, past the end of a short text.
        void TapField(const TextField& f)
        {
            // A tap past the last character puts the caret at the end of the text, which the
            // typing tests rely on.
            const Rect r = f.GetScreenRect();
            TapAt({r.x1 - 10, r.y0 + 15});
        }
        // The centre of a key of the keyboard, by label.
        void PressKey(const std::string& label)
        {
            // Keys are found by the label they show now: with the shift on, "A" is found and "a"
            // is not. A failed ASSERT here leaves only this helper, and the test goes on.
            KeyboardButton* key = keyboard().FindKey(label);
            ASSERT_NE(key, nullptr) << label;
            const Rect r = key->GetScreenRect();
            TapAt({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
        }
        void TypeText(const std::string& text)
        {
            // Goes in as physical text input through the event queue, unlike PressKey(), which
            // taps the on-screen keys.
            QueueText(queue, text);
            Step();
        }
        void KeyDown(int code, bool shift = false)
        {
            QueueKey(queue, code, shift);
            Step();
        }

        bool KeyboardShown()
        {
            // During the fade the keyboard is still a child of the manager, so being a child is
            // not enough: it must also be flagged visible and not be waiting for removal.
            return keyboard().GetVisibleFlag() && Manager().HasChild(&keyboard()) &&
                   !Manager().IsPendingRemoval(&keyboard());
        }
        // Entries any field holds on the keyboard's lists and the root's focus list.
        size_t Entries(const TextField* f)
        {
            // Each Contains() adds 0 or 1, so 3 means the field is on all three lists and 0 that
            // it is on none. The pointer serves only as a key and is not followed here, so tests
            // may pass the address of a field that is gone.
            return size_t(keyboard().TextChangedHandlers.Contains(f, TextField::TextChangedTag)) +
                   size_t(keyboard().DoneHandlers.Contains(f, TextField::DoneTag)) +
                   size_t(Root().FocusChanged.Contains(f, TextField::FocusTag));
        }

        struct Commit
        {
            // Compared with live fields for identity, not followed.
            TextField* field;
            std::string value;
        };
        std::vector<Commit> commits;
        Shared<Panel> panel;
        Shared<OscAddressField> field;
    };
}

TEST_F(TextEntryTest, ScriptedEditOfAnOscAddressCommitsOnceOnReturn)
{
    Notifications n;
    n.Watch(*field);
    TapField(*field);
    ASSERT_TRUE(field->IsEditing());
    EXPECT_TRUE(KeyboardShown());
    EXPECT_EQ(Entries(field.Get()), 3u) << "registered once each";

    TypeText("a");
    EXPECT_EQ(keyboard().GetText().text, "/a");
    EXPECT_EQ(keyboard().GetText().caret, 2);
    // The pasted text passes the same filter as typed text. Five bytes go in at caret 2, the space
    // and '*' are dropped, and the caret ends at 2 + 5 - 2 = 5.
    WriteTextToPasteboard("x y*z");
    keyboard().Paste();
    EXPECT_EQ(keyboard().GetText().text, "/axyz");
    EXPECT_EQ(keyboard().GetText().caret, 5);
    EXPECT_EQ(field->GetText(), "/axyz") << "every change reaches the value";
    EXPECT_TRUE(commits.empty());

    KeyDown(Key::Return);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].field, field.Get());
    EXPECT_EQ(commits[0].value, "/axyz");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(Entries(field.Get()), 0u);
    // The typed "a" and the whole paste count as one change each. The commit on Return adds no
    // notification of its own.
    EXPECT_EQ(n.Events(), 2u) << "one notification per change";

    // Return starts the fading hide: the keyboard leaves the manager after 0.2 s.
    Step(0.1);
    EXPECT_TRUE(Manager().HasChild(&keyboard()));
    // 0.1 + 0.15 s passes the 0.2 s fade; the further Step() lets the removal take effect.
    Step(0.15);
    Step();
    EXPECT_FALSE(Manager().HasChild(&keyboard()));
    EXPECT_FALSE(EditorHooks::KeyboardVisible());
}

TEST_F(TextEntryTest, TappingASecondFieldCommitsTheFirstAndEditsTheSecond)
{
    auto second = AddField(New<MidiChField>(), 100, 200);
    second->SetValue(Xli::Value("1"), false);
    TapField(*field);
    TypeText("q");
    // One tap does both halves: the press moves the focus, which commits the first field and takes
    // it off the lists, and the release starts the edit of the second.
    TapField(*second);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].field, field.Get());
    EXPECT_EQ(commits[0].value, "/q");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_TRUE(second->IsEditing());
    EXPECT_EQ(Entries(field.Get()), 0u);
    EXPECT_EQ(Entries(second.Get()), 3u);
    Step();
    // Longer than the 0.2 s fade, so a hide left over from the first field's end would have
    // removed the keyboard by now.
    Step(0.3);
    EXPECT_TRUE(KeyboardShown()) << "the keyboard hidden by the press is shown again by the release";
    EXPECT_EQ(keyboard().GetText().text, "1");
    // The caret is after "1". The channel field keeps the "2" and drops the "x", giving "12".
    TypeText("2x");
    EXPECT_EQ(second->GetText(), "12");

    // A tap on nothing in particular commits too.
    TapAt({1000, 50});
    // Fields start at y = 100, so this point hits the panel alone and the edited field loses the
    // focus.
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[1].value, "12");
    EXPECT_FALSE(keyboard().GetVisibleFlag());
}

TEST_F(TextEntryTest, PressAndReleaseInOneFrameOnTheEditedFieldKeepsTheKeyboard)
{
    TapField(*field);
    // The second tap lands on the field already being edited. It must neither commit nor register
    // the field again, and no fade may be left running when the 0.3 s have passed.
    TapField(*field);
    Step();
    Step(0.3);
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(KeyboardShown());
    EXPECT_EQ(Entries(field.Get()), 3u);
    EXPECT_TRUE(commits.empty());
}

TEST_F(TextEntryTest, FieldGoneMidEditLeavesNoEntriesAndHidesTheKeyboard)
{
    // Removed from its panel: it leaves the tree at the flush.
    TapField(*field);
    TypeText("a");
    // Only the address is kept, as the key for looking up leftover entries. The fixture's own
    // reference is dropped below, or the field would outlive its removal.
    OscAddressField* raw = field.Get();
    panel->RemoveChild(field); // fades out, then leaves at a flush
    field = nullptr;
    Step(0.15);
    Step();
    EXPECT_EQ(Entries(raw), 0u);
    EXPECT_EQ(keyboard().TextChangedHandlers.Size(), 0u);
    EXPECT_EQ(keyboard().DoneHandlers.Size(), 0u);
    EXPECT_FALSE(keyboard().GetVisibleFlag()) << "hidden at once";
    EXPECT_TRUE(commits.empty()) << "no commit from a field being torn down";

    // Queued for removal without a fade: destroyed at the flush, mid-edit.
    {
        // The inner scope drops the test's reference before the next Step(), so the flush lets go
        // of the last one while the edit is still open.
        auto other = AddField(New<TextField>(), 100, 300);
        TapField(*other);
        ASSERT_TRUE(other->IsEditing());
        // The qualified call bypasses the panel's own RemoveChild(), which would start a fade.
        panel->Widget::RemoveChild(other);
    }
    Step();
    EXPECT_EQ(keyboard().TextChangedHandlers.Size(), 0u);
    EXPECT_EQ(keyboard().DoneHandlers.Size(), 0u);
    EXPECT_EQ(Root().FocusChanged.Size(), 0u) << "nor any other entry on the focus list";
    // Typing and focus changes afterwards reach nothing that is gone.
    keyboard().InsertText("z");
    TapAt({1000, 50});
    EXPECT_TRUE(commits.empty());
}

TEST_F(TextEntryTest, FieldDestroyedWhileEditingUnregistersItself)
{
    const TextField* raw = nullptr;
    {
        // This field has no parent and is never attached, so leaving the scope destroys it at
        // once, with no frame in between. Its own destruction has to take it off all three lists
        // and hide the keyboard.
        auto alone = New<TextField>(nullptr, "abc", 0.0f, 0.0f, 100.0f, 30.0f);
        raw = alone.Get();
        alone->StartEdit(50, 15);
        EXPECT_EQ(Entries(raw), 3u);
    }
    EXPECT_EQ(Entries(raw), 0u);
    EXPECT_FALSE(keyboard().GetVisibleFlag());
    keyboard().InsertText("x"); // the text-changed list is empty: nothing freed is called
    TapAt({1000, 50});
}

TEST_F(TextEntryTest, KeysTypeWithoutTakingTheFocus)
{
    auto free = AddField(New<TextField>(), 100, 200);
    free->SetValue(Xli::Value(""), false);
    TapField(*free);
    int focusChanges = 0;
    // Added after the tap that focused the field, so that change is not counted. The handler
    // refers to a local variable and is therefore removed again at the end of the test.
    Root().FocusChanged.Add(&focusChanges, 9, [&](RootWidget*) { ++focusChanges; });
    // Keys by the label they show: Shift relabels them with their shifted
    // characters, which is what they then type.
    struct Case
    {
        // Pressed in turn, each looked up by its label at that moment. A second Shift cancels the
        // first, so Shift, Shift, "a" types a plain "a".
        std::vector<std::string> keys;
        const char* typed;
    } cases[] = {
        {{"Shift", "A"}, "A"}, {{"Shift", "Shift", "a"}, "a"}, {{"Shift", "@"}, "@"},
        {{"Shift", "_"}, "_"}, {{"Shift", "#"}, "#"}, // the shifted 3 types, never deletes
        {{"Shift", "$"}, "$"},                        // the shifted 4 types, never finishes
        {{"Shift", "/"}, "/"}, {{"Shift", "."}, "."},          {{" "}, " "},
    };
    for (const Case& c : cases)
    {
        // Every case starts from empty text, so the result holds just what its own keys typed.
        keyboard().SetText("", 0, 0);
        for (const std::string& key : c.keys)
            PressKey(key);
        EXPECT_EQ(keyboard().GetText().text, c.typed) << c.keys.back();
        EXPECT_FALSE(keyboard().IsShifted()) << "the shift applies to one key";
        EXPECT_NE(keyboard().FindKey("a"), nullptr) << "labels are back to lower case";
        EXPECT_NE(keyboard().FindKey("2"), nullptr);
    }
    PressKey("Shift");
    EXPECT_NE(keyboard().FindKey("!"), nullptr);
    EXPECT_NE(keyboard().FindKey("Z"), nullptr);
    EXPECT_NE(keyboard().FindKey("<<<"), nullptr) << "the wide keys keep their labels";
    // Turns the shift off again; the keys pressed below would otherwise start from a shifted
    // keyboard.
    PressKey("Shift");
    EXPECT_EQ(focusChanges, 0) << "keys never take the focus";
    EXPECT_TRUE(free->HasFocus());
    EXPECT_TRUE(free->IsEditing());

    // With the caret at 2 and no selection, the "<<<" key works as a backspace and removes "b".
    keyboard().SetText("ab", 2, 2);
    PressKey("<<<");
    EXPECT_EQ(keyboard().GetText().text, "a");
    PressKey("Done");
    EXPECT_EQ(commits.size(), 1u);
    EXPECT_FALSE(free->IsEditing());
    Root().FocusChanged.Remove(&focusChanges, 9);
}

TEST_F(TextEntryTest, PhysicalKeysTypePrintableAsciiAndMoveTheCaret)
{
    auto free = AddField(New<TextField>(), 100, 200);
    free->SetValue(Xli::Value("abc"), false);
    TapField(*free); // the caret goes to the end
    ASSERT_TRUE(free->IsEditing());
    EXPECT_EQ(keyboard().GetText().caret, 3);
    // A control byte, a tab, the two UTF-8 bytes of an accented letter and the delete byte: none
    // lies in the printable ASCII range, so the text stays "abc".
    TypeText("\x01\t\xc3\xa9\x7f");
    EXPECT_EQ(free->GetText(), "abc") << "control bytes and non-ASCII are ignored";
    KeyDown(Key::Home);
    TypeText("x");
    EXPECT_EQ(free->GetText(), "xabc");
    // After the "x" typed at the start the caret is at 1. Shift+End keeps the anchor there and
    // takes the caret to 4, so Delete removes "abc" and leaves "x".
    KeyDown(Key::End, true);
    EXPECT_EQ(keyboard().GetText().anchor, 1);
    EXPECT_EQ(keyboard().GetText().caret, 4);
    KeyDown(Key::Delete);
    EXPECT_EQ(free->GetText(), "x");
    KeyDown(Key::Backspace);
    EXPECT_EQ(free->GetText(), "");
    // Caret keys in an empty text have nowhere to go, and they must not end the edit.
    KeyDown(Key::Left);
    KeyDown(Key::Right);
    EXPECT_TRUE(free->IsEditing());
}

TEST_F(TextEntryTest, ClipboardCommandsWorkOnTheSelection)
{
    auto free = AddField(New<TextField>(), 100, 200);
    free->SetValue(Xli::Value("hello"), false);
    TapField(*free);
    WriteTextToPasteboard("kept");
    // A cut without a selection leaves the pasteboard as it was instead of overwriting it with an
    // empty string.
    keyboard().Cut(); // nothing selected
    EXPECT_EQ(ReadTextFromPasteboard(), "kept");
    EXPECT_EQ(free->GetText(), "hello");

    // The tap left the caret at 5, so this gives anchor 5 and caret 0; copy and cut have to order
    // the two ends themselves.
    KeyDown(Key::Home, true); // select all backwards
    keyboard().Copy();
    EXPECT_EQ(ReadTextFromPasteboard(), "hello");
    keyboard().Cut();
    EXPECT_EQ(free->GetText(), "");

    WriteTextToPasteboard("");
    keyboard().Paste();
    EXPECT_EQ(free->GetText(), "");
    WriteWidgetsToPasteboard(R"({"children":[]})");
    keyboard().Paste();
    EXPECT_EQ(free->GetText(), "") << "a widget copy pastes nothing";
    // Newline, carriage return, tab and the delete byte are removed without a space in their
    // place, so the words run together. A paste of a newline alone therefore changes nothing.
    WriteTextToPasteboard("one\ntwo\r\tthree\x7f");
    keyboard().Paste();
    EXPECT_EQ(free->GetText(), "onetwothree") << "a pasted line keeps no control bytes";
    WriteTextToPasteboard("\n");
    keyboard().Paste();
    EXPECT_EQ(free->GetText(), "onetwothree");
}

TEST_F(TextEntryTest, DoubleClickSelectsAllAndADragSelectsARange)
{
    auto free = AddField(New<TextField>(), 100, 200);
    const std::string text = "select me";
    free->SetValue(Xli::Value(text), false);
    TextRenderer& r = Text();
    TapField(*free);
    EXPECT_EQ(keyboard().GetText().anchor, keyboard().GetText().caret);

    // A second unmoved release within the interval selects everything.
    now += 0.1;
    TapField(*free);
    EXPECT_EQ(keyboard().GetText().anchor, 0);
    EXPECT_EQ(keyboard().GetText().caret, int(text.size()));
    // The release that selected all was not recorded: 0.3 s later is still
    // within the interval after the release before it only if under 0.4 s.
    now += 0.35;
    // The select-all release came 0.35 s ago, within the 0.4 s interval. Had it been recorded,
    // this tap would select everything again; measured from the release before it, 0.45 s have
    // passed and the tap just places the caret.
    TapField(*free);
    EXPECT_EQ(keyboard().GetText().anchor, keyboard().GetText().caret) << "0.45 s after the recorded release";

    // A drag selects from the press to the release, at the renderer's own widths.
    now += 1.0;
    // Text starts 5 to the right of the field's edge. Offsets 6 and 9 are the ends of "select" and
    // of the whole text, and the extra 1 puts the pointer just past each boundary. The drag thus
    // selects " me".
    const float x0 = free->GetScreenRect().x0 + 5;
    const float afterSelect = x0 + r.PrefixWidth(text, 6, TextStyleBold20) + 1;
    const float afterMe = x0 + r.PrefixWidth(text, 9, TextStyleBold20) + 1;
    Down(afterSelect, 215);
    Move(afterMe, 215);
    Step();
    EXPECT_TRUE(free->IsArmed());
    Up(afterMe, 215);
    Step();
    EXPECT_EQ(keyboard().GetText().anchor, 6);
    EXPECT_EQ(keyboard().GetText().caret, 9);
}

TEST_F(TextEntryTest, LongTextScrollsToKeepTheCaretInsideThenShowsItsStart)
{
    // A field 120 wide leaves 110 for its text, 5 less on each side.
    auto free = AddField(New<TextField>(), 100, 200, 120);
    ASSERT_TRUE(free->GetScreenRect().Contains({210, 215}));
    free->SetValue(Xli::Value(""), false);
    TapField(*free);
    RenderContext& context = GetRenderContext();
    glm::mat4 viewProj(1.0f);
    const std::string text = "a long text that does not fit";
    TypeText(text);
    free->Draw(context, viewProj); // the draw keeps the caret in view
    const float p = Text().PrefixWidth(text, int(text.size()), TextStyleBold20);
    const float width = 110;
    EXPECT_LT(free->GetScroll(), 0.0f);
    // The scroll is an offset added to the text's position. The caret lies at p, so 110 - p brings
    // it to the right edge; a text 250 wide, for example, would scroll by -140.
    EXPECT_FLOAT_EQ(free->GetScroll(), width - p) << "the caret at the right edge";
    KeyDown(Key::Home);
    // Moving the caret does not scroll by itself: each key here is followed by a draw before the
    // scroll is read. Only the end of the edit resets it without one.
    free->Draw(context, viewProj);
    EXPECT_EQ(free->GetScroll(), 0.0f);
    KeyDown(Key::End);
    free->Draw(context, viewProj);
    EXPECT_LT(free->GetScroll(), 0.0f);
    KeyDown(Key::Return);
    EXPECT_EQ(free->GetScroll(), 0.0f) << "shown from its start when the edit ends";
}

TEST_F(TextEntryTest, FileFieldShowsTheNameAndBrowsesFromItsPlus)
{
    auto file = AddField(New<FileField>(), 100, 200);
    // Both kinds of slash separate folders, and a path without any is shown whole.
    for (const char* path : {"a/b.txt", "a\\b.txt", "b.txt"})
    {
        file->SetValue(Xli::Value(path), false);
        EXPECT_EQ(file->GetDisplayName(), "b.txt") << path;
    }
    Notifications n;
    n.Watch(*file);
    // Queued before the tap, since the dialog is answered during the frame that routes the
    // release.
    ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Open, std::string("/chosen/song.wav"));
    const Rect r = file->GetScreenRect();
    // A press on "+" arms the field; its release opens the dialog instead of an edit.
    Down(r.x1 - 10, r.y0 + 10);
    Step();
    EXPECT_TRUE(file->IsArmed());
    Up(r.x1 - 10, r.y0 + 10);
    Step();
    EXPECT_FALSE(file->IsArmed()) << "the dialog disarms the field";
    EXPECT_FALSE(file->IsEditing());
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    // No start path is set yet, so browsing begins in the documents folder.
    EXPECT_EQ(ui_.Dialogs()[0].Options.Folder, GetDocumentsFolder());
    EXPECT_EQ(file->GetText(), "/chosen/song.wav");
    EXPECT_EQ(file->GetDisplayName(), "song.wav");
    EXPECT_EQ(n.Events(), 1u);

    // The start path is split at its last slash: "/music/set" becomes the dialog's folder and
    // "b.txt" its suggested name. The field's current value is not used for either.
    file->SetProperty(FileField::StartPathProperty, Xli::Value("/music/set/b.txt"));
    ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Open, std::nullopt);
    Tap(r.x1 - 10, r.y0 + 10);
    Step();
    ASSERT_EQ(ui_.Dialogs().size(), 2u);
    EXPECT_EQ(ui_.Dialogs()[1].Options.Folder, "/music/set");
    EXPECT_EQ(ui_.Dialogs()[1].Options.FileName, "b.txt");
    EXPECT_EQ(file->GetText(), "/chosen/song.wav") << "a cancelled dialog changes nothing";
    EXPECT_TRUE(ui_.Unexpected().empty());
}

TEST_F(TextEntryTest, KeyboardGeometry)
{
    Keyboard& k = keyboard();
    EXPECT_EQ(k.GetSize(), glm::vec2(1080, 410));
    k.PlaceOnScreen({1440, 900});
    // Centred across, (1440 - 1080) / 2 = 180, and 10 above the bottom edge, 900 - 410 - 10 = 480.
    EXPECT_EQ(k.GetPosition(), glm::vec2(180, 480));
    struct Case
    {
        const char* label;
        // Relative to the keyboard. Ordinary keys are 80 x 70 and repeat every 90 across and 80
        // down, so "/" is eight steps right of "z": 140 + 8 x 90 = 860. Shift, Done and "<<<" are
        // 112 wide.
        Rect bounds;
    } cases[] = {
        {"1", Rect(5, 5, 85, 75)},          {"<<<", Rect(905, 5, 1017, 75)}, {"q", Rect(50, 85, 130, 155)},
        {"-", Rect(950, 85, 1030, 155)},    {"a", Rect(95, 165, 175, 235)},  {"Done", Rect(905, 165, 1017, 235)},
        {"Shift", Rect(18, 245, 130, 315)}, {"z", Rect(140, 245, 220, 315)}, {"/", Rect(860, 245, 940, 315)},
        {" ", Rect(180, 325, 820, 395)},
    };
    for (const Case& c : cases)
    {
        KeyboardButton* key = k.FindKey(c.label);
        ASSERT_NE(key, nullptr) << c.label;
        EXPECT_EQ(key->GetBounds(), c.bounds) << c.label;
    }
    // Counted row by row from the top. The wide keys are included in their rows, and the last row
    // is the space bar alone.
    EXPECT_EQ(k.GetKeys().size(), 11u + 11u + 10u + 10u + 1u);
    EXPECT_EQ(k.GetAnchor(), 16) << "the dock layout leaves it where the frame puts it";
}

TEST_F(TextEntryTest, EveryFieldOfTheFamilyFiltersByItsMode)
{
    struct Case
    {
        int id;
        // The same input separates the filters: an address gains a slash and loses the space, the
        // wildcard address also keeps '#', and spaced digits keep " 1". Two rows add a dot to tell
        // plain digits, which drop it, from decimals, which keep it.
        const char* typed;
        const char* result;
    } cases[] = {
        {501, "a #1", "a #1"}, {507, "a #1", "/a1"},  {510, "a #1", "a #1"}, {516, "a #1", "a #1"},
        {517, "a #1", "a #1"}, {518, "a #1", " 1"},   {519, "a #1", " 1"},   {520, "a #1", " 1"},
        {521, "a #1", " 1"},   {522, "a #1", " 1"},   {523, "a #1", " 1"},   {524, "a #1.", "1"},
        {525, "a #1", "a #1"}, {526, "a #1", "/a#1"}, {528, "a #1.", "1."},  {529, "a #1", "a #1"},
    };
    for (const Case& c : cases)
    {
        auto f = SharedCast<TextField>(CreateByTypeId(c.id));
        ASSERT_TRUE(f) << c.id;
        EXPECT_EQ(f->GetTypeId(), c.id);
        EXPECT_EQ(f->GetText(), "unset");
        AddField(f, 100, 400, 200);
        // A new field holds "unset". It is emptied first, so the result comes from the typed input
        // alone.
        f->SetValue(Xli::Value(""), false);
        f->StartEdit(150, 415);
        // Calls the keyboard directly, with no events or frame needed; the edited field receives
        // the filtered text at once.
        keyboard().InsertText(c.typed);
        EXPECT_EQ(f->GetText(), c.result) << c.id;
        f->EndEdit();
        // Every field is placed at the same spot, so each is removed before the next one is added.
        panel->Widget::RemoveChild(f);
        Step();
    }
}

TEST_F(TextEntryTest, AKeyHeldWhenTheKeyboardLeavesIsReleased)
{
    TapField(*field);
    KeyboardButton* key = keyboard().FindKey("q");
    const Rect r = key->GetScreenRect();
    // Pointer 3 stays down on the key. Keys type on the press, so "/q" is there before any release
    // arrives.
    Down((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 3);
    Step();
    EXPECT_TRUE(key->IsPressed());
    EXPECT_EQ(keyboard().GetText().text, "/q");
    // Done with another finger while the key is still held.
    const Rect done = keyboard().FindKey("Done")->GetScreenRect();
    Tap((done.x0 + done.x1) / 2, (done.y0 + done.y1) / 2);
    Step();
    Step(0.3);
    Step();
    ASSERT_FALSE(Manager().HasChild(&keyboard()));
    // The release of pointer 3 never comes, so the keyboard's leaving has to clear both the
    // pressed state and the tracked pointer.
    EXPECT_FALSE(key->IsPressed()) << "no key stays lit without its release";
    EXPECT_FALSE(key->TracksPointer(3));

    // The next edit's first press on that key types at once.
    Step(0.5); // past the double-click interval: the tap places the caret
    TapField(*field);
    PressKey("q");
    // The field kept "/q" from the first edit and the tap put the caret at its end. A key still
    // tracking pointer 3 might have ignored this press.
    EXPECT_EQ(keyboard().GetText().text, "/qq");
}
