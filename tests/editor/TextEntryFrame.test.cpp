// A text field edited in the running application: the press and release
// come through the window's event handler, the frame places the keyboard at
// the bottom centre of the view, typed characters and the paste command
// reach the keyboard, and Return commits.

#include "tests/controls/HeadlessProjectSupport.h"
#include "tests/editor/PanelSupport.h"

#include "editor/Keyboard.h"
#include "editor/TextField.h"
#include "shell/WinEventHandler.h"
#include "widgets/Pasteboard.h"

namespace
{
    using namespace EditorTest;

    class TextEntryFrame : public VantelTest::HeadlessProjectTest
    {
    protected:
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            RegisterStubPanels({Slot::WidgetProperties});
        }
        void TearDown() override
        {
            HeadlessProjectTest::TearDown();
            RegisterStubPanels({});
        }

        void Key(int code, int modifiers = 0)
        {
            GetHandler()->OnKeyDown(window.Get(), code, modifiers);
            GetHandler()->OnKeyUp(window.Get(), code, modifiers);
            NextFrame();
        }
    };
}

TEST_F(TextEntryFrame, TapTypePasteAndReturnThroughTheFrame)
{
    StartUp();
    RegisterStubPanels({Slot::WidgetProperties}); // in place of the installed panels
    CommandLine({});
    PassSplash();
    Key(Key::Tab); // edit mode shows the panels
    NextFrame();
    Panel* properties = GetEditorPanelManager()->GetPanel(Slot::WidgetProperties);
    ASSERT_NE(properties, nullptr);
    auto field = Attach(*properties, New<OscAddressField>());
    field->SetBounds(Rect(20, 20, 320, 50));
    field->SetValue(Xli::Value("/x"), false);
    std::vector<std::string> commits;
    field->Commits.Add(this, 1, [&](TextField*, const Xli::Value& v) { commits.push_back(v.ToString()); });
    NextFrame();
    const Rect r = field->GetScreenRect();

    GetHandler()->OnMouseDown(window.Get(), int(r.x1) - 10, int(r.y0) + 15, 1, 0);
    NextFrame();
    GetHandler()->OnMouseUp(window.Get(), int(r.x1) - 10, int(r.y0) + 15, 1, 0);
    NextFrame();
    ASSERT_TRUE(field->IsEditing());
    Keyboard& keyboard = Keyboard::Get();
    EXPECT_EQ(keyboard.GetPosition(), glm::vec2(1920 / 2 - 540, 1035 - 420)) << "placed by the frame";
    EXPECT_TRUE(scene.IsKeyboardVisible());

    GetHandler()->OnTextInput(window.Get(), "y");
    NextFrame();
    EXPECT_EQ(field->GetText(), "/xy");
    WorkSpace* page = Project::GetCurrent()->GetRoot()->GetWorkSpaceManager()->GetActiveWorkSpace();
    const int widgets = page->GetChildCount();
    ASSERT_GT(widgets, 0) << "the demonstration project's first page";
    WriteTextToPasteboard("z w");
    Key('V', Modifier::Command);
    EXPECT_EQ(field->GetText(), "/xyzw") << "the paste command pastes into the keyboard, once";
    EXPECT_EQ(page->GetChildCount(), widgets) << "nothing was pasted onto the page";
    // Select All, from the key or the Edit menu, leaves the widgets and the edit alone.
    Key('A', Modifier::Command);
    scene.SelectAll();
    EXPECT_TRUE(page->GetSelection().empty());
    EXPECT_TRUE(field->IsEditing());
    EXPECT_EQ(field->GetText(), "/xyzw");
    // With widgets selected in edit mode, the editing keys go to the text.
    page->SelectAll();
    ASSERT_FALSE(page->GetSelection().empty());
    Key(Key::Backspace);
    Key(Key::Left);
    EXPECT_EQ(field->GetText(), "/xyz");
    EXPECT_EQ(page->GetChildCount(), widgets) << "no widget deleted";
    Key(Key::Return);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], "/xyz");
    field->Commits.Remove(this, 1);
}
