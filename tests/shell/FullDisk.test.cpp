// Every file the application writes, written on a full disk (a file-size
// limit of one byte: every write of more fails as on a full file system) or
// into a folder that is not there: the old file stays byte for byte, the user
// is told where the Parts give a message, and no temporary is left behind.
// (Glyph cache files on a full disk: tests/render, where text is still drawn.)

#include "core/Palette.h"
#include "tests/kit/FullDiskSupport.h"
#include "tests/widgets/ProjectSupport.h"

#include <functional>

using namespace VantelTest;

namespace
{
    class FullDiskTest : public ProjectTest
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
    };
}

TEST_F(FullDiskTest, EveryWrittenFileKeepsItsOldContent)
{
    struct Case
    {
        std::string name;
        std::function<std::string()> prepare; // writes the old file, returns its path
        std::function<void()> write;          // the user's command that writes it again
        std::string prompt;                   // the message the user sees; "" for none
    };
    const std::string project = PathOf("project.plt");
    const std::string palette = PathOf("colours.pal");
    const std::vector<Case> cases = {
        {"project save",
         [&] {
             EXPECT_TRUE(SaveProjectFile(project));
             return project;
         },
         [&] {
             Manager()->GetPage(0)->SetProperty(Property::Name, Xli::Value("CHANGED"));
             EXPECT_FALSE(SaveProjectFile(project));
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
             EXPECT_FALSE(Palette::GetGlobal()->ExportWithDialog());
         },
         "Export Failed"},
        // The settings are saved without a message, as they always are; the
        // old file must survive.
        {"config.cfg",
         [&] {
             UserConfig::Instance()->fullscreen = false;
             UserConfig::Instance()->Save();
             return GetConfigFilePath();
         },
         [&] {
             UserConfig::Instance()->fullscreen = true;
             UserConfig::Instance()->Save();
         },
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare();
        const std::string old = ReadText(path);
        ASSERT_GT(old.size(), 1u);
        const size_t prompts = ui_.Prompts().size();
        {
            FileSizeLimit full(1);
            c.write();
        }
        EXPECT_EQ(ReadText(path), old) << "the old file changed";
        EXPECT_EQ(Temporaries(fs::path(path).parent_path()), 0u);
        if (c.prompt.empty())
            EXPECT_EQ(ui_.Prompts().size(), prompts);
        else
        {
            ASSERT_EQ(ui_.Prompts().size(), prompts + 1);
            EXPECT_EQ(ui_.Prompts().back().Title, c.prompt);
        }
    }
}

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
