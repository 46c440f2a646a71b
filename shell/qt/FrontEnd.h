#pragma once

// The desktop front end: it owns the main window, the GL surface, the GPU
// device on the surface's context and the off-screen view the frame draws
// into, brings the application up in order, runs each frame, and runs the
// shutdown when the application quits.

#include "shell/App.h"
#include "shell/AppBindings.h"
#include "shell/FramePacer.h"
#include "shell/ProjectFileCommands.h"
#include "shell/AppProjectScene.h"
#include "shell/qt/QtPasteboard.h"
#include "shell/qt/QtPlatformUi.h"
#include "shell/qt/SingleInstance.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace gpu
{
    class Device;
    class OffscreenView;
}

namespace Vantel
{
    class GLWindow;
    class MainWindow;
    class QtWindow;
    class SceneRenderer;

    class FrontEnd : public QObject
    {
        Q_OBJECT

    public:
        FrontEnd();
        ~FrontEnd() override;

        // Shows the window and starts the application with the arguments
        // after the program path. False (with the reason on stderr) when no
        // GPU context could be made: the window then stays empty.
        bool Start(const std::vector<std::string>& args);

        MainWindow* Window() const { return mainWindow_.get(); }
        App& Application() { return app_; }
        const FramePacer& Pacer() const { return pacer_; }
        int FrameCount() const { return frames_; }

    private:
        // Frames of a window that is not on screen (minimised, hidden).
        static constexpr int HiddenFrameIntervalMs = 50;

        void Frame();
        void ScheduleNextFrame();
        void Shutdown();

        App app_;
        UserConfigSettings settings_;
        SubsystemServices system_;
        ProjectFileCommands project_;
        ProjectScene scene_;
        QtPlatformUi ui_;
        std::unique_ptr<QtPasteboard> pasteboard_;
        std::unique_ptr<SingleInstance> instance_;

        QPointer<GLWindow> view_;
        std::unique_ptr<MainWindow> mainWindow_;
        Shared<QtWindow> window_;
        std::shared_ptr<gpu::Device> device_;
        std::unique_ptr<gpu::OffscreenView> target_;
        std::unique_ptr<SceneRenderer> renderer_;

        FramePacer pacer_;
        QTimer frameTimer_;
        bool started_ = false;
        bool inFrame_ = false;
        bool shutDown_ = false;
        int frames_ = 0;
    };
}
