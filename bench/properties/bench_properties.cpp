// The property panel's rebuild when 100 widgets are selected: every
// widget's settings rows made and intersected, the shared rows' controls
// created, valued from all 100 widgets and laid out, the old controls
// discarded. The goal is under 8 ms. Selections: Mixed (the placeable kinds in
// turn, so few rows are shared) and Sliders (100 sliders: every row is
// shared, so this is the heavy case).
//
// Where the time goes: Expose is the 100 trees made and intersected alone;
// Build adds the controls made from the intersected tree and valued from the
// selection (what Rebuild does besides discarding); Rebuild is the panel's
// whole step; RebuildAndDraw adds one frame of the panel manager encoded,
// committed and waited for on the device. The peer, BareControls, creates
// the same controls by their type ids straight into a widget, with no rows,
// no values and no layout: the floor of making that many controls.
//
// VANTEL_BENCH_DEVICE=null draws on the null device.

#include "tests/editor/BenchScreenSupport.h"
#include "tests/render/FrameEndSupport.h"
#include "controls/Button.h"
#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/Resource.h"
#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "editor/PanelManager.h"
#include "editor/SelectionSettingsController.h"
#include "editor/WidgetProperties.h"
#include "platform/gpu/Factory.h"
#include "render/GLFont.h"
#include "render/GpuDevice.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "widgets/EditableWidget.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
    using namespace Vantel;

    constexpr int Width = 1920, Height = 1080;
    constexpr int SelectionSize = 100;

    enum class Kinds
    {
        Mixed,
        Sliders
    };

    Shared<EditableWidget> MakeWidget(Kinds kinds, int i)
    {
        if (kinds == Kinds::Sliders)
            return New<Editable::Slider>();
        switch (i % 5)
        {
        case 0: return New<Editable::Button>();
        case 1: return New<Editable::Slider>();
        case 2: return New<Editable::Dial>();
        case 3: return New<Editable::Pad>();
        default: return New<Editable::Label>();
        }
    }

    struct Bench : bench::Screen<Width, Height>
    {
        Shared<Project> project;
        double now = 10.0;

        Bench() : Screen("properties")
        {
            if (!device)
                return;

            UserConfig::Instance()->loading = false;
            RegisterClasses();
            InstallPanelManager();
            InstallWidgetProperties();
            FrameClock::Set(now);
            if (!NewProject() || !Project::GetCurrent())
            {
                error = "no new project";
                return;
            }
            project = Shared<Project>(Project::GetCurrent());
            project->GetRoot()->EnterEditMode();
            GetEditorPanelManager()->SetVisible(true);
        }

        WorkSpace& Page() { return *project->GetRoot()->GetWorkSpaceManager()->GetActiveWorkSpace(); }
        WidgetProperties& Panel()
        {
            return *dynamic_cast<WidgetProperties*>(
                GetEditorPanelManager()->GetPanel(PanelManager::Slot::WidgetProperties));
        }

        // A fresh page selection of 100 widgets of the kinds, settled (fades
        // over, glyphs made, pipelines built).
        void Select(Kinds kinds)
        {
            Page().ClearSelection();
            for (const Shared<Widget>& child : WidgetList(Page().GetChildren()))
                Page().RemoveChild(child);
            WidgetList selection;
            for (int i = 0; i < SelectionSize; ++i)
            {
                Shared<EditableWidget> w = MakeWidget(kinds, i);
                w->SetBounds(
                    Rect(float(i % 20) * 90, float(i / 20) * 90, float(i % 20) * 90 + 80, float(i / 20) * 90 + 80));
                w->SetProperty(Property::Opacity, Xli::Value(0.5 + 0.004 * i), ChangeSource::Local);
                w->SetParent(&Page());
                Page().AddChild(w);
                selection.push_back(w);
            }
            Page().SetSelection(selection);
            for (int i = 0; i < 3; ++i)
                Settle();
        }

        void Settle()
        {
            now += 1.0;
            FrameClock::Set(now);
            project->GetRoot()->FlushRemovedChildren();
            project->GetRoot()->Update(now);
            Draw();
        }

        void Rebuild()
        {
            Panel().Rebuild();
            project->GetRoot()->FlushRemovedChildren();
        }

        void Draw()
        {
            LayoutDocked(*GetEditorPanelManager(), {float(Width), float(Height)});
            RenderContext& context = GetRenderContext();
            BeginScreenPass("Panels and Overlay", *view, context, Width, Height);
            GetEditorPanelManager()->Draw(context, viewProj);
            FrameEnd::EndScreenFrameAndWait(context, view.get());
        }

        int ControlCount() { return int(Panel().GetController()->GetChildren().size()); }
    };

    Bench* Get(benchmark::State& state)
    {
        static Bench* bench = new Bench; // lives until exit
        if (!bench->error.empty())
        {
            state.SkipWithError(bench->error.c_str());
            return nullptr;
        }
        state.SetLabel(bench->device->name());
        return bench;
    }

    void Prepare(benchmark::State& state, Bench& b)
    {
        b.Select(Kinds(state.range(0)));
        state.counters["controls"] = b.ControlCount();
    }

    void BM_Rebuild(benchmark::State& state)
    {
        Bench* b = Get(state);
        if (!b)
            return;
        Prepare(state, *b);
        for (auto _ : state)
            b->Rebuild();
    }

    void BM_RebuildAndDraw(benchmark::State& state)
    {
        Bench* b = Get(state);
        if (!b)
            return;
        Prepare(state, *b);
        for (auto _ : state)
        {
            b->Rebuild();
            b->Draw();
        }
    }

    void BM_Expose(benchmark::State& state)
    {
        Bench* b = Get(state);
        if (!b)
            return;
        Prepare(state, *b);
        const WidgetList selection = b->Page().GetSelection();
        for (auto _ : state)
        {
            Shared<Settings> tree = dynamic_cast<EditableWidget&>(*selection.front()).ExposeSettings();
            for (size_t i = 1; i < selection.size(); ++i)
                SelectionSettingsController::IntersectSettings(
                    *tree, *dynamic_cast<EditableWidget&>(*selection[i]).ExposeSettings());
            benchmark::DoNotOptimize(tree);
        }
    }

    void BM_Build(benchmark::State& state)
    {
        Bench* b = Get(state);
        if (!b)
            return;
        Prepare(state, *b);
        for (auto _ : state)
        {
            auto controller = New<SelectionSettingsController>(&b->Panel(), 0.0f, 0.0f, 400.0f, &b->Page());
            benchmark::DoNotOptimize(controller);
        }
    }

    void BM_Peer_BareControls(benchmark::State& state)
    {
        Bench* b = Get(state);
        if (!b)
            return;
        Prepare(state, *b);
        std::vector<int> ids;
        for (const Shared<Widget>& control : b->Panel().GetController()->GetChildren())
            ids.push_back(control->GetTypeId());
        for (auto _ : state)
        {
            auto holder = New<Widget>();
            for (int id : ids)
                holder->AddChild(SharedCast<Widget>(CreateByTypeId(id)));
            benchmark::DoNotOptimize(holder);
        }
    }

    void Selections(benchmark::internal::Benchmark* bench)
    {
        bench->ArgName("sliders")->Arg(int(Kinds::Mixed))->Arg(int(Kinds::Sliders))->Unit(benchmark::kMillisecond);
    }

    BENCHMARK(BM_Rebuild)->Apply(Selections);
    BENCHMARK(BM_RebuildAndDraw)->Apply(Selections);
    BENCHMARK(BM_Expose)->Apply(Selections);
    BENCHMARK(BM_Build)->Apply(Selections);
    BENCHMARK(BM_Peer_BareControls)->Apply(Selections);
}

BENCHMARK_MAIN();
