#include "shell/qt/FrontEnd.h"

#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"
#include "platform/os/Platform.h"
#include "shell/FrameSubmit.h"
#include "shell/qt/GLWindow.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/QtWindow.h"
#include "shell/SceneRenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <cstdio>

namespace Vantel
{
    FrontEnd::FrontEnd()
    {
        view_ = new GLWindow;
        MainWindow::Commands commands;
        commands.window = [this]() -> Win* { return window_.Get(); };
        commands.selectAll = [this] { scene_.SelectAll(); };
        commands.busy = [this] { return inFrame_ || app_.frame.inFrame; };
        mainWindow_ = std::make_unique<MainWindow>(view_, std::move(commands));
        window_ = Shared<QtWindow>(new QtWindow(mainWindow_.get(), view_), Adopt);
        view_->SetInputWindow([this]() -> Win* { return window_.Get(); });

        ui_.SetParentWidget(mainWindow_.get());
        ui_.SetAfterModal([this] {
            if (view_)
                view_->MakeCurrent();
        });
        ui_.SetRecentChanged([this](const std::vector<std::string>& paths) {
            if (mainWindow_)
                mainWindow_->SetRecentDocuments(paths);
        });
        SetPlatformUi(&ui_);
        pasteboard_ = std::make_unique<QtPasteboard>();
        SetPasteboard(pasteboard_.get());

        frameTimer_.setSingleShot(true);
        frameTimer_.setTimerType(Qt::PreciseTimer);
        connect(&frameTimer_, &QTimer::timeout, this, [this] { Frame(); });
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { Shutdown(); });
    }

    FrontEnd::~FrontEnd()
    {
        Shutdown();
        SetPasteboard(nullptr);
        SetPlatformUi(nullptr);
    }

    bool FrontEnd::Start(const std::vector<std::string>& args)
    {
        // Room for a 1920 x 1035 surface (the demonstration project's) on
        // screens large enough, else the whole available screen.
        QSize size(1920, 1080);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize());
        mainWindow_->resize(size);
        mainWindow_->show();
        QString error;
        if (!view_->CreateContext(error))
        {
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
            return false;
        }

        gpu::ContextHooks hooks;
        hooks.makeCurrent = [view = view_] { return view && view->MakeCurrent(); };
        gpu::DeviceOptions options;
        options.shaderDirectory = GetDataFolder() + "/shaders";
        device_ = gpu::CreateDeviceForCurrentContext(hooks, options);
        SetGpuDevice(device_);
        GetRenderContext().SetCommandQueue(device_->newCommandQueue());
        const QSize pixels = view_->PixelSize();
        target_ = std::make_unique<gpu::OffscreenView>(device_, std::max(1, pixels.width()),
                                                       std::max(1, pixels.height()));
        renderer_ = std::make_unique<SceneRenderer>(GetRenderContext(), *target_);

        app_.services = AppServices{&project_, &scene_, &settings_, &system_};
        app_.renderer = renderer_.get();
        App::Init(app_);
        App::CreateWindow(app_, window_.Get());
        App::RegisterSerializableClasses(app_);
        started_ = true;
        App::ParseCommandLine(args, app_);
        // Files opened from the desktop from now on come here.
        instance_ = std::make_unique<SingleInstance>([this](const std::string& path) {
            if (mainWindow_)
                mainWindow_->OpenFile(path);
        });

        view_->SetFrameCallback([this] { Frame(); });
        view_->requestActivate();
        view_->requestUpdate();
        return true;
    }

    void FrontEnd::Frame()
    {
        if (!started_ || shutDown_ || !view_)
            return;
        // No frame inside a frame (a modal dialog opened by it runs a nested
        // event loop): the running frame asks for the next one when it ends.
        if (inFrame_)
            return;
        // While a box or dialog is open no frame runs; look again shortly.
        if (GetModalDepth() > 0)
        {
            frameTimer_.start(50);
            return;
        }
        inFrame_ = true;
        pacer_.MarkFrameStart(FramePacer::Clock::now());
        if (view_->MakeCurrent())
        {
            const QSize pixels = view_->PixelSize();
            target_->setDrawableSize(std::max(1, pixels.width()), std::max(1, pixels.height()));
            SubmitFrame(app_, GetRenderContext(), *target_, pacer_);
            // A hidden or minimised window still runs its frames (OSC and
            // MIDI keep flowing), but nothing is shown.
            if (view_ && view_->isExposed() && view_->MakeCurrent())
            {
                gpu::PresentToFramebuffer(*device_, *target_->texture(), view_->Context()->defaultFramebufferObject(),
                                          pixels.width(), pixels.height());
                view_->Context()->swapBuffers(view_);
            }
            ++frames_;
        }
        inFrame_ = false;
        ScheduleNextFrame();
    }

    void FrontEnd::ScheduleNextFrame()
    {
        if (shutDown_)
            return;
        // The frames run on a timer of their own: a display without vertical
        // sync would otherwise run them as fast as the CPU allows, and an
        // update request made while the window is briefly hidden is dropped.
        // A window not on screen runs its frames at a lower rate.
        if (!view_->isExposed())
        {
            frameTimer_.start(HiddenFrameIntervalMs);
            return;
        }
        const auto delay = pacer_.DelayBeforeNextFrame(FramePacer::Clock::now());
        frameTimer_.start(int(std::chrono::ceil<std::chrono::milliseconds>(delay).count()));
    }

    void FrontEnd::Shutdown()
    {
        if (shutDown_)
            return;
        shutDown_ = true;
        frameTimer_.stop();
        // Nothing was loaded when start-up never got this far: the settings
        // file must not be overwritten with defaults.
        if (!started_)
            return;
        if (view_)
            view_->MakeCurrent();
        App::Shutdown(app_);
    }
}
