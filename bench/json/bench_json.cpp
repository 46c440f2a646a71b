// Parse and write of a project-like JSON document of about 5 MB, with
// RapidJSON (its DOM, tab-indented PrettyWriter) and nlohmann::json on the
// same text in the same run for comparison.
//
// Where the time goes (perf): ParseXli is the parse and the release of the
// value; about 70 % of it is the reader (objects and their entries,
// numbers, strings), a tenth the release walking every node (RapidJSON frees
// its pool without a walk), and about a tenth malloc and free of the strings
// over 15 bytes, which std::string keeps on the heap. Our object entries are
// 48 bytes (a std::string key and a Value) against RapidJSON's 32, so the
// value is about twice the memory. WriteXli: string scanning, the appends
// to the text and the doubles' text.
#include "kit/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <string>

namespace
{
    Xli::Value MakeWidget(int index)
    {
        Xli::Value widget = Xli::Value::MakeObject();
        widget["type"] = 320 + index % 12;
        Xli::Value properties = Xli::Value::MakeObject();
        properties["65536"] = (index % 100) / 100.0;
        properties["65537"] = 0.25 + index % 7;
        properties["131072"] = index % 5;
        properties["3932160"] = "Label " + std::to_string(index) + " caf\xc3\xa9";
        properties["3670016"] = "0f8fad5b-d9cb-469f-a165-70867728" + std::to_string(10000 + index);
        properties["-2145910784"] = index % 2 == 0;
        properties["1900544"] = 0.7;
        properties["196608"] = "/page/" + std::to_string(index % 32) + "/fader" + std::to_string(index);
        properties["262144"] = 1.0;
        properties["327680"] = index % 16;
        properties["4128768"] = 127;
        properties["4194304"] = 0;
        properties["-2145845248"] = false;
        widget["properties"] = properties;
        Xli::Value bounds = Xli::Value::MakeArray();
        for (double d : {double(index % 40) * 48.0, double(index % 23) * 32.0, 64.0 + index % 3, 32.5})
            bounds.Append(d);
        widget["bounds"] = bounds;
        widget["uiOrder"] = index;
        widget["children"] = Xli::Value::MakeArray();
        return widget;
    }

    // Workspaces of widgets under a root, as a saved project looks, grown to
    // about the given size.
    std::string MakeProjectText(size_t targetBytes)
    {
        Xli::Value project = Xli::Value::MakeObject();
        project["fileVersion"] = 1;
        project["appVersion"] = "1.7.3";
        project["palette"] = Xli::Json::Parse("[[1.0, 0.47451, 0.023529, 1.0], [0.37, 0.37, 0.37, 1.0]]");
        Xli::Value root = MakeWidget(0);
        Xli::Value pages = Xli::Value::MakeArray();
        root["children"] = pages;
        project["root"] = root;
        std::vector<Xli::Value> workspaces;
        for (int w = 0; w < 33; w++)
        {
            Xli::Value workspace = MakeWidget(w);
            workspace["type"] = 300;
            pages.Append(workspace);
            workspaces.push_back(workspace);
        }
        for (int i = 0; Xli::Json::Write(project).size() < targetBytes; i++)
            for (int j = 0; j < 500; j++)
                workspaces[size_t((i * 500 + j) % 33)]["children"].Append(MakeWidget(i * 500 + j));
        return Xli::Json::Write(project);
    }

    const std::string& ProjectText()
    {
        static const std::string text = MakeProjectText(5u << 20);
        return text;
    }

    void ParseXli(benchmark::State& state)
    {
        const std::string& text = ProjectText();
        for (auto _ : state)
            benchmark::DoNotOptimize(Xli::Json::Parse(text));
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
        state.counters["document_bytes"] = double(text.size());
    }

    void ParseNlohmann(benchmark::State& state)
    {
        const std::string& text = ProjectText();
        for (auto _ : state)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    }

    void ParseRapidJson(benchmark::State& state)
    {
        const std::string& text = ProjectText();
        for (auto _ : state)
        {
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(document.IsObject());
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    }

    void WriteRapidJson(benchmark::State& state)
    {
        rapidjson::Document document;
        document.Parse(ProjectText().data(), ProjectText().size());
        size_t bytes = 0;
        for (auto _ : state)
        {
            rapidjson::StringBuffer buffer;
            rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
            writer.SetIndent('\t', 1);
            document.Accept(writer);
            bytes = buffer.GetSize();
            benchmark::DoNotOptimize(buffer.GetString());
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    }

    void WriteXli(benchmark::State& state)
    {
        Xli::Value value = Xli::Json::Parse(ProjectText());
        size_t bytes = 0;
        for (auto _ : state)
        {
            std::string text = Xli::Json::Write(value);
            bytes = text.size();
            benchmark::DoNotOptimize(text.data());
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    }

    void WriteNlohmann(benchmark::State& state)
    {
        nlohmann::json value = nlohmann::json::parse(ProjectText());
        size_t bytes = 0;
        for (auto _ : state)
        {
            std::string text = value.dump(1, '\t');
            bytes = text.size();
            benchmark::DoNotOptimize(text.data());
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    }
}

BENCHMARK(ParseXli)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(ParseRapidJson)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(ParseNlohmann)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(WriteXli)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(WriteRapidJson)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(WriteNlohmann)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
