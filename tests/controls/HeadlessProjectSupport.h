#pragma once

// The application started headless on a real project: the window is a
// headless one of 1920 x 1035 points, the settings record, endpoints and MIDI
// engine are the real ones, the project commands are the project file's own,
// and frames run on an injected clock. Pointer events go in through the
// window's event handler, as the desktop would queue them. DrawOnNullDevice
// adds the front end's drawing steps on the null GPU device, so that what
// finishes at the end of a draw (a page transition) finishes.

#include "controls/Button.h"
#include "controls/DemoProject.h"
#include "core/FrameClock.h"
#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"
#include "shell/App.h"
#include "shell/AppBindings.h"
#include "shell/AppProjectScene.h"
#include "shell/Frame.h"
#include "shell/FramePacer.h"
#include "shell/FrameSubmit.h"
#include "shell/Handler.h"
#include "shell/HeadlessWindow.h"
#include "shell/InputState.h"
#include "shell/SceneRenderer.h"
#include "shell/Window.h"
#include "tests/widgets/ProjectSupport.h"

#include <functional>

namespace VantelTest
{
    // The shell's project commands over the project file functions.
    class FileCommands : public ProjectCommands
    {
    public:
        bool LoadProjectFile(const std::string& path, bool showErrors) override
        {
            return showErrors ? OpenProjectFile(path) : Vantel::LoadProjectFile(path, false);
        }
        bool LoadDefaultProject() override { return Vantel::LoadDefaultProject(); }
        void NewProject() override { Vantel::NewProject(); }
        void OpenProject() override { Vantel::OpenProject(); }
        void SaveProject() override { Vantel::SaveProject(); }
        void SaveProjectAs() override { Vantel::SaveProjectAs(); }
        bool ConfirmExit() override { return Vantel::ConfirmExit(); }
    };

    class HeadlessProjectTest : public ProjectTest
    {
    protected:
        void SetUp() override
        {
            ProjectTest::SetUp();
            InputState::Reset();
            FrameClock::SetSource([this] { return now; });
            window = Shared<HeadlessWindow>(new HeadlessWindow, Adopt);
            window->SetViewSize({1920, 1035}, {1920, 1035});
            app.services = AppServices{&commands, &scene, &settings, &system};
        }

        void TearDown() override
        {
            if (started)
                App::Shutdown(app);
            app.renderer = nullptr;
            renderer.reset();
            view.reset();
            SetMainWindow(nullptr);
            SetApp(nullptr);
            FrameClock::SetSource({});
            InputState::Reset();
            ProjectTest::TearDown();
        }

        // Start-up up to the command line: window, classes and settings.
        void StartUp()
        {
            now = 1.0;
            App::Init(app);
            App::CreateWindow(app, window.Get());
            App::RegisterSerializableClasses(app);
            started = true;
        }

        void CommandLine(const std::vector<std::string>& args) { App::ParseCommandLine(args, app); }

        // Runs frames until the splash is over.
        void PassSplash()
        {
            FrameAt(now + 0.1);
            FrameAt(now + SplashDuration + 0.1);
        }

        // Frames from here on are drawn by the front end's steps on the null
        // device (App::Init, in StartUp, roots the resources).
        void DrawOnNullDevice()
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            device = gpu::CreateNullDevice(options);
            SetGpuDevice(device);
            GetRenderContext().SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, 1920, 1035);
            renderer = std::make_unique<SceneRenderer>(GetRenderContext(), *view);
            app.renderer = renderer.get();
        }

        void FrameAt(double t)
        {
            now = t;
            if (renderer)
                SubmitFrame(app, GetRenderContext(), *view, pacer);
            else
                App::DrawFrame(app);
        }
        void NextFrame() { FrameAt(now + 1.0 / 60.0); }

        Handler* GetHandler() { return static_cast<Handler*>(window->GetEventHandler()); }

        // A key pressed and released (modifiers as the front end passes them), then a frame.
        void PressKey(int key, int modifiers = 0)
        {
            GetHandler()->OnKeyDown(window.Get(), key, modifiers);
            GetHandler()->OnKeyUp(window.Get(), key, modifiers);
            NextFrame();
        }

        // A touch down and up at the point, a frame after each.
        void Tap(float x, float y)
        {
            GetHandler()->OnTouchDown(window.Get(), 1, 0, x, y);
            NextFrame();
            GetHandler()->OnTouchUp(window.Get(), 1, 0, x, y);
            NextFrame();
        }

        // A button placed on a page the way loading does.
        static Shared<Editable::Button> PlaceButton(WorkSpace& page, const Rect& bounds)
        {
            auto button = New<Editable::Button>();
            button->SetBounds(bounds);
            button->SetParent(&page);
            page.AddChild(button);
            return button;
        }

        // A saved project with one button on page 1, released again; `more`
        // may set further properties of the button and fill other pages.
        std::string SaveButtonProject(const std::string& name, const std::string& address,
                                      const std::function<void(Editable::Button&)>& more = {})
        {
            UserConfig::Instance()->unsaved = false;
            EXPECT_TRUE(NewProject());
            Shared<Editable::Button> button = PlaceButton(*Manager()->GetPage(0), Rect(100, 100, 300, 220));
            button->SetProperty(Property::OscAddress, Xli::Value(address), ChangeSource::User);
            button->SetProperty(Property::MidiCh, Xli::Value("1"), ChangeSource::User);
            button->SetProperty(Property::MidiNote, Xli::Value("60"), ChangeSource::User);
            button->SetProperty(Property::Text, Xli::Value("PLAY"), ChangeSource::User);
            if (more)
                more(*button);
            const std::string path = PathOf(name);
            EXPECT_TRUE(SaveProjectFile(path));
            CloseProject();
            return path;
        }

        Editable::Button* FirstButton()
        {
            WorkSpace* page = Manager()->GetPage(0);
            for (auto& child : page->GetChildren())
                if (auto* b = dynamic_cast<Editable::Button*>(child.Get()))
                    return b;
            return nullptr;
        }

        double now = 0.0;
        FileCommands commands;
        ProjectScene scene;
        UserConfigSettings settings;
        SubsystemServices system;
        App app;
        Shared<HeadlessWindow> window;
        bool started = false;
        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        std::unique_ptr<SceneRenderer> renderer;
        FramePacer pacer;
    };
}
