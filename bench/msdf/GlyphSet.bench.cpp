// Time to make the distance fields of the ASCII glyph set (code points 1 to
// 127, as a text font's atlas does at first start) at 160 x 160 texels:
//  - GlyphSetAscii/threads:1: one glyph after another on one thread.
//  - GlyphSetAscii/threads:0: one glyph after another, its rows shared out
//    over all cores (how the atlas made them before).
//  - GlyphSetAsciiPerCore: generateGlyphFields, one glyph per core, the
//    costliest (most edges) first, rows shared out only for the last few
//    (how the atlas makes them now). Taking the glyphs in code point order
//    left the cores waiting for a long glyph that came last: 211 against
//    168 ms here.
// Where the time goes: nearly all of it in the rows' distance search
// (RowGenerator::run); with rows shared out, each glyph's 160 rows are split
// over all cores and every glyph waits for its slowest row and for the
// threads to start and join, so the cores idle between glyphs.
#include "render/msdf/FontImport.h"
#include "render/msdf/GlyphField.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace
{

    const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

    bool LoadAscii(benchmark::State& state, std::vector<msdf::GlyphShape>& glyphs)
    {
        auto ft = msdf::InitializeFreetype();
        auto font = msdf::LoadFontFace(*ft, kFont);
        if (!font)
        {
            state.SkipWithError("font missing");
            return false;
        }
        glyphs.resize(127);
        for (unsigned c = 1; c <= 127; ++c)
            msdf::LoadGlyphShape(*font, c, glyphs[c - 1]);
        return true;
    }

    void GlyphSetAscii(benchmark::State& state)
    {
        std::vector<msdf::GlyphShape> glyphs;
        if (!LoadAscii(state, glyphs))
            return;
        msdf::FieldParameters p;
        p.threads = int(state.range(0));
        msdf::Bitmap3f bitmap(160, 160);
        for (auto _ : state)
        {
            for (const auto& g : glyphs)
            {
                msdf::Shape shape = g.shape;
                msdf::generateGlyphField(shape, bitmap, p);
            }
            benchmark::DoNotOptimize(bitmap.data().data());
        }
    }

    void GlyphSetAsciiPerCore(benchmark::State& state)
    {
        std::vector<msdf::GlyphShape> glyphs;
        if (!LoadAscii(state, glyphs))
            return;
        for (auto _ : state)
        {
            std::vector<msdf::GlyphJob> jobs(glyphs.size());
            for (size_t i = 0; i < glyphs.size(); ++i)
            {
                jobs[i].shape = glyphs[i].shape;
                jobs[i].field = msdf::Bitmap3f(160, 160);
            }
            msdf::generateGlyphFields(jobs);
            benchmark::DoNotOptimize(jobs.data());
        }
    }

} // namespace

BENCHMARK(GlyphSetAscii)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(GlyphSetAsciiPerCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
