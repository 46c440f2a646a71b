// Cost of one frame of 1,000 unit quads, each with its own rectangle and
// colour: encoding alone (null device), encoding and drawing on the
// headless GL device, and drawing plus reading the frame back.

#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"

#include <benchmark/benchmark.h>

namespace
{
    using namespace Vantel;

    constexpr int Side = 256;
    constexpr int Quads = 1000;

    struct Frame
    {
        explicit Frame(std::shared_ptr<gpu::Device> d) : device(std::move(d)), view(device, Side, Side)
        {
            SetGpuDevice(device);
            if (!Resources::IsInitialized())
                Resources::Init(VANTEL_DATA_DIR);
            context.SetCommandQueue(device->newCommandQueue());
            SetScreenMetrics({[] { return glm::vec2(Side, Side); }, [] { return 1.0f; }});
            GetProjection(viewProj, true);
            rect = std::make_unique<ProgramInstance>("Selection", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        }

        ~Frame()
        {
            rect.reset();
            Resources::Shutdown();
            SetGpuDevice(nullptr);
        }

        void Draw()
        {
            BeginScreenPass("Panels and Overlay", view, context, Side, Side);
            for (int i = 0; i < Quads; ++i)
            {
                float x = float(i % 40) * 6, y = float(i / 40) * 10;
                rect->Bind(context);
                rect->SetViewProj(context, viewProj);
                rect->SetColor(context, RgbaColor(float(i % 7) / 7, float(i % 11) / 11, float(i % 13) / 13, 0.8f));
                rect->SetRect(context, FloatRect{x, y, x + 5, y + 9});
                context.DrawUnitQuad();
            }
            context.EndRenderPass();
            context.GetRenderCommandBuffer()->presentDrawable(view.currentDrawable());
            context.CommitBlitCommands();
            context.CommitRenderCommands();
        }

        std::shared_ptr<gpu::Device> device;
        gpu::OffscreenView view;
        RenderContext context;
        glm::mat4 viewProj;
        std::unique_ptr<ProgramInstance> rect;
    };

    gpu::DeviceOptions Options()
    {
        gpu::DeviceOptions o;
        o.shaderDirectory = VANTEL_DATA_DIR "/shaders";
        return o;
    }

    void BM_EncodeFrame_NullDevice(benchmark::State& state)
    {
        Frame frame(gpu::CreateNullDevice(Options()));
        for (auto _ : state)
            frame.Draw();
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_EncodeFrame_NullDevice)->Unit(benchmark::kMicrosecond);

    void BM_DrawFrame_Headless(benchmark::State& state)
    {
        Frame frame(gpu::CreateHeadlessDevice(Options()));
        for (auto _ : state)
            frame.Draw();
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_DrawFrame_Headless)->Unit(benchmark::kMillisecond);

    void BM_DrawAndReadBackFrame_Headless(benchmark::State& state)
    {
        Frame frame(gpu::CreateHeadlessDevice(Options()));
        for (auto _ : state)
        {
            frame.Draw();
            gpu::Image image = gpu::ReadPixels(*frame.device, *frame.view.texture());
            benchmark::DoNotOptimize(image.rgba.data());
        }
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_DrawAndReadBackFrame_Headless)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
