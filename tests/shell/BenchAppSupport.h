#pragma once

// The application as the benchmarks run it: a private data folder whose
// settings connect no endpoint, the device of tests/gpu/BenchDeviceSupport.h,
// a headless window of Width x Height and the desktop front end's drawing
// steps, started through the command line (no arguments: the demonstration
// project) and past the splash screen. On failure `error` says why and
// nothing else is set up.

#include "core/UserConfig.h"
#include "kit/Json.h"
#include "platform/os/Platform.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"
#include "shell/App.h"
#include "shell/AppBindings.h"
#include "shell/AppProjectScene.h"
#include "shell/FramePacer.h"
#include "shell/FrameSubmit.h"
#include "shell/HeadlessWindow.h"
#include "shell/ProjectFileCommands.h"
#include "shell/SceneRenderer.h"
#include "tests/gpu/BenchDeviceSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace bench
{
    struct AppRun
    {
        static constexpr int Width = 1920;
        static constexpr int Height = 1080;

        Vantel::UserConfigSettings settings;
        Vantel::SubsystemServices system;
        Vantel::ProjectFileCommands project;
        Vantel::ProjectScene scene;
        Vantel::App app;
        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> target;
        std::unique_ptr<Vantel::SceneRenderer> renderer;
        Vantel::Shared<Vantel::HeadlessWindow> window{new Vantel::HeadlessWindow, Vantel::Adopt};
        Vantel::FramePacer pacer;
        std::filesystem::path home;
        std::string error;

        explicit AppRun(const std::string& name)
        {
            using namespace Vantel;
            home = std::filesystem::temp_directory_path() /
                   ("vantel-bench-" + name + "-" + std::to_string(GetProcessId()));
            std::filesystem::create_directories(home / ApplicationFolderName);
            Xli::Value config = Xli::Value::MakeOrderedObject();
            for (int i = 0; i < UserConfig::EndpointCount; ++i)
            {
                config.Set(UserConfig::ConnectionKey("network_address", i), "");
                config.Set(UserConfig::ConnectionKey("network_port", i), 0);
                config.Set(UserConfig::ConnectionKey("network_listen_port", i), 0);
            }
            std::ofstream(home / ApplicationFolderName / "config.cfg") << Xli::Json::Write(config);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            setenv("VANTEL_DATA_DIR", VANTEL_DATA_DIR, 0);

            device = CreateBenchDevice(GetDataFolder() + "/shaders", error);
            if (!device)
                return;
            SetGpuDevice(device);
            GetRenderContext().SetCommandQueue(device->newCommandQueue());
            target = std::make_unique<gpu::OffscreenView>(device, Width, Height);
            renderer = std::make_unique<SceneRenderer>(GetRenderContext(), *target);
            window->SetViewSize({Width, Height}, {Width, Height});

            app.services = AppServices{&project, &scene, &settings, &system};
            app.renderer = renderer.get();
            App::Init(app);
            App::CreateWindow(app, window.Get());
            App::RegisterSerializableClasses(app);
            App::ParseCommandLine({}, app);
            app.frame.splashStart = -100.0; // past the splash screen
        }

        void Frame() { Vantel::SubmitFrame(app, Vantel::GetRenderContext(), *target, pacer); }
    };
}
