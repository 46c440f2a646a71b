#pragma once

// The surface the application draws on: a QWindow with its own OpenGL 3.3
// core context, embedded in the main window. It runs one frame per update
// request (the frame callback), and turns Qt's key and mouse events into
// calls on the event handler of the window it is handed (SetInputWindow).

#include "shell/qt/KeyInput.h"

#include <QOpenGLContext>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace Vantel
{
    class Win;
    class WinEventHandler;

    class GLWindow : public QWindow
    {
        Q_OBJECT

    public:
        GLWindow();
        ~GLWindow() override;

        // Creates the platform window and the context and makes it current.
        // False (with the reason) when no OpenGL 3.3 core context can be made.
        bool CreateContext(QString& error);
        QOpenGLContext* Context() const { return context_.get(); }
        bool MakeCurrent();

        // Runs once per update request; it asks for the next frame itself.
        void SetFrameCallback(std::function<void()> frame) { frame_ = std::move(frame); }

        // The window whose event handler receives the input; asked at each
        // event, since the handler is attached after the surface is made.
        // Without one (or while it gives null) input goes nowhere.
        void SetInputWindow(std::function<Win*()> window) { inputWindow_ = std::move(window); }

        // The size in pixels of the surface.
        QSize PixelSize() const;

    protected:
        bool event(QEvent* e) override;
        void exposeEvent(QExposeEvent* e) override;
        void keyPressEvent(QKeyEvent* e) override;
        void keyReleaseEvent(QKeyEvent* e) override;
        void mousePressEvent(QMouseEvent* e) override;
        void mouseReleaseEvent(QMouseEvent* e) override;
        void mouseMoveEvent(QMouseEvent* e) override;
        void mouseDoubleClickEvent(QMouseEvent* e) override;
        void focusOutEvent(QFocusEvent* e) override;

    private:
        void ForwardKey(QKeyEvent* e, bool press);
        void Deliver(const std::vector<KeyForward>& calls);
        Win* InputWindow() const;
        WinEventHandler* Handler() const;

        std::unique_ptr<QOpenGLContext> context_;
        std::function<void()> frame_;
        std::function<Win*()> inputWindow_;
        KeyForwarder keys_;
        // Hands on a held-back key release once no repeat press followed it.
        QTimer releaseTimer_;
    };
}
