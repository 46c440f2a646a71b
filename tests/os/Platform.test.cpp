// The platform helpers: folders, UUIDs, the clock, and the desktop
// operations through the scripted back end.

#include "platform/os/Platform.h"
#include "platform/os/PlatformUi.h"
#include "tests/os/PlatformUiSupport.h"
#include "tests/os/TempHomeSupport.h"

#include <gtest/gtest.h>

#include <pwd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <unistd.h>

using namespace Vantel;
using VantelTest::TempHome;
using Dialog = ScriptedPlatformUi::DialogKind;

namespace
{
    void WriteText(const std::string& path, const std::string& text)
    {
        // The parent folder must come first, because an ofstream creates a file but no folders.
        // The unnamed stream closes at the end of its statement, so the text is on disk before the
        // caller goes on. An existing file is replaced.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
}

TEST(PlatformPaths, CreateDirectoriesReportsWhetherTheFolderExists)
{
    TempHome home;
    const std::string root = home.Root();
    WriteText(root + "/plain", "x");
    EXPECT_TRUE(CreateDirectories(root + "/a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b/c"));
    EXPECT_TRUE(CreateDirectories(root + "/a/b/c")) << "an existing folder is no error";
    // The trailing slash leaves an empty last path element, which must not turn a folder that was
    // made into a reported failure.
    EXPECT_TRUE(CreateDirectories(root + "/t/u/"));
    EXPECT_FALSE(CreateDirectories(root + "/plain/below")) << "a file is in the way";
    EXPECT_FALSE(CreateDirectories(root + "/plain")) << "a file is not a folder";
    EXPECT_FALSE(CreateDirectories(""));
}

TEST(PlatformIdentity, UuidsAreLowerCaseVersionFourAndDistinct)
{
    // The 4 that opens the third group is the version digit. The fourth group opens with 8, 9, a
    // or b because the top two bits of that digit are the fixed variant bits 10.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i)
    {
        const std::string uuid = NewUuidString();
        ASSERT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    // A set drops duplicates, so one repeated UUID would leave 9999 entries or fewer.
    EXPECT_EQ(seen.size(), 10000u);
    EXPECT_EQ(GetProcessId(), static_cast<int>(getpid()));
}

TEST(PlatformClock, NeverGoesBackEvenWhenStartedAgain)
{
    double last = SecondsSinceStart();
    EXPECT_GT(last, 0.0) << "the start instant is taken before main";
    for (int i = 0; i < 100000; ++i)
    {
        // The second call comes after many readings, so last is already above zero. Were the start
        // instant taken anew, the next reading would fall below last and the ASSERT_GE would stop
        // the test.
        if (i == 500)
            InitStartTime(); // a second start-up call keeps the first instant
        const double now = SecondsSinceStart();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(PlatformFolders, UserDataFolderFollowsXdgDataHome)
{
    TempHome home;
    EXPECT_EQ(GetAppSupportFolder(), home.DataHome());
    EXPECT_EQ(GetUserDataFolder(), home.UserDataFolder());

    home.Set("XDG_DATA_HOME", home.DataHome() + "//");
    EXPECT_EQ(GetUserDataFolder(), home.UserDataFolder()) << "trailing slashes dropped";

    // A relative or empty value is ignored, as the XDG rules say.
    for (const char* ignored : {"relative/data", ""})
    {
        // With the value ignored, the folder must come from $HOME. A relative path would otherwise
        // depend on the working directory, and an empty one would give a path at the root of the
        // file system.
        home.Set("XDG_DATA_HOME", std::string(ignored));
        EXPECT_EQ(GetUserDataFolder(), home.Home() + "/.local/share/org.vantel.Vantel/") << ignored;
    }
    home.Set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(GetAppSupportFolder(), home.Home() + "/.local/share");
}

// Without $HOME the account database names the home folder, so the settings
// never land in a folder at the root of the file system.
TEST(PlatformFolders, WithoutHomeTheAccountsHomeFolderServes)
{
    TempHome home;
    // XDG_DATA_HOME wins over HOME, so it has to be removed before the missing HOME can have an
    // effect.
    home.Set("XDG_DATA_HOME", std::nullopt);
    const struct passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // Copied because getpwuid returns storage that a later call, such as one made by the code
    // under test, may overwrite.
    const std::string accountHome = account->pw_dir;
    ASSERT_EQ(accountHome.front(), '/');
    // Unset, empty and relative all count as having no usable HOME, and all three must lead to the
    // account's folder.
    for (std::optional<std::string> value :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/home")})
    {
        home.Set("HOME", value);
        // An account whose home is "/" would otherwise give "//.local/share", so the root is
        // turned into an empty prefix.
        const std::string expected = (accountHome == "/" ? std::string() : accountHome) + "/.local/share";
        EXPECT_EQ(GetAppSupportFolder(), expected) << value.value_or("(unset)");
        EXPECT_EQ(GetUserDataFolder(), expected + "/org.vantel.Vantel/") << value.value_or("(unset)");
    }
}

TEST(PlatformFolders, DocumentsFolderFromUserDirsThenDocumentsThenHome)
{
    TempHome home;
    EXPECT_EQ(GetDocumentsFolder(), home.Home()) << "no user-dirs file and no Documents folder";

    std::filesystem::create_directories(home.Home() + "/Documents");
    EXPECT_EQ(GetDocumentsFolder(), home.Home() + "/Documents");

    struct Case
    {
        std::string line, expected;
    };
    // The cases cover $HOME expansion, an absolute path with a trailing slash and a comment after
    // it, escaped quotes, a file without the wanted key, and a relative value. The last two fall
    // back to the Documents folder made above. Dokumente and the others are never created, so the
    // configured path is returned whether or not it exists.
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", home.Home() + "/Dokumente"},
        {"  XDG_DOCUMENTS_DIR=\"/srv/docs/\"  # shared", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"", home.Home() + "/My \"Files\""},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", home.Home() + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"relative\"", home.Home() + "/Documents"},
    };
    for (const Case& c : cases)
    {
        // The file is rewritten for each case, so an answer remembered from an earlier call would
        // fail here.
        WriteText(home.ConfigHome() + "/user-dirs.dirs", "# written by xdg-user-dirs-update\n" + c.line + "\n");
        EXPECT_EQ(GetDocumentsFolder(), c.expected) << c.line;
    }
}

TEST(PlatformFolders, DataFolderTakesTheEnvironmentFirst)
{
    TempHome home;
    home.Set("VANTEL_DATA_DIR", home.Root() + "/shipped/");
    EXPECT_EQ(GetDataFolder(), home.Root() + "/shipped");
    home.Set("VANTEL_DATA_DIR", std::nullopt);
    EXPECT_EQ(GetDataFolder(), GetBundleResourcePath() + "/data");
    // The link /proc/self/exe names the running test program. Finding a file of that name in the
    // resource folder ties that folder to the place of the executable.
    EXPECT_TRUE(std::filesystem::exists(GetBundleResourcePath() + "/" +
                                        std::filesystem::read_symlink("/proc/self/exe").filename().string()));
}

TEST(PlatformMessageBox, ScriptedAnswersAndSafeAnswers)
{
    struct Case
    {
        int kind;
        std::optional<int> queued; // nothing queued: the box is unexpected
        int expected;
        bool unexpected;
    };
    // The queued number is what the desktop returns, and expected is what the caller gets. The
    // scripted box hands back a queued 3 unchanged even for YesNo, so the change to 2 happens in
    // the free MessageBox function. Such a case is not unexpected, since its answer was used up.
    const Case cases[] = {
        {MessageBoxKind::Ok, 0, 0, false},
        {MessageBoxKind::YesNo, 1, 1, false},
        {MessageBoxKind::YesNo, 2, 2, false},
        {MessageBoxKind::YesNoCancel, 3, 3, false},
        {MessageBoxKind::YesNoCancel, 1, 1, false},
        {MessageBoxKind::YesNo, std::nullopt, 2, true},       // never Yes by default
        {MessageBoxKind::YesNoCancel, std::nullopt, 3, true}, // never Yes or No by default
        {MessageBoxKind::Ok, std::nullopt, 0, true},
        {MessageBoxKind::YesNo, 3, 2, false}, // no Cancel button: the safe answer
        {MessageBoxKind::Ok, 1, 0, false},
        {7, 1, 0, false}, // an unknown kind is an OK box
    };
    for (const Case& c : cases)
    {
        // A new desktop for each case keeps answers and prompts from leaking into the next one. It
        // is declared before the guard, so the guard ends first, while the desktop still exists.
        ScriptedPlatformUi ui;
        ScopedPlatformUi installed(ui);
        if (c.queued)
            ui.QueueAnswer(*c.queued);
        EXPECT_EQ(MessageBox(nullptr, "Save Changes?", "Continue without saving?", c.kind), c.expected)
            << "kind " << c.kind;
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].Title, "Save Changes?");
        EXPECT_EQ(ui.Prompts()[0].Text, "Continue without saving?");
        EXPECT_EQ(ui.Unexpected().empty(), !c.unexpected);
    }
}

TEST(PlatformMessageBox, ExpectedTitleAndNoDesktop)
{
    {
        ScriptedPlatformUi ui;
        ScopedPlatformUi installed(ui);
        ui.QueueAnswer(MessageBoxResult::Yes, "Confirm exit?");
        // The title differs from the queued one, so the scripted desktop leaves the answer at the
        // front of its queue and returns Cancel. The next box carries the right title and takes
        // it.
        EXPECT_EQ(MessageBox(nullptr, "Save before exit?", "", MessageBoxKind::YesNoCancel), MessageBoxResult::Cancel);
        EXPECT_EQ(ui.Unexpected().size(), 1u);
        EXPECT_EQ(ui.PendingAnswers(), 1u) << "the answer waits for its own box";
        EXPECT_EQ(MessageBox(nullptr, "Confirm exit?", "", MessageBoxKind::YesNo), MessageBoxResult::Yes);
    }
    ASSERT_EQ(GetPlatformUi(), nullptr) << "the guard puts the old desktop back";
    EXPECT_EQ(MessageBox(nullptr, "Load Failed", "no desktop", MessageBoxKind::YesNo), MessageBoxResult::No);
}

TEST(PlatformMessageBox, ModalDepthCountsOpenBoxes)
{
    struct DepthUi : ScriptedPlatformUi
    {
        int seen = -1;
        // The depth can only be seen from inside an open box, so the override reads it before
        // passing the call on. It must be 1 here and 0 again once the call has returned.
        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override
        {
            seen = GetModalDepth();
            return ScriptedPlatformUi::MessageBox(parent, title, text, kind);
        }
    } ui;
    ScopedPlatformUi installed(ui);
    ui.QueueAnswer(0);
    EXPECT_EQ(GetModalDepth(), 0);
    MessageBox(nullptr, "t", "x", MessageBoxKind::Ok);
    EXPECT_EQ(ui.seen, 1);
    EXPECT_EQ(GetModalDepth(), 0);
}

TEST(PlatformDialogs, SaveDialogIsAnsweredAndKeepsAnAllowedExtension)
{
    FileDialogOptions options;
    options.Title = "Save Project";
    options.Folder = "/home/u/shows";
    options.FileName = "NewUI.plt";
    options.DefaultExtension = "plt";
    options.AddFilter(".plt", "Vantel Project File");

    struct Case
    {
        std::optional<std::string> answer;
        bool confirmed;
        std::string path;
    };
    // An extension is matched without regard to case and sought only in the last path element, so
    // the dot in v1.0 does not count. A foreign extension is kept and the right one added after
    // it. For "" the scripted desktop returns true with an empty path, so it is the free
    // ShowSaveDialog that turns this into a cancel and leaves the caller's path alone.
    const Case cases[] = {
        {"/home/u/shows/live.plt", true, "/home/u/shows/live.plt"},
        {"/home/u/shows/live", true, "/home/u/shows/live.plt"},
        {"/home/u/shows/live.PLT", true, "/home/u/shows/live.PLT"},
        {"/home/u/shows/live.txt", true, "/home/u/shows/live.txt.plt"},
        {"/home/u/v1.0/live", true, "/home/u/v1.0/live.plt"},
        {std::nullopt, false, "untouched"},
        {"", false, "untouched"},
    };
    for (const Case& c : cases)
    {
        ScriptedPlatformUi ui;
        ScopedPlatformUi installed(ui);
        ui.QueueDialog(Dialog::Save, c.answer);
        std::string path = "untouched";
        EXPECT_EQ(ShowSaveDialog(nullptr, options, path), c.confirmed);
        EXPECT_EQ(path, c.path);
        ASSERT_EQ(ui.Dialogs().size(), 1u);
        // The options must reach the desktop unchanged, as these fields are what a real dialog
        // would show.
        const FileDialogOptions& asked = ui.Dialogs()[0].Options;
        EXPECT_EQ(asked.Title, "Save Project");
        EXPECT_EQ(asked.Folder, "/home/u/shows");
        EXPECT_EQ(asked.FileName, "NewUI.plt");
        ASSERT_EQ(asked.Filters.size(), 1u);
        EXPECT_EQ(asked.Filters[0].Extension, ".plt");
        EXPECT_EQ(asked.Filters[0].Description, "Vantel Project File");
        EXPECT_TRUE(ui.Unexpected().empty());
    }
}

TEST(PlatformDialogs, AllowedExtensionTable)
{
    // The default extension may be given with or without its dot, and one filter may list several
    // patterns separated by semicolons, with or without a star. So "/s/glow.frag" passes by the
    // second shader pattern, while "/s/glow" gets the default ".glsl".
    FileDialogOptions palette;
    palette.DefaultExtension = "pal";
    palette.AddFilter(".pal", "Palette File");
    FileDialogOptions shader;
    shader.DefaultExtension = ".glsl";
    shader.AddFilter(".glsl;*.frag", "Shader");
    FileDialogOptions images; // no default extension: the first allowed one
    images.AddFilter(".png;*.jpeg;*.jpg", "All Supported Types");
    // With neither a filter nor a default there is nothing to enforce, so the path comes back as
    // it was.
    const FileDialogOptions none;

    struct Case
    {
        const FileDialogOptions* options;
        std::string path, expected;
    };
    const Case cases[] = {
        {&palette, "/p/show.plt", "/p/show.plt.pal"}, // a palette never lands on a project
        {&palette, "/p/colours.pal", "/p/colours.pal"}, {&palette, "/p/.pal/x", "/p/.pal/x.pal"},
        {&shader, "/s/glow.frag", "/s/glow.frag"},      {&shader, "/s/glow", "/s/glow.glsl"},
        {&images, "/i/photo.JPG", "/i/photo.JPG"},      {&images, "/i/photo", "/i/photo.png"},
        {&none, "/x/anything", "/x/anything"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnsureAllowedExtension(c.path, *c.options), c.expected) << c.path;
}

TEST(PlatformDialogs, OpenDialogAndMismatchedScript)
{
    ScriptedPlatformUi ui;
    ScopedPlatformUi installed(ui);
    FileDialogOptions options;
    options.AddFilter(".plt", "Vantel Project File");

    ui.QueueDialog(Dialog::Open, "/shows/old");
    std::string path;
    EXPECT_TRUE(ShowOpenDialog(nullptr, options, path));
    EXPECT_EQ(path, "/shows/old") << "an opened file is taken as chosen";

    ui.QueueDialog(Dialog::Open, "/shows/other.plt");
    // The answer at the front is of the other kind, so it stays queued, the dialog counts as
    // cancelled and path keeps its earlier value.
    EXPECT_FALSE(ShowSaveDialog(nullptr, options, path)) << "an open answer does not answer a save dialog";
    EXPECT_EQ(path, "/shows/old");
    EXPECT_EQ(ui.Unexpected().size(), 1u);

    // The unused open answer is still queued and would confirm this dialog, so the false below
    // shows that the call no longer reaches the scripted desktop.
    SetPlatformUi(nullptr);
    EXPECT_FALSE(ShowOpenDialog(nullptr, options, path));
    SetPlatformUi(&ui);
}

TEST(PlatformDesktop, DoubleClickIntervalAndHelpPage)
{
    EXPECT_DOUBLE_EQ(GetDoubleClickInterval(), 0.4) << "without a desktop";
    OpenHelpPage(); // nothing to open it with: no effect, no crash
    ScriptedPlatformUi ui;
    ScopedPlatformUi installed(ui);
    ui.SetDoubleClickInterval(0.25);
    EXPECT_DOUBLE_EQ(GetDoubleClickInterval(), 0.25);
    ui.SetDoubleClickInterval(0.0);
    EXPECT_DOUBLE_EQ(GetDoubleClickInterval(), 0.4) << "a desktop without a value";
    OpenHelpPage();
    // OpenHelpPage ran twice, but the first call came before a desktop was installed, so exactly
    // one address is recorded.
    EXPECT_EQ(ui.OpenedUrls(), std::vector<std::string>{HelpPageUrl});
}
