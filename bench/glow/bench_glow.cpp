// One frame's scene, blur and composite at 1920 x 1080 on the headless
// device (llvmpipe where there is no GPU), waited for until the GPU is done:
//
// - GlowOn: scene pass into the scene and glow-source targets, the six blur
//   passes at a quarter of the size, the composite onto the screen;
// - GlowOff: the same scene pass, no blur, the scene copied to the screen;
// - StraightToScreen: the scene drawn into the screen pass itself, the peer
//   that shows what the off-screen targets cost.
//
// The scene is 96 bordered boxes (48 lit, 48 unlit) over the whole screen.
// GlowOn minus GlowOff is the blur and the composite's second texture;
// GlowOff minus StraightToScreen is the second target and the copy.
// "process_cpu_ms" is the CPU time of every thread per frame (the software
// rasteriser's workers included): on a loaded machine the wall time mostly
// measures the wait for free cores, the CPU time what a frame costs.

#include "core/UserConfig.h"
#include "platform/gpu/Factory.h"
#include "render/BlurBuffer.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "tests/gpu/ProcessCpuSupport.h"
#include "tests/render/FrameEndSupport.h"

#include <benchmark/benchmark.h>

namespace
{
    using namespace Vantel;

    constexpr int Width = 1920, Height = 1080;
    constexpr int Columns = 12, Rows = 8;

    struct GlowFrame
    {
        GlowFrame()
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            device = gpu::CreateHeadlessDevice(options);
            SetGpuDevice(device);
            Resources::Init(VANTEL_DATA_DIR);
            context.SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, Width, Height);
            SetScreenMetrics({[] { return glm::vec2(Width, Height); }, [] { return 1.0f; }});
            GetProjection(viewProj, true);
            box = std::make_unique<ProgramInstance>("Button", BlendMode::Alpha(), Resource<GLProgram>("button"));
            ResizeBlurBuffer({Width, Height});
        }

        void DrawBoxes()
        {
            const float w = float(Width) / Columns, h = float(Height) / Rows;
            for (int i = 0; i < Columns * Rows; ++i)
            {
                const float x = float(i % Columns) * w, y = float(i / Columns) * h;
                box->Bind(context);
                box->SetViewProj(context, viewProj);
                box->SetVec4(context, "baseColor", glm::vec4(1.0f, 0.47f, 0.02f, 1.0f));
                box->SetFloat(context, "brightness", i % 2 ? 1.0f : 0.0f);
                box->SetFloat(context, "borderBrightness", 1.0f);
                box->SetFloat(context, "backgroundBrightness", 1.0f);
                box->SetFloat(context, "glowStrength", 1.0f);
                box->SetVec2(context, "horzVertBright", glm::vec2(0.0f));
                box->SetRect(context, FloatRect{x + 8, y + 8, x + w - 8, y + h - 8});
                context.DrawUnitQuad();
            }
        }

        // Commits what was encoded and waits until the GPU is done with it.
        void Finish(bool present) { FrameEnd::EndScreenFrameAndWait(context, present ? view.get() : nullptr); }

        // One frame with the glow buffers (useBuffers) or straight to the
        // screen, committed and waited for.
        void Draw(bool useBuffers)
        {
            BlurBuffer& blur = *GetBlurBuffer();
            if (useBuffers)
            {
                blur.BeginScene(context);
                DrawBoxes();
                blur.Blur(context);
                BeginScreenPass("Panels and Overlay", *view, context, Width, Height);
                blur.Composite(context);
            }
            else
            {
                BeginScreenPass("Panels and Overlay", *view, context, Width, Height);
                DrawBoxes();
            }
            Finish(true);
        }

        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        RenderContext context;
        glm::mat4 viewProj;
        std::unique_ptr<ProgramInstance> box;
    };

    GlowFrame& Frame()
    {
        static GlowFrame* frame = new GlowFrame; // lives until exit
        return *frame;
    }

    void Run(benchmark::State& state, bool useBuffers, bool glow)
    {
        GlowFrame& frame = Frame();
        UserConfig::Instance()->glow = glow;
        frame.Draw(useBuffers); // programs and pipelines built outside the timing
        state.SetLabel(frame.device->name() + " " + std::to_string(Width) + "x" + std::to_string(Height));
        bench::ProcessCpu cpu;
        for (auto _ : state)
            frame.Draw(useBuffers);
        cpu.Report(state);
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }

    void BM_Glow_On(benchmark::State& state) { Run(state, true, true); }
    void BM_Glow_Off(benchmark::State& state) { Run(state, true, false); }
    void BM_Scene_StraightToScreen(benchmark::State& state) { Run(state, false, false); }

    // Where the time of a glow frame goes: each step alone, committed and waited for.
    void BM_Step_ScenePass(benchmark::State& state)
    {
        GlowFrame& frame = Frame();
        bench::ProcessCpu cpu;
        for (auto _ : state)
        {
            GetBlurBuffer()->BeginScene(frame.context);
            frame.DrawBoxes();
            GetBlurBuffer()->GetSceneFramebuffer().Unbind(frame.context);
            frame.Finish(false);
        }
        cpu.Report(state);
    }
    void BM_Step_Blur(benchmark::State& state)
    {
        GlowFrame& frame = Frame();
        UserConfig::Instance()->glow = true;
        bench::ProcessCpu cpu;
        for (auto _ : state)
        {
            GetBlurBuffer()->Blur(frame.context);
            frame.Finish(false);
        }
        cpu.Report(state);
    }
    void RunComposite(benchmark::State& state, bool glow)
    {
        GlowFrame& frame = Frame();
        UserConfig::Instance()->glow = glow;
        bench::ProcessCpu cpu;
        for (auto _ : state)
        {
            BeginScreenPass("Panels and Overlay", *frame.view, frame.context, Width, Height);
            GetBlurBuffer()->Composite(frame.context);
            frame.Finish(true);
        }
        cpu.Report(state);
    }
    void BM_Step_CompositeGlowOn(benchmark::State& state) { RunComposite(state, true); }
    void BM_Step_CopyGlowOff(benchmark::State& state) { RunComposite(state, false); }
    BENCHMARK(BM_Step_ScenePass)->Unit(benchmark::kMillisecond)->UseRealTime();
    BENCHMARK(BM_Step_Blur)->Unit(benchmark::kMillisecond)->UseRealTime();
    BENCHMARK(BM_Step_CompositeGlowOn)->Unit(benchmark::kMillisecond)->UseRealTime();
    BENCHMARK(BM_Step_CopyGlowOff)->Unit(benchmark::kMillisecond)->UseRealTime();

    BENCHMARK(BM_Glow_On)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
    BENCHMARK(BM_Glow_Off)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
    BENCHMARK(BM_Scene_StraightToScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
}

BENCHMARK_MAIN();
