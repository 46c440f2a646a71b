// The settings record and config.cfg: defaults, round trip, key order,
// broken and hostile files, UI scales, failed writes.

#include "core/UserConfig.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "tests/os/TempHomeSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantel;
using VantelTest::TempHome;

namespace
{
    std::string ReadText(const std::string& path)
    {
        // A file that cannot be opened gives an empty string, so comparing with known text also
        // fails when the file is gone.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void WriteText(const std::string& path, const std::string& text)
    {
        // The user data folder does not exist at the start of a test, so it has to be made before
        // a file can be placed in it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The top-level keys of a written file, in file order.
    std::vector<std::string> KeysInOrder(const std::string& text)
    {
        // The writer indents by one tab per level. The pattern asks for exactly one tab before the
        // quote, so names nested inside ui_scales or window_placements are left out.
        std::vector<std::string> keys;
        const std::regex key("^\t\"([^\"]+)\":");
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
        {
            std::smatch m;
            if (std::regex_search(line, m, key))
                keys.push_back(m[1]);
        }
        return keys;
    }

    // Every stored field, as text, to compare two records.
    std::string Describe(const UserConfig& c)
    {
        // Only fields that reach the file are listed. loading, unsaved, show and
        // transition_stagger are missing because they are not stored, and including them would
        // make records differ after a good round trip.
        std::string d = "fullscreen=" + std::to_string(c.fullscreen) + " project=" + c.project_filename +
                        " out=" + c.midi_out_device + " in=" + c.midi_in_device +
                        " del=" + std::to_string(c.confirm_widget_delete) + " quit=" + std::to_string(c.confirm_quit) +
                        " swipe=" + std::to_string(c.swipe_to_change) + " tr=" + std::to_string(c.transition) +
                        " speed=" + std::to_string(c.transition_speed) + " glow=" + std::to_string(c.glow) +
                        " scales=" + Xli::Json::Write(c.ui_scales) + " places=" + Xli::Json::Write(c.window_placements);
        for (int i = 0; i < UserConfig::EndpointCount; ++i)
            d += " [" + c.network_address[i] + " " + std::to_string(c.network_port[i]) + " " +
                 std::to_string(c.network_listen_port[i]) + " " + std::to_string(c.send_bundles[i]) + "]";
        return d;
    }

    struct ConfigFileTest : ::testing::Test
    {
        // Must stand before path, whose initialiser asks it for the folder. The fixture is built
        // anew for each test, so no config.cfg is carried over from another one.
        TempHome home;
        std::string path = home.UserDataFolder() + "config.cfg";
    };
}

TEST_F(ConfigFileTest, DefaultsAndEndpointKeys)
{
    const UserConfig c;
    EXPECT_EQ(GetConfigFilePath(), path);
    EXPECT_EQ(c.network_address[0], "127.0.0.1");
    for (int i = 0; i < UserConfig::EndpointCount; ++i)
    {
        // Ports rise by 1000 per endpoint, sending on the odd one: 8001 and 8000 for the first,
        // 12001 and 12000 for the fifth. The cases with broken files below fall back to these
        // numbers.
        EXPECT_EQ(c.network_port[i], 8001 + 1000 * i);
        EXPECT_EQ(c.network_listen_port[i], 8000 + 1000 * i);
        EXPECT_FALSE(c.send_bundles[i]);
        if (i > 0)
        {
            EXPECT_TRUE(c.network_address[i].empty());
        }
    }
    EXPECT_EQ(c.transition, 401);
    EXPECT_FLOAT_EQ(c.transition_speed, 0.5f);
    EXPECT_FLOAT_EQ(c.transition_stagger, 0.05f);
    EXPECT_TRUE(c.loading);
    EXPECT_FALSE(c.unsaved);
    EXPECT_FALSE(c.show);
    EXPECT_TRUE(c.fullscreen && c.glow && c.confirm_quit && c.confirm_widget_delete && c.swipe_to_change);
    // Scales are kept in percent, so 100 gives a factor of 1.0.
    EXPECT_EQ(c.GetProjectUiScale(), 100);
    EXPECT_FLOAT_EQ(c.GetUiScaleFactor(), 1.0f);
    EXPECT_EQ(UserConfig::Instance(), UserConfig::Instance());

    // The first endpoint uses the bare key and the others add a suffix from __B to __E.
    // KeysInOrder relies on no special case for this, as the suffix is part of the key.
    const std::pair<int, const char*> keys[] = {{0, "network_port"},
                                                {1, "network_port__B"},
                                                {2, "network_port__C"},
                                                {3, "network_port__D"},
                                                {4, "network_port__E"}};
    for (const auto& [index, key] : keys)
        EXPECT_EQ(UserConfig::ConnectionKey("network_port", index), key);
}

TEST_F(ConfigFileTest, FirstSaveWritesEveryKeyInOrder)
{
    // Shows that Save creates the folder by itself, since nothing else in this test does.
    ASSERT_FALSE(std::filesystem::exists(home.UserDataFolder()));
    UserConfig c;
    c.Save();
    const std::string text = ReadText(path);
    // Twelve general keys are followed by four for the first endpoint and three for each of the
    // other four, 28 in total. The addresses of B to E are absent because they are empty, and an
    // empty address is not written.
    const std::vector<std::string> expected = {"fullscreen",
                                               "project_filename",
                                               "midi_out_device",
                                               "midi_in_device",
                                               "confirm_widget_delete",
                                               "confirm_quit",
                                               "swipe_to_change",
                                               "transition",
                                               "transition_speed",
                                               "ui_scales",
                                               "window_placements",
                                               "glow",
                                               "network_address",
                                               "network_port",
                                               "network_listen_port",
                                               "send_bundles",
                                               "network_port__B",
                                               "network_listen_port__B",
                                               "send_bundles__B",
                                               "network_port__C",
                                               "network_listen_port__C",
                                               "send_bundles__C",
                                               "network_port__D",
                                               "network_listen_port__D",
                                               "send_bundles__D",
                                               "network_port__E",
                                               "network_listen_port__E",
                                               "send_bundles__E"};
    EXPECT_EQ(KeysInOrder(text), expected);
    EXPECT_NE(text.find("\t\"network_address\": \"127.0.0.1\""), std::string::npos);
    EXPECT_NE(text.find("\t\"transition_speed\": 0.5"), std::string::npos);
    EXPECT_TRUE(Xli::Json::Parse(text).IsObject());
}

TEST_F(ConfigFileTest, RoundTripKeepsEveryStoredValue)
{
    // Defaults written and read back equal.
    UserConfig defaults;
    defaults.Save();
    UserConfig readDefaults;
    readDefaults.Load();
    EXPECT_EQ(Describe(readDefaults), Describe(defaults));

    UserConfig c;
    c.fullscreen = false;
    // Quotes, a non-ASCII letter and, in the device name below, a backslash make sure that
    // escaping works in both directions.
    c.project_filename = "/home/u/shows/Live \"set\" ü.plt";
    c.midi_out_device = "12345 |||| Port \\ 1";
    c.midi_in_device = "678 |||| In";
    c.confirm_widget_delete = false;
    c.confirm_quit = false;
    c.swipe_to_change = false;
    c.glow = false;
    c.transition = 402;
    // 0.25 is exact both as a float and in six decimals, so the records can be compared as text
    // without rounding differences.
    c.transition_speed = 0.25f;
    c.window_placements.Set("main", Xli::Value("0 0 800 600"));
    for (int i = 0; i < UserConfig::EndpointCount; ++i)
    {
        // Values differ from one endpoint to the next, so data filed under the wrong suffix would
        // show. The bundle flag is true for indices 0, 2 and 4.
        c.network_address[i] = "10.0.0." + std::to_string(i + 1);
        c.network_port[i] = 20000 + i;
        c.network_listen_port[i] = 30000 + i;
        c.send_bundles[i] = i % 2 == 0;
    }
    // The project name has to be set before this, because the scale is filed under the file name
    // of the current project. The call also writes config.cfg, so no separate Save is needed
    // before the load below.
    c.SetProjectUiScale(150);
    c.unsaved = true;
    c.MarkSaved();
    EXPECT_FALSE(c.unsaved);

    UserConfig back;
    back.Load();
    EXPECT_EQ(Describe(back), Describe(c));
    EXPECT_EQ(back.GetProjectUiScale(), 150);
    // The getter drops the folder and gives the bare file name, the same form that serves as key
    // in ui_scales.
    EXPECT_EQ(back.GetProjectFilename(), "Live \"set\" ü.plt");
    EXPECT_TRUE(back.loading) << "run-time flags are not stored";
}

TEST_F(ConfigFileTest, EmptiedAddressOfAComesBackOfOthersStaysEmpty)
{
    UserConfig c;
    c.network_address[1] = "192.168.1.9";
    // This first save puts both addresses into the file, so the second one has to get rid of them
    // rather than merely not add them.
    c.Save();
    c.network_address[0].clear();
    c.network_address[1].clear();
    c.Save();
    // The search text is also the start of "network_address__B", so one check covers both keys.
    EXPECT_EQ(ReadText(path).find("network_address"), std::string::npos);

    UserConfig back;
    back.Load();
    EXPECT_EQ(back.network_address[0], "127.0.0.1");
    EXPECT_EQ(back.network_address[1], "");
}

TEST_F(ConfigFileTest, BrokenAndHostileFilesGiveDefaultsOrValuesInRange)
{
    UserConfig reference;
    // The project name differs from its default and stands near the start of the file. If half a
    // file were partly applied, it would show up in the truncated case.
    reference.project_filename = "/shows/a.plt";
    reference.network_port[2] = 4242;
    reference.Save();
    const std::string valid = ReadText(path);

    using Check = std::function<void(const UserConfig&)>;
    const auto defaults = [](const UserConfig& c) { EXPECT_EQ(Describe(c), Describe(UserConfig())); };
    struct Case
    {
        const char* name;
        std::optional<std::string> text; // nullopt: no file at all
        Check check;
    };
    // The binary text is given with its length of 10, since it ends in two zero bytes and would
    // otherwise stop at the first. Arrays and a plain string are valid JSON but no settings
    // object, so they count as broken too.
    const Case cases[] = {
        {"missing", std::nullopt, defaults},
        {"empty", "", defaults},
        {"blank", " \n\t\n", defaults},
        {"truncated", valid.substr(0, valid.size() / 2), defaults},
        {"not json", "fullscreen = false\n", defaults},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), defaults},
        {"array", "[1, 2, 3]", defaults},
        {"string", "\"config\"", defaults},
        {"too deep", std::string(40, '[') + std::string(40, ']'), defaults},
        {"wrong kinds",
         R"({"transition": "abc", "glow": 0, "fullscreen": [true], "project_filename": 5,
             "midi_in_device": {"a": 1}, "network_port": "x", "network_listen_port": true,
             "send_bundles__B": "yes", "ui_scales": [150], "window_placements": 7,
             "confirm_quit": false, "network_address": null, "transition_speed": "fast"})",
         [](const UserConfig& c) {
             // A value of the wrong kind leaves the default of its own key and does not stop the
             // load. "abc" is no number, so the transition stays 401, while a 0 for glow can be
             // converted and is taken.
             EXPECT_EQ(c.transition, 401);
             EXPECT_FALSE(c.glow) << "0 converts to false";
             EXPECT_TRUE(c.fullscreen);
             // The number 5 is not turned into the text "5", so the name stays empty.
             EXPECT_EQ(c.project_filename, "");
             EXPECT_EQ(c.midi_in_device, "");
             EXPECT_EQ(c.network_port[0], 8001);
             EXPECT_EQ(c.network_listen_port[0], 8000);
             EXPECT_FALSE(c.send_bundles[1]);
             EXPECT_EQ(c.ui_scales.Count(), 0);
             EXPECT_TRUE(c.window_placements.IsObject());
             EXPECT_FALSE(c.confirm_quit) << "later keys are still read";
             EXPECT_EQ(c.network_address[0], "127.0.0.1");
             EXPECT_FLOAT_EQ(c.transition_speed, 0.5f);
         }},
        {"ports out of range",
         R"({"network_port": -1, "network_listen_port": 70000, "network_port__B": 0,
             "network_listen_port__B": 65535, "network_port__C": 1e6, "network_port__D": 9000.9,
             "network_port__E": 1e300, "network_listen_port__E": "7000"})",
         [](const UserConfig& c) {
             // Ports must lie in 0 to 65535. Those outside get the default of their endpoint and
             // are not moved to the nearest limit, so -1 gives 8001 and 70000 gives 8000.
             EXPECT_EQ(c.network_port[0], 8001);
             EXPECT_EQ(c.network_listen_port[0], 8000);
             EXPECT_EQ(c.network_port[1], 0) << "0 disables the endpoint and is kept";
             EXPECT_EQ(c.network_listen_port[1], 65535);
             // Cut to 16 bits, 1e6 would become 16960 and look like a valid port. The default
             // 10001 proves that the range is checked on the full number.
             EXPECT_EQ(c.network_port[2], 10001) << "no wrap into range";
             // The fraction is cut off, not rounded: 9000.9 gives 9000.
             EXPECT_EQ(c.network_port[3], 9000);
             // 1e300 fits no integer type, so it has to be tested before the conversion, which
             // would be undefined for it.
             EXPECT_EQ(c.network_port[4], 12001);
             // Text that holds a number is accepted like the number itself.
             EXPECT_EQ(c.network_listen_port[4], 7000);
         }},
        {"transition not a transition", R"({"transition": 321, "transition_speed": 7.5})",
         [](const UserConfig& c) {
             // An unknown transition falls back to the default, but the speed is clamped to 0 to
             // 1: 7.5 becomes 1 here and -2 becomes 0 in the next case.
             EXPECT_EQ(c.transition, 401);
             EXPECT_FLOAT_EQ(c.transition_speed, 1.0f);
         }},
        {"transition in range", R"({"transition": 400, "transition_speed": -2})",
         [](const UserConfig& c) {
             EXPECT_EQ(c.transition, 400);
             EXPECT_FLOAT_EQ(c.transition_speed, 0.0f);
         }},
        {"ui scales",
         R"({"project_filename": "/x/big.plt", "ui_scales": {"/home/u/shows/Show.plt": 150, "Same.plt": 100,
             "Tiny.plt": 5, "C:\\win\\Win.plt": 120, "Bad.plt": "abc", "Nested.plt": [1], "big.plt": 100000}})",
         [](const UserConfig& c) {
             ASSERT_TRUE(c.ui_scales.IsOrderedObject());
             std::vector<std::string> keys;
             // Keys are cut down to the file name, with a backslash also ending a folder, so
             // "C:\win\Win.plt" becomes "Win.plt". Entries of 100 are dropped as they equal the
             // default, and so are those that hold no number. The remaining ones keep the order of
             // the file.
             for (const Xli::ValueEntry& e : c.ui_scales.Entries())
                 keys.push_back(e.first);
             EXPECT_EQ(keys, (std::vector<std::string>{"Show.plt", "Tiny.plt", "Win.plt", "big.plt"}));
             EXPECT_EQ(c.ui_scales["Show.plt"].ToInt(), 150);
             // A scale below the minimum is kept but raised, from 5 to 10.
             EXPECT_EQ(c.ui_scales["Tiny.plt"].ToInt(), 10);
             EXPECT_EQ(c.ui_scales["Win.plt"].ToInt(), 120);
             // The project is /x/big.plt, so this lookup finds the "big.plt" entry, whose 100000
             // has been lowered to the maximum.
             EXPECT_EQ(c.GetProjectUiScale(), UserConfig::MaxUiScale);
         }},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both files are removed, so neither the config nor the copy of a broken one from the case
        // before can influence this one.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".broken");
        if (c.text)
            WriteText(path, *c.text);

        UserConfig loaded;
        loaded.Load();
        c.check(loaded);
        if (c.text)
        {
            EXPECT_EQ(ReadText(path), *c.text) << "loading never changes the file";
        }

        // Values that were clamped or replaced on loading have to be stable: once written, a
        // second load must accept them unchanged.
        loaded.Save();
        UserConfig again;
        again.Load();
        EXPECT_EQ(Describe(again), Describe(loaded)) << "what was loaded saves and reads back";
    }
}

TEST_F(ConfigFileTest, UnparsableFileIsKeptBesideTheNewOne)
{
    // The text stops inside a string. Although the first entry is complete, the file as a whole
    // cannot be parsed.
    const std::string broken = "{\n\t\"fullscreen\": false,\n\t\"project_filename\": \"/shows/a.pl";
    WriteText(path, broken);
    UserConfig c;
    c.Load();
    EXPECT_EQ(ReadText(path + ".broken"), broken);
    // Saving replaces config.cfg with valid text, and after that the copy is the only place where
    // the user's old settings can still be found. So the save must leave it alone.
    c.Save();
    EXPECT_TRUE(Xli::Json::Parse(ReadText(path)).IsObject());
    EXPECT_EQ(ReadText(path + ".broken"), broken);

    // The earlier copy is deleted so that the check below can only see one made by this second
    // load.
    std::filesystem::remove(path + ".broken");
    WriteText(path, "");
    c.Load();
    EXPECT_FALSE(std::filesystem::exists(path + ".broken")) << "an empty file holds nothing to keep";
}

TEST_F(ConfigFileTest, UiScalePerProjectName)
{
    UserConfig c;
    c.SetProjectFilename("/a/Show.plt");
    // 5 lies below the minimum and is stored as 10. The 250 that follows is in range and gives a
    // factor of 250 / 100 = 2.5.
    c.SetProjectUiScale(5);
    EXPECT_EQ(c.GetProjectUiScale(), 10);
    c.SetProjectUiScale(250);
    EXPECT_FLOAT_EQ(c.GetUiScaleFactor(), 2.5f);

    c.SetProjectFilename("/elsewhere/Show.plt");
    EXPECT_EQ(c.GetProjectUiScale(), 250) << "same file name, same entry";

    // 100 is what a project without an entry has anyway, so the entry is removed instead of
    // stored. The file then lists only projects that differ.
    c.SetProjectUiScale(100);
    EXPECT_FALSE(c.ui_scales.ContainsKey("Show.plt"));

    c.ClearProjectFilename();
    c.SetProjectUiScale(80);
    EXPECT_TRUE(c.ui_scales.ContainsKey("")) << "an unsaved project uses the empty name";

    UserConfig back;
    back.Load();
    EXPECT_EQ(back.ui_scales[""].ToInt(), 80) << "each change is written";
}

TEST_F(ConfigFileTest, SaveAsCarriesTheScaleToTheNewName)
{
    UserConfig c;
    c.SetProjectFilename("/a/Old.plt");
    c.SetProjectUiScale(175);
    c.unsaved = true;
    // The scale belongs to a file name, so a new name alone would read as 100. The call moves 175
    // over to "New.plt", clears the unsaved flag and writes the file, which is why the load below
    // finds both without a Save.
    c.SetSavedProjectPath("/b/New.plt");
    EXPECT_EQ(c.project_filename, "/b/New.plt");
    EXPECT_EQ(c.GetProjectUiScale(), 175);
    EXPECT_FALSE(c.unsaved);

    UserConfig back;
    back.Load();
    EXPECT_EQ(back.project_filename, "/b/New.plt");
    EXPECT_EQ(back.GetProjectUiScale(), 175);
}

TEST_F(ConfigFileTest, FailedWriteLeavesTheOldFileAndTheRecord)
{
    UserConfig c;
    c.project_filename = "/shows/kept.plt";
    c.Save();
    const std::string old = ReadText(path);

    // The user data folder becomes read-only. Root may write anywhere, so the
    // save runs in a child process as an unprivileged user in that case.
    std::filesystem::permissions(home.UserDataFolder(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // The child may run as another user, who needs search permission on each folder on the way to
    // the file. Without it the save would fail for that reason and not because the folder is
    // read-only.
    for (const std::string& folder : {home.Root(), home.DataHome()})
        std::filesystem::permissions(folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);

    c.project_filename = "/shows/lost.plt";
    // The child works on its own copy of the record, so dropping privileges there does not affect
    // the tests that run later in the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The group is changed first, since a process that has given up the root user may no
        // longer change its group. Exit code 2 separates a failure here from a failed save.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        c.Save(); // must neither throw nor crash
        // Ends the child at once, without running exit handlers or flushing output buffers
        // inherited from the parent, which would print test output twice.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal ended the child, so a crash inside Save fails the test here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(ReadText(path), old);
    EXPECT_EQ(c.project_filename, "/shows/lost.plt") << "the record keeps its values";
    // Listing the folder works because it kept its read permission. Whatever name a leftover file
    // had, it would differ from config.cfg and be reported.
    for (const auto& entry : std::filesystem::directory_iterator(home.UserDataFolder()))
        EXPECT_EQ(entry.path().filename(), "config.cfg") << "no temporary file left";
}

TEST_F(ConfigFileTest, NoFolderMeansNothingWritten)
{
    WriteText(home.Root() + "/blocker", "x");
    // The data folder would now lie below a regular file, so it cannot be created, not even by
    // root.
    home.Set("XDG_DATA_HOME", home.Root() + "/blocker");
    UserConfig c;
    c.Save(); // the folder cannot be created: silent
    c.Load();
    // The load after the failed save finds no file and has to leave the defaults in place.
    EXPECT_EQ(Describe(c), Describe(UserConfig()));
    EXPECT_EQ(ReadText(home.Root() + "/blocker"), "x");
}
