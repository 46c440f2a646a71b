// Time to make the distance fields of the ASCII glyph set (code points 1 to
// 127, as a text font's atlas does at first start) at 160 x 160 texels.
#include "render/msdf/FontImport.h"
#include "render/msdf/GlyphField.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

void GlyphSetAscii(benchmark::State& state) {
    auto ft = msdf::InitializeFreetype();
    auto font = msdf::LoadFontFace(*ft, kFont);
    if (!font) {
        state.SkipWithError("font missing");
        return;
    }
    std::vector<msdf::GlyphShape> glyphs(127);
    for (unsigned c = 1; c <= 127; ++c)
        msdf::LoadGlyphShape(*font, c, glyphs[c - 1]);
    msdf::FieldParameters p;
    p.threads = int(state.range(0));
    msdf::Bitmap3f bitmap(160, 160);
    for (auto _ : state) {
        for (const auto& g : glyphs) {
            msdf::Shape shape = g.shape;
            msdf::generateGlyphField(shape, bitmap, p);
        }
        benchmark::DoNotOptimize(bitmap.data().data());
    }
}

} // namespace

BENCHMARK(GlyphSetAscii)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
