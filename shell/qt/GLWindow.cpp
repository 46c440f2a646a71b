#include "shell/qt/GLWindow.h"

#include "shell/Win.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSurfaceFormat>

namespace Vantel
{
    namespace
    {
        QSurfaceFormat CoreFormat()
        {
            QSurfaceFormat format;
            format.setRenderableType(QSurfaceFormat::OpenGL);
            format.setVersion(3, 3);
            format.setProfile(QSurfaceFormat::CoreProfile);
            format.setDepthBufferSize(0);
            format.setStencilBufferSize(0);
            format.setSamples(0);
            format.setSwapInterval(1);
            return format;
        }

        // EGL contexts on X11 unless the user chose otherwise: with them the
        // GPU layer learns of finished frames from fence syncs on a thread of
        // its own, so a frame's commit need not wait for the GPU. Qt picks
        // its X11 GL integration when the first GL window is made, and falls
        // back to GLX where EGL cannot be had.
        void PreferEglOnX11()
        {
            if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
                qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
        }
    }

    GLWindow::GLWindow()
    {
        PreferEglOnX11();
        setSurfaceType(QSurface::OpenGLSurface);
        setFormat(CoreFormat());
        releaseTimer_.setSingleShot(true);
        // The window system sends a repeat's release and press together.
        releaseTimer_.setInterval(25);
        connect(&releaseTimer_, &QTimer::timeout, this, [this] { Deliver(keys_.FlushRelease()); });
    }

    GLWindow::~GLWindow() = default;

    bool GLWindow::CreateContext(QString& error)
    {
        create();
        context_ = std::make_unique<QOpenGLContext>();
        context_->setFormat(CoreFormat());
        if (!context_->create())
        {
            error = QStringLiteral("no OpenGL context could be created");
            context_.reset();
            return false;
        }
        if (context_->format().version() < qMakePair(3, 3))
        {
            error = QStringLiteral("OpenGL 3.3 core is not supported on this device");
            context_.reset();
            return false;
        }
        if (!context_->makeCurrent(this))
        {
            error = QStringLiteral("the OpenGL context could not be made current");
            context_.reset();
            return false;
        }
        return true;
    }

    bool GLWindow::MakeCurrent() { return context_ && context_->makeCurrent(this); }

    Win* GLWindow::InputWindow() const { return inputWindow_ ? inputWindow_() : nullptr; }

    WinEventHandler* GLWindow::Handler() const
    {
        Win* window = InputWindow();
        return window ? window->GetEventHandler() : nullptr;
    }

    QSize GLWindow::PixelSize() const
    {
        const qreal ratio = devicePixelRatio();
        return QSize(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    }

    bool GLWindow::event(QEvent* e)
    {
        if (e->type() == QEvent::UpdateRequest)
        {
            if (frame_)
                frame_();
            return true;
        }
        return QWindow::event(e);
    }

    void GLWindow::exposeEvent(QExposeEvent*)
    {
        if (isExposed())
            requestUpdate();
    }

    void GLWindow::ForwardKey(QKeyEvent* e, bool press)
    {
        const QtKeyEvent key{press,     e->key(),          e->modifiers(),
                             e->text(), e->isAutoRepeat(), static_cast<unsigned long>(e->timestamp())};
        Deliver(keys_.Translate(key));
        if (keys_.HasHeldRelease())
            releaseTimer_.start();
        else
            releaseTimer_.stop();
        e->accept();
    }

    void GLWindow::Deliver(const std::vector<KeyForward>& calls)
    {
        WinEventHandler* handler = Handler();
        Win* window = InputWindow();
        if (!handler)
            return;
        Shared<WinEventHandler> keep(handler);
        for (const KeyForward& f : calls)
        {
            switch (f.kind)
            {
            case KeyForward::Kind::KeyDown: handler->OnKeyDown(window, f.key, f.modifiers); break;
            case KeyForward::Kind::KeyUp: handler->OnKeyUp(window, f.key, f.modifiers); break;
            case KeyForward::Kind::Text: handler->OnTextInput(window, f.text); break;
            }
        }
    }

    void GLWindow::keyPressEvent(QKeyEvent* e) { ForwardKey(e, true); }

    void GLWindow::keyReleaseEvent(QKeyEvent* e) { ForwardKey(e, false); }

    // Only the left button reaches the logic, as button 1; moves only while
    // it is held (the handler checks that too). Positions are already in
    // points with the origin at the top left.
    void GLWindow::mousePressEvent(QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        requestActivate();
        if (WinEventHandler* handler = Handler())
            handler->OnMouseDown(InputWindow(), static_cast<int>(e->position().x()),
                                 static_cast<int>(e->position().y()), 1, ModifierBits(e->modifiers()));
    }

    void GLWindow::mouseReleaseEvent(QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        if (WinEventHandler* handler = Handler())
            handler->OnMouseUp(InputWindow(), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()),
                               1, ModifierBits(e->modifiers()));
    }

    void GLWindow::mouseMoveEvent(QMouseEvent* e)
    {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        if (WinEventHandler* handler = Handler())
            handler->OnMouseMove(InputWindow(), static_cast<int>(e->position().x()),
                                 static_cast<int>(e->position().y()), ModifierBits(e->modifiers()));
    }

    // A double click already came as press, release, press, release: the
    // extra event Qt adds between them is not a second press.
    void GLWindow::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

    void GLWindow::focusOutEvent(QFocusEvent* e)
    {
        // A release already seen still goes up; releases made elsewhere
        // never arrive here, so presses start afresh.
        releaseTimer_.stop();
        Deliver(keys_.FlushRelease());
        keys_.Reset();
        QWindow::focusOutEvent(e);
    }
}
