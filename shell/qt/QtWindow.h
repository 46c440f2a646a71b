#pragma once

// The window object over the Qt main window and its GL surface.

#include "shell/Win.h"

#include <QPointer>
#include <QRect>

class QMainWindow;

namespace Vantel
{
    class GLWindow;

    class QtWindow : public Win
    {
    public:
        QtWindow(QMainWindow* mainWindow, GLWindow* view);

        // Asks the main window to close once the current frame is over; its
        // close event runs the exit confirmation.
        void Close() override;
        bool IsVisible() const override;
        void SetFullscreen(bool fullscreen) override;
        bool IsFullscreen() const override;
        glm::ivec2 GetPosition() const override;
        glm::ivec2 GetClientSize() const override;
        glm::ivec2 GetDrawableSize() const override;

    private:
        QPointer<QMainWindow> mainWindow_;
        QPointer<GLWindow> view_;
        // Where the window was before full screen, to go back to.
        QRect normalGeometry_;
    };
}
