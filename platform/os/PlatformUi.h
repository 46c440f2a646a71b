#pragma once

// The desktop behind the platform helpers that need one. The desktop front
// end installs its implementation at start-up; tests install a
// scripted one (tests/os/PlatformUiSupport.h). The free functions of
// platform/os/Platform.h forward here, so nothing else needs to know which
// is installed.

#include "platform/os/Platform.h"

#include <string>
#include <vector>

namespace Vantel
{
    class PlatformUi
    {
    public:
        virtual ~PlatformUi() = default;

        // A modal box; returns the button pressed (MessageBoxResult), or
        // SafeMessageBoxAnswer(kind) when closed without a button.
        virtual int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) = 0;
        // Modal dialogs; true and the path when the user confirms.
        virtual bool ShowOpenDialog(Win* parent, const FileDialogOptions& options, std::string& path) = 0;
        virtual bool ShowSaveDialog(Win* parent, const FileDialogOptions& options, std::string& path) = 0;
        // Called after the recent documents file was updated, with the new
        // list (newest first), so the desktop can rebuild its menu.
        virtual void RecentDocumentsChanged(const std::vector<std::string>& paths) = 0;
        virtual double DoubleClickInterval() = 0;
        virtual void OpenUrl(const std::string& url) = 0;
    };

    // Installs the desktop (null: none). Not owned: the caller keeps it alive
    // while installed. Returns the one installed before.
    PlatformUi* SetPlatformUi(PlatformUi* ui);
    PlatformUi* GetPlatformUi();

    // Installs a desktop for the lifetime of the guard, then puts back the
    // one installed before.
    class ScopedPlatformUi
    {
    public:
        explicit ScopedPlatformUi(PlatformUi& ui) : previous_(SetPlatformUi(&ui)) {}
        ~ScopedPlatformUi() { SetPlatformUi(previous_); }
        ScopedPlatformUi(const ScopedPlatformUi&) = delete;
        ScopedPlatformUi& operator=(const ScopedPlatformUi&) = delete;

    private:
        PlatformUi* previous_;
    };
}
