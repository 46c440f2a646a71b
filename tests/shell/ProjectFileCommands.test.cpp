// The front end's project commands: a file named by the desktop or the
// recent documents never replaces unsaved work without asking, and relative
// paths are kept absolute.

#include "shell/ProjectFileCommands.h"
#include "tests/widgets/ProjectSupport.h"

#include <unistd.h>

using namespace VantelTest;

namespace
{
    class FrontEndProjectCommands : public ProjectTest
    {
    protected:
        // A saved project file and, open, a different project with unsaved changes.
        void OpenUnsavedProjectBesides(const std::string& other)
        {
            StartNewProject();
            ASSERT_TRUE(SaveProjectFile(PathOf(other)));
            StartNewProject();
            UserConfig::Instance()->unsaved = true;
            open_ = Project::GetCurrent();
        }

        Vantel::ProjectFileCommands commands_;
        Project* open_ = nullptr;
    };

    struct AskCase
    {
        const char* name;
        int answer;    // to "Save before exit?"
        bool replaced; // the file was opened
    };

    class OpenFileAsks : public FrontEndProjectCommands, public ::testing::WithParamInterface<AskCase>
    {};

    TEST_P(OpenFileAsks, BeforeReplacingUnsavedWork)
    {
        const AskCase& c = GetParam();
        OpenUnsavedProjectBesides("other.plt");
        ui_.QueueAnswer(c.answer, "Save before exit?");
        EXPECT_EQ(commands_.LoadProjectFile(PathOf("other.plt"), true), c.replaced);
        EXPECT_EQ(Project::GetCurrent() != open_, c.replaced);
        EXPECT_EQ(UserConfig::Instance()->unsaved, !c.replaced);
    }

    INSTANTIATE_TEST_SUITE_P(Table, OpenFileAsks,
                             ::testing::Values(AskCase{"Cancel", MessageBoxResult::Cancel, false},
                                               AskCase{"DiscardChanges", MessageBoxResult::No, true}),
                             [](const auto& info) { return std::string(info.param.name); });

    TEST_F(FrontEndProjectCommands, QuietLoadOfTheLastProjectAsksNothing)
    {
        StartNewProject();
        ASSERT_TRUE(SaveProjectFile(PathOf("last.plt")));
        StartNewProject();
        // No answer is queued: a question would fail the scripted desktop.
        EXPECT_TRUE(commands_.LoadProjectFile(PathOf("last.plt"), false));
        EXPECT_FALSE(commands_.LoadProjectFile(PathOf("missing.plt"), false));
    }

    TEST_F(FrontEndProjectCommands, RelativePathIsRememberedAbsolute)
    {
        StartNewProject();
        ASSERT_TRUE(SaveProjectFile(PathOf("relative.plt")));
        StartNewProject();
        const fs::path before = fs::current_path();
        fs::current_path(dir_);
        const bool loaded = commands_.LoadProjectFile("relative.plt", true);
        fs::current_path(before);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(fs::path(UserConfig::Instance()->project_filename), dir_ / "relative.plt");
    }
}
