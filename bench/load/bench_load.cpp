// Load time of projects with 1,000, 10,000 and 100,000 buttons, all on one
// shared OSC address or each on its own: the file read, the JSON reader, the
// class registry and the handler registration of every widget. Near linear:
// the widgets loaded per second ("items_per_second") stay flat as the count grows.
//
// Frame time of a project whose label holds 10 MB of text, beside the same
// project with a short label: the whole frame routine drawn on the headless
// OpenGL device (llvmpipe where there is no GPU) at 1920 x 1080.

#include "core/TypeIds.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "tests/shell/BenchAppSupport.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace Vantel;

namespace
{
    struct LoadRun : bench::AppRun
    {
        Xli::Value empty; // a project file with empty pages

        LoadRun() : AppRun("load")
        {
            if (!error.empty())
                return;
            NewProject();
            empty = Project::GetCurrent()->Serialize();
        }

        // A project file whose first page holds the widget nodes.
        std::string Write(const std::string& name, const Xli::Value& widgets)
        {
            Xli::Value file = Xli::Json::Parse(Xli::Json::Write(empty));
            file["root"]["children"][0]["children"][0].Set("children", widgets);
            const std::string path = (home / name).string();
            Xli::File::WriteAllText(path, Xli::Json::Write(file));
            return path;
        }
    };

    LoadRun& Run()
    {
        static LoadRun* run = new LoadRun; // lives until exit, like the application's records
        return *run;
    }

    Xli::Value Node(int type, float x, float y, float w, float h)
    {
        Xli::Value node = Xli::Value::MakeObject();
        node.Set("type", Xli::Value(type));
        Xli::Value bounds = Xli::Value::MakeArray();
        for (float c : {x, y, x + w, y + h})
            bounds.Append(Xli::Value(double(c)));
        node.Set("bounds", bounds);
        node.Set("visible", Xli::Value(true));
        node.Set("enabled", Xli::Value(true));
        node.Set("properties", Xli::Value::MakeObject());
        return node;
    }

    // state.range(0) buttons; range(1) 1: one shared address, 0: one each.
    void BM_LoadButtons(benchmark::State& state)
    {
        LoadRun& run = Run();
        if (!run.error.empty())
        {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const int count = int(state.range(0));
        const bool shared = state.range(1) != 0;
        Xli::Value widgets = Xli::Value::MakeArray();
        for (int i = 0; i < count; ++i)
        {
            Xli::Value node = Node(TypeId::Button, float(i % 40) * 45.0f, float(i / 40 % 20) * 45.0f, 40, 40);
            node["properties"].Set(std::to_string(0x20000),
                                   Xli::Value(shared ? std::string("/shared") : "/button/" + std::to_string(i)));
            widgets.Append(node);
        }
        const std::string path = run.Write("load.plt", widgets);
        for (auto _ : state)
        {
            if (!LoadProjectFile(path, true))
                state.SkipWithError("the project did not load");
        }
        state.SetLabel(shared ? "one shared address" : "distinct addresses");
        state.SetItemsProcessed(int64_t(state.iterations()) * count);
        NewProject();
    }
    BENCHMARK(BM_LoadButtons)
        ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(2)
        ->UseRealTime();

    // A copy of every button of a loaded page pasted onto the next page, then
    // the paste undone: state.range(0) buttons on one shared address.
    void BM_PasteAndUndo(benchmark::State& state)
    {
        LoadRun& run = Run();
        if (!run.error.empty())
        {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const int count = int(state.range(0));
        Xli::Value widgets = Xli::Value::MakeArray();
        for (int i = 0; i < count; ++i)
        {
            Xli::Value node = Node(TypeId::Button, float(i % 40) * 45.0f, float(i / 40 % 20) * 45.0f, 40, 40);
            node["properties"].Set(std::to_string(0x20000), Xli::Value("/shared"));
            widgets.Append(node);
        }
        if (!LoadProjectFile(run.Write("paste.plt", widgets), true))
            state.SkipWithError("the project did not load");
        WorkSpaceManager* manager = Project::GetCurrent()->GetRoot()->GetWorkSpaceManager();
        WorkSpace* from = manager->GetPage(0);
        WorkSpace* to = manager->GetPage(1);
        from->SelectAll();
        from->Copy();
        for (auto _ : state)
        {
            to->Paste();
            to->Undo();
            Project::GetCurrent()->GetRoot()->FlushRemovedChildren();
        }
        state.SetItemsProcessed(int64_t(state.iterations()) * count);
        NewProject();
    }
    BENCHMARK(BM_PasteAndUndo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

    // state.range(0): bytes of the label's text (0: a short caption).
    void BM_FrameWithLabel(benchmark::State& state)
    {
        LoadRun& run = Run();
        if (!run.error.empty())
        {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const size_t bytes = size_t(state.range(0));
        std::string text = "Title";
        if (bytes)
        {
            text.clear();
            text.reserve(bytes);
            while (text.size() < bytes)
                text += "The quick brown fox jumps over the lazy dog. ";
        }
        Xli::Value widgets = Xli::Value::MakeArray();
        Xli::Value label = Node(TypeId::Label, 100, 100, 800, 200);
        label["properties"].Set(std::to_string(0x10000), Xli::Value(text));
        widgets.Append(label);
        for (int i = 0; i < 20; ++i)
            widgets.Append(Node(TypeId::Button, 100 + float(i) * 80, 400, 70, 70));
        const std::string path = run.Write("label.plt", widgets);
        if (!LoadProjectFile(path, true))
            state.SkipWithError("the project did not load");
        for (int i = 0; i < 3; ++i)
            run.Frame();
        state.SetLabel(run.device->name() + (bytes ? " 10 MB label" : " short label"));
        for (auto _ : state)
            run.Frame();
        NewProject();
    }
    BENCHMARK(BM_FrameWithLabel)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
}

BENCHMARK_MAIN();
