// CPU time of the editor overlay per frame at 1920 x 1080: the panel manager
// holding the on-screen keyboard (shown) and a panel of 40 controls (labels,
// buttons, check boxes, sliders and text fields, 8 of each), laid out by the
// dock layout and encoded into the screen pass, committed and waited for.
// The goal is under 2 ms. "CPU" is the main thread's time; llvmpipe
// rasterises on threads of its own.
//
// Where the time goes: Layout is the keyboard's placement and the dock layout, Encode the drawing
// calls alone, Frame both. The peer, BareBoxes, encodes the same number of
// draws as one frame makes (reported as "draws"), each a bordered box through
// one program instance with no widget tree and no text: the floor of the GPU
// layer for that many draws.
//
// VANTEL_BENCH_DEVICE=null draws on the null device: the cost of the logic
// and of the drawing calls alone. VANTEL_BENCH_PNG=path writes the frame
// measured as a picture.

#include "tests/editor/BenchScreenSupport.h"
#include "tests/gpu/PngSupport.h"
#include "tests/render/FrameEndSupport.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "core/Resource.h"
#include "core/UserConfig.h"
#include "editor/Button.h"
#include "editor/CheckBox.h"
#include "editor/ClassTable.h"
#include "editor/Keyboard.h"
#include "editor/Label.h"
#include "editor/PanelManager.h"
#include "editor/Slider.h"
#include "editor/TextField.h"
#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "render/GLFont.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "widgets/Project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

namespace
{
    using namespace Vantel;

    constexpr int Width = 1920, Height = 1080;
    constexpr int ControlCount = 40;

    struct Overlay : bench::Screen<Width, Height>
    {
        Shared<Project> project;
        Shared<Panel> panel;
        std::unique_ptr<ProgramInstance> box;
        double now = 10.0;
        int draws = 0;

        Overlay() : Screen("editor")
        {
            if (!device)
                return;
            box = std::make_unique<ProgramInstance>("Button", BlendMode::Alpha(), Resource<GLProgram>("button"));

            UserConfig::Instance()->loading = false;
            RegisterClasses();
            InstallPanelManager();
            FrameClock::Set(now);
            project = New<Project>();
            project->GetRoot()->CreatePanelManager();
            PanelManager& manager = *GetEditorPanelManager();
            manager.SetVisible(true);
            AddControlPanel(manager);
            Keyboard::Get().SetVisible(true);
            // Past every fade, with the glyphs made and the pipelines built.
            for (int i = 0; i < 3; ++i)
            {
                now += 1.0;
                FrameClock::Set(now);
                project->GetRoot()->FlushRemovedChildren();
                project->GetRoot()->Update(now);
                Frame();
            }
            device->trace().clear();
            device->trace().setEnabled(true);
            Frame();
            draws = int(device->trace().events("draw").size());
            device->trace().setEnabled(false);
            device->trace().clear();
            if (const char* png = std::getenv("VANTEL_BENCH_PNG"))
                SaveImagePng(gpu::ReadPixels(*device, *view->texture()), png);
        }

        // 20 rows of two controls in a property-panel-like column.
        void AddControlPanel(PanelManager& manager)
        {
            panel = New<Panel>(&manager, 10);
            panel->SetParent(&manager);
            manager.AddChild(panel);
            panel->SetSize({400, 20 + 30 * (ControlCount / 2)});
            for (int i = 0; i < ControlCount; ++i)
            {
                const float x = 10.0f + 190.0f * float(i % 2), y = 10.0f + 30.0f * float(i / 2);
                Shared<Widget> control;
                switch (i % 5)
                {
                case 0: control = New<Label>(panel.Get(), "LABEL " + std::to_string(i), 17, x, y, 180, 25); break;
                case 1: {
                    auto button = New<Button>(panel.Get(), x, y, 180, 25);
                    button->SetLabel("BUTTON", 18);
                    control = button;
                    break;
                }
                case 2: control = New<CheckBox>(panel.Get(), i % 3 == 0, x, y); break;
                case 3: {
                    auto slider = New<Slider>();
                    slider->SetParent(panel.Get());
                    slider->SetBounds(Rect(x, y, x + 180, y + 25));
                    slider->SetValue(Xli::Value(0.25 + 0.01 * i), false);
                    control = slider;
                    break;
                }
                default:
                    control = New<TextField>(panel.Get(), "/osc/address/" + std::to_string(i), x, y, 180, 25);
                    break;
                }
                panel->AddChild(control);
            }
        }

        // The frame routine's overlay step: the keyboard placed, then the dock layout.
        void Layout()
        {
            const glm::vec2 size{float(Width), float(Height)};
            Keyboard::Get().PlaceOnScreen(size);
            LayoutDocked(*GetEditorPanelManager(), size);
        }

        void Encode()
        {
            RenderContext& context = GetRenderContext();
            BeginScreenPass("Panels and Overlay", *view, context, Width, Height);
            GetEditorPanelManager()->Draw(context, viewProj);
            Finish();
        }

        void Frame()
        {
            Layout();
            Encode();
        }

        // The peer: as many bordered boxes as the overlay draws.
        void EncodeBareBoxes()
        {
            RenderContext& context = GetRenderContext();
            BeginScreenPass("Panels and Overlay", *view, context, Width, Height);
            for (int i = 0; i < draws; ++i)
            {
                const float x = float(i % 40) * 48.0f, y = float(i / 40) * 30.0f;
                box->Bind(context);
                box->SetViewProj(context, viewProj);
                box->SetVec4(context, "baseColor", glm::vec4(1.0f, 0.47f, 0.02f, 1.0f));
                box->SetFloat(context, "brightness", 0.0f);
                box->SetFloat(context, "borderBrightness", 1.0f);
                box->SetFloat(context, "backgroundBrightness", 1.0f);
                box->SetFloat(context, "glowStrength", 0.0f);
                box->SetVec2(context, "horzVertBright", glm::vec2(0.0f));
                box->SetRect(context, FloatRect{x, y, x + 44, y + 26});
                context.DrawUnitQuad();
            }
            Finish();
        }

        // Commits what was encoded and waits until the GPU is done with it.
        void Finish() { FrameEnd::EndScreenFrameAndWait(GetRenderContext(), view.get()); }
    };

    Overlay* Get(benchmark::State& state)
    {
        static Overlay* overlay = new Overlay; // lives until exit
        if (!overlay->error.empty())
        {
            state.SkipWithError(overlay->error.c_str());
            return nullptr;
        }
        state.SetLabel(overlay->device->name());
        state.counters["draws"] = overlay->draws;
        return overlay;
    }

    template <void (Overlay::*Step)()>
    void Run(benchmark::State& state)
    {
        Overlay* overlay = Get(state);
        if (!overlay)
            return;
        for (auto _ : state)
            (overlay->*Step)();
    }

    void BM_Frame(benchmark::State& state) { Run<&Overlay::Frame>(state); }
    void BM_Layout(benchmark::State& state) { Run<&Overlay::Layout>(state); }
    void BM_Encode(benchmark::State& state) { Run<&Overlay::Encode>(state); }
    void BM_Peer_BareBoxes(benchmark::State& state) { Run<&Overlay::EncodeBareBoxes>(state); }

    BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_Peer_BareBoxes)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
