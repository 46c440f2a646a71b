// Frame time of the demonstration project at 1920 x 1080: the whole frame
// routine (OSC and MIDI drains, input, layout, update, scene and overlay
// drawing) and the GPU work up to the committed frame's fence. "Time" is the
// wall time per frame; "CPU" is the main thread's share of it (llvmpipe
// rasterises on threads of its own).
//
// VANTEL_BENCH_DEVICE=null draws on the null device: the CPU cost of the
// logic and of the drawing calls alone. VANTEL_BENCH_PNG=path writes the
// frame measured as a picture.

#include "tests/gpu/PngSupport.h"
#include "tests/shell/BenchAppSupport.h"
#include "widgets/Project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Vantel;

namespace
{
    struct DemoRun : bench::AppRun
    {
        DemoRun() : AppRun("demo")
        {
            if (!error.empty())
                return;
            if (!Project::GetCurrent() || !Project::GetCurrent()->HasWidgets())
                error = "the demonstration project did not load";
            for (int i = 0; i < 3; ++i)
                Frame();
            // VANTEL_BENCH_PNG=path keeps a picture of the frame measured.
            if (const char* png = std::getenv("VANTEL_BENCH_PNG"); png && *png)
                SaveImagePng(gpu::ReadPixels(*device, *target->texture()), png);
        }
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
        state.SetLabel(run.device->name() + " " + std::to_string(DemoRun::Width) + "x" + std::to_string(DemoRun::Height));
        for (auto _ : state)
            run.Frame();
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    BENCHMARK(BM_DemoProjectFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
}

BENCHMARK_MAIN();
