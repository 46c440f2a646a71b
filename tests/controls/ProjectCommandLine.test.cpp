// The command line on the real project commands: a given project file opens,
// "-show" keeps edit mode off, a missing file leaves a new project, and
// without arguments the last project or the demonstration opens.

#include "tests/controls/HeadlessProjectSupport.h"

using namespace VantelTest;

TEST_F(HeadlessProjectTest, TheGivenProjectOpensInEditableMode)
{
    const std::string path = SaveButtonProject("given.plt", "/given");
    StartUp();
    CommandLine({path});
    ASSERT_NE(Project::GetCurrent(), nullptr);
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
    ASSERT_NE(FirstButton(), nullptr);
    EXPECT_FALSE(UserConfig::Instance()->show);
    EXPECT_FALSE(UserConfig::Instance()->loading);
    PassSplash();
    GetHandler()->OnKeyDown(window.Get(), 9, 0); // Tab
    GetHandler()->OnKeyUp(window.Get(), 9, 0);
    NextFrame();
    EXPECT_TRUE(scene.IsEditMode());
    EXPECT_TRUE(ui_.Prompts().empty());
}

TEST_F(HeadlessProjectTest, ShowKeepsEditModeOff)
{
    const std::string path = SaveButtonProject("show.plt", "/show");
    StartUp();
    CommandLine({"-show", path});
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
    EXPECT_TRUE(UserConfig::Instance()->show);
    PassSplash();
    // Neither the Tab key nor the corner drag enters edit mode.
    GetHandler()->OnKeyDown(window.Get(), 9, 0);
    GetHandler()->OnKeyUp(window.Get(), 9, 0);
    NextFrame();
    EXPECT_FALSE(scene.IsEditMode());
    GetHandler()->OnTouchDown(window.Get(), 1, 0, 1900, 20);
    NextFrame();
    GetHandler()->OnTouchMove(window.Get(), 1, 0, 1900, 1020);
    NextFrame();
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 1900, 1020);
    NextFrame();
    EXPECT_FALSE(scene.IsEditMode());
    // Play mode still plays: the button takes a press.
    GetHandler()->OnTouchDown(window.Get(), 1, 0, 200, 160);
    NextFrame();
    EXPECT_EQ(FirstButton()->GetProperty(Property::Value).ToDouble(), 1.0);
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 200, 160);
    NextFrame();
}

TEST_F(HeadlessProjectTest, AMissingProjectFileLeavesANewProject)
{
    StartUp();
    const std::string path = PathOf("missing.plt");
    CommandLine({path});
    ASSERT_FALSE(ui_.Prompts().empty());
    EXPECT_EQ(ui_.Prompts()[0].Title, "Load Failed");
    ASSERT_NE(Project::GetCurrent(), nullptr);
    EXPECT_EQ(Manager()->GetPages().size(), 32u);
    EXPECT_TRUE(UserConfig::Instance()->project_filename.empty());
}

TEST_F(HeadlessProjectTest, WithoutArgumentsTheLastProjectOpens)
{
    const std::string path = SaveButtonProject("last.plt", "/last");
    StartUp(); // config.cfg names the project saved last
    CommandLine({});
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
    EXPECT_NE(FirstButton(), nullptr);
}

TEST_F(HeadlessProjectTest, WithoutArgumentsOrLastProjectTheDemonstrationOpens)
{
    StartUp();
    CommandLine({});
    EXPECT_TRUE(ui_.Prompts().empty());
    EXPECT_TRUE(UserConfig::Instance()->project_filename.empty());
    EXPECT_GT(Manager()->GetPage(0)->GetChildCount(), 0);
}
