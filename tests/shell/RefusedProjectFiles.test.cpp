// Files that are no project file to read given as the project, every way a
// user names one: a FIFO no program writes to (an ordinary open would wait
// for a writer for good), a link named like a project to /dev/zero (it would
// read without end) and a file above the size cap. On the command line, from
// Open, from the recent documents and as the last project at start-up, each
// is refused at once: "Load Failed" names the file and why (the quiet start-up
// load shows nothing), and the project open before stays open.

#include "tests/controls/HeadlessProjectSupport.h"

#include "shell/ProjectFileCommands.h"

#include <functional>
#include <tuple>
#include <sys/stat.h>

using namespace VantelTest;

namespace
{
    enum class Way
    {
        CommandLine,
        LastProject,
        Open,
        RecentDocument,
    };

    class RefusedProjectFiles : public HeadlessProjectTest, public ::testing::WithParamInterface<std::tuple<int, Way>>
    {
    protected:
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            app.services.project = &fileCommands; // the desktop front end's own
        }

        // A project with a button, open, nothing unsaved.
        Project* OpenButtonProject()
        {
            const std::string path = SaveButtonProject("open.plt", "/open");
            EXPECT_TRUE(Vantel::LoadProjectFile(path, false));
            return Project::GetCurrent();
        }

        Vantel::ProjectFileCommands fileCommands;
    };

    struct Refused
    {
        std::string name;
        std::function<std::string(const fs::path& folder)> make; // returns the path
        std::string reason;
    };

    std::vector<Refused> RefusedFiles()
    {
        return {
            {"FIFO without a writer",
             [](const fs::path& folder) {
                 const std::string path = (folder / "live.plt").string();
                 EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
                 return path;
             },
             "Not a regular file."},
            {"link to /dev/zero",
             [](const fs::path& folder) {
                 const fs::path path = folder / "zero.plt";
                 fs::create_symlink("/dev/zero", path);
                 return path.string();
             },
             "Not a regular file."},
            {"file above the cap",
             [](const fs::path& folder) {
                 // Sparse: no disk space, no bytes read.
                 const fs::path path = folder / "huge.plt";
                 WriteText(path, "{}");
                 fs::resize_file(path, Xli::File::MaxReadSize + 1);
                 return path.string();
             },
             "Larger than 512 MB."},
        };
    }
}

namespace
{
    std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Way>>& info)
    {
        static const char* const files[] = {"Fifo", "DevZero", "AboveTheCap"};
        static const char* const ways[] = {"CommandLine", "LastProject", "Open", "Recent"};
        return std::string(files[std::get<0>(info.param)]) + "From" + ways[int(std::get<1>(info.param))];
    }
}

TEST_P(RefusedProjectFiles, AreRefusedAtOnceWithTheReason)
{
    const Refused file = RefusedFiles()[size_t(std::get<0>(GetParam()))];
    const Way way = std::get<1>(GetParam());
    const std::string path = file.make(dir_);
    const std::string message = "Failed to Load Project File:\n" + path + "\n\n" + file.reason;
    StartUp();
    if (way == Way::CommandLine || way == Way::LastProject)
    {
        if (way == Way::LastProject)
            UserConfig::Instance()->project_filename = path;
        else
            ui_.QueueAnswer(MessageBoxResult::Ok, "Load Failed");
        CommandLine(way == Way::LastProject ? std::vector<std::string>{} : std::vector<std::string>{path});
        // The quiet load of the last project tells nothing; a new project is open.
        if (way == Way::CommandLine)
        {
            ASSERT_EQ(ui_.Prompts().size(), 1u);
            EXPECT_EQ(ui_.Prompts()[0].Text, message);
        }
        else
            EXPECT_TRUE(ui_.Prompts().empty());
        ASSERT_NE(Project::GetCurrent(), nullptr);
        EXPECT_EQ(Manager()->GetPage(0)->GetChildCount(), 0);
        PassSplash();
    }
    else
    {
        CommandLine({});
        PassSplash();
        Project* open = OpenButtonProject();
        ui_.QueueAnswer(MessageBoxResult::Ok, "Load Failed");
        if (way == Way::Open)
        {
            ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Open, path);
            GetHandler()->OnOpenDocument();
        }
        else
            EXPECT_FALSE(GetHandler()->OnOpenFile(path));
        ASSERT_EQ(ui_.Prompts().size(), 1u);
        EXPECT_EQ(ui_.Prompts()[0].Text, message);
        EXPECT_EQ(Project::GetCurrent(), open);
        EXPECT_NE(FirstButton(), nullptr);
    }
    NextFrame();
    EXPECT_TRUE(ui_.Unexpected().empty()) << ui_.Unexpected().front();
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedProjectFiles,
                         ::testing::Combine(::testing::Range(0, int(RefusedFiles().size())),
                                            ::testing::Values(Way::CommandLine, Way::LastProject, Way::Open,
                                                              Way::RecentDocument)),
                         CaseName);
