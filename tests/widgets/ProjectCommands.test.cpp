// The questions and dialogs of the file commands: unsaved changes before
// new, open and exit, the save dialog's presets, opening from the desktop.

#include "tests/widgets/ProjectSupport.h"

using namespace VantelTest;
using Dialog = ScriptedPlatformUi::DialogKind;

namespace
{
    constexpr const char* SaveBeforeExit = "Save before exit?";

    class ProjectCommandsTest : public ProjectTest
    {
    protected:
        // A project saved under `name`, then changed.
        std::string SavedThenChanged(const std::string& name)
        {
            // The flag alone is set at the end, without touching a widget, so the file on disk
            // still equals the project. The checks use EXPECT because a Google Test ASSERT cannot
            // stand in a function that returns a value.
            StartNewProject();
            const std::string path = PathOf(name);
            EXPECT_TRUE(SaveProjectFile(path));
            UserConfig::Instance()->unsaved = true;
            return path;
        }

        void ExpectNoSurprises()
        {
            // The message is evaluated just when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(ui_.Unexpected().empty()) << ui_.Unexpected().front();
            // An answer left in the queue means that an expected question was not asked, which is
            // as wrong as an unexpected one.
            EXPECT_EQ(ui_.PendingAnswers(), 0u);
        }
    };
}

TEST_F(ProjectCommandsTest, ExitDecisions)
{
    struct Case
    {
        const char* name;
        bool unsaved;
        bool confirmQuit;
        bool hasFile;
        std::vector<std::pair<int, const char*>> answers; // message box answers, in order
        // Has three states: no value means that no dialog may appear, an empty text means that it
        // appears and is cancelled, and a path would be the choice.
        std::optional<std::string> saveDialog;            // when the save asks for a path
        bool mayExit;
        bool unsavedAfter;
    };
    // With unsaved work and confirm_quit both set, just the save question comes, not a second one.
    // Discarding allows the exit but leaves the flag set, because nothing was saved.
    const Case cases[] = {
        {"nothing unsaved, no confirmation", false, false, true, {}, std::nullopt, true, false},
        {"nothing unsaved, confirmed", false, true, true, {{MessageBoxResult::Yes, "Confirm exit?"}}, std::nullopt, true, false},
        {"nothing unsaved, not confirmed",
         false,
         true,
         true,
         {{MessageBoxResult::No, "Confirm exit?"}},
         std::nullopt,
         false,
         false},
        {"unsaved, saved to its file", true, true, true, {{MessageBoxResult::Yes, SaveBeforeExit}}, std::nullopt, true, false},
        {"unsaved, discarded", true, true, true, {{MessageBoxResult::No, SaveBeforeExit}}, std::nullopt, true, true},
        {"unsaved, cancelled", true, false, true, {{MessageBoxResult::Cancel, SaveBeforeExit}}, std::nullopt, false, true},
        {"unsaved new project, save dialog cancelled",
         true,
         false,
         false,
         {{MessageBoxResult::Yes, SaveBeforeExit}},
         std::string(),
         false,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ui_ = ScriptedPlatformUi();
        // Some rows end with the flag still set, such as the discarded one, and it must not carry
        // over into the setup of the next row.
        UserConfig::Instance()->unsaved = false;
        StartNewProject();
        // Without this save the project has no file name, so answering Yes has to lead to the save
        // dialog.
        if (c.hasFile)
        {
            ASSERT_TRUE(SaveProjectFile(PathOf("exit.plt")));
        }
        // Set after the save above, which would clear it again.
        UserConfig::Instance()->unsaved = c.unsaved;
        UserConfig::Instance()->confirm_quit = c.confirmQuit;
        for (auto& [answer, title] : c.answers)
            ui_.QueueAnswer(answer, title);
        // Turns the empty text of the table into the missing path that stands for a cancelled
        // dialog.
        if (c.saveDialog)
            ui_.QueueDialog(Dialog::Save, c.saveDialog->empty() ? std::nullopt : c.saveDialog);
        EXPECT_EQ(ConfirmExit(), c.mayExit);
        EXPECT_EQ(UserConfig::Instance()->unsaved, c.unsavedAfter);
        ExpectNoSurprises();
    }
}

TEST_F(ProjectCommandsTest, SaveAsOfANewProjectProposesNewUiInDocuments)
{
    StartNewProject();
    UserConfig::Instance()->unsaved = true;
    ui_.QueueDialog(Dialog::Save, std::nullopt);
    // With no file name yet, a plain save falls back to the dialog, and cancelling that makes the
    // save itself return false.
    EXPECT_FALSE(SaveProject());
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    const FileDialogOptions& o = ui_.Dialogs()[0].Options;
    EXPECT_EQ(o.Title, "Save Project");
    EXPECT_EQ(o.FileName, "NewUI.plt");
    EXPECT_EQ(o.Folder, (dir_ / "home" / "Documents").string());
    EXPECT_EQ(o.DefaultExtension, "plt");
    ASSERT_EQ(o.Filters.size(), 1u);
    EXPECT_EQ(o.Filters[0].Extension, ".plt");
    EXPECT_EQ(o.Filters[0].Description, "Vantel Project File");
    EXPECT_TRUE(UserConfig::Instance()->unsaved);

    // Confirmed: saved there, and later saves go to the same file without asking.
    const std::string path = PathOf("chosen.plt");
    ui_.QueueDialog(Dialog::Save, path);
    EXPECT_TRUE(SaveProjectAs());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
    UserConfig::Instance()->unsaved = true;
    EXPECT_TRUE(SaveProject());
    // One cancelled and one confirmed dialog make two. The last save added none, as it already had
    // a path.
    EXPECT_EQ(ui_.Dialogs().size(), 2u);
    ExpectNoSurprises();
}

TEST_F(ProjectCommandsTest, SaveAsStartsAtTheProjectsOwnFile)
{
    const std::string path = SavedThenChanged("mine.plt");
    ui_.QueueDialog(Dialog::Save, std::nullopt);
    EXPECT_FALSE(SaveProjectAs());
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    EXPECT_EQ(ui_.Dialogs()[0].Options.Folder, dir_.string());
    EXPECT_EQ(ui_.Dialogs()[0].Options.FileName, "mine.plt");
    // Cancelling must not detach the project from the file it came from.
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
}

TEST_F(ProjectCommandsTest, NewProjectAsksBeforeDroppingUnsavedWork)
{
    SavedThenChanged("work.plt");
    Project* before = Project::GetCurrent();
    // No means do not continue, so the open project stays. The exit question works the other way
    // round: there No drops the changes and goes on.
    ui_.QueueAnswer(MessageBoxResult::No, "Warning");
    EXPECT_FALSE(NewProject());
    EXPECT_EQ(Project::GetCurrent(), before);
    EXPECT_EQ(ui_.Prompts()[0].Text, "Your work is not saved.\nContinue without saving?");

    ui_.QueueAnswer(MessageBoxResult::Yes, "Warning");
    EXPECT_TRUE(NewProject());
    EXPECT_NE(Project::GetCurrent(), before);
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    EXPECT_TRUE(UserConfig::Instance()->project_filename.empty());
    ExpectNoSurprises();
}

TEST_F(ProjectCommandsTest, OpeningFromTheDesktopAsksAboutUnsavedWorkFirst)
{
    const std::string current = SavedThenChanged("current.plt");
    const std::string other = PathOf("other.plt");
    // A copy of a valid project under another name, so the load succeeds and the file name shows
    // which of the two is open.
    fs::copy_file(current, other);
    Project* before = Project::GetCurrent();

    ui_.QueueAnswer(MessageBoxResult::Cancel, SaveBeforeExit);
    EXPECT_FALSE(OpenProjectFile(other));
    EXPECT_EQ(Project::GetCurrent(), before);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);

    // No skips the save but still opens the other file. The flag ends up clear because the newly
    // loaded project has no changes, not because the old one was saved.
    ui_.QueueAnswer(MessageBoxResult::No, SaveBeforeExit);
    EXPECT_TRUE(OpenProjectFile(other));
    EXPECT_NE(Project::GetCurrent(), before);
    EXPECT_EQ(UserConfig::Instance()->project_filename, other);
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    ExpectNoSurprises();
}

TEST_F(ProjectCommandsTest, OpenAsksThenShowsTheOpenDialog)
{
    const std::string current = SavedThenChanged("a.plt");
    const std::string other = PathOf("b.plt");
    fs::copy_file(current, other);

    // Saved first (Yes), then the dialog, then the chosen file loads.
    ui_.QueueAnswer(MessageBoxResult::Yes, SaveBeforeExit);
    ui_.QueueDialog(Dialog::Open, other);
    // Returns no result, so the outcome is read from the file name and the recorded dialogs.
    OpenProject();
    EXPECT_EQ(UserConfig::Instance()->project_filename, other);
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    EXPECT_EQ(ui_.Dialogs()[0].Options.Title, "Open Project");
    EXPECT_EQ(ui_.Dialogs()[0].Options.Folder, dir_.string());

    // Nothing unsaved: no question, the dialog cancelled: nothing changes.
    Project* before = Project::GetCurrent();
    // The save and load above left nothing unsaved, so no answer is queued and a question here
    // would be reported as unexpected.
    ui_.QueueDialog(Dialog::Open, std::nullopt);
    OpenProject();
    EXPECT_EQ(Project::GetCurrent(), before);
    ExpectNoSurprises();
}

TEST_F(ProjectCommandsTest, SavingWritesTheSettingsAndTheRecentDocuments)
{
    StartNewProject();
    const std::string path = PathOf("recent.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    // The settings file lies under the test's own folder, so a run does not touch the real
    // settings of the user.
    const fs::path config = dir_ / "data" / ApplicationFolderName / "config.cfg";
    ASSERT_TRUE(fs::exists(config));
    EXPECT_EQ(Xli::Json::Parse(ReadText(config))["project_filename"].ToString(), path);
    ASSERT_FALSE(ui_.RecentLists().empty());
    // Each update hands over a whole list. The last list counts, and the file just saved has to
    // stand first in it.
    EXPECT_EQ(ui_.RecentLists().back().front(), path);
}
