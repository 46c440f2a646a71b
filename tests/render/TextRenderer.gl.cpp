// Text drawn through the text renderer on the headless device, compared with
// FreeType's own rendering of the same glyphs at the same places.

#include "tests/render/FontSupport.h"
#include "tests/render/GlSupport.h"
#include "tests/kit/FullDiskSupport.h"

#include "core/FrameClock.h"
#include "render/GLFont.h"
#include "render/TextDecode.h"
#include "render/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace Vantel;

namespace
{

    // Size of the offscreen target and of the reference bitmap. Both are read at the same x and y,
    // so the two must stay equal for the comparisons to mean anything.
    constexpr int W = 512, H = 128;

    // Coverage (0..255) of the text as FreeType renders it, y down like the screen.
    struct Reference
    {
        // Starts at zero because glyphs are merged into it with a maximum.
        std::vector<unsigned char> coverage = std::vector<unsigned char>(size_t(W) * H, 0);
        // No bounds check: a caller looking at neighbours has to test x and y first, as
        // expectMatches does.
        unsigned char at(int x, int y) const { return coverage[size_t(y) * W + x]; }
    };

    class TextDrawing : public ::testing::Test
    {
    protected:
        // Atlases live as long as the process, so every test shares one device
        // (their textures belong to it) and one cache folder.
        static void SetUpTestSuite()
        {
            device = GlTest::StartDevice();
            // The batch and visibility tests count draws from the trace, so it has to be on before
            // any frame is drawn.
            device->trace().setEnabled(true);
            home = new fonttest::TempFolder;
            FontAtlasOptions o;
            o.userDataFolder = home->str();
            // Set before SetUp loads the first font, so that the atlases find the temporary folder
            // from the start.
            FontAtlasCache::Instance().SetOptions(o);
        }

        static void TearDownTestSuite()
        {
            // The global device is cleared before the suite lets go of its own reference.
            SetGpuDevice(nullptr);
            device.reset();
            delete home;
        }

        void SetUp() override
        {
            Resources::Init(VANTEL_DATA_DIR);
            GetRenderContext().SetCommandQueue(device->newCommandQueue());
            // viewProj is passed in to be filled here; nothing else in the fixture assigns it, and
            // the tests hand it to each draw call.
            view = GlTest::OpenScreen(device, W, H, viewProj);
            renderer = std::make_unique<TextRenderer>();
            // A raw pointer, fetched again for each test because TearDown shuts the resources
            // down.
            font = Resource<GLFont>(fonttest::kRegular, 0).Get();
        }

        void TearDown() override
        {
            GlTest::ExpectNoGpuErrors(*device);
            // The renderer goes while the resources are still up; the reverse order would destroy
            // it after Shutdown.
            renderer.reset();
            Resources::Shutdown();
            SetScreenMetrics({});
        }

        void BeginFrame()
        {
            // Clearing here makes the events read later belong to this frame alone. A test has to
            // read them before its next BeginFrame.
            device->trace().clear();
            BeginScreenPass("Text", *view, GetRenderContext(), W, H);
        }

        gpu::Image EndFrame(const std::string& artifact)
        {
            return GlTest::EndFrame(GetRenderContext(), *device, *view, artifact);
        }

        // FreeType's rendering of each glyph at the pen positions the layout uses.
        Reference reference(const std::string& text, const TextLayout& layout)
        {
            // Glyph shapes come from FreeType, but pen start, baseline and size come from the
            // layout and the advances from the font under test. A wrong advance would therefore
            // move both pictures alike and not show up as a difference.
            Reference ref;
            FT_Library lib;
            FT_Init_FreeType(&lib);
            FT_Face face;
            EXPECT_EQ(FT_New_Face(lib, fonttest::kRegular.c_str(), 0, &face), 0);
            // Pixels per font unit. For a face with 2048 units per em at size 48 this is 48 / 2048
            // = 0.0234375; the matrix below then holds 0.0234375 * 64 = 1.5 in 16.16 form, so 1000
            // units become 1500, which is 23.4 pixels in 26.6.
            const double pxPerUnit = layout.size / face->units_per_EM;
            std::vector<int> cps = DecodeUtf8(text);
            float pen = layout.penX;
            std::vector<unsigned char> rows(size_t(W) * H);
            for (size_t i = 0; i < cps.size(); ++i)
            {
                // Unscaled loading keeps the outline in font units and unhinted, so hinting cannot
                // shift the edges being compared.
                FT_Load_Char(face, cps[i], FT_LOAD_NO_SCALE);
                FT_Outline outline;
                // The slot's outline belongs to the face and is replaced by the next load, so
                // scaling and moving work on a copy, freed at the end of each round.
                FT_Outline_New(lib, face->glyph->outline.n_points, face->glyph->outline.n_contours, &outline);
                FT_Outline_Copy(&face->glyph->outline, &outline);
                // Font units to 26.6 pixels.
                FT_Matrix m{FT_Fixed(pxPerUnit * 64 * 65536), 0, 0, FT_Fixed(pxPerUnit * 64 * 65536)};
                // Scaling comes before moving: the offset below is already in 26.6 pixels and
                // would otherwise be scaled too.
                FT_Outline_Transform(&outline, &m);
                // Bitmap y up from the bottom row: the baseline is H - baseline up.
                FT_Outline_Translate(&outline, FT_Pos(pen * 64), FT_Pos((H - layout.baseline) * 64));
                // FreeType renders into the buffer without clearing it, so the previous glyph
                // would remain.
                std::fill(rows.begin(), rows.end(), 0);
                FT_Bitmap bitmap;
                FT_Bitmap_Init(&bitmap);
                bitmap.rows = H;
                bitmap.width = W;
                // A positive pitch stores the top row first. With a baseline of 80 the outline
                // sits 48 pixels above the bottom, which lands on row 80 counted from the top, as
                // in the drawn image.
                bitmap.pitch = W;
                // The vector owns the pixels, so the bitmap needs no release of its own.
                bitmap.buffer = rows.data();
                bitmap.num_grays = 256;
                bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
                FT_Outline_Get_Bitmap(lib, &outline, &bitmap);
                FT_Outline_Done(lib, &outline);
                // The maximum, not the sum: where neighbouring glyphs touch the same pixel the
                // value cannot wrap past 255.
                for (size_t p = 0; p < rows.size(); ++p)
                    ref.coverage[p] = std::max(ref.coverage[p], rows[p]);
                // The advance is asked for a pair, so the last glyph has none to add. The pen
                // stays a float and is cut to 1/64 pixel only for placing, so the rounding does
                // not add up along the line.
                if (i + 1 < cps.size())
                    pen += font->GetAdvance(cps[i], cps[i + 1], layout.size);
            }
            FT_Done_Face(face);
            FT_Done_FreeType(lib);
            return ref;
        }

        // Every pixel FreeType covers fully is drawn; every pixel two or more
        // pixels away from anything FreeType covers stays black.
        void expectMatches(const gpu::Image& image, const Reference& ref, const char* what)
        {
            // Pixels between the two rules are not judged: one with a reference of 120 is too
            // faint to count as missing and is near itself, so any drawn value passes. This leaves
            // room for different antialiasing at the edges.
            int missing = 0, stray = 0, covered = 0;
            for (int y = 0; y < H; ++y)
            {
                for (int x = 0; x < W; ++x)
                {
                    // The text is white on black, so the red channel alone tells how much was
                    // drawn.
                    int drawn = image.pixel(x, y)[0];
                    if (ref.at(x, y) >= 250)
                    {
                        ++covered;
                        missing += drawn < 128;
                    }
                    // Searches the 5 by 5 block around the pixel and stops at the first covered
                    // one. The range test has to stand before ref.at.
                    bool near = false;
                    for (int dy = -2; dy <= 2 && !near; ++dy)
                        for (int dx = -2; dx <= 2 && !near; ++dx)
                        {
                            int xx = x + dx, yy = y + dy;
                            near = xx >= 0 && yy >= 0 && xx < W && yy < H && ref.at(xx, yy) > 0;
                        }
                    if (!near)
                        stray += drawn > 24;
                }
            }
            // Without this an empty reference would pass, having nothing to miss.
            EXPECT_GT(covered, 200) << what;
            EXPECT_EQ(missing, 0) << what;
            EXPECT_EQ(stray, 0) << what;
        }

        // The left- and rightmost columns with ink.
        static std::pair<int, int> inkColumns(const gpu::Image& image, int threshold = 128)
        {
            // With no ink at all the result is {W, -1}, left greater than right, which fails a
            // comparison with real columns.
            int left = W, right = -1;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (image.pixel(x, y)[0] >= threshold)
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return {left, right};
        }

        static inline fonttest::TempFolder* home = nullptr;
        static inline std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        glm::mat4 viewProj;
        std::unique_ptr<TextRenderer> renderer;
        GLFont* font = nullptr;
    };

} // namespace

TEST_F(TextDrawing, DrawnGlyphsMatchFreeType)
{
    // One case is right-aligned and the other is not, so both pen starts are covered. The letter
    // after \x87 is written \x61 because a hex escape swallows every hex digit that follows, and a
    // plain "a" is one.
    struct Case
    {
        const char* name;
        std::string text;
        IntRect rect;
        float size;
        int flags;
    } cases[] = {
        {"version", "VERSION 1.7.3", {16, 8, 496, 120}, 48, TextAlignRight | TextAlignMiddle},
        {"accented",
         "\xC3\x87\x61 d\xC3\xA9j\xC3\xA0 \xC3\xA9t\xC3\xA9 \xC3\xB4t\xC3\xA9, na\xC3\xAFve",
         {8, 8, 504, 120},
         40,
         TextAlignMiddle},
    };
    for (const Case& c : cases)
    {
        BeginFrame();
        renderer->DrawText(viewProj, font, c.text, {1, 1, 1, 1}, c.rect, c.size, {0, 0}, c.flags);
        gpu::Image image = EndFrame(std::string("text_") + c.name + ".png");
        // Laid out with the very arguments given to DrawText, so the reference starts from the pen
        // position the drawing should have used.
        TextLayout layout = TextRenderer::LayoutText(*font, DecodeUtf8(c.text), c.rect, c.size, {0, 0}, c.flags);
        expectMatches(image, reference(c.text, layout), c.name);

        // The measured width is the drawn one: ink starts at the first glyph's
        // left bearing and ends at the last glyph's right bearing from the
        // measured end.
        Reference ref = reference(c.text, layout);
        // Uses the same threshold, 128, as inkColumns, so both edges are measured alike.
        int refLeft = W, refRight = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (ref.at(x, y) >= 128)
                {
                    refLeft = std::min(refLeft, x);
                    refRight = std::max(refRight, x);
                }
        auto [left, right] = inkColumns(image);
        EXPECT_NEAR(left, refLeft, 1) << c.name;
        EXPECT_NEAR(right, refRight, 1) << c.name;
        const float width = font->MeasureText(c.text, c.size);
        // Only right-aligned text has to end at the rectangle: for the first case penX plus the
        // width must be 496.
        if (c.flags & TextAlignRight)
        {
            EXPECT_NEAR(layout.penX + width, c.rect.x1, 1e-3) << c.name;
        }
        EXPECT_LE(right, layout.penX + width + 1) << c.name << ": ink beyond the measured end";
    }
}

TEST_F(TextDrawing, TextIsClippedToItsRectangle)
{
    BeginFrame();
    // 100 by 60 pixels, far too narrow for ten W's at size 80, so glyphs are cut at the side. The
    // bounds are half-open: column 40 is inside, column 140 is not.
    const IntRect rect{40, 30, 140, 90};
    renderer->DrawText(viewProj, font, "WWWWWWWWWW", {1, 1, 1, 1}, rect, 80, {0, 0}, TextAlignMiddle);
    gpu::Image image = EndFrame("text_clipped.png");
    int inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            bool in = x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1;
            if (in)
                inside += image.pixel(x, y)[0] > 128;
            else
                ASSERT_EQ(image.pixel(x, y)[0], 0) << x << "," << y;
        }
    EXPECT_GT(inside, 500);
}

TEST_F(TextDrawing, TranslucentTextIsNotOverBright)
{
    BeginFrame();
    renderer->DrawText(viewProj, font, "HIH", {1, 1, 1, 0.5f}, {8, 8, 504, 120}, 96, {0, 0}, TextAlignMiddle);
    gpu::Image image = EndFrame("text_translucent.png");
    // White at alpha 0.5 blended once gives 127.5. A pixel blended twice would reach about 191, so
    // the brightest pixel reveals any double drawing.
    int brightest = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            brightest = std::max(brightest, int(image.pixel(x, y)[0]));
    // Half-transparent white over black is half grey, not white.
    EXPECT_NEAR(brightest, 128, 3);
}

TEST_F(TextDrawing, LongTextIsDrawnInBatchesOf42Glyphs)
{
    std::string text(100, 'x');
    BeginFrame();
    renderer->DrawText(viewProj, font, text, {1, 1, 1, 1}, {0, 0, W, H}, 4, {0, 0}, TextAlignMiddle);
    // Value 2 of a draw event is compared as the vertex count, six per glyph: 100 glyphs split
    // into 42, 42 and 16, hence 252, 252 and 96.
    std::vector<int64_t> counts;
    for (const auto& e : device->trace().events("draw"))
        counts.push_back(e.values.at(2));
    EXPECT_EQ(counts, (std::vector<int64_t>{252, 252, 96}));
    for (const auto& e : device->trace().events("bytes"))
        EXPECT_LE(e.values.at(1), 4096);
    EndFrame("text_batches.png");
    // The same text drawn in one piece and in pieces gives the same picture.
    BeginFrame();
    // 42 glyphs just fill one batch; the 43 drawn next spill a single glyph into a second one.
    renderer->DrawText(viewProj, font, std::string(42, 'x'), {1, 1, 1, 1}, {0, 0, W, H}, 4, {0, 0}, TextAlignMiddle);
    gpu::Image shortImage = EndFrame("text_batch_short.png");
    BeginFrame();
    renderer->DrawText(viewProj, font, std::string(43, 'x'), {1, 1, 1, 1}, {0, 0, W, H}, 4, {0, 0}, TextAlignMiddle);
    gpu::Image longImage = EndFrame("text_batch_long.png");
    // The comparison stops short of the pen position after 42 glyphs, since the 43rd exists only
    // in the longer text.
    const float pen42 = font->MeasureText(std::string(42, 'x'), 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x + 1 < int(pen42); ++x)
            ASSERT_EQ(shortImage.pixel(x, y)[0], longImage.pixel(x, y)[0]) << x << "," << y;
}

TEST_F(TextDrawing, CaretOperationsAreByteWise)
{
    GLFont* regular = renderer->GetRegularFont();
    regular->GetAtlas().BuildGlyphSet();
    // The second character is the one that follows; 0 stands for the end of the text.
    const float a = regular->GetAdvance('a', 'b', 28), b = regular->GetAdvance('b', 0, 28);
    // The caret goes to the nearer side of a glyph: just before the middle of "a" gives 0, just
    // after it 1, and 60% into "b" gives 2. Far beyond the end it stays at 2, the length.
    struct Case
    {
        float x;
        int index;
    } cases[] = {{0, 0}, {a * 0.5f - 0.01f, 0}, {a * 0.5f + 0.01f, 1}, {a + b * 0.6f, 2}, {1000, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(renderer->CharIndexAtX("ab", c.x, TextStyleRegular28), c.index) << c.x;
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("ab", 0, TextStyleRegular28), 0);
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("ab", 1, TextStyleRegular28), a);
    // An index past the end counts as the length, so 5 measures both letters.
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("ab", 5, TextStyleRegular28), a + b);
    // 7 is not accepted as a style: the width and the index are then 0.
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("ab", 2, 7), 0);
    EXPECT_EQ(renderer->CharIndexAtX("ab", 5, 7), 0);
    // A byte of a multi-byte character has no glyph of its own: advance 0.
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("\xC3\xA9", 2, TextStyleRegular28), 0);
    EXPECT_FLOAT_EQ(renderer->PrefixWidth("ab", 2, TextStyleRegular20), (a + b) * 20 / 28);
    EXPECT_GT(renderer->MeasureBoldText("ab"), 0);
    EXPECT_FLOAT_EQ(renderer->MeasureSmallText("ab"), regular->MeasureText("ab", 20));
}

TEST_F(TextDrawing, IconsAndInvalidTextDraw)
{
    BeginFrame();
    renderer->DrawIcon(viewProj, {8, 8, 120, 120}, {1, 1, 1, 1}, EncodeUtf8({0xF039B}), TextAlignMiddle, 96, {0, 0});
    // Bytes from a peer that are not UTF-8 draw replacements, never crash.
    renderer->DrawTextSized(viewProj, {130, 8, 504, 120}, {1, 1, 1, 1}, "ok\xFF\xC3", TextAlignMiddle, 40, {0, 0});
    gpu::Image image = EndFrame("text_icon.png");
    // The icon's rectangle ends at column 120 and the text's begins at 130, so the column alone
    // decides whose ink a pixel is.
    int iconInk = 0, textInk = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            (x < 120 ? iconInk : textInk) += image.pixel(x, y)[0] > 128;
    EXPECT_GT(iconInk, 200);
    EXPECT_GT(textInk, 200);
}

// A full disk (here a file-size limit of one byte): no glyph cache file can
// be written, and the text is drawn all the same, from the generated fields.
TEST_F(TextDrawing, TextIsDrawnWhenTheGlyphCacheCannotBeWritten)
{
    // A face the other tests here do not use: atlases outlive a test, so a face drawn earlier
    // could already have its cache files.
    GLFont* serif = Resource<GLFont>("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", 0).Get();
    BeginFrame();
    {
        // The limit ends with this block, before EndFrame is given its file name.
        VantelTest::FileSizeLimit full(1);
        renderer->DrawText(viewProj, serif, "HIH", {1, 1, 1, 1}, {8, 8, 504, 120}, 96, {0, 0}, TextAlignMiddle);
    }
    gpu::Image image = EndFrame("text_without_cache.png");
    int ink = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ink += image.pixel(x, y)[0] > 128;
    EXPECT_GT(ink, 1000);
    int saved_pngs = 0;
    // A file of one byte still fits the limit, so only larger ones count as saved. The iterator
    // throws if the folder does not exist.
    for (const auto& e : std::filesystem::directory_iterator(serif->GetAtlas().GetCacheFolder()))
        saved_pngs += e.path().extension() == ".png" && std::filesystem::file_size(e.path()) > 1;
    EXPECT_EQ(saved_pngs, 0);
}

// A text of a megabyte in a small rectangle: only the glyphs the rectangle
// shows are drawn, in every frame.
TEST_F(TextDrawing, OnlyTheVisiblePartOfALongTextIsDrawn)
{
    std::string text;
    while (text.size() < (1u << 20))
        text += "The quick brown fox jumps over the lazy dog. ";
    // The second round holds the same bounds once the glyphs have been drawn before.
    for (int frame = 0; frame < 2; ++frame)
    {
        BeginFrame();
        renderer->DrawText(viewProj, font, text, {1, 1, 1, 1}, {8, 8, 200, 60}, 20, {0, 0}, TextAlignMiddle);
        int64_t vertices = 0;
        for (const auto& e : device->trace().events("draw"))
            vertices += e.values.at(2);
        // At six vertices per glyph this means more than 10 and fewer than 40 glyphs for a
        // rectangle 192 pixels wide.
        EXPECT_GT(vertices, 6 * 10) << frame;
        EXPECT_LT(vertices, 6 * 40) << frame;
        EndFrame("text_long_hidden.png");
    }
}

// Texts from outside bringing new characters frame after frame never use up
// the glyph atlas: characters new in the last frame are drawn exactly as a
// fresh atlas of the same face draws them.
TEST_F(TextDrawing, NewCharactersKeepBeingDrawnAfterTheAtlasIsFull)
{
    const std::string mono = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";
    GLFont* used = Resource<GLFont>(mono, 0).Get();
    // 128 characters from the first range and 64 from the second, 192 in all, drawn in six frames
    // of 32.
    std::vector<int> flood;
    for (int c = 0x100; c < 0x180; ++c)
        flood.push_back(c);
    for (int c = 0x410; c < 0x450; ++c)
        flood.push_back(c);
    // With fewer characters than layers the atlas would never fill and the test would prove
    // nothing.
    ASSERT_GT(int(flood.size()), FontAtlas::LayerCount);
    const int perFrame = 32;
    for (size_t first = 0; first < flood.size(); first += perFrame)
    {
        // Each frame gets a later time of its own: 10, 42, 74 and so on up to 170.
        FrameClock::Set(10.0 + double(first));
        std::vector<int> cps(flood.begin() + ptrdiff_t(first),
                             flood.begin() + ptrdiff_t(std::min(flood.size(), first + perFrame)));
        BeginFrame();
        renderer->DrawText(viewProj, used, EncodeUtf8(cps), {1, 1, 1, 1}, {0, 8, W, 120}, 14, {0, 0}, TextAlignMiddle);
        EndFrame("text_atlas_flood.png");
    }
    // None of these four is in the flood, so they need room in an atlas that is already full.
    const std::string greek = EncodeUtf8({0x3A9, 0x3A3, 0x394, 0x3A6});
    FrameClock::Set(1000.0);
    BeginFrame();
    renderer->DrawText(viewProj, used, greek, {1, 1, 1, 1}, {8, 8, 504, 120}, 80, {0, 0}, TextAlignMiddle);
    gpu::Image afterFlood = EndFrame("text_atlas_reuse.png");
    // The same face under another name: an atlas of its own, still empty.
    GLFont* fresh =
        Resource<GLFont>("/usr/share/fonts/truetype/liberation2/../liberation2/LiberationMono-Regular.ttf", 0).Get();
    // Both paths open the same file, but a shared atlas would make the test compare the drawing
    // with itself.
    ASSERT_NE(&fresh->GetAtlas(), &used->GetAtlas());
    BeginFrame();
    renderer->DrawText(viewProj, fresh, greek, {1, 1, 1, 1}, {8, 8, 504, 120}, 80, {0, 0}, TextAlignMiddle);
    gpu::Image reference = EndFrame("text_atlas_fresh.png");
    // The clock is global, so it is put back for the tests that follow.
    FrameClock::Set(0.0);
    int ink = 0, differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            ink += reference.pixel(x, y)[0] > 128;
            differ += std::abs(int(reference.pixel(x, y)[0]) - int(afterFlood.pixel(x, y)[0])) > 8;
        }
    // Two blank images would also be equal, so the reference must show real ink.
    EXPECT_GT(ink, 1000);
    EXPECT_EQ(differ, 0);
}
