// The swatch picker in a project's panel manager, played with queued pointer
// events: its menu sits under it with a square per palette colour, a press or
// drag over the menu chooses the colour under the pointer, a release inside
// closes it, a press outside closes it without choosing; a press on the
// picker closes the palette editor. A picker that goes away while its menu
// is open (a panel rebuilt by an undo) leaves the menu hidden and inert.

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "core/TypeIds.h"
#include "editor/PaletteEditor.h"
#include "editor/SwatchPicker.h"
#include "render/RenderContext.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    // The picker's panel is kept at (100, 100); the picker at (10, 10) in it,
    // so on the screen it spans (110, 110) to (170, 170).
    constexpr float Left = 110, Top = 110;

    class SwatchPickerTest : public EditorTest::EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorTest::StartResources();
            EditorProjectTest::SetUp();
            host = New<Panel>(&Manager(), Panel::Kept);
            host->SetBounds(Rect(100, 100, 500, 800));
            Manager().AddChild(host);
            picker = AddPicker();
            defaults = Colors().Serialize();
            Frame(now + 1.0);
        }

        Shared<SwatchPicker> AddPicker()
        {
            auto p = SharedCast<SwatchPicker>(CreateByTypeId(TypeId::SwatchPicker));
            p->SetParent(host.Get());
            host->AddChild(p);
            p->SetPosition({10, 10});
            notes.Watch(*p);
            return p;
        }

        Palette& Colors() { return *Palette::GetGlobal(); }
        void KeepColors(int n)
        {
            while (Colors().Count() > n)
                Colors().Remove(Colors().Count() - 1);
        }
        SwatchPicker::SwatchMenu& Menu() { return *picker->GetMenu(); }
        bool MenuOpen() { return Menu().GetVisibleFlag() && !Menu().IsHiding(); }
        int Value() { return picker->GetValue().ToInt(); }
        void OpenMenu()
        {
            Tap(Left + 30, Top + 30);
            Step();
            ASSERT_TRUE(MenuOpen());
        }

        Xli::Value defaults; // the five colours of a new palette
        Shared<Panel> host;
        Shared<SwatchPicker> picker;
        EditorTest::Notifications notes;
    };
}

TEST_F(SwatchPickerTest, IsTheRegisteredColourControl)
{
    EXPECT_EQ(picker->GetTypeId(), 504);
    EXPECT_EQ(picker->GetSize(), glm::vec2(60, 60));
    EXPECT_EQ(picker->GetCaption(), "COLOR");
    EXPECT_EQ(picker->GetValue(), Xli::Value(int32_t(0)));
}

TEST_F(SwatchPickerTest, TheMenuHangsBelowThePickerWithASquarePerColour)
{
    struct Case
    {
        int colours;
        float height; // n x 50 + 10
    };
    for (const Case c : {Case{5, 260}, Case{1, 60}, Case{0, 10}})
    {
        Colors().Deserialize(defaults);
        KeepColors(c.colours);
        picker->SetPosition({10, 10});
        EXPECT_EQ(Menu().GetBounds(), Rect(Left, Top + 60, Left + 60, Top + 60 + c.height)) << c.colours << " colours";
    }
    // A picker placed elsewhere takes its menu along.
    Colors().Deserialize(defaults);
    picker->SetBounds(Rect(40, 300, 100, 360));
    EXPECT_EQ(Menu().GetBounds(), Rect(140, 460, 200, 720));
}

TEST_F(SwatchPickerTest, PressesAndDragsOverTheMenuChooseTheColourUnderThePointer)
{
    // The menu spans y 170..430: squares of 50 from y 175; the third's middle is y 300.
    const float x = Left + 30, third = 300, below = 700, above = 20, outside = 800;
    struct Press
    {
        WindowEventType type;
        float y;
    };
    using T = WindowEventType;
    struct Case
    {
        const char* name;
        int colours;
        std::vector<Press> steps;
        int value;
        std::vector<int> chosen; // the values notified, in order
        bool open;
    };
    const std::vector<Case> cases = {
        {"press on the third square, release there", 5, {{T::PointerDown, third}, {T::PointerUp, third}}, 2, {2}, false},
        {"press, then drag below the menu", 5, {{T::PointerDown, third}, {T::PointerMove, below}}, 4, {2, 4}, true},
        {"press, then drag above it", 5, {{T::PointerDown, third}, {T::PointerMove, above}}, 0, {2, 0}, true},
        {"drag back in and release inside",
         5,
         {{T::PointerDown, third}, {T::PointerMove, below}, {T::PointerMove, 180}, {T::PointerUp, 180}},
         0,
         {2, 4, 0},
         false},
        {"release outside keeps it open",
         5,
         {{T::PointerDown, third}, {T::PointerMove, below}, {T::PointerUp, below}},
         4,
         {2, 4},
         true},
        {"press outside closes it without a choice", 5, {{T::PointerDown, outside}}, 3, {}, false},
        {"an empty palette chooses 0", 0, {{T::PointerDown, 175}}, 0, {0}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Colors().Deserialize(defaults);
        KeepColors(c.colours);
        picker->SetValue(Xli::Value(int32_t(3)), false);
        Up(x, outside); // no pointer left pressed by the case before
        OpenMenu();
        notes.values.clear();
        for (const Press& s : c.steps)
            queue.push_back(EditorTest::Pointer(s.type, s.y == outside ? outside : x, s.y, 0));
        Step();
        EXPECT_EQ(Value(), c.value);
        std::vector<int> chosen;
        for (const Xli::Value& v : notes.values)
            chosen.push_back(v.ToInt());
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(MenuOpen(), c.open);
        // Close it for the next case.
        if (MenuOpen())
        {
            Up(outside, outside);
            Tap(outside, outside);
            Step();
        }
        Frame(now + 1.0);
        ASSERT_FALSE(Menu().GetVisibleFlag());
    }
}

TEST_F(SwatchPickerTest, APressOnThePickerClosesThePaletteEditorAndOpensOrClosesTheMenu)
{
    Shared<PaletteEditor> editor = New<PaletteEditor>();
    ASSERT_EQ(PaletteEditor::GetCurrent(), editor.Get());
    editor->SetVisible(true);
    Frame(now + 1.0);
    ASSERT_TRUE(editor->IsVisible());

    Tap(Left + 30, Top + 30);
    Step();
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(editor->IsHiding() || !editor->GetVisibleFlag());
    EXPECT_TRUE(notes.values.empty()) << "opening chooses nothing";

    Tap(Left + 30, Top + 30);
    Step();
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(notes.values.empty());
    editor = nullptr;
    Frame(now + 1.0); // hidden, out of the manager
    Step();
    EXPECT_EQ(PaletteEditor::GetCurrent(), nullptr) << "a dead editor is no longer the current one";
}

TEST_F(SwatchPickerTest, AnUndoThatRebuildsThePanelWithTheMenuOpenLeavesTheMenuInert)
{
    OpenMenu();
    Shared<SwatchPicker::SwatchMenu> menu = picker->GetMenu();
    ASSERT_TRUE(Manager().HasChild(menu.Get()));

    // The undo rebuilds the panel as the property panel does: the old
    // controls go by the deferred removal, new ones come.
    WorkSpace& page = *WorkSpaceManager::GetActive();
    page.GetUndoHistory().PushAction([this](WorkSpace*) -> RedoEntry {
        host->RemoveChild(picker);
        picker = AddPicker();
        return [](WorkSpace*) {};
    });
    page.Undo();
    for (int i = 0; i < 30; ++i)
        Step(); // the fade, the flush
    EXPECT_EQ(menu->GetOwner(), nullptr) << "the old picker is gone";
    EXPECT_FALSE(menu->GetVisibleFlag());
    EXPECT_FALSE(Manager().HasChild(menu.Get()));

    // Presses and draws reach nothing of the old picker.
    EXPECT_FALSE(menu->HitTest({Left + 30, 300}));
    WindowEvent press = EditorTest::Pointer(WindowEventType::PointerDown, Left + 30, 300, 0);
    menu->OnTouchEvent(press);
    menu->Draw(GetRenderContext(), glm::mat4(1.0f));
    // The new picker works as the old one did.
    notes.values.clear();
    OpenMenu();
    Tap(Left + 30, 300);
    Step();
    EXPECT_EQ(Value(), 2);
}
