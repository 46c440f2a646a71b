// One frame (update and draw) for a 1920 x 1080 page of 1,000 mixed
// controls: sliders (a quarter gliding), dials, XY pads, labels, buttons,
// slider and button matrices and pianos. The goal is under 8.3 ms a frame
// (120 frames per second).
// bench_frame_controls: CPU time on the null GPU device.
// bench_frame_controls_gl: wall time on the headless llvmpipe device, each
// frame until the GPU is done with it (its fence), beside the peer from the
// same run: 1,000 plain GL quads over EGL, one draw each and one instanced
// draw (tests/gpu/PlainGlSupport.h). And the frame rate as the application
// draws: up to three frames in flight through the frame pacer, so a frame is
// built while the GPU still draws the ones before; the peer the same way.

#include "controls/Button.h"
#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "editor/ClassTable.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "core/Resource.h"
#include "core/UserConfig.h"
#include "platform/gpu/Factory.h"
#include "render/GpuDevice.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "shell/FramePacer.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <benchmark/benchmark.h>

#if VANTEL_BENCH_HEADLESS
#include "tests/gpu/PlainGlSupport.h"
#endif
#include "tests/gpu/ProcessCpuSupport.h"
#include "tests/render/FrameEndSupport.h"

#include <random>

namespace
{
    using namespace Vantel;
    namespace E = Vantel::Editable;

    struct Scene
    {
        static constexpr int Width = 1920, Height = 1080;

        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        Shared<Palette> palette;
        Shared<RootWidget> root;
        Shared<WorkSpaceManager> manager;
        std::vector<Shared<E::Slider>> gliding;
        glm::mat4 viewProj{1.0f};
        double now = 10.0;
        std::mt19937 random{7};

        Scene()
        {
            UserConfig::Instance()->loading = true;
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
#if VANTEL_BENCH_HEADLESS
            device = gpu::CreateHeadlessDevice(options);
#else
            device = gpu::CreateNullDevice(options);
#endif
            SetGpuDevice(device);
            Resources::Init(VANTEL_DATA_DIR);
            GetRenderContext().SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, Width, Height);
            SetScreenMetrics({[] { return glm::vec2(Width, Height); }, [] { return 1.0f; }});
            GetProjection(viewProj, true);
            RegisterClasses();
            FrameClock::Set(now);
            palette = New<Palette>();
            root = New<RootWidget>();
            RootWidget::SetCurrent(root.Get());
            root->SetBounds(Rect(0, 0, Width, Height));
            manager = New<WorkSpaceManager>(root.Get());
            root->AddChild(manager);
            Fill(*manager->GetActiveWorkSpace());
        }

        ~Scene()
        {
            gliding.clear();
            manager = nullptr;
            root = nullptr;
            RootWidget::SetCurrent(nullptr);
            Resources::Shutdown();
            SetGpuDevice(nullptr);
        }

        template <typename T>
        Shared<T> Place(WorkSpace& page, Shared<T> w, int i, float width, float height)
        {
            float x = static_cast<float>((i % 40) * 48), y = static_cast<float>((i / 40) * 43);
            w->SetBounds(Rect(x, y, x + width, y + height));
            w->SetParent(&page);
            page.AddChild(w);
            return w;
        }

        void Fill(WorkSpace& page)
        {
            for (int i = 0; i < 1000; ++i)
            {
                switch (i % 10)
                {
                case 0:
                case 1:
                case 2: {
                    auto s = Place(page, New<E::Slider>(), i, 40, 120);
                    s->SetProperty(Property::OscAddress, Xli::Value("/s/" + std::to_string(i)));
                    s->SetProperty(Property::ShowValue, Xli::Value(i % 3 == 0));
                    if (i % 4 == 0)
                    {
                        s->SetProperty(Property::SmoothingEnabled, Xli::Value(true));
                        gliding.push_back(s);
                    }
                    break;
                }
                case 3:
                case 4:
                    Place(page, New<E::Dial>(), i, 60, 60)
                        ->SetProperty(Property::OscAddress, Xli::Value("/d/" + std::to_string(i)));
                    break;
                case 5: Place(page, New<E::Pad>(), i, 100, 100); break;
                case 6:
                    Place(page, New<E::Label>(), i, 80, 30)->SetProperty(Property::Value, Xli::Value(0.25 * i));
                    break;
                case 7: Place(page, New<E::Button>(), i, 40, 40); break;
                case 8:
                    if (i % 20 == 8)
                        Place(page, New<E::MatrixOfButtons>(), i, 100, 100);
                    else
                        Place(page, New<E::MatrixOfSliders>(), i, 100, 60);
                    break;
                default: Place(page, New<E::Piano>(), i, 140, 60); break;
                }
            }
        }

        // Waits for the frame's fence.
        void Frame()
        {
            if (auto buffer = Draw())
                buffer->waitUntilCompleted();
        }

        // As the front end paces frames: at most three in flight.
        void PacedFrame(FramePacer& pacer)
        {
            pacer.BeginFrame();
            GetRenderContext().GetRenderCommandBuffer()->addCompletedHandler(pacer.CompletionHandler());
            Draw();
        }

        // Updates and draws a frame, commits it and returns its buffer.
        std::shared_ptr<gpu::CommandBuffer> Draw()
        {
            now += 1.0 / 60.0;
            FrameClock::Set(now);
            std::uniform_real_distribution<float> value(0.0f, 1.0f);
            for (size_t i = 0; i < gliding.size(); i += 10)
                gliding[(i + static_cast<size_t>(now * 60)) % gliding.size()]->SetValueFromTouch(value(random));
            root->FlushRemovedChildren();
            root->Update(now);
            RenderContext& context = GetRenderContext();
            BeginScreenPass("Scene", *view, context, Width, Height);
            root->Draw(context, viewProj);
            return FrameEnd::EndScreenFrame(context, nullptr);
        }
    };

    // One scene for the whole run: the text renderer and the programs keep
    // their resources from the first registry for the life of the process.
    Scene& TheScene()
    {
        static Scene scene;
        return scene;
    }

    void BM_FrameOf1000Controls(benchmark::State& state)
    {
        Scene& scene = TheScene();
        scene.Frame(); // glyphs and pipelines made once
        bench::ProcessCpu cpu;
        for (auto _ : state)
            scene.Frame();
        cpu.Report(state);
        state.counters["widgets"] = static_cast<double>(scene.manager->GetActiveWorkSpace()->GetChildCount());
    }
    BENCHMARK(BM_FrameOf1000Controls)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

    void BM_FrameOf1000ControlsThreeInFlight(benchmark::State& state)
    {
        Scene& scene = TheScene();
        scene.Frame();
        bench::ProcessCpu cpu;
        {
            FramePacer pacer;
            for (auto _ : state)
                scene.PacedFrame(pacer);
            state.counters["most_in_flight"] = pacer.MostFramesInFlight();
        }
        cpu.Report(state);
    }
    BENCHMARK(BM_FrameOf1000ControlsThreeInFlight)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

#if VANTEL_BENCH_HEADLESS
    std::vector<bench::Quad> PeerQuads()
    {
        std::vector<bench::Quad> quads;
        for (int i = 0; i < 1000; ++i)
            quads.push_back({float(i % 40) * 48, float(i / 40) * 43, 40, 36, float(i % 7) / 7, float(i % 11) / 11,
                             float(i % 13) / 13, 0.8f});
        return quads;
    }

    // The peer's 1,000 quads, drawn in the same process state as the frames beside it.
    template <typename Draw>
    void BM_PlainGl_1000Quads(benchmark::State& state, Draw draw)
    {
        TheScene();
        bench::PlainGlQuads peer(Scene::Width, Scene::Height);
        const auto quads = PeerQuads();
        bench::ProcessCpu cpu;
        for (auto _ : state)
            draw(peer, quads);
        cpu.Report(state);
    }
    BENCHMARK_CAPTURE(BM_PlainGl_1000Quads, DrawEach, [](bench::PlainGlQuads& peer, const auto& quads) {
        peer.DrawEach(quads);
    }) -> Unit(benchmark::kMillisecond) -> MinTime(2.0) -> UseRealTime();
    BENCHMARK_CAPTURE(BM_PlainGl_1000Quads, DrawEachThreeInFlight, [](bench::PlainGlQuads& peer, const auto& quads) {
        peer.DrawEachInFlight(quads, FramePacer::MaxFramesInFlight);
    }) -> Unit(benchmark::kMillisecond) -> MinTime(2.0) -> UseRealTime();
    BENCHMARK_CAPTURE(BM_PlainGl_1000Quads, Instanced, [](bench::PlainGlQuads& peer, const auto& quads) {
        peer.DrawInstanced(quads);
    }) -> Unit(benchmark::kMillisecond) -> MinTime(2.0) -> UseRealTime();
#endif
}

BENCHMARK_MAIN();
