// The system menu in the running frame routine: a click in edit mode records
// its command, and the frame runs it once the events are routed, so NEW can
// replace the project whose tree routed the click, and QUIT asks the
// window's exit questions.

#include "tests/controls/HeadlessProjectSupport.h"

#include "editor/PanelManager.h"
#include "editor/SystemMenu.h"

using namespace VantelTest;

namespace
{
    class SystemMenuFrame : public HeadlessProjectTest
    {
    protected:
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            StartUp();
            CommandLine({SaveButtonProject("menu.plt", "/menu")});
            PassSplash();
            // Tab: edit mode shows the panels, which fade in.
            GetHandler()->OnKeyDown(window.Get(), 9, 0);
            GetHandler()->OnKeyUp(window.Get(), 9, 0);
            for (int i = 0; i < 40; ++i)
                NextFrame();
        }

        SystemMenu& Menu()
        {
            PanelManager* manager = GetEditorPanelManager();
            EXPECT_NE(manager, nullptr);
            auto* menu = dynamic_cast<SystemMenu*>(manager->GetSystemMenu());
            EXPECT_NE(menu, nullptr);
            return *menu;
        }

        // A click on the centre of the menu's button, one frame for the
        // press and one for the release.
        void Click(size_t index)
        {
            const Rect r = Menu().GetButtons()[index]->GetScreenRect();
            const float x = (r.x0 + r.x1) / 2, y = (r.y0 + r.y1) / 2;
            GetHandler()->OnTouchDown(window.Get(), 1, 0, x, y);
            NextFrame();
            GetHandler()->OnTouchUp(window.Get(), 1, 0, x, y);
            NextFrame();
        }
    };
}

TEST_F(SystemMenuFrame, TheMenuIsDockedTopLeftInEditMode)
{
    const Rect r = Menu().GetScreenRect();
    EXPECT_LT(r.x0, 50);
    EXPECT_LT(r.y0, 50);
    EXPECT_TRUE(Menu().IsVisible());
}

TEST_F(SystemMenuFrame, NewReplacesTheProjectThatRoutedTheClick)
{
    const Project* before = Project::GetCurrent();
    Click(0);
    ASSERT_NE(Project::GetCurrent(), nullptr);
    EXPECT_NE(Project::GetCurrent(), before);
    EXPECT_TRUE(ui_.Unexpected().empty());
    NextFrame(); // the new project's frames run on
}

TEST_F(SystemMenuFrame, NewWithUnsavedWorkAsksAndNoKeepsTheProject)
{
    const Project* before = Project::GetCurrent();
    UserConfig::Instance()->unsaved = true;
    ui_.QueueAnswer(MessageBoxResult::No, "Warning");
    Click(0);
    EXPECT_EQ(Project::GetCurrent(), before);
    EXPECT_TRUE(ui_.Unexpected().empty());
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(SystemMenuFrame, QuitRunsTheWindowsCloseWithItsQuestion)
{
    UserConfig::Instance()->unsaved = true;
    ui_.QueueAnswer(MessageBoxResult::Cancel);
    Click(5);
    EXPECT_EQ(window->CloseRequests(), 1);
    EXPECT_FALSE(window->IsClosed()) << "Cancel keeps the application running";
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
}
