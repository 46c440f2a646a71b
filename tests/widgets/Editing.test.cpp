// Editing through the event routing in edit mode: select, move, resize with
// snapping, delete, duplicate and reorder, each undone and redone back to
// the same saved page.

#include "tests/widgets/EditingSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace VantelTest;

namespace
{
    class Editing : public ::testing::Test, protected EditingFixture
    {
    protected:
        void SetUp() override { EditMode(true); }

        std::vector<Widget*> Selection()
        {
            std::vector<Widget*> out;
            for (auto& w : Page().GetSelection())
                out.push_back(w.Get());
            return out;
        }
        std::vector<Widget*> Children()
        {
            std::vector<Widget*> out;
            for (auto& w : Page().GetChildren())
                out.push_back(w.Get());
            return out;
        }
        // Undo then redo must give back exactly the saved forms before and after.
        void ExpectUndoRedo(const std::string& before, const std::string& after)
        {
            EXPECT_EQ(PageText(), after);
            Page().Undo();
            Frame(now + 0.1);
            EXPECT_EQ(PageText(), before) << "undo";
            Page().Redo();
            Frame(now + 0.1);
            EXPECT_EQ(PageText(), after) << "redo";
            Page().Undo();
            Frame(now + 0.1);
            EXPECT_EQ(PageText(), before) << "second undo";
        }
    };
}

TEST_F(Editing, SelectByPointer)
{
    auto a = Add(100, 100, 200, 100);
    auto b = Add(400, 100, 200, 100);
    struct Step
    {
        glm::vec2 at;
        bool command;
        std::vector<Widget*> expected;
    };
    const Step steps[] = {
        {{150, 150}, false, {a.Get()}},         {{450, 150}, true, {a.Get(), b.Get()}}, // command-click adds
        {{150, 150}, true, {b.Get()}},          // command-click on a selected one removes it
        {{295, 195}, true, {b.Get(), a.Get()}}, // on the handle area: only adds
        {{295, 195}, true, {b.Get(), a.Get()}}, {{450, 150}, false, {b.Get()}}, // a plain tap leaves it selected alone
    };
    for (const Step& s : steps)
    {
        Down(s.at.x, s.at.y, s.command);
        auto up = Pointer(WindowEventType::PointerUp, s.at.x, s.at.y);
        up.command = s.command;
        Event(up);
        Frame(now + 0.1);
        EXPECT_EQ(Selection(), s.expected) << s.at.x << "," << s.at.y << " command " << s.command;
    }
    EXPECT_EQ(a->playTaps + b->playTaps, 0) << "play handlers never run in edit mode";
}

TEST_F(Editing, PlayModeRunsOnlyThePlayHandlers)
{
    EditMode(false);
    auto a = Add(100, 100, 200, 100);
    Down(150, 150);
    Up(150, 150);
    EXPECT_EQ(a->playTaps, 1);
    EXPECT_TRUE(Page().GetSelection().empty());
}

TEST_F(Editing, DragMovesTheSelectionOnTheGridAsOneUndoStep)
{
    auto a = Add(96, 96, 160, 64);
    auto b = Add(400, 96, 160, 64);
    Down(420, 110);
    Up(420, 110); // select b
    auto evt = Pointer(WindowEventType::PointerDown, 110, 110);
    evt.command = true;
    Event(evt);
    evt.type = WindowEventType::PointerUp;
    Event(evt); // add a
    Frame(now + 0.1);
    ASSERT_EQ(Page().GetSelection().size(), 2u);
    std::string before = PageText();
    int entries = Page().GetUndoHistory().GetUndoCount();

    Drag({110, 110}, {213, 150}, 10);
    // a's top-left: 96 + 103 = 199 -> 192 on the grid, 96 + 40 = 136 -> 128.
    EXPECT_EQ(a->GetPosition(), glm::vec2(192, 128));
    EXPECT_EQ(b->GetPosition(), glm::vec2(496, 128)) << "the others keep their relative place";
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries + 1);
    ExpectUndoRedo(before, PageText());
}

TEST_F(Editing, ArrowKeysMoveOneGridStepPerPress)
{
    auto a = Add(96, 96, 160, 64);
    int entries = Page().GetUndoHistory().GetUndoCount();
    Key(Key::Right);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries) << "nothing selected: nothing recorded";
    Page().Select(a);
    for (int i = 0; i < 3; ++i)
        Key(Key::Right);
    EXPECT_EQ(a->GetPosition(), glm::vec2(96 + 48, 96));
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries + 3);
    Page().Undo();
    EXPECT_EQ(a->GetPosition(), glm::vec2(96 + 32, 96));
    EditMode(false);
    Key(Key::Right);
    EXPECT_EQ(a->GetPosition(), glm::vec2(96 + 32, 96)) << "play mode: keys do not edit";
}

TEST_F(Editing, ResizeSnapsToTheGridWithAMinimumSize)
{
    struct Case
    {
        const char* name;
        int grid;
        glm::vec2 size;   // start size at (100, 100)
        glm::vec2 wanted; // size the drag asks for
        bool shift;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {"grid 16", 16, {200, 100}, {100, 50}, false, {96, 48}},
        {"grid 1", 1, {200, 100}, {100, 50}, false, {100, 50}},
        {"grid 50", 50, {200, 100}, {70, 40}, false, {64, 32}},
        {"to the top-left", 16, {200, 100}, {-300, -300}, false, {64, 32}},
        {"shift keeps 2:1", 16, {200, 100}, {330, 100}, true, {320, 160}},
        {"shift, taller than wide", 16, {100, 200}, {100, 330}, true, {160, 320}},
    };
    for (const Case& c : cases)
    {
        root->SetGridSize(c.grid);
        auto w = Add(100, 100, c.size.x, c.size.y);
        glm::vec2 corner(100 + c.size.x, 100 + c.size.y);
        glm::vec2 grab = corner - glm::vec2(10, 10);
        std::string before = PageText();
        Drag(grab, grab + (c.wanted - c.size), 4, false, c.shift);
        EXPECT_EQ(w->GetSize(), c.expected) << c.name;
        EXPECT_EQ(Selection(), std::vector<Widget*>{w.Get()}) << c.name;
        std::string after = PageText();
        ExpectUndoRedo(before, after);
        Page().RemoveChild(w);
        Frame(now + 0.1);
    }
}

TEST_F(Editing, HandleGrabZone)
{
    struct Case
    {
        float distance;
        bool resizes;
    };
    for (Case c : {Case{30, true}, Case{40, false}})
    {
        auto w = Add(100, 100, 300, 200);
        float d = c.distance / std::sqrt(2.0f);
        glm::vec2 grab(400 - d, 300 - d);
        Drag(grab, grab + glm::vec2(64, 64), 4);
        if (c.resizes)
        {
            EXPECT_EQ(w->GetPosition(), glm::vec2(100, 100));
            EXPECT_EQ(w->GetSize(), glm::vec2(352, 256));
        }
        else
        {
            EXPECT_EQ(w->GetSize(), glm::vec2(300, 200));
            EXPECT_EQ(w->GetPosition(), glm::vec2(160, 160));
        }
        Page().RemoveChild(w);
        Frame(now + 0.1);
    }
}

TEST_F(Editing, AGrabWithoutResizingRecordsNothing)
{
    auto w = Add(100, 100, 300, 200);
    int entries = Page().GetUndoHistory().GetUndoCount();
    Down(395, 295);
    Up(395, 295);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries);
    Page().SetPinned(true);
    Drag({395, 295}, {500, 400}, 4);
    EXPECT_EQ(w->GetSize(), glm::vec2(300, 200)) << "a pinned page is not resized";
    Drag({200, 200}, {300, 300}, 4);
    EXPECT_EQ(w->GetPosition(), glm::vec2(100, 100)) << "nor moved";
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries);
}

TEST_F(Editing, DeleteKeyRemovesTheSelectionAndUndoRestoresIt)
{
    auto a = Add(0, 0, 100, 100);
    auto b = Add(200, 0, 100, 100);
    auto c = Add(400, 0, 100, 100);
    auto d = Add(600, 0, 100, 100);
    Page().SetSelection({b, d});
    Page().SelectionChanged.Invoke(Page().GetSelection());
    std::string before = PageText();
    Key(Key::Delete);
    EXPECT_EQ(Page().GetChildCount(), 2);
    EXPECT_TRUE(Page().GetSelection().empty());
    std::string after = PageText();

    Page().Undo();
    Frame(now + 0.1);
    EXPECT_EQ(PageText(), before) << "back at their stacking places";
    ASSERT_EQ(Page().GetSelection().size(), 2u);
    EXPECT_EQ(WorkSpace::GuidOf(*Page().GetSelection()[0]), b->GetGuid());
    Page().Redo();
    Frame(now + 0.1);
    EXPECT_EQ(PageText(), after);
    Page().Undo();
    Frame(now + 0.1);
    EXPECT_EQ(PageText(), before);
}

TEST_F(Editing, DeleteConfirmation)
{
    struct Case
    {
        bool setting;
        Widget::DeleteConfirm confirm;
        int answer; // -1: no box expected
        bool deleted;
    };
    const Case cases[] = {
        {true, Widget::DeleteConfirm::IfEnabled, MessageBoxResult::Yes, true},
        {true, Widget::DeleteConfirm::IfEnabled, MessageBoxResult::No, false},
        {true, Widget::DeleteConfirm::Never, -1, true},
        {false, Widget::DeleteConfirm::IfEnabled, -1, true},
    };
    for (const Case& c : cases)
    {
        UserConfig::Instance()->confirm_widget_delete = c.setting;
        auto w = Add(0, 0, 100, 100);
        Page().SelectOnly(w);
        int entries = Page().GetUndoHistory().GetUndoCount();
        size_t prompts = ui.Prompts().size();
        if (c.answer >= 0)
            ui.QueueAnswer(c.answer, "Confirm Delete");
        Widget::DeleteWidgets(c.confirm);
        Frame(now + 0.1);
        EXPECT_EQ(ui.Prompts().size(), prompts + (c.answer >= 0 ? 1 : 0));
        if (c.answer >= 0)
        {
            EXPECT_EQ(ui.Prompts().back().Text, "Are you sure you want to delete this widget?");
        }
        EXPECT_EQ(!Page().HasChild(w.Get()), c.deleted);
        EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries + (c.deleted ? 1 : 0));
        EXPECT_EQ(Page().IsSelected(w.Get()), !c.deleted);
        if (!c.deleted)
        {
            Page().RemoveChild(w);
            Frame(now + 0.1);
        }
    }
    EXPECT_TRUE(ui.Unexpected().empty());
}

TEST_F(Editing, DuplicateLandsOffsetAndUndoes)
{
    auto a = Add(100, 100, 100, 100);
    Page().SelectOnly(a);
    std::string before = PageText();
    Page().Duplicate();
    Frame(now + 0.1);
    ASSERT_EQ(Page().GetChildCount(), 2);
    auto copy = Page().GetChild(1);
    EXPECT_EQ(copy->GetPosition(), glm::vec2(132, 132));
    EXPECT_NE(WorkSpace::GuidOf(*copy), a->GetGuid()) << "a duplicate gets a GUID of its own";
    EXPECT_EQ(Selection(), std::vector<Widget*>{copy.Get()});
    ExpectUndoRedo(before, PageText());
}

TEST_F(Editing, MultiWidgetReorderUndoRestoresTheExactOrder)
{
    struct Case
    {
        Widget::Reorder kind;
        std::vector<int> selected;
        std::vector<int> order;
    };
    const Case cases[] = {
        {Widget::Reorder::SendToBack, {2, 3}, {2, 3, 0, 1}},
        {Widget::Reorder::BringToFront, {0, 2}, {1, 3, 0, 2}},
        {Widget::Reorder::BringForward, {0, 1}, {2, 0, 1, 3}},
        {Widget::Reorder::SendBackward, {2, 3}, {0, 2, 3, 1}},
    };
    for (const Case& c : cases)
    {
        std::vector<Shared<Control>> w;
        for (int i = 0; i < 4; ++i)
            w.push_back(Add(i * 110.0f, 0, 100, 100));
        WidgetList sel;
        for (int i : c.selected)
            sel.push_back(w[i]);
        Page().SetSelection(sel);
        std::string before = PageText();
        Page().ReorderSelection(c.kind);
        std::vector<Widget*> expected;
        for (int i : c.order)
            expected.push_back(w[i].Get());
        EXPECT_EQ(Children(), expected) << "kind " << int(c.kind);
        std::string after = PageText();
        ExpectUndoRedo(before, after);
        for (auto& x : w)
            Page().RemoveChild(x);
        Frame(now + 0.1);
    }
}

TEST_F(Editing, SelectInRect)
{
    auto a = Add(100, 100, 100, 100); // 100..200
    auto b = Add(300, 100, 100, 100); // 300..400
    auto c = Add(100, 400, 100, 100); // 100..200 x 400..500
    WindowEvent plain, command;
    command.command = true;
    Page().SelectInRect(plain, {400.7f, 200.9f}, {150, 50});
    EXPECT_EQ(Selection(), (std::vector<Widget*>{a.Get(), b.Get()})) << "reversed corners, edges touch";
    Page().SelectInRect(plain, {0, 0}, {99.9f, 99.9f});
    EXPECT_TRUE(Selection().empty()) << "99.9 truncates to 99: no touch";
    Page().SetSelection({a, b});
    Page().SelectInRect(command, {0, 0}, {1000, 1000});
    EXPECT_EQ(Selection(), std::vector<Widget*>{c.Get()}) << "command flips each";
}

TEST_F(Editing, CopyCutAndPaste)
{
    auto a = Add(100, 100, 100, 100);
    Page().SelectOnly(a);
    Page().Copy();
    Page().Paste();
    Page().Paste();
    Frame(now + 0.1);
    auto positions = [&] {
        std::multiset<std::pair<float, float>> out;
        for (auto& w : Page().GetChildren())
            out.insert({w->GetPosition().x, w->GetPosition().y});
        return out;
    };
    using P = std::multiset<std::pair<float, float>>;
    EXPECT_EQ(positions(), (P{{100, 100}, {132, 132}, {164, 164}}));
    Page().SelectOnly(a);
    Page().Copy();
    Page().Paste();
    Frame(now + 0.1);
    EXPECT_EQ(positions(), (P{{100, 100}, {132, 132}, {132, 132}, {164, 164}})) << "a new copy starts again at +32";

    // A cut pasted on its own page comes back in place with its GUIDs.
    auto b = Add(500, 500, 100, 100);
    Xli::String guid = b->GetGuid();
    Page().SelectOnly(b);
    Page().Cut();
    Frame(now + 0.1);
    EXPECT_FALSE(Page().HasChild(b.Get()));
    Page().Paste();
    Frame(now + 0.1);
    auto back = Page().FindChildByGuid(guid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPosition(), glm::vec2(500, 500));

    // Another page: first paste lands at the copied position.
    WorkSpace& other = *manager->GetPage(5);
    other.DeserializeWidgetsFromCopy(Xli::Json::Parse(ReadWidgetsFromPasteboard()), WorkSpace::Undoable::Yes,
                                     WorkSpace::Mode::Paste);
    ASSERT_EQ(other.GetChildCount(), 1);
    EXPECT_EQ(other.GetChild(0)->GetPosition(), glm::vec2(500, 500));
    EXPECT_EQ(WorkSpace::GuidOf(*other.GetChild(0)), guid);

    // Text on the pasteboard is never pasted as widgets.
    int count = Page().GetChildCount();
    WriteTextToPasteboard("{\"children\": []}");
    Page().Paste();
    EXPECT_EQ(Page().GetChildCount(), count);
}

TEST_F(Editing, PinnedPageRefusesCutPasteDuplicate)
{
    auto a = Add(100, 100, 100, 100);
    Page().SelectOnly(a);
    Page().SetPinned(true);
    WriteTextToPasteboard("x");
    Page().Copy();
    EXPECT_FALSE(ReadWidgetsFromPasteboard().empty()) << "copy still works";
    Page().Cut();
    Page().Paste();
    Page().Duplicate();
    Key(Key::Delete);
    Frame(now + 0.1);
    EXPECT_EQ(Page().GetChildCount(), 1);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 0);
}

TEST_F(Editing, HostilePastesAreIgnored)
{
    Add(100, 100, 100, 100);
    const char* texts[] = {
        "not json",
        "[1, 2]",
        "{\"children\": 5}",
        "{\"copyGUID\": [], \"process\": \"abc\", \"cut\": {}, \"children\": [{\"type\": 1}, {\"type\": 300}, 7]}",
        "{\"children\": [{\"type\": 321}]}", // no bounds: skipped
    };
    for (const char* t : texts)
    {
        WriteWidgetsToPasteboard(t);
        Page().Paste();
        Frame(now + 0.1);
        EXPECT_EQ(Page().GetChildCount(), 1) << t;
    }
}

// A widget that leaves the page by an undo leaves the selection with it, so
// a later delete or move never acts on a widget outside the tree.
TEST_F(Editing, WidgetsRemovedByAnUndoLeaveTheSelection)
{
    auto a = Add(100, 100, 100, 100);
    Page().SelectOnly(a);
    Page().Duplicate();
    Frame(now + 0.1);
    ASSERT_EQ(Page().GetChildCount(), 2);
    Widget* copy = Page().GetChild(1).Get();
    Page().Select(a); // the original and its copy
    ASSERT_EQ(Selection(), (std::vector<Widget*>{copy, a.Get()}));

    Page().Undo();
    Frame(now + 0.1);
    ASSERT_EQ(Page().GetChildCount(), 1);
    for (Widget* w : Selection())
        EXPECT_TRUE(Page().HasChild(w)) << "the selection holds only widgets of the page";

    // Delete acts on what is left and its undo brings back only that.
    Page().SelectOnly(a);
    const std::string before = PageText();
    Key(Key::Delete);
    EXPECT_EQ(Page().GetChildCount(), 0);
    Page().Undo();
    Frame(now + 0.1);
    EXPECT_EQ(PageText(), before);
}

// A paste that creates nothing records nothing, so the redo list survives it.
TEST_F(Editing, PastesThatCreateNothingKeepTheRedoList)
{
    auto a = Add(100, 100, 100, 100);
    Page().SelectOnly(a);
    Page().Duplicate();
    Frame(now + 0.1);
    Page().Undo();
    Frame(now + 0.1);
    const int undo = Page().GetUndoHistory().GetUndoCount();
    const int redo = Page().GetUndoHistory().GetRedoCount();
    ASSERT_EQ(redo, 1);
    for (const char* text : {"not json", "{\"children\": []}", "{\"children\": [{\"type\": 1}, 7]}"})
    {
        WriteWidgetsToPasteboard(text);
        Page().Paste();
        Frame(now + 0.1);
        EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), undo) << text;
        EXPECT_EQ(Page().GetUndoHistory().GetRedoCount(), redo) << text;
    }
    Page().Redo();
    Frame(now + 0.1);
    EXPECT_EQ(Page().GetChildCount(), 2);
}
