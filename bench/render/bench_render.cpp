// Cost of one 1920 x 1080 frame of 1,000 quads (40 x 36 pixels on a grid,
// as controls lie), each with its own rectangle and colour, through
// ProgramInstance: encoding alone (null device), encoding and drawing on the
// headless GL device until the GPU is done, and drawing plus reading the
// frame back. Beside them the peer on the same driver: plain GL over EGL,
// one draw per quad (two glUniform4f and a glDrawArrays) and one instanced
// draw, each until glFinish returns.

#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"

#include "tests/gpu/PlainGlSupport.h"
#include "tests/gpu/ProcessCpuSupport.h"
#include "tests/render/FrameEndSupport.h"

#include <benchmark/benchmark.h>

namespace
{
    using namespace Vantel;

    constexpr int Width = 1920, Height = 1080;
    constexpr int Quads = 1000;

    // Forty columns 48 apart and 25 rows 43 apart cover 1920 x 1075, so all the quads lie inside
    // the frame without overlapping. Quad 41 falls in column 1, row 1, at x 48, y 43, coloured
    // 6/7, 8/11, 2/13. The moduli share no factor and multiply to 1001, so no two of the 1000
    // quads have the same colour.
    bench::Quad QuadAt(int i)
    {
        const float x = float(i % 40) * 48, y = float(i / 40) * 43;
        return {x, y, 40, 36, float(i % 7) / 7, float(i % 11) / 11, float(i % 13) / 13, 0.8f};
    }

    // Sets the global device and shuts the shared resources down again, so only one may exist at a
    // time. Each benchmark makes its own ahead of the timed loop, which keeps loading out of the
    // figures.
    struct Frame
    {
        explicit Frame(std::shared_ptr<gpu::Device> d) : device(std::move(d)), view(device, Width, Height)
        {
            SetGpuDevice(device);
            if (!Resources::IsInitialized())
                Resources::Init(VANTEL_DATA_DIR);
            context.SetCommandQueue(device->newCommandQueue());
            SetScreenMetrics({[] { return glm::vec2(Width, Height); }, [] { return 1.0f; }});
            GetProjection(viewProj, true);
            rect = std::make_unique<ProgramInstance>("Selection", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        }

        ~Frame()
        {
            // Members are destroyed after this body has run, so without the reset the program
            // instance would outlive the resources and the global device.
            rect.reset();
            Resources::Shutdown();
            SetGpuDevice(nullptr);
        }

        void Draw()
        {
            BeginScreenPass("Panels and Overlay", view, context, Width, Height);
            for (int i = 0; i < Quads; ++i)
            {
                const bench::Quad q = QuadAt(i);
                // Nothing is carried over between quads: even the unchanging matrix is set again
                // for each, so the time covers the full binding work of 1000 separate controls.
                rect->Bind(context);
                rect->SetViewProj(context, viewProj);
                rect->SetColor(context, RgbaColor(q.r, q.g, q.b, q.a));
                // The rectangle takes corners, not a size: quad 41 becomes 48, 43, 88, 79.
                rect->SetRect(context, FloatRect{q.x, q.y, q.x + q.w, q.y + q.h});
                context.DrawUnitQuad();
            }
            FrameEnd::EndScreenFrameAndWait(context, &view);
        }

        // Must stay the first member: the constructor moves its argument in here and then builds
        // the view from this member, and the view and context are destroyed before it.
        std::shared_ptr<gpu::Device> device;
        gpu::OffscreenView view;
        RenderContext context;
        glm::mat4 viewProj;
        std::unique_ptr<ProgramInstance> rect;
    };

    gpu::DeviceOptions Options()
    {
        gpu::DeviceOptions o;
        // The two strings are joined at compile time, so VANTEL_DATA_DIR has to be a string
        // literal.
        o.shaderDirectory = VANTEL_DATA_DIR "/shaders";
        return o;
    }

    void BM_EncodeFrame_NullDevice(benchmark::State& state)
    {
        Frame frame(gpu::CreateNullDevice(Options()));
        for (auto _ : state)
            frame.Draw();
        // An item is one quad, so a frame of 1 ms reports a million items a second.
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_EncodeFrame_NullDevice)->Unit(benchmark::kMicrosecond);

    void BM_DrawFrame_Headless(benchmark::State& state)
    {
        Frame frame(gpu::CreateHeadlessDevice(Options()));
        bench::ProcessCpu cpu;
        for (auto _ : state)
            frame.Draw();
        cpu.Report(state);
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_DrawFrame_Headless)->Unit(benchmark::kMillisecond);

    void BM_DrawAndReadBackFrame_Headless(benchmark::State& state)
    {
        Frame frame(gpu::CreateHeadlessDevice(Options()));
        bench::ProcessCpu cpu;
        for (auto _ : state)
        {
            frame.Draw();
            // Draw has already waited for the frame, so the pixels are finished. The image is made
            // and dropped inside the loop, and that cost counts too.
            gpu::Image image = gpu::ReadPixels(*frame.device, *frame.view.texture());
            benchmark::DoNotOptimize(image.rgba.data());
        }
        cpu.Report(state);
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_DrawAndReadBackFrame_Headless)->Unit(benchmark::kMillisecond);

    // Built once before timing, whereas Frame::Draw works out each quad inside its loop.
    std::vector<bench::Quad> PeerQuads()
    {
        std::vector<bench::Quad> quads;
        for (int i = 0; i < Quads; ++i)
            quads.push_back(QuadAt(i));
        return quads;
    }

    void BM_PlainGl_DrawEach(benchmark::State& state)
    {
        bench::PlainGlQuads peer(Width, Height);
        const auto quads = PeerQuads();
        bench::ProcessCpu cpu;
        for (auto _ : state)
            peer.DrawEach(quads);
        cpu.Report(state);
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_PlainGl_DrawEach)->Unit(benchmark::kMillisecond);

    void BM_PlainGl_Instanced(benchmark::State& state)
    {
        bench::PlainGlQuads peer(Width, Height);
        const auto quads = PeerQuads();
        bench::ProcessCpu cpu;
        for (auto _ : state)
            peer.DrawInstanced(quads);
        cpu.Report(state);
        state.SetItemsProcessed(state.iterations() * Quads);
    }
    BENCHMARK(BM_PlainGl_Instanced)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
