#pragma once

// A window without a platform view, for tests and the headless program. The
// view sizes are set by the caller; Close runs the exit confirmation of the
// attached handler exactly as the desktop window's close button does.

#include "shell/Win.h"

namespace Vantel
{
    class HeadlessWindow : public Win
    {
    public:
        HeadlessWindow() = default;

        // Gives the window a view of the given size in points and pixels
        // (a window starts without one: every size is 0, 0).
        void SetViewSize(glm::ivec2 points, glm::ivec2 pixels);
        void SetPosition(glm::ivec2 position) { position_ = position; }

        void Close() override;
        bool IsVisible() const override { return hasView_ && !closed_; }
        void SetFullscreen(bool) override { fullscreen_ = !fullscreen_; }
        bool IsFullscreen() const override { return fullscreen_; }
        glm::ivec2 GetPosition() const override { return hasView_ ? position_ : glm::ivec2(0); }
        glm::ivec2 GetClientSize() const override { return hasView_ ? points_ : glm::ivec2(0); }
        glm::ivec2 GetDrawableSize() const override { return hasView_ ? pixels_ : glm::ivec2(0); }
        void ToggleOption(bool value) override
        {
            lastOption_ = value;
            ++optionToggles_;
        }

        // True once a close request was allowed by the exit confirmation.
        bool IsClosed() const { return closed_; }
        int CloseRequests() const { return closeRequests_; }
        int OptionToggles() const { return optionToggles_; }
        bool LastOption() const { return lastOption_; }

    private:
        bool hasView_ = false;
        bool closed_ = false;
        bool fullscreen_ = false;
        bool lastOption_ = false;
        int closeRequests_ = 0;
        int optionToggles_ = 0;
        glm::ivec2 position_{0};
        glm::ivec2 points_{0};
        glm::ivec2 pixels_{0};
    };
}
