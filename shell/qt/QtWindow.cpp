/*
 * Presents the main window and its GL view as one window object: closing, visibility and full
 * screen go to the main window, position and sizes come from the view. Both are held by QPointer,
 * which turns null when Qt destroys the widget or window, so a late call does nothing or returns
 * false or zeros.
 */
#include "shell/qt/QtWindow.h"

#include "shell/qt/GLWindow.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>

namespace Vantel
{
    QtWindow::QtWindow(QMainWindow* mainWindow, GLWindow* view) : mainWindow_(mainWindow), view_(view) {}

    void QtWindow::Close()
    {
        if (!mainWindow_)
            return;
        // The call is queued and runs from the event loop, when the window may already be gone;
        // the lambda therefore carries its own guarded pointer instead of this object.
        QPointer<QMainWindow> window = mainWindow_;
        QMetaObject::invokeMethod(
            mainWindow_,
            [window] {
                if (window)
                    window->close();
            },
            Qt::QueuedConnection);
    }

    bool QtWindow::IsVisible() const { return mainWindow_ && mainWindow_->isVisible(); }

    // Works as a toggle: the current state, not the argument, decides the direction.
    void QtWindow::SetFullscreen(bool)
    {
        if (!mainWindow_)
            return;
        // The window manager normally does the sizing; without one (a kiosk
        // display) nothing would, so the window is also sized here.
        if (IsFullscreen())
        {
            mainWindow_->showNormal();
            if (normalGeometry_.isValid())
                mainWindow_->setGeometry(normalGeometry_);
            return;
        }
        // Saved before the resize below, which would otherwise overwrite the geometry to return
        // to.
        normalGeometry_ = mainWindow_->geometry();
        // Sized first: a resize of a full-screen window would leave that state.
        if (const QScreen* screen = mainWindow_->screen())
            mainWindow_->setGeometry(screen->geometry());
        mainWindow_->showFullScreen();
    }

    bool QtWindow::IsFullscreen() const { return mainWindow_ && (mainWindow_->windowState() & Qt::WindowFullScreen); }

    glm::ivec2 QtWindow::GetPosition() const
    {
        if (!view_)
            return glm::ivec2(0);
        return glm::ivec2(view_->position().x(), view_->position().y());
    }

    glm::ivec2 QtWindow::GetClientSize() const
    {
        if (!view_)
            return glm::ivec2(0);
        return glm::ivec2(view_->width(), view_->height());
    }

    glm::ivec2 QtWindow::GetDrawableSize() const
    {
        if (!view_)
            return glm::ivec2(0);
        const QSize pixels = view_->PixelSize();
        return glm::ivec2(pixels.width(), pixels.height());
    }
}
