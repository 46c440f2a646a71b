/*
 * Swaps, loads and stores the current project and keeps the user settings in step. LoadProjectFile
 * turns a path into a parsed value, LoadProjectJson turns the value into a project and installs
 * it, and ReportLoadFailure tells the user when a stage fails. The commands share the current
 * project and the UserConfig instance, whose project_filename picks the target of a save and whose
 * unsaved flag decides whether a question comes first. A swap holds the old project, makes the new
 * one current, drops the old one, then updates the settings and reconnects endpoints, because the
 * reconnection reads the current project.
 */
#include "widgets/ProjectFile.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "messaging/Osc.h"
#include "render/Projection.h"
#include "core/RecentDocuments.h"
#include "platform/os/Platform.h"

#include <array>
#include <exception>
#include <unistd.h>

namespace Vantel
{
    namespace
    {
        // A layout size below 1 in either direction, such as 1280 by 0, is ignored and the root
        // keeps the size it has.
        void FitRootToLayout(Project& project)
        {
            glm::vec2 size = GetScreenSize(true);
            if (size.x >= 1.0f && size.y >= 1.0f)
                project.GetRoot()->SetSize(size);
        }

        // With a current file such as /shows/main.plt the dialog starts in /shows with main.plt
        // filled in. Without one, FileName stays unset here and SaveProjectAs supplies the default
        // name.
        FileDialogOptions ProjectDialogOptions(const char* title)
        {
            FileDialogOptions options;
            options.Title = title;
            options.AddFilter(ProjectFileExtension, ProjectFileDescription);
            options.DefaultExtension = "plt";
            const Xli::String& current = UserConfig::Instance()->project_filename;
            if (!current.empty())
            {
                options.Folder = Xli::Path::GetDirectoryName(current);
                options.FileName = Xli::Path::GetFilename(current);
            }
            else
            {
                options.Folder = GetDocumentsFolder();
            }
            return options;
        }

        // A new project whose root has its workspaces and panels.
        Shared<Project> BuildNewProject()
        {
            Shared<Project> project = New<Project>();
            project->GetRoot()->CreateWorkSpaceManager();
            return project;
        }

        void InstallNewProject()
        {
            // The project before stays alive until the new one is in place.
            Shared<Project> previous(Project::GetCurrent());
            Shared<Project> project = BuildNewProject();
            project->MakeCurrent();
            previous.Reset();
            UserConfig* config = UserConfig::Instance();
            // Without a file name the next SaveProject goes through SaveProjectAs instead of
            // overwriting the previous project's file.
            config->ClearProjectFilename();
            config->MarkSaved();
            FitRootToLayout(*project);
            // Must follow FitRootToLayout, so that the bounds handed to the project already have
            // the layout size.
            project->SetRootBounds(project->GetRoot()->GetBounds());
            for (int i = 0; i < Project::EndpointCount; ++i)
                ApplyProjectConnection(i);
        }
    }

    // Looks at whichever project is current at the call, so a swap has to call MakeCurrent first.
    // The index runs from 0 to EndpointCount - 1.
    void ApplyProjectConnection(int index)
    {
        Osc* osc = Osc::Get(index);
        Project* project = Project::GetCurrent();
        if (project && project->GetEndpoint(index).projectSpecific)
            osc->Connect(project->GetOscSettings(index));
        else
            osc->ApplyConnection();
    }

    // Any answer but Yes keeps the open project, and so does a dialog closed without an answer.
    // Unlike AskSaveChanges, this question does not offer to save.
    bool NewProject()
    {
        if (UserConfig::Instance()->unsaved &&
            MessageBox(nullptr, "Warning", "Your work is not saved.\nContinue without saving?", MessageBoxKind::YesNo) !=
                MessageBoxResult::Yes)
            return false;
        InstallNewProject();
        return true;
    }

    bool LoadProjectFile(const Xli::String& path, bool showErrors)
    {
        Xli::Value value;
        try
        {
            value = Xli::Json::Parse(Xli::File::ReadAllText(path));
        }
        catch (const Xli::FileRefusedException& refused)
        {
            if (showErrors)
                ReportLoadFailure(path, refused.Reason());
            return false;
        }
        catch (const std::exception&)
        {
            if (showErrors)
                ReportLoadFailure(path);
            return false;
        }
        // Outside the try block, because LoadProjectJson reports its own failures and a second
        // report from here would show the message twice.
        return LoadProjectJson(value, path);
    }

    bool LoadProjectJson(const Xli::Value& value, const Xli::String& path, const Xli::String& reportName)
    {
        UserConfig* config = UserConfig::Instance();
        // The open project stays alive while the new one is read.
        Shared<Project> previous(Project::GetCurrent());
        // Noted now, since the old project is released before the loop below needs to know which
        // endpoints it had claimed.
        std::array<bool, Project::EndpointCount> wasSpecific{};
        for (int i = 0; i < Project::EndpointCount; ++i)
            wasSpecific[i] = previous && previous->GetEndpoint(i).projectSpecific;
        // Kept so that a failed load can put the flag back, whatever building the new project did
        // to it.
        const bool wasUnsaved = config->unsaved;

        Shared<Project> project;
        try
        {
            project = New<Project>();
            project->Deserialize(value);
        }
        catch (const std::exception&)
        {
            // Nothing of the failed project stays: the open one is current again.
            project.Reset();
            // Put back explicitly, whatever the failed build left as current. With no project open
            // before, the slot is emptied, and ReportLoadFailure then finds none and installs a
            // new one.
            if (previous)
                previous->MakeCurrent();
            else
                Project::ReleaseCurrent();
            config->unsaved = wasUnsaved;
            ReportLoadFailure(reportName.empty() ? path : reportName);
            return false;
        }

        project->MakeCurrent();
        previous.Reset();
        config->SetProjectFilename(path);
        config->MarkSaved();
        FitRootToLayout(*project);
        // An endpoint reconnects when a socket is missing or when the old or the new project
        // claims it. If only the old one did, the user's settings return; if neither did and both
        // sockets exist, the running connection is left undisturbed.
        for (int i = 0; i < Project::EndpointCount; ++i)
        {
            Osc* osc = Osc::Get(i);
            if (!osc->HasReceiveSocket() || !osc->HasTransmitSocket() || wasSpecific[i] ||
                project->GetEndpoint(i).projectSpecific)
                ApplyProjectConnection(i);
        }
        AddToRecentDocuments(path);
        return true;
    }

    void ReportLoadFailure(const Xli::String& path, const Xli::String& reason)
    {
        if (!Project::GetCurrent())
        {
            UserConfig::Instance()->unsaved = false;
            // Runs before the message box, so a project is already in place while the dialog is
            // open.
            InstallNewProject();
        }
        Xli::String text = "Failed to Load Project File:\n" + path;
        if (!reason.empty())
            text += "\n\n" + reason;
        MessageBox(nullptr, "Load Failed", text, MessageBoxKind::Ok);
    }

    // Renaming over a file needs write permission on the directory, not on the file itself, hence
    // the separate access check. The settings change only after the write succeeded, so a failure
    // leaves the file name and the unsaved flag alone.
    bool SaveProjectFile(const Xli::String& path)
    {
        try
        {
            Project* project = Project::GetCurrent();
            if (!project)
                XLI_THROW("There is no project to save");
            // Serialized before the file is touched: nothing is written when
            // the project cannot be turned into text.
            Xli::String text = Xli::Json::Write(project->Serialize());
            // The write replaces the file by renaming; a file the user made
            // read-only stays as it is.
            if (Xli::File::Exists(path) && access(path.c_str(), W_OK) != 0)
                XLI_THROW("The file is read-only: " + path);
            Xli::File::WriteAllText(path, text);
        }
        catch (const std::exception&)
        {
            MessageBox(nullptr, "Save Failed", "Failed to save project to\n" + path + "\nIt may be read-only.",
                       MessageBoxKind::Ok);
            return false;
        }
        UserConfig::Instance()->SetSavedProjectPath(path);
        AddToRecentDocuments(path);
        return true;
    }

    bool SaveProject()
    {
        // A copy rather than a reference, because SaveProjectFile hands the path back to the
        // settings it was read from.
        const Xli::String path = UserConfig::Instance()->project_filename;
        return path.empty() ? SaveProjectAs() : SaveProjectFile(path);
    }

    bool SaveProjectAs()
    {
        FileDialogOptions options = ProjectDialogOptions("Save Project");
        if (UserConfig::Instance()->project_filename.empty())
            options.FileName = DefaultProjectFileName;
        std::string path;
        // Cancelling counts as not saved: AskSaveChanges turns this false into SaveFailed, which
        // stops the command that asked.
        if (!ShowSaveDialog(nullptr, options, path))
            return false;
        return SaveProjectFile(path);
    }

    void OpenProject()
    {
        int answer = AskSaveChanges();
        if (answer == SaveChangesAnswer::Cancelled || answer == SaveChangesAnswer::SaveFailed)
            return;
        std::string path;
        // The result can be dropped, since a failed load has already been reported and the open
        // project kept.
        if (ShowOpenDialog(nullptr, ProjectDialogOptions("Open Project"), path))
            LoadProjectFile(path, true);
    }

    bool OpenProjectFile(const Xli::String& path)
    {
        int answer = AskSaveChanges();
        if (answer == SaveChangesAnswer::Cancelled || answer == SaveChangesAnswer::SaveFailed)
            return false;
        return LoadProjectFile(path, true);
    }

    // Choosing Yes saves at once, so Saved means the file is written. Discarded does not clear the
    // unsaved flag; a following load does that when it succeeds.
    int AskSaveChanges()
    {
        if (!UserConfig::Instance()->unsaved)
            return SaveChangesAnswer::NothingUnsaved;
        int answer = MessageBox(nullptr, "Save before exit?",
                                "You have not saved your work.\n\nDo you want to save before exiting?",
                                MessageBoxKind::YesNoCancel);
        switch (answer)
        {
        case MessageBoxResult::Yes: return SaveProject() ? SaveChangesAnswer::Saved : SaveChangesAnswer::SaveFailed;
        case MessageBoxResult::No: return SaveChangesAnswer::Discarded;
        default: return SaveChangesAnswer::Cancelled;
        }
    }

    // The confirm_quit question appears only when nothing was unsaved, so the user never answers
    // two questions in a row. A failed or cancelled save keeps the application running.
    bool ConfirmExit()
    {
        switch (AskSaveChanges())
        {
        case SaveChangesAnswer::NothingUnsaved:
            if (!UserConfig::Instance()->confirm_quit)
                return true;
            return MessageBox(nullptr, "Confirm exit?", "Are you sure you want to Exit?", MessageBoxKind::YesNo) ==
                   MessageBoxResult::Yes;
        case SaveChangesAnswer::Saved:
        case SaveChangesAnswer::Discarded: return true;
        default: return false;
        }
    }

    // Asks nothing and leaves the settings alone, so callers must deal with unsaved changes
    // beforehand.
    void CloseProject() { Project::ReleaseCurrent(); }
}
