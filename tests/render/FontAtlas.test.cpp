/*
 * Checks how a font atlas assigns texture layers to code points, measures text, and keeps glyph
 * images on disk between runs. Most tests point an atlas at a private folder through optionsFor,
 * request glyphs, and then compare layers, generated counts and the PNG files left in the cache.
 * Expected metrics are read straight from FreeType by readFacts, so the atlas is not checked
 * against itself. Process-wide state is touched in two places: the GLFont test sets the options of
 * the shared atlas cache, and the layer reuse test drives the frame clock and sets it back to
 * zero.
 */
#include "tests/render/FontSupport.h"

#include "core/FrameClock.h"
#include "kit/Bitmap.h"
#include "render/FontAtlas.h"
#include "render/GLFont.h"
#include "render/TextDecode.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>
#include <lodepng.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <thread>

using namespace Vantel;
using fonttest::TempFolder;
namespace fs = std::filesystem;

namespace
{

    // Turns any cache folder failure into a test failure, so a test that expects one must build
    // its own options. The folder string ends in "/", and the atlas appends "fontCache/" directly
    // to it.
    FontAtlasOptions optionsFor(const TempFolder& folder)
    {
        FontAtlasOptions o;
        o.userDataFolder = folder.str();
        o.onCacheFolderFailure = [](const Xli::String& title, const Xli::String&) {
            ADD_FAILURE() << "unexpected " << title;
        };
        return o;
    }

    // Counts the files directly inside the folder, adding 1 for each true comparison. A folder
    // that does not exist makes the iterator throw, which fails the test.
    int pngCount(const fs::path& folder)
    {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            n += e.path().extension() == ".png";
        return n;
    }

    // Plants a square image in the cache under a glyph's file name. Only its size and format
    // matter to the tests, so no pixels are set.
    void writePng(const fs::path& path, int size, Xli::BitmapFormat format)
    {
        Xli::Bitmap b(size, size, format);
        Xli::Png::Save(path.string(), b);
    }

    // FreeType's own numbers for a character, independent of the atlas.
    struct FaceFacts
    {
        // Font units divided by 64, not pixels. The tests multiply by 4 to reach atlas pixels: an
        // advance of 1280 units is 20 here and 80 in the atlas.
        double advance = 0, height = 0, kernAV = 0, ascender = 0;
    };

    FaceFacts readFacts(const std::string& path)
    {
        FaceFacts f;
        FT_Library lib;
        FT_Init_FreeType(&lib);
        FT_Face face;
        // FreeType returns 0 on success. If the face cannot be opened, every fact stays 0.
        if (FT_New_Face(lib, path.c_str(), 0, &face) == 0)
        {
            // Without scaling, the metrics come back in font units, so no pixel size has to be set
            // first. The kerning call below asks for unscaled values for the same reason.
            FT_Load_Char(face, 'A', FT_LOAD_NO_SCALE);
            f.advance = face->glyph->advance.x / 64.0;
            f.height = face->glyph->metrics.height / 64.0;
            FT_Vector k{0, 0};
            FT_Get_Kerning(face, FT_Get_Char_Index(face, 'A'), FT_Get_Char_Index(face, 'V'), FT_KERNING_UNSCALED, &k);
            f.kernAV = k.x / 64.0;
            f.ascender = face->ascender / 64.0;
            // The face is released before the library that owns it.
            FT_Done_Face(face);
        }
        FT_Done_FreeType(lib);
        return f;
    }

} // namespace

TEST(FontAtlas, CacheIsWrittenOnceAndLoadedAfterwards)
{
    TempFolder home;
    const fs::path cache = home.path() / "fontCache" / "LiberationSans-Regular.ttf";
    {
        FontAtlas first(fonttest::kRegular, optionsFor(home));
        first.BuildGlyphSet();
        // The set is code points 1 to 127 and the folder started empty, so each one is generated
        // and written. Layers follow the order of the set: 'A' is 65 and gets layer 64.
        EXPECT_EQ(first.GetGeneratedCount(), 127);
        EXPECT_EQ(first.GetCacheFolder(), cache.string() + "/");
        EXPECT_EQ(pngCount(cache), 127);
        for (int c = 1; c <= 127; ++c)
            ASSERT_EQ(first.FindGlyph(c)->layer, c - 1) << c;
        // The first code point beyond the set takes the next layer.
        first.GenerateGlyphs("\xC3\xA9"); // U+00E9
        EXPECT_EQ(first.FindGlyph(0xE9)->layer, 127);
    }
    {
        FontAtlas second(fonttest::kRegular, optionsFor(home));
        second.BuildGlyphSet();
        EXPECT_EQ(second.GetGeneratedCount(), 0) << "a second run loads every glyph";
        EXPECT_EQ(second.FindGlyph('A')->layer, 64);
    }
    // A missing file, a file of another size, a torn file and an RGBA file
    // are each made again (and the file replaced); a grey file of the right
    // size is taken as it is.
    fs::remove(cache / "65.png");
    // The right format but 128 pixels instead of 160, so only the size check can reject it. The
    // RGBA file below is the reverse: right size, wrong format.
    writePng(cache / "66.png", 128, Xli::BitmapFormat::RGB8);
    fs::resize_file(cache / "67.png", fs::file_size(cache / "67.png") / 2);
    writePng(cache / "68.png", 160, Xli::BitmapFormat::RGBA8);
    {
        // A grey image: read as RGB with the value in all three channels.
        std::vector<unsigned char> grey(160 * 160, 200);
        ASSERT_EQ(lodepng::encode((cache / "69.png").string(), grey, 160, 160, LCT_GREY, 8), 0u);
    }
    // Taken before the third atlas exists, so that a rewrite of the file would show as a later
    // time.
    const auto greyTime = fs::last_write_time(cache / "69.png");
    {
        FontAtlas third(fonttest::kRegular, optionsFor(home));
        third.BuildGlyphSet();
        // Files 65 to 68 are made again. 69 and all the untouched ones load from the cache and do
        // not count.
        EXPECT_EQ(third.GetGeneratedCount(), 4);
    }
    EXPECT_EQ(fs::last_write_time(cache / "69.png"), greyTime) << "the grey file is used, not replaced";
    for (const char* name : {"65.png", "66.png", "67.png", "68.png"})
    {
        Xli::Bitmap b = Xli::Png::Load((cache / name).string());
        EXPECT_EQ(b.GetWidth(), 160) << name;
        EXPECT_EQ(b.GetFormat(), Xli::BitmapFormat::RGB8) << name;
    }
    // No temporary file may remain in the cache, even after damaged entries were replaced.
    for (const auto& e : fs::directory_iterator(cache))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

TEST(FontAtlas, StepsBuildTheSameSetAboutOneGlyphPerCoreAtATime)
{
    TempFolder home;
    // The core count may be reported as 0 when it is unknown; the clamp turns that into 1 and also
    // caps it at the batch size.
    const int cores = std::clamp(int(std::thread::hardware_concurrency()), 1, FontAtlas::BatchSize);
    auto stepThrough = [](FontAtlas& atlas) {
        // Starts at 1 because the call that returns true ends the loop without being counted, yet
        // it is a step too.
        int steps = 1;
        while (!atlas.BuildGlyphSetStep())
            ++steps;
        EXPECT_TRUE(atlas.BuildGlyphSetStep()) << "done stays done";
        return steps;
    };
    {
        FontAtlas atlas(fonttest::kRegular, optionsFor(home));
        // Rounds up: with 8 cores, (127 + 7) / 8 = 16, which is 15 steps of 8 glyphs and one of 7.
        // The step that makes the last glyph must also be the one that reports completion.
        EXPECT_EQ(stepThrough(atlas), (127 + cores - 1) / cores);
        EXPECT_EQ(atlas.GetGeneratedCount(), 127);
        for (int c = 1; c <= 127; ++c)
            ASSERT_EQ(atlas.FindGlyph(c)->layer, c - 1) << c;
    }
    {
        // From the cache nothing is generated; the glyphs read count toward no step.
        FontAtlas atlas(fonttest::kRegular, optionsFor(home));
        EXPECT_EQ(stepThrough(atlas), 1);
        EXPECT_EQ(atlas.GetGeneratedCount(), 0);
        EXPECT_EQ(atlas.FindGlyph('A')->layer, 64);
    }
}

TEST(FontAtlas, CacheOfAnotherFontFileIsDiscarded)
{
    TempFolder home, fonts;
    // The same file name first holds the regular face, then the bold one.
    const fs::path font = fonts.path() / "Sans.ttf";
    fs::copy_file(fonttest::kRegular, font);
    {
        FontAtlas atlas(font.string(), optionsFor(home));
        atlas.GenerateGlyphs("Hi");
        EXPECT_EQ(atlas.GetGeneratedCount(), 2);
    }
    // The cache folder is named after the font's file name, so both faces share one. Without
    // overwrite_existing the copy would fail because the file is already there.
    fs::copy_file(fonttest::kBold, font, fs::copy_options::overwrite_existing);
    FontAtlas atlas(font.string(), optionsFor(home));
    atlas.GenerateGlyphs("Hi");
    EXPECT_EQ(atlas.GetGeneratedCount(), 2) << "images of the old face must not be reused";
}

TEST(FontAtlas, PendingGlyphsAreMadeBeforeTheCallReturns)
{
    // Texts whose last code point is already known: the glyphs before it
    // must not wait for a later text.
    for (const char* text : {"\xC3\xA9\xC3\xA9", "ab a", "xyzw"})
    {
        // A new folder for each text, so that neither count includes glyphs from the text before.
        TempFolder home;
        FontAtlas atlas(fonttest::kRegular, optionsFor(home));
        atlas.GenerateGlyphs(text);
        std::vector<int> codePoints = DecodeUtf8(text);
        // "ab a" decodes to four code points but three distinct ones, so three glyphs and three
        // files are expected.
        int distinct = int(std::set<int>(codePoints.begin(), codePoints.end()).size());
        EXPECT_EQ(atlas.GetGeneratedCount(), distinct) << text;
        EXPECT_EQ(pngCount(fs::path(atlas.GetCacheFolder())), distinct) << text;
    }
}

TEST(FontAtlas, LayerLimitLeavesLaterCodePointsWithoutEntry)
{
    TempFolder home;
    FontAtlas atlas(fonttest::kRegular, optionsFor(home));
    std::vector<int> many;
    // Five more code points than there are layers, all requested in the same frame, so no earlier
    // glyph may give up its layer for a later one.
    for (int c = 0x100; c < 0x100 + FontAtlas::LayerCount + 5; ++c)
        many.push_back(c);
    atlas.GenerateGlyphs(many);
    EXPECT_EQ(atlas.GetNextLayer(), FontAtlas::LayerCount);
    // The boundary from both sides: the code point at index LayerCount - 1 gets the last layer,
    // and the one after it has no entry and measures 0.
    EXPECT_NE(atlas.FindGlyph(0x100 + FontAtlas::LayerCount - 1), nullptr);
    EXPECT_EQ(atlas.FindGlyph(0x100 + FontAtlas::LayerCount), nullptr);
    EXPECT_EQ(atlas.MeasureText(std::vector<int>{0x100 + FontAtlas::LayerCount}), 0.f);
    EXPECT_EQ(pngCount(fs::path(atlas.GetCacheFolder())), FontAtlas::LayerCount);
}

TEST(FontAtlas, MetricsComeFromTheFace)
{
    TempFolder home;
    FaceFacts facts = readFacts(fonttest::kRegular);
    FontAtlas atlas(fonttest::kRegular, optionsFor(home));
    EXPECT_FLOAT_EQ(atlas.GetCapHeight(), float(facts.ascender * 4)) << "the ascender until 'A' is made";
    atlas.GenerateGlyphs("AV");
    EXPECT_FLOAT_EQ(atlas.GetCapHeight(), float(facts.height * 4));
    // The second argument is the following character, whose kerning is added to the advance; 0
    // means that nothing follows.
    EXPECT_FLOAT_EQ(atlas.GetAdvance('A', 'V'), float((facts.advance + facts.kernAV) * 4));
    EXPECT_FLOAT_EQ(atlas.GetAdvance('A', 0), float(facts.advance * 4));
    // Each glyph is measured with its successor, so "AV" is A before V plus V at the end.
    EXPECT_FLOAT_EQ(atlas.MeasureText("AV"), atlas.GetAdvance('A', 'V') + atlas.GetAdvance('V', 0));
    const GlyphInfo* a = atlas.FindGlyph('A');
    EXPECT_EQ(a->originX, 28);
    EXPECT_EQ(a->originY, 32);
    EXPECT_EQ(atlas.MeasureText(""), 0.f);
}

TEST(FontAtlas, IconFontHoldsItsIconsFirst)
{
    TempFolder home;
    FaceFacts facts = readFacts(fonttest::iconFont());
    FontAtlas atlas(fonttest::iconFont(), optionsFor(home));
    // Stops here if the file is absent; otherwise the loop below would read through a null glyph.
    ASSERT_TRUE(atlas.HasFace()) << "icon font missing from the data folder";
    EXPECT_TRUE(atlas.IsIconFont());
    atlas.BuildGlyphSet();
    const auto& icons = FontAtlas::IconGlyphSet();
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(atlas.FindGlyph(icons[i])->layer, int(i));
    EXPECT_EQ(atlas.GetGeneratedCount(), 7);
    atlas.GenerateGlyphs("A");
    // Asking for "A" does not change the cap height as it does for a text font; the ascender stays
    // in use.
    EXPECT_FLOAT_EQ(atlas.GetCapHeight(), float(facts.ascender * 4)) << "no cap height of its own";
    EXPECT_EQ(atlas.GetCacheFolder(), home.str() + "fontCache/MaterialDesignIconsDesktop.ttf/");
}

TEST(FontAtlas, FontThatCannotBeOpenedMeasuresNothing)
{
    TempFolder home, other;
    fs::path notAFont = other.path() / "broken.ttf";
    std::ofstream(notAFont) << "not a font";
    // A missing file and a file that is not a font must behave alike: no face, no glyphs and zero
    // width, without a crash. The callback from optionsFor also makes sure that neither is
    // reported as a cache folder problem.
    for (const std::string& path : {std::string("/no/such/folder/Font.ttf"), notAFont.string()})
    {
        FontAtlas atlas(path, optionsFor(home));
        EXPECT_FALSE(atlas.HasFace());
        atlas.BuildGlyphSet();
        EXPECT_EQ(atlas.MeasureText("Hello"), 0.f);
        EXPECT_EQ(atlas.FindGlyph('H'), nullptr);
        EXPECT_EQ(atlas.GetGeneratedCount(), 0);
    }
}

TEST(FontAtlas, UncreatableCacheFolderReportsTheFolder)
{
    TempFolder home;
    // A file where the folder should be.
    std::ofstream(home.path() / "fontCache") << "in the way";
    Xli::String title, text;
    FontAtlasOptions o;
    o.userDataFolder = home.str();
    // Records the message instead of failing the test. It captures by reference, so both strings
    // are declared before the atlas.
    o.onCacheFolderFailure = [&](const Xli::String& t, const Xli::String& m) {
        title = t;
        text = m;
    };
    // Construction alone has to report the failure; no glyph is requested.
    FontAtlas atlas(fonttest::kRegular, o);
    EXPECT_EQ(title, "Vantel Font Failure");
    EXPECT_EQ(text, "Unable to generate fonts. Please make sure the following directory can be created and has "
                    "write access:\n" +
                        home.str() + "\nQuitting.");
}

TEST(FontAtlas, WithoutUserDataFolderGlyphsAreMadeWithoutCache)
{
    FontAtlasOptions none;
    bool failed = false;
    none.onCacheFolderFailure = [&](const Xli::String&, const Xli::String&) { failed = true; };
    FontAtlas atlas(fonttest::kRegular, none);
    atlas.GenerateGlyphs("Hi");
    EXPECT_FALSE(failed);
    // With no user data folder there is no cache path at all, and that is not treated as a
    // failure.
    EXPECT_EQ(atlas.GetCacheFolder(), "");
    EXPECT_EQ(atlas.GetGeneratedCount(), 2);
    EXPECT_GT(atlas.MeasureText("Hi"), 0);
}

TEST(FontAtlas, InvalidUtf8IsMeasuredWithReplacements)
{
    TempFolder home;
    FontAtlas atlas(fonttest::kRegular, optionsFor(home));
    // Measured first as the unit for the table below, where each undecodable byte should take the
    // width of one U+FFFD.
    const float replacement = atlas.MeasureText("\xEF\xBF\xBD"); // U+FFFD itself
    struct Case
    {
        std::string text;
        int replacements;
        const char* valid;
    } cases[] = {
        {"\xFF", 1, ""},
        {"a\xC3", 1, "a"},                 // truncated two-byte sequence at the end
        {"\xE2\x82", 2, ""},               // truncated three-byte sequence: each byte is bad
        {"\xED\xA0\x80z", 3, "z"},         // an encoded surrogate: three bad bytes
        {std::string("b\0c", 3), 0, "bc"}, // a NUL byte has no glyph
    };
    for (const Case& c : cases)
    {
        // For "a" plus a cut-off sequence this is one replacement plus the width of "a". The sum
        // ignores kerning where the two parts meet, so the tolerance grows with the width.
        float expected = c.replacements * replacement + atlas.MeasureText(c.valid);
        EXPECT_NEAR(atlas.MeasureText(c.text), expected, 0.01 + 0.05 * expected) << c.text.size();
    }
}

TEST(GLFont, HandlesOfOneNameShareAnAtlas)
{
    TempFolder home;
    // Set before the first handle asks for its atlas, so that the shared atlas caches into this
    // test's folder.
    FontAtlasCache::Instance().SetOptions(optionsFor(home));
    Shared<GLFont> a(new GLFont("Arial"), Adopt), b(new GLFont("Arial"), Adopt);
    EXPECT_EQ(&a->GetAtlas(), &b->GetAtlas());
    a->GetAtlas().BuildGlyphSet();
    int made = a->GetAtlas().GetGeneratedCount();
    b->GetAtlas().BuildGlyphSet();
    EXPECT_EQ(b->GetAtlas().GetGeneratedCount(), made) << "the second build makes nothing";
    // Scaled forms: a size is the EM in the caller's units.
    const FontAtlas& atlas = a->GetAtlas();
    // Scales atlas pixels to the requested size: at 24 units per EM, every advance and origin is
    // multiplied by 24 / EmPixels.
    const float k = float(24 / atlas.GetEmPixels());
    EXPECT_FLOAT_EQ(a->MeasureText("Hi", 24), atlas.GetAdvance('H', 'i') * k + atlas.GetAdvance('i', 0) * k);
    GlyphQuad q = a->GetGlyphQuad('H', 24);
    EXPECT_FLOAT_EQ(q.originX, 28 * k);
    EXPECT_EQ(q.layer, 'H' - 1);
    // A code point that was never generated gives an empty quad instead of an error.
    GlyphQuad none = a->GetGlyphQuad(0x4E00, 24);
    EXPECT_EQ(none.layer, 0);
    EXPECT_EQ(none.originX, 0);
    a.Reset();
    EXPECT_TRUE(FontAtlasCache::Instance().Contains("Arial")) << "atlases outlive their handles";
}

// With every layer taken, a new code point gets the layer of the glyph drawn
// least recently; glyphs drawn in the current frame keep theirs, and a glyph
// whose layer was given away is made again when it is drawn next.
TEST(FontAtlas, FullAtlasReusesTheLayerDrawnLeastRecently)
{
    TempFolder home;
    FontAtlas atlas(fonttest::kRegular, optionsFor(home));
    std::vector<int> first;
    for (int c = 0x100; c < 0x100 + FontAtlas::LayerCount; ++c)
        first.push_back(c);
    // A glyph's last use is judged by this clock, so every Set below starts a new frame. All the
    // glyphs in the first batch date from 1.0.
    FrameClock::Set(1.0);
    atlas.GenerateGlyphs(first);
    ASSERT_EQ(atlas.GetNextLayer(), FontAtlas::LayerCount);

    // Frame 2 draws all but 0x105; frame 3 draws 0x105 and asks for a new one.
    FrameClock::Set(2.0);
    // Both 0x105 and 0x106 are left out, so after the loop they are the only glyphs last used in
    // frame 1.
    for (int c : first)
        if (c != 0x105 && c != 0x106)
        {
            ASSERT_NE(atlas.UseGlyph(c), nullptr);
        }
    FrameClock::Set(3.0);
    // Drawing 0x105 now leaves 0x106 as the single oldest glyph, which makes the choice below
    // certain.
    ASSERT_NE(atlas.UseGlyph(0x105), nullptr);
    // Must be read before the next call, which removes the entry of 0x106.
    const int freed = atlas.FindGlyph(0x106)->layer;
    const GlyphInfo* added = atlas.UseGlyph(0x3A9);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->layer, freed);
    EXPECT_EQ(atlas.FindGlyph(0x106), nullptr);
    EXPECT_NE(atlas.FindGlyph(0x105), nullptr);
    EXPECT_GT(atlas.MeasureText(std::vector<int>{0x3A9}), 0.f);

    // More new code points in one frame than layers: none drawn in this frame
    // loses its layer, so the later ones get none (until a next frame).
    FrameClock::Set(4.0);
    std::vector<int> flood;
    // Twenty more than fit. The first LayerCount of them take over every layer from older frames,
    // and the last twenty find only layers used in this frame.
    for (int c = 0x4E00; c < 0x4E00 + FontAtlas::LayerCount + 20; ++c)
        flood.push_back(c);
    atlas.GenerateGlyphs(flood);
    // A set, so two glyphs sharing a layer would make the count fall short.
    std::set<int> layers;
    for (int c : flood)
        if (const GlyphInfo* g = atlas.FindGlyph(c))
            layers.insert(g->layer);
    EXPECT_EQ(int(layers.size()), FontAtlas::LayerCount) << "every layer went to this frame's glyphs";
    EXPECT_EQ(atlas.FindGlyph(flood.back()), nullptr);
    // The next frame: what was dropped comes back when drawn.
    FrameClock::Set(5.0);
    // Every layer was last used in frame 4, so in frame 5 one may be taken again.
    const GlyphInfo* back = atlas.UseGlyph(0x106);
    ASSERT_NE(back, nullptr);
    EXPECT_GT(atlas.MeasureText(std::vector<int>{0x106}), 0.f);
    // The clock is shared by the whole process, so later tests would otherwise start at frame 5.
    FrameClock::Set(0.0);
}
