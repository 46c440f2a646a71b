// Frame time of the demonstration project at 1920 x 1080: the whole frame
// routine (OSC and MIDI drains, input, layout, update, scene and overlay
// drawing) and the GPU work up to the committed frame's fence. "Time" is the
// wall time per frame; "CPU" is the main thread's share of it (llvmpipe
// rasterises on threads of its own).
//
// VANTEL_BENCH_DEVICE=null draws on the null device: the CPU cost of the
// logic and of the drawing calls alone. VANTEL_BENCH_PNG=path writes the
// frame measured as a picture.

#include "tests/gpu/BenchDeviceSupport.h"
#include "core/UserConfig.h"
#include "kit/Json.h"
#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"
#include "shell/App.h"
#include "shell/AppBindings.h"
#include "shell/AppProjectScene.h"
#include "shell/HeadlessWindow.h"
#include "platform/os/Platform.h"
#include "shell/FramePacer.h"
#include "shell/FrameSubmit.h"
#include "shell/ProjectFileCommands.h"
#include "shell/SceneRenderer.h"
#include "widgets/Project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace Vantel;

namespace
{
    constexpr int Width = 1920;
    constexpr int Height = 1080;

    struct DemoRun
    {
        UserConfigSettings settings;
        SubsystemServices system;
        ProjectFileCommands project;
        ProjectScene scene;
        App app;
        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> target;
        std::unique_ptr<SceneRenderer> renderer;
        Shared<HeadlessWindow> window{new HeadlessWindow, Adopt};
        FramePacer pacer;
        std::string error;

        DemoRun()
        {
            // A private data folder whose settings connect no endpoint.
            const std::filesystem::path home =
                std::filesystem::temp_directory_path() / ("vantel-bench-" + std::to_string(GetProcessId()));
            std::filesystem::create_directories(home / ApplicationFolderName);
            Xli::Value config = Xli::Value::MakeOrderedObject();
            for (int i = 0; i < 5; ++i)
            {
                config.Set(UserConfig::ConnectionKey("network_address", i), "");
                config.Set(UserConfig::ConnectionKey("network_port", i), 0);
                config.Set(UserConfig::ConnectionKey("network_listen_port", i), 0);
            }
            std::ofstream(home / ApplicationFolderName / "config.cfg") << Xli::Json::Write(config);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            setenv("VANTEL_DATA_DIR", VANTEL_DATA_DIR, 0);

            device = bench::CreateBenchDevice(GetDataFolder() + "/shaders", error);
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
            App::ParseCommandLine({}, app); // no last project: the demonstration project
            if (!Project::GetCurrent() || !Project::GetCurrent()->HasWidgets())
                error = "the demonstration project did not load";
            // Past the splash screen.
            app.frame.splashStart = -100.0;
            for (int i = 0; i < 3; ++i)
                Frame();
            // VANTEL_BENCH_PNG=path keeps a picture of the frame measured.
            if (const char* png = std::getenv("VANTEL_BENCH_PNG"); png && *png)
                gpu::WritePng(gpu::ReadPixels(*device, *target->texture()), png);
        }

        void Frame() { SubmitFrame(app, GetRenderContext(), *target, pacer); }
    };

    DemoRun& Run()
    {
        static DemoRun* run = new DemoRun; // lives until exit, like the application's records
        return *run;
    }

    void BM_DemoProjectFrame(benchmark::State& state)
    {
        DemoRun& run = Run();
        if (!run.error.empty())
        {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetLabel(run.device->name() + " " + std::to_string(Width) + "x" + std::to_string(Height));
        for (auto _ : state)
            run.Frame();
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    BENCHMARK(BM_DemoProjectFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
}

BENCHMARK_MAIN();
