#include "shell/qt/QtWindow.h"

#include "shell/qt/GLWindow.h"

#include <QMainWindow>
#include <QMetaObject>

namespace Vantel
{
    QtWindow::QtWindow(QMainWindow* mainWindow, GLWindow* view) : mainWindow_(mainWindow), view_(view) {}

    void QtWindow::Close()
    {
        if (!mainWindow_)
            return;
        QPointer<QMainWindow> window = mainWindow_;
        QMetaObject::invokeMethod(
            mainWindow_, [window] { if (window) window->close(); }, Qt::QueuedConnection);
    }

    bool QtWindow::IsVisible() const { return mainWindow_ && mainWindow_->isVisible(); }

    void QtWindow::SetFullscreen(bool)
    {
        if (!mainWindow_)
            return;
        if (IsFullscreen())
            mainWindow_->showNormal();
        else
            mainWindow_->showFullScreen();
    }

    bool QtWindow::IsFullscreen() const
    {
        return mainWindow_ && (mainWindow_->windowState() & Qt::WindowFullScreen);
    }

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
