// The main window's reference and the window commands.

#include "shell/Window.h"

namespace Vantel
{
    namespace
    {
        Shared<Win>& MainWindowReference()
        {
            static Shared<Win> window;
            return window;
        }
    }

    void SetMainWindow(Win* window)
    {
        // The old window is let go only once the new one is in place.
        Shared<Win> previous = std::move(MainWindowReference());
        MainWindowReference() = window;
        previous.Reset();
    }

    Win* GetMainWindow() { return MainWindowReference().Get(); }

    void CloseMainWindow()
    {
        Shared<Win> window(GetMainWindow());
        if (window)
            window->Close();
    }

    void ToggleFullScreen()
    {
        if (Win* window = GetMainWindow())
            window->SetFullscreen(!window->IsFullscreen());
    }
}
