/*
 * Exercises a list of colours: index lookup, editing, its JSON text, file import and export, and
 * the dialogs that choose those files. Exports are compared byte for byte with one constant text,
 * and imports are compared colour by colour with a second palette. A refused file has to raise an
 * exception, or a message box on the dialog route, and leave the palette as it was. File tests
 * work in a folder of their own that is deleted afterwards.
 */
#include "core/Palette.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "tests/os/PlatformUiSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

using namespace Vantel;
namespace fs = std::filesystem;

namespace
{
    // The text carries six decimals with trailing zeros dropped: the stored green 0.4745098 rounds
    // to 0.474510 and is written as 0.47451.
    const char* DefaultText = "[[1.0, 0.47451, 0.023529, 1.0], [0.37, 0.37, 0.37, 1.0], [1.0, 0.09, 0.5268, 1.0], "
                              "[0.59, 1.0, 0.0, 1.0], [1.0, 1.0, 1.0, 1.0]]\n";

    class PaletteFiles : public ::testing::Test
    {
    protected:
        fs::path dir;
        void SetUp() override
        {
            // The test name keeps the tests of one run apart. Clearing the folder first removes
            // what an interrupted run may have left under the same name.
            dir = fs::temp_directory_path() /
                  ("vantel-palette-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
        void TearDown() override { fs::remove_all(dir); }
        std::string Write(const std::string& name, const std::string& text)
        {
            std::string path = (dir / name).string();
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the caller opens it by the returned path.
            std::ofstream(path, std::ios::binary) << text;
            return path;
        }
    };

    void ExpectSameColors(const Palette& a, const Palette& b)
    {
        // Counts must agree first, since GetColor clamps its index and would hide a missing
        // colour. The tolerance covers the rounding in files: 0.4745098 comes back as 0.47451,
        // about 2e-7 away.
        ASSERT_EQ(a.Count(), b.Count());
        for (int i = 0; i < a.Count(); ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(a.GetColor(i)[k], b.GetColor(i)[k], 1e-6) << i << "," << k;
    }
}

TEST(Palette, DefaultsAndClampedLookup)
{
    Palette p;
    EXPECT_EQ(Palette::GetGlobal(), &p);
    ASSERT_EQ(p.Count(), 5);
    // An index past the end gives the last colour, here 7 becomes 4, and a negative one gives the
    // first.
    EXPECT_EQ(p.GetColor(7), p.GetColor(4));
    EXPECT_EQ(p.GetColor(-3), p.GetColor(0));
    EXPECT_FLOAT_EQ(p.GetColor(0).g, 0.4745098f);
    EXPECT_EQ(Xli::Json::Write(p.Serialize()), DefaultText);
}

TEST(Palette, GlobalFollowsTheLastLivingPalette)
{
    // Created with new so that its life does not follow the scopes. The second palette takes over
    // as global, and when it dies the global becomes null although the first is still alive.
    Palette* first = new Palette();
    {
        Palette second;
        EXPECT_EQ(Palette::GetGlobal(), &second);
    }
    EXPECT_EQ(Palette::GetGlobal(), nullptr) << "never left pointing at a dead palette";
    first->Release();
}

TEST(Palette, EmptyArrayLeavesNoColoursAndAFixedLookup)
{
    Palette p;
    // With no colours there is no index to clamp to, so lookups return a fixed colour instead of
    // reading the empty list.
    p.Deserialize(Xli::Value::MakeArray());
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(p.GetColor(0), Palette::FallbackColor);
    EXPECT_EQ(p.GetColor(-1), Palette::FallbackColor);
}

TEST(Palette, EditingOperations)
{
    Palette p;
    p.Add({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(p.Count(), 6);
    p.Remove(0);
    // Removing index 0 moves the second default, the 0.37 grey, to the front.
    EXPECT_FLOAT_EQ(p.GetColor(0).r, 0.37f);
    p.Set(0, {0, 0, 0, 1});
    EXPECT_FLOAT_EQ(p.GetColor(0).r, 0.0f);
    // Indices outside the list are ignored by both calls: 5 defaults plus 1 added minus 1 removed
    // is still 5.
    p.Remove(99);
    p.Set(-1, {1, 1, 1, 1});
    EXPECT_EQ(p.Count(), 5);
}

TEST_F(PaletteFiles, ExportThenImportRestoresExactlyTheDefaults)
{
    Palette defaults;
    std::string path = (dir / "colours.pal").string();
    defaults.SaveFile(path);
    EXPECT_EQ(Xli::File::ReadAllText(path), DefaultText);

    Palette target;
    // Five defaults and seven additions make 12 colours, so an import that appended or only
    // overwrote the first five would fail the comparison.
    for (int i = 0; i < 7; ++i)
        target.Add({0.5f, 0.5f, 0.5f, 0.5f});
    ASSERT_EQ(target.Count(), 12);
    target.LoadFile(path);
    ExpectSameColors(target, defaults);
}

TEST_F(PaletteFiles, BadFilesAreRefusedWithoutChange)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // Several cases put a good colour before the bad one. A loader that applied colours while
    // reading would have changed the palette by the time it failed.
    const Case cases[] = {
        {"not json", "hello"},
        {"empty", ""},
        {"truncated", "[[1.0, 0.5, 0.2, 1.0], [0.3, 0.3"},
        {"object", "{\"type\": 2}"},
        {"three numbers", "[[1.0, 0.5, 0.2, 1.0], [0.3, 0.3, 0.3]]"},
        {"text component", "[[1.0, 0.5, 0.2, 1.0], [0.3, \"light\", 0.3, 1.0]]"},
        {"array component", "[[1.0, 0.5, 0.2, 1.0], [0.3, [0.3], 0.3, 1.0]]"},
        {"bool component", "[[true, 0.5, 0.2, 1.0]]"},
        {"number element", "[[1.0, 0.5, 0.2, 1.0], 7]"},
    };
    for (const Case& c : cases)
    {
        Palette p;
        p.Add({0.25f, 0.5f, 0.75f, 1.0f});
        Palette before;
        before.Add({0.25f, 0.5f, 0.75f, 1.0f});
        std::string path = Write("bad.pal", c.text);
        try
        {
            p.LoadFile(path);
            ADD_FAILURE() << c.name << ": accepted";
        }
        catch (const Xli::Exception& e)
        {
            // The message has to name the file, because it is what the user gets to see.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << c.name << ": " << e.what();
        }
        ExpectSameColors(p, before);
    }
    Palette p;
    EXPECT_THROW(p.LoadFile((dir / "missing.pal").string()), Xli::Exception);
    EXPECT_EQ(p.Count(), 5);
}

TEST_F(PaletteFiles, ComponentsAreKeptAsReadAndClampedForDrawing)
{
    // Numbers and numeric text alike; beyond 0..1 through an import and an
    // export; only what a float cannot hold is brought into its range.
    Palette p;
    // The fifth number, 42, is dropped, since a colour has four components. 1e300 exceeds the
    // float range and becomes the largest float.
    p.LoadFile(Write("wide.pal", "[[2.0, -1.0, \"0.5\", 1e9, 42], [1e300, \" -0.25\", 0.5, 1.0]]"));
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.GetColor(0), Palette::Color(2.0f, -1.0f, 0.5f, 1e9f));
    EXPECT_EQ(p.GetColor(1).r, std::numeric_limits<float>::max());
    std::string path = (dir / "again.pal").string();
    p.SaveFile(path);
    // Only 44 characters are compared. They end inside the long decimal form of the largest float,
    // which starts with 3402823466.
    EXPECT_EQ(Xli::File::ReadAllText(path).substr(0, 44), "[[2.0, -1.0, 0.5, 1000000000.0], [3402823466");

    struct Case
    {
        Palette::Color stored, drawn;
    };
    // NaN compares false against both bounds, so a plain clamp could let it through. For drawing
    // it becomes 0, while the infinities go to the nearer end.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{2.0f, -1.0f, 0.5f, 1e9f}, {1.0f, 0.0f, 0.5f, 1.0f}},
        {{nan, inf, -inf, 0.25f}, {0.0f, 1.0f, 0.0f, 0.25f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Palette::ForDrawing(c.stored), c.drawn);
}

TEST_F(PaletteFiles, FailedExportKeepsTheOldFile)
{
    Palette p;
    std::string path = Write("keep.pal", "old");
    // A folder without write permission lets no file be created, renamed or deleted in it, though
    // its files can still be read.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    bool writable = ::access(dir.c_str(), W_OK) == 0; // root ignores permissions
    if (!writable)
    {
        EXPECT_THROW(p.SaveFile(path), Xli::Exception);
    }
    // Permissions must come back before TearDown, which could not empty the folder otherwise.
    fs::permissions(dir, fs::perms::owner_all);
    if (!writable)
    {
        EXPECT_EQ(Xli::File::ReadAllText(path), "old");
    }
    EXPECT_THROW(p.SaveFile((dir / "no-such-folder" / "x.pal").string()), Xli::Exception);
}

TEST(Palette, SuggestedExportName)
{
    EXPECT_EQ(Palette::SuggestedExportName("/home/u/Show.plt"), "Show.pal");
    EXPECT_EQ(Palette::SuggestedExportName("Show"), "Show.pal");
    EXPECT_EQ(Palette::SuggestedExportName(""), "Palette.pal");
}

TEST_F(PaletteFiles, DialogsStartAtTheProjectAndReportFailures)
{
    // The config is one shared instance, so the project name is saved here and put back at the end
    // for the tests that follow.
    UserConfig* config = UserConfig::Instance();
    Xli::String savedProject = config->project_filename;
    config->project_filename = (dir / "Show.plt").string();
    // A real project file lies next to the export target, so the later comparison shows that
    // exporting did not touch it.
    std::ofstream((dir / "Show.plt").string()) << "{\"project\": true}";
    ScriptedPlatformUi ui;
    ScopedPlatformUi scope(ui);

    Palette p;
    std::string path = (dir / "Show.pal").string();
    ui.QueueDialog(ScriptedPlatformUi::DialogKind::Save, path);
    EXPECT_TRUE(p.ExportWithDialog());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    const FileDialogOptions& o = ui.Dialogs()[0].Options;
    EXPECT_EQ(o.Title, "Export palette");
    EXPECT_EQ(o.Folder, dir.string());
    EXPECT_EQ(o.FileName, "Show.pal") << "never the project's own name";
    ASSERT_EQ(o.Filters.size(), 1u);
    EXPECT_EQ(o.Filters[0].Extension, ".pal");
    EXPECT_EQ(o.Filters[0].Description, "Palette File");
    EXPECT_EQ(Xli::File::ReadAllText(path), DefaultText);
    EXPECT_EQ(Xli::File::ReadAllText((dir / "Show.plt").string()), "{\"project\": true}");

    // Cancelled: nothing happens.
    ui.QueueDialog(ScriptedPlatformUi::DialogKind::Open, std::nullopt);
    // The sixth colour makes an unwanted import visible, as the exported file holds only five.
    p.Add({0, 0, 0, 1});
    EXPECT_FALSE(p.ImportWithDialog());
    EXPECT_EQ(p.Count(), 6);

    // A bad file: a message, the palette as it was.
    ui.QueueDialog(ScriptedPlatformUi::DialogKind::Open, Write("bad.pal", "[[1, 2"));
    ui.QueueAnswer(MessageBoxResult::Ok, "Import Failed");
    EXPECT_FALSE(p.ImportWithDialog());
    EXPECT_EQ(p.Count(), 6);
    EXPECT_EQ(ui.Dialogs().back().Options.Title, "Import palette");

    ui.QueueDialog(ScriptedPlatformUi::DialogKind::Open, path);
    EXPECT_TRUE(p.ImportWithDialog());
    EXPECT_EQ(p.Count(), 5);
    EXPECT_TRUE(ui.Unexpected().empty());

    // Without a project the dialogs start in the Documents folder.
    config->project_filename.clear();
    ui.QueueDialog(ScriptedPlatformUi::DialogKind::Save, std::nullopt);
    EXPECT_FALSE(p.ExportWithDialog());
    EXPECT_EQ(ui.Dialogs().back().Options.Folder, GetDocumentsFolder());
    config->project_filename = savedProject;
}
