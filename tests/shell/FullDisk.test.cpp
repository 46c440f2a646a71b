// Every file the application writes, written on a full disk (a file-size
// limit of one byte: every write of more fails as on a full file system),
// into a folder that is read-only, or into a folder that is not there: the
// old file stays byte for byte, the user is told where the Parts give a
// message, and no temporary is left behind.
// (Glyph cache files on a full disk: tests/render, where text is still drawn.)

#include "core/Palette.h"
#include "core/RecentDocuments.h"
#include "tests/kit/FullDiskSupport.h"
#include "tests/widgets/ProjectSupport.h"

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VantelTest;

namespace
{
    enum class Fault
    {
        FullDisk,
        ReadOnlyFolder,
    };

    // What a write under a fault did: whether the command said it succeeded,
    // and the titles of the message boxes it showed.
    struct Outcome
    {
        bool claimedSuccess = false;
        std::vector<std::string> titles;
    };

    class FullDiskTest : public ProjectTest, public ::testing::WithParamInterface<Fault>
    {
    protected:
        void SetUp() override
        {
            ProjectTest::SetUp();
            RegisterClasses();
            StartNewProject();
        }

        size_t Temporaries(const fs::path& folder) const
        {
            size_t n = 0;
            for (const auto& e : fs::directory_iterator(folder))
                n += e.path().filename().string().find(".tmp-") != std::string::npos;
            return n;
        }

        Outcome Run(Fault fault, const fs::path& file, const std::function<bool()>& write)
        {
            const size_t before = ui_.Prompts().size();
            Outcome outcome;
            if (fault == Fault::FullDisk)
            {
                FileSizeLimit full(1);
                outcome.claimedSuccess = write();
            }
            else
                outcome = RunInReadOnlyFolder(file.parent_path(), write);
            for (size_t i = before; i < ui_.Prompts().size(); ++i)
                outcome.titles.push_back(ui_.Prompts()[i].Title);
            return outcome;
        }

        // The folder is made read-only and the write runs in a forked child
        // without privileges (the superuser writes into read-only folders),
        // which reports what it did over a pipe.
        Outcome RunInReadOnlyFolder(const fs::path& folder, const std::function<bool()>& write)
        {
            for (fs::path p = folder; p.has_relative_path() && p != fs::temp_directory_path(); p = p.parent_path())
                fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
            fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            int channel[2];
            EXPECT_EQ(pipe(channel), 0);
            const pid_t child = fork();
            if (child == 0)
            {
                close(channel[0]);
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    _exit(3);
                const size_t before = ui_.Prompts().size();
                std::string report = write() ? "1" : "0";
                for (size_t i = before; i < ui_.Prompts().size(); ++i)
                    report += "\n" + ui_.Prompts()[i].Title;
                const bool sent = ::write(channel[1], report.data(), report.size()) == ssize_t(report.size());
                _exit(sent ? 0 : 4);
            }
            close(channel[1]);
            std::string report;
            char buffer[256];
            for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
                report.append(buffer, size_t(n));
            close(channel[0]);
            int status = 0;
            EXPECT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's status " << status;
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);

            Outcome outcome;
            std::stringstream lines(report);
            std::string line;
            std::getline(lines, line);
            outcome.claimedSuccess = line == "1";
            while (std::getline(lines, line))
                outcome.titles.push_back(line);
            return outcome;
        }
    };
}

TEST_P(FullDiskTest, EveryWrittenFileKeepsItsOldContent)
{
    struct Case
    {
        std::string name;
        std::function<std::string()> prepare; // writes the old file, returns its path
        std::function<bool()> write;          // the user's command that writes it again; whether it succeeded
        std::string prompt;                   // the message the user sees; "" for none
    };
    const std::string project = PathOf("projects/project.plt");
    const std::string palette = PathOf("palettes/colours.pal");
    fs::create_directories(fs::path(project).parent_path());
    fs::create_directories(fs::path(palette).parent_path());
    const std::vector<Case> cases = {
        {"project save",
         [&] {
             EXPECT_TRUE(SaveProjectFile(project));
             return project;
         },
         [&] {
             Manager()->GetPage(0)->SetProperty(Property::Name, Xli::Value("CHANGED"));
             return SaveProjectFile(project);
         },
         "Save Failed"},
        {"palette export",
         [&] {
             Palette::GetGlobal()->SaveFile(palette);
             return palette;
         },
         [&] {
             Palette::GetGlobal()->Set(0, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
             ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Save, palette);
             return Palette::GetGlobal()->ExportWithDialog();
         },
         "Export Failed"},
        // The settings and the recent documents are saved without a message,
        // as they always are; the old files must survive.
        {"config.cfg",
         [&] {
             UserConfig::Instance()->fullscreen = false;
             UserConfig::Instance()->Save();
             return GetConfigFilePath();
         },
         [&] {
             UserConfig::Instance()->fullscreen = true;
             UserConfig::Instance()->Save();
             return false;
         },
         ""},
        {"recent documents",
         [&] {
             AddToRecentDocuments(project);
             return GetConfigFilePath().substr(0, GetConfigFilePath().rfind('/') + 1) + "recent.json";
         },
         [&] {
             AddToRecentDocuments(PathOf("another.plt"));
             return false;
         },
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare();
        const std::string old = ReadText(path);
        ASSERT_GT(old.size(), 1u);
        const Outcome outcome = Run(GetParam(), path, c.write);
        EXPECT_FALSE(outcome.claimedSuccess);
        EXPECT_EQ(ReadText(path), old) << "the old file changed";
        EXPECT_EQ(Temporaries(fs::path(path).parent_path()), 0u);
        if (c.prompt.empty())
            EXPECT_TRUE(outcome.titles.empty());
        else
            EXPECT_EQ(outcome.titles, std::vector<std::string>{c.prompt});
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskTest, ::testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder),
                         [](const auto& info) {
                             return std::string(info.param == Fault::FullDisk ? "FullDisk" : "ReadOnlyFolder");
                         });

// The project's folder has gone (an unplugged drive): the save fails with a
// message and the file the user opened elsewhere is untouched.
TEST_F(FullDiskTest, SaveIntoAMissingFolderFailsWithAMessage)
{
    const std::string path = PathOf("gone/project.plt");
    EXPECT_FALSE(SaveProjectFile(path));
    ASSERT_FALSE(ui_.Prompts().empty());
    EXPECT_EQ(ui_.Prompts().back().Title, "Save Failed");
    EXPECT_FALSE(fs::exists(PathOf("gone")));
}
