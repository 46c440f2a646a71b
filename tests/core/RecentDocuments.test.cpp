// The recent documents file in the user data folder.

#include "core/RecentDocuments.h"
#include "tests/os/PlatformUiSupport.h"
#include "tests/os/TempHomeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Vantel;
using VantelTest::TempHome;

namespace
{
    void WriteText(const std::string& path, const std::string& text)
    {
        // The folder is made first, since opening a file for writing does not create missing
        // folders.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
}

TEST(RecentDocuments, KeptNewestFirstInTheirOwnFile)
{
    TempHome home;
    ScriptedPlatformUi ui;
    ScopedPlatformUi installed(ui);
    const std::string file = home.UserDataFolder() + "recent.json";

    AddToRecentDocuments("");
    EXPECT_FALSE(std::filesystem::exists(file)) << "an empty path is ignored";

    for (int i = 0; i < 12; ++i)
        AddToRecentDocuments("/shows/s" + std::to_string(i) + ".plt");
    // After twelve additions the limit of ten leaves s11 down to s2. Adding s5 again moves it to
    // the front instead of duplicating it, so s11 slides to index 1 and s2 stays last.
    AddToRecentDocuments("/shows/s5.plt");
    std::vector<std::string> recent = GetRecentDocuments();
    ASSERT_EQ(recent.size(), static_cast<size_t>(MaxRecentDocuments));
    EXPECT_EQ(recent[0], "/shows/s5.plt");
    EXPECT_EQ(recent[1], "/shows/s11.plt");
    EXPECT_EQ(recent[9], "/shows/s2.plt") << "s0 and s1 fell off the end";
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/shows/s5.plt"), 1);
    ASSERT_FALSE(ui.RecentLists().empty());
    // The platform is handed the same list that the file gives back, in the same order.
    EXPECT_EQ(ui.RecentLists().back(), recent);
    EXPECT_FALSE(std::filesystem::exists(home.UserDataFolder() + "config.cfg"));

    // A relative path is kept absolute, so it still opens from elsewhere.
    const std::string cwd = std::filesystem::current_path().string();
    // The part "rel/.." cancels out, which leaves the current folder plus "/here.plt". Neither the
    // folder nor the document has to exist.
    AddToRecentDocuments("rel/../here.plt");
    EXPECT_EQ(GetRecentDocuments().front(), cwd + "/here.plt");

    // A broken list counts as empty and is rewritten by the next addition.
    for (const char* broken : {"[\"/a.plt\", 5, ", "{\"x\": 1}", "[1, [\"/b.plt\"], \"/c.plt\"]"})
    {
        WriteText(file, broken);
        const std::vector<std::string> read = GetRecentDocuments();
        // The first text is cut off and the second is no list, so both read as empty. The third is
        // valid JSON with one usable string, and the check accepts either dropping the whole list
        // or keeping just "/c.plt".
        EXPECT_TRUE(read.empty() || read == std::vector<std::string>{"/c.plt"}) << broken;
        AddToRecentDocuments("/d.plt");
        EXPECT_EQ(GetRecentDocuments().front(), "/d.plt") << broken;
    }
}

TEST(RecentDocuments, NothingWrittenWithoutAFolder)
{
    TempHome home;
    WriteText(home.Root() + "/blocker", "x");
    // The data folder now lies below a regular file, so creating it must fail.
    home.Set("XDG_DATA_HOME", home.Root() + "/blocker");
    AddToRecentDocuments("/shows/a.plt"); // the folder cannot be made: silent
    EXPECT_TRUE(GetRecentDocuments().empty());
    EXPECT_EQ(ReadText(home.Root() + "/blocker"), "x");
}
