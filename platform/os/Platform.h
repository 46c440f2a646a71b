#pragma once

// What the program needs of the operating system: the monotonic clock,
// message boxes, file dialogs, well-known folders, folder creation, new
// UUIDs, the process id and the data folder.
//
// The operations that need a desktop (message boxes, dialogs, the
// double-click interval, the help page) forward to the PlatformUi installed
// with SetPlatformUi (platform/os/PlatformUi.h); without one they give the
// safe answer and show nothing.
//
// All of it lives in the library vantel_os, on the floor of the other
// platform layers: it uses the standard library and the system alone, so
// that every floor above (settings file, palette, project) can use it. The
// recent documents file is kept by core/RecentDocuments.h; the main window
// and the application record are published by shell/Window.h and
// shell/App.h. The parent window of boxes and dialogs may be null: the
// desktop places them over its main window either way.

#include <string>
#include <vector>

namespace Vantel
{
    class Win;

    // ---- Clock ----------------------------------------------------------

    // Takes the start instant. A static initialiser calls it before main;
    // later calls keep the first instant, so the clock never jumps back.
    void InitStartTime();

    // Seconds since the start instant, from the steady (monotonic) clock.
    double SecondsSinceStart();

    // ---- Message boxes ----------------------------------------------------

    namespace MessageBoxKind
    {
        inline constexpr int Ok = 0;          // one "OK" button
        inline constexpr int YesNo = 1;       // "Yes", "No"
        inline constexpr int YesNoCancel = 2; // "Yes", "No", "Cancel"
    }

    namespace MessageBoxResult
    {
        inline constexpr int Ok = 0;
        inline constexpr int Yes = 1;
        inline constexpr int No = 2;
        inline constexpr int Cancel = 3;
    }

    // The answer that never destroys anything for a box of this kind: OK,
    // No, Cancel. Given when a box is closed without a button, when no
    // desktop is installed, and for an unknown kind (treated as OK).
    int SafeMessageBoxAnswer(int kind);

    // A modal box with the title as its message and the text below it.
    // Returns 0 for kind 0; 1 or 2 for kind 1; 1, 2 or 3 for kind 2.
    int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind);

    // ---- File dialogs -----------------------------------------------------

    struct FileFilter
    {
        std::string Extension;   // with its leading dot, e.g. ".plt"; several as ".png;*.jpg"
        std::string Description; // e.g. "Vantel Project File"
    };

    struct FileDialogOptions
    {
        std::string Title;            // the dialog's purpose, e.g. "Save Project"
        std::string Folder;           // where the dialog starts
        std::string FileName;         // preset in the name field
        std::string DefaultExtension; // e.g. "plt" or ".glsl"
        std::vector<FileFilter> Filters;

        void AddFilter(const std::string& extension, const std::string& description);
    };

    // The extensions a filter allows, without dots or stars, lower-cased:
    // ".png;*.jpeg" gives {"png", "jpeg"}.
    std::vector<std::string> FilterExtensions(const FileFilter& filter);

    // A chosen save path whose name ends in none of the allowed extensions
    // gets "." + the default extension (or the first allowed one) appended,
    // so that a file saved as "show" becomes "show.plt" and a palette can
    // never be written under a project's name. Unchanged without filters.
    std::string EnsureAllowedExtension(const std::string& path, const FileDialogOptions& options);

    // Modal open dialog: one existing file. True and the path when confirmed.
    bool ShowOpenDialog(Win* parent, const FileDialogOptions& options, std::string& path);
    // Modal save dialog. True and the path (with an allowed extension) when confirmed.
    bool ShowSaveDialog(Win* parent, const FileDialogOptions& options, std::string& path);

    // Number of modal boxes and dialogs open right now. The front end draws
    // no frame while it is above zero (the dialog runs a nested event loop).
    int GetModalDepth();

    // ---- Folders and paths ------------------------------------------------

    enum class SystemFolder
    {
        AppSupport, // the user's data folder: $XDG_DATA_HOME, else ~/.local/share
        Documents,  // XDG_DOCUMENTS_DIR, else ~/Documents, else the home folder
    };

    // The user's folder of that kind, without a trailing "/"; empty when there
    // is none (no home folder known).
    std::string GetSystemFolder(SystemFolder kind);
    std::string GetAppSupportFolder();
    std::string GetDocumentsFolder();

    // The name of the application's own folder below the user's data folder.
    inline constexpr const char* ApplicationFolderName = "org.vantel.Vantel";

    // GetAppSupportFolder + "/" + ApplicationFolderName + "/": where config.cfg,
    // the recent documents and the glyph cache live. Empty when there is no
    // data folder: then nothing is written. Not created here: writers create
    // it with CreateDirectories.
    std::string GetUserDataFolder();

    // Creates the folder and every missing parent. True when it exists as a
    // folder afterwards (an existing folder is no error).
    bool CreateDirectories(const std::string& path);

    // The folder of the running executable.
    std::string GetBundleResourcePath();
    // The application's data folder (shaders, textures, fonts): $VANTEL_DATA_DIR
    // when set, else <executable's folder>/data, else the installed
    // <executable's folder>/../share/vantel/data. No trailing "/".
    std::string GetDataFolder();

    // ---- Identity ---------------------------------------------------------

    // A new random (version 4) UUID, 36 characters, lower case.
    std::string NewUuidString();
    int GetProcessId();

    // ---- Double click, help ------------------------------------------------

    // The desktop's double-click interval in seconds (0.4 without a desktop).
    double GetDoubleClickInterval();

    // The address of the online documentation, opened by the help command.
    inline constexpr const char* HelpPageUrl = "https://vantel.org/docs/";
    // Opens HelpPageUrl in the desktop's browser (nothing without a desktop).
    void OpenHelpPage();
}
