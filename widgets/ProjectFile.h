#pragma once

// The file commands of the project: new, open, save, save as, the
// unsaved-changes and exit questions, and the reconnection of the OSC
// endpoints when a project replaces another.
//
// A project is read into a new Project object while the current one stays
// open; only a project that loaded completely replaces it. A file that cannot
// be read, is not JSON or does not describe a project leaves the open project
// as it was and shows "Load Failed". Saving writes a temporary file beside the
// target and renames it into place, so a failed save leaves the previous file
// intact.

#include "kit/String.h"
#include "kit/Value.h"
#include "widgets/Project.h"

namespace Vantel
{
    // The answers of AskSaveChanges.
    namespace SaveChangesAnswer
    {
        inline constexpr int NothingUnsaved = 0;
        inline constexpr int Cancelled = 1;
        inline constexpr int Saved = 2;
        inline constexpr int SaveFailed = 3; // the save failed or its dialog was cancelled
        inline constexpr int Discarded = 4;
    }

    inline constexpr const char* ProjectFileExtension = ".plt";
    inline constexpr const char* ProjectFileDescription = "Vantel Project File";
    inline constexpr const char* DefaultProjectFileName = "NewUI.plt";

    // Asks "Warning" when there are unsaved changes (No: false, nothing
    // changes); otherwise replaces the current project by a new one with its
    // 32 workspaces and reconnects the five endpoints.
    bool NewProject();

    // Reads, parses and loads the file. A file that cannot be read or parsed
    // gives "Load Failed" only when showErrors is set; a failure while the
    // project is being built always gives it. The open project stays when
    // anything fails.
    bool LoadProjectFile(const Xli::String& path, bool showErrors);

    // Builds a project from the parsed file and, when that succeeded, makes
    // it the current project: the settings name the path, nothing is unsaved,
    // the root takes the layout size and the endpoints that need it reconnect.
    // A failure is reported under reportName, or the path when none is given.
    bool LoadProjectJson(const Xli::Value& value, const Xli::String& path, const Xli::String& reportName = {});

    // "Load Failed" naming the path, and after it the reason when there is
    // one to tell (a file that is not a regular file, or above the size cap).
    // Without any open project a new one is made first, so that one always
    // exists.
    void ReportLoadFailure(const Xli::String& path, const Xli::String& reason = {});

    // Writes the current project to the path; "Save Failed" and false when
    // that fails (unsaved stays set).
    bool SaveProjectFile(const Xli::String& path);
    // To the project's file, or through SaveProjectAs when it has none.
    bool SaveProject();
    // Asks for a path, then SaveProjectFile; false when cancelled.
    bool SaveProjectAs();

    // Asks about unsaved changes, then shows the open dialog and loads the
    // chosen file.
    void OpenProject();
    // Opens a file named by the desktop (a file opened from the file manager,
    // a recent document): asks about unsaved changes first, as OpenProject
    // does. False when the user cancelled or the file did not load.
    bool OpenProjectFile(const Xli::String& path);

    // 0 when nothing is unsaved; otherwise asks "Save before exit?" and
    // answers with SaveChangesAnswer.
    int AskSaveChanges();
    // Whether the application may quit.
    bool ConfirmExit();

    // (Re)connects endpoint index with the current project's values when it
    // marks the endpoint project specific, else with the user's settings.
    void ApplyProjectConnection(int index);

    // Releases the current project (shutdown, tests). Afterwards there is none.
    void CloseProject();
}
