// The shell's commands reaching a real project: edit mode, the active
// workspace's undo history and the root widget's size.

#include "tests/shell/AppSupport.h"

#include "shell/AppProjectScene.h"

#include "core/UserConfig.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    class AppProjectScene : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            UserConfig::Instance()->show = false;
            // The base fixture has just wired every service to the fake; only the scene is
            // replaced, so the rest still logs.
            app.services.scene = &scene;
            project = Shared<Project>(new Project, Adopt);
            // Needed before GetActive below, which the test expects to return a workspace.
            project->GetRoot()->CreateWorkSpaceManager();
            StartUp();
            WorkSpace* ws = WorkSpaceManager::GetActive();
            ASSERT_NE(ws, nullptr);
            // Undoing logs a line and returns the matching redo entry, so a later redo can be seen
            // in the log as well.
            ws->GetUndoHistory().PushAction([this](WorkSpace*) {
                fake.Log("undone");
                return RedoEntry([this](WorkSpace*) { fake.Log("redone"); });
            });
        }

        ProjectScene scene;
        Shared<Project> project;
    };
}

TEST_F(AppProjectScene, EditCommandsReachTheActiveWorkspaceOnlyInEditMode)
{
    Handler& h = *GetHandler();
    h.OnUndo(); // play mode: nothing
    EXPECT_TRUE(fake.log.empty());

    // Tab is sent after the splash and followed by a normal frame before the mode is checked.
    const double t = PassSplash();
    h.OnKeyUp(window.Get(), Key::Tab, 0);
    FrameAt(t);
    ASSERT_TRUE(project->GetRoot()->IsEditMode());

    // The frames above log too, so the log is emptied to hold only the two commands.
    fake.log.clear();
    h.OnUndo();
    h.OnRedo();
    EXPECT_EQ(fake.log, (std::vector<std::string>{"undone", "redone"}));
}

TEST_F(AppProjectScene, TheRootTakesTheLayoutSize)
{
    // The window is 800 by 600 points; at a scale of 2 the root gets 400 by 300.
    fake.uiScale = 2.0f;
    UpdateLayout(app);
    EXPECT_EQ(project->GetRoot()->GetSize(), glm::vec2(400, 300));
}

TEST_F(AppProjectScene, PresentationModeKeepsEditModeOff)
{
    UserConfig::Instance()->show = true;
    const double t = PassSplash();
    GetHandler()->OnKeyUp(window.Get(), Key::Tab, 0);
    FrameAt(t);
    EXPECT_FALSE(project->GetRoot()->IsEditMode());
    // The configuration is a singleton that outlives the test.
    UserConfig::Instance()->show = false;
}
