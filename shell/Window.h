#pragma once

// The published main window: parent of every message box and file dialog.

#include "shell/Win.h"

namespace Vantel
{
    // Keeps the new window (null allowed) and lets go of the previous one.
    void SetMainWindow(Win* window);
    // The published window; null when none.
    Win* GetMainWindow();

    // Asks the main window to close as its close button would (the exit
    // confirmation then runs); nothing without a window.
    void CloseMainWindow();

    // Flips the main window's full-screen state.
    void ToggleFullScreen();
}
