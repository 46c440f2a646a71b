// The system menu: its layout at full size and shrunk, and its commands,
// recorded by a click and run once the frame's events are routed.

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "editor/SystemMenu.h"
#include "widgets/ProjectFile.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;
    using Command = SystemMenu::Command;

    // One row of expected sizes for a given scale. Buttons repeat every width + gap, so six of
    // them make the panel width: 6 x (64 + 20) = 504 at full size. The panel height is the button
    // width plus a fixed 35: 64 + 35 = 99.
    struct LayoutCase
    {
        float scale;
        float width, gap, icon, captionSize, panelWidth, panelHeight;
    };

    class SystemMenuLayout : public ::testing::TestWithParam<LayoutCase>
    {
    protected:
        void SetUp() override { EditorTest::StartResources(); }
    };

    class SystemMenuCommands : public EditorTest::EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorTest::StartResources();
            EditorProjectTest::SetUp();
            Manager().SetBounds(Rect(0, 0, 1920, 1035)); // as the frame's layout makes it
            menu = New<SystemMenu>(&Manager(), 6);
            Manager().AddChild(menu);
            Frame(now + 1.0);
        }

        // A click on the button with the caption, then one frame; the
        // command it recorded.
        std::optional<Command> Click(size_t index)
        {
            // The index counts in display order, from 0 for NEW to 5 for QUIT. The rectangle is
            // read at the click, so it reflects the layout of the frame that SetUp() ran.
            const Rect r = menu->GetButtons()[index]->GetScreenRect();
            Tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
            Step();
            // Read only after Step(), because the command is recorded while that frame's events
            // are routed. Taking it also clears it, so a second read gives nullopt until the next
            // click.
            return menu->TakePendingCommand();
        }

        Shared<SystemMenu> menu;
    };
}

TEST_P(SystemMenuLayout, ButtonsCaptionsAndPanel)
{
    const LayoutCase c = GetParam();
    SystemMenu menu;
    // At scale 1 Layout() is not called, so that row checks the sizes the constructor itself
    // produces.
    if (c.scale != 1.0f)
        menu.Layout(c.scale);
    ASSERT_EQ(menu.GetButtons().size(), 6u);
    // The left margin stays 5 at either scale. Full-size buttons start at 5, 89, 173 and so on;
    // shrunk ones start at 5, 55.4, 105.8, a step of 38.4 + 12.
    float x = 5;
    for (size_t i = 0; i < 6; ++i)
    {
        const Button& button = *menu.GetButtons()[i];
        const Rect b = button.GetBounds();
        EXPECT_FLOAT_EQ(b.x0, x) << i;
        EXPECT_FLOAT_EQ(b.y0, 5) << i;
        EXPECT_FLOAT_EQ(b.Width(), c.width) << i;
        EXPECT_FLOAT_EQ(button.fontSize, c.icon) << i;
        const Label& label = *menu.GetLabels()[i];
        EXPECT_FLOAT_EQ(label.GetBounds().x0, b.x0) << i;
        EXPECT_FLOAT_EQ(label.GetBounds().y0, b.y1) << i;
        EXPECT_FLOAT_EQ(label.GetBounds().Height(), 15) << i;
        // The caption's width is pinned to the button's only after a Layout() call; at full size
        // just its position and height are checked.
        if (c.scale != 1.0f)
        {
            EXPECT_FLOAT_EQ(label.GetBounds().Width(), c.width) << i;
        }
        EXPECT_FLOAT_EQ(label.fontSize, c.captionSize) << i;
        x += c.width + c.gap;
    }
    EXPECT_FLOAT_EQ(menu.GetBounds().Width(), c.panelWidth);
    EXPECT_FLOAT_EQ(menu.GetBounds().Height(), c.panelHeight);
}

// Button, gap, icon and caption font shrink by 0.6, as in 64 to 38.4 and 20 to 12, while margins
// and the caption's height of 15 do not. The shrunk panel is therefore 38.4 + 35 = 73.4 high, not
// 0.6 x 99.
INSTANTIATE_TEST_SUITE_P(Scales, SystemMenuLayout,
                         ::testing::Values(LayoutCase{1.0f, 64, 20, 48, 12, 504, 99},
                                           LayoutCase{0.6f, 38.4f, 12, 28.8f, 7.2f, 6 * (38.4f + 12), 38.4f + 35}));

TEST(SystemMenuCaptions, IconsAndCaptionsInDisplayOrder)
{
    EditorTest::StartResources();
    SystemMenu menu;
    std::vector<std::string> captions;
    for (const auto& label : menu.GetLabels())
        captions.push_back(label->GetText());
    EXPECT_EQ(captions, (std::vector<std::string>{"NEW", "OPEN", "SAVE", "SAVE AS", "SETTINGS", "QUIT"}));
    EXPECT_EQ(menu.GetButtons()[0]->GetLabel(), "\xf3\xb0\x8e\x9b"); // U+F039B
    EXPECT_TRUE(menu.GetButtons()[0]->icon);
}

TEST_F(SystemMenuCommands, AClickRecordsItsCommandOnceAndRunsNothingYet)
{
    // Kept to compare addresses: a New that ran during routing would have put another project in
    // its place.
    const Project* project = Project::GetCurrent();
    EXPECT_EQ(Click(0), Command::New);
    EXPECT_EQ(Project::GetCurrent(), project); // nothing ran inside the routing
    EXPECT_EQ(menu->TakePendingCommand(), std::nullopt);
    EXPECT_EQ(Click(5), Command::Quit);
    EXPECT_EQ(Click(4), Command::Settings);
}

TEST_F(SystemMenuCommands, SaveWithoutAFileNameIsSaveAs)
{
    ASSERT_TRUE(UserConfig::Instance()->project_filename.empty());
    const std::string path = PathOf("chosen.plt");
    // The scripted answer has to be queued before the command runs, since the save dialog is
    // answered from this queue.
    ui_.QueueDialog(VantelTest::ScriptedPlatformUi::DialogKind::Save, path);
    RunSystemCommand(*Click(2), {});
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    EXPECT_EQ(ui_.Dialogs()[0].Kind, VantelTest::ScriptedPlatformUi::DialogKind::Save);
    EXPECT_TRUE(VantelTest::fs::exists(path));
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
}

TEST_F(SystemMenuCommands, NewWithUnsavedWorkAsksAndNoKeepsTheProject)
{
    const Project* project = Project::GetCurrent();
    // The unsaved flag is what makes New ask first. Answering No must leave the same project
    // object current, after exactly one prompt.
    UserConfig::Instance()->unsaved = true;
    ui_.QueueAnswer(MessageBoxResult::No, "Warning");
    RunSystemCommand(*Click(0), {});
    EXPECT_EQ(Project::GetCurrent(), project);
    EXPECT_TRUE(ui_.Unexpected().empty());
    ASSERT_EQ(ui_.Prompts().size(), 1u);
}

TEST_F(SystemMenuCommands, QuitRunsTheWindowsClose)
{
    int closes = 0;
    // The second argument is the window's close callback; the other commands run here are given an
    // empty one. Counting the calls shows that Quit closes once, not merely at least once.
    RunSystemCommand(*Click(5), [&] { ++closes; });
    EXPECT_EQ(closes, 1);
}
