#pragma once

// The application's window as the logic sees it: sizes, full-screen state,
// closing, and the attached event handler. The desktop front end and the
// headless test window implement it.

#include "core/Object.h"
#include "shell/WinEventHandler.h"

#include <glm/vec2.hpp>
#include <string>

namespace Vantel
{
    class Win : public Object
    {
    public:
        // Keeps the new handler and lets go of the old one; attaching the
        // handler already attached changes nothing.
        void SetEventHandler(WinEventHandler* handler) { handler_ = handler; }
        WinEventHandler* GetEventHandler() const { return handler_.Get(); }

        // Asks the window to close as its close button would: the event
        // handler's exit confirmation decides.
        virtual void Close() = 0;

        virtual bool IsVisible() const = 0;

        // Toggles the full-screen state; the argument is not consulted (the
        // only caller passes the opposite of IsFullscreen).
        virtual void SetFullscreen(bool fullscreen) = 0;
        virtual bool IsFullscreen() const = 0;

        virtual std::string GetTitle() const { return "Vantel"; }

        // Origin of the view's frame; (0, 0) without a view.
        virtual glm::ivec2 GetPosition() const = 0;

        // The view's size in points, truncated; (0, 0) without a view. This is
        // the layout size before UI scaling.
        virtual glm::ivec2 GetClientSize() const = 0;

        // The view's drawable size in pixels, truncated: the screen size.
        virtual glm::ivec2 GetDrawableSize() const = 0;

        glm::ivec2 GetContentSize() const { return GetClientSize(); }

        // Called by the frame routine on F1; nothing on this platform.
        virtual void ToggleOption(bool) {}

    protected:
        ~Win() override = default;

    private:
        Shared<WinEventHandler> handler_;
    };
}
