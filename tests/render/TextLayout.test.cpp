// Where DrawText puts a text: size, pen, baseline and quads, for the
// alignment flags, margins and sizes callers pass. No GPU needed.

#include "tests/render/FontSupport.h"

#include "render/GLFont.h"
#include "render/TextDecode.h"
#include "render/TextRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vantel;

namespace
{

    class TextLayoutTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Set before the font is made, so that its atlases go to this test's temporary folder.
            FontAtlasOptions o;
            o.userDataFolder = home.str();
            FontAtlasCache::Instance().SetOptions(o);
            font = Shared<GLFont>(new GLFont(fonttest::kRegular), Adopt);
        }

        TextLayout layout(const std::string& text, IntRect rect, float size, glm::vec2 margin, int flags)
        {
            return TextRenderer::LayoutText(*font, DecodeUtf8(text), rect, size, margin, flags);
        }

        float capAt(float size) { return font->GetAtlas().GetCapHeight() * font->GetScale(size); }

        // Declared before the font, so it is destroyed after it and the folder outlives its user.
        fonttest::TempFolder home;
        Shared<GLFont> font;
    };

} // namespace

TEST_F(TextLayoutTest, AlignmentFlagsPlacePenAndBaseline)
{
    const std::string text = "Label";
    const IntRect rect{10, 20, 310, 81}; // 300 wide, 61 high (odd)
    const float w = font->MeasureText(text, 24);
    // Rounded to whole pixels, because the expected baselines below are worked out in integers.
    const int cap = int(capAt(24) + 0.5f);
    // With no flags the pen is at the left edge 10 and the baseline at the bottom 81; margins are
    // added last. Middle takes half the spare height in integers: a cap height of 18 would give 61
    // - 18 = 43, 43 / 2 = 21, baseline 60. Flags 6 add up: for a text width of 60 the spare 240
    // moves the pen by 240 and then by 120.
    struct Case
    {
        int flags;
        glm::vec2 margin;
        float penX, baseline;
    } cases[] = {
        {0, {0, 0}, 10, 81},
        {1, {3, -2}, 13, 79},                // "left" changes nothing
        {4, {5, 0}, 10 + (300 - w) + 5, 81}, // right: margin added after the offset
        {2, {0, 0}, 10 + (300 - w) / 2, 81},
        {6, {0, 0}, 10 + (300 - w) + (300 - w) / 2, 81},   // both applied, right first
        {8, {0, 0}, 10, float(cap + 20)},                  // cap height touches the top
        {16, {0, 0}, 10, float(81 - (81 - cap - 20) / 2)}, // integer halving
        {18, {0, 4}, 10 + (300 - w) / 2, float(81 - (81 - cap - 20) / 2) + 4},
        {24, {0, 0}, 10, float(cap + 20)},                     // top wins over middle
        {49, {0, 0}, 10 + 0, float(81 - (81 - cap - 20) / 2)}, // 32 changes nothing
    };
    for (const Case& c : cases)
    {
        TextLayout l = layout(text, rect, 24, c.margin, c.flags);
        ASSERT_TRUE(l.visible) << c.flags;
        EXPECT_FLOAT_EQ(l.size, 24) << c.flags;
        EXPECT_NEAR(l.penX, c.penX, 1e-3) << c.flags;
        EXPECT_FLOAT_EQ(l.baseline, c.baseline) << c.flags;
    }
    // Right-aligned with margin 5: the pen ends 5 beyond the right edge.
    TextLayout right = layout(text, rect, 24, {5, 0}, 4);
    EXPECT_NEAR(right.penX + w, 310 + 5, 1e-3);
}

TEST_F(TextLayoutTest, SizesAndFitToWidth)
{
    const std::string text = "Fit me";
    const float w10 = font->MeasureText(text, 10);
    ASSERT_GT(w10, 0);
    // A size of exactly -1 asks for fitting to the width; the other sizes here, below 1 or NaN,
    // become 1. Fitting subtracts the margin's magnitude on both sides, 210 - 2 * 5 = 200, and
    // scales up from the width measured at 10. With widths of 10 and 8, 0 and -2 remain and
    // nothing is visible.
    struct Case
    {
        const char* name;
        float size;
        IntRect rect;
        glm::vec2 margin;
        bool visible;
        float expectedSize, penX;
    } cases[] = {
        {"half", 0.5f, {0, 0, 100, 40}, {0, 0}, true, 1, 0},
        {"nan", NAN, {0, 0, 100, 40}, {0, 0}, true, 1, 0},
        {"negative", -3, {0, 0, 100, 40}, {0, 0}, true, 1, 0},
        {"fit", -1, {0, 0, 210, 40}, {5, 0}, true, 200 / w10 * 10, 5},
        {"fit negative margin", -1, {0, 0, 210, 40}, {-5, 0}, true, 200 / w10 * 10, 5},
        {"fit too narrow", -1, {0, 0, 10, 40}, {5, 0}, false, 0, 0},
        {"fit narrower than margins", -1, {0, 0, 8, 40}, {5, 0}, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        TextLayout l = layout(text, c.rect, c.size, c.margin, TextAlignRight | TextAlignCentre);
        ASSERT_EQ(l.visible, c.visible) << c.name;
        if (!c.visible)
            continue;
        EXPECT_FLOAT_EQ(l.size, c.expectedSize) << c.name;
        // The penX of the first three rows is a filler that is not checked; NaN compares unequal
        // to -1 and skips this too.
        if (c.size == -1)
        {
            // Alignment flags are not applied when fitting; the text fills the width.
            EXPECT_FLOAT_EQ(l.penX, c.penX) << c.name;
            EXPECT_NEAR(font->MeasureText(text, l.size), 200, 1e-3) << c.name;
        }
    }
    EXPECT_FALSE(layout("", {0, 0, 100, 40}, 20, {0, 0}, 0).visible);
    // Fitting is tried as well, since an empty text has no width to scale from.
    EXPECT_FALSE(layout("", {0, 0, 100, 40}, -1, {0, 0}, 0).visible);
}

TEST_F(TextLayoutTest, QuadsFollowPenAdvancesAndGlyphOrigins)
{
    const std::vector<int> cps = DecodeUtf8("AV\xC3\xA9");
    TextLayout l = TextRenderer::LayoutText(*font, cps, {0, 0, 500, 100}, 40, {0, 0}, 0);
    // Each glyph has two triangles: 6 vertices of 3 floats, 18 in all. The count follows code
    // points, not bytes, as the last letter takes two bytes.
    ASSERT_EQ(l.positions.size(), cps.size() * 6 * 3);
    const float k = font->GetScale(40);
    EXPECT_FLOAT_EQ(l.cell, float(int(k * 160 + 0.5f)));
    float pen = 0;
    for (size_t g = 0; g < cps.size(); ++g)
    {
        const float* v = &l.positions[g * 18];
        const float* uv = &l.uvs[g * 18];
        EXPECT_NEAR(v[0], pen - 28 * k, 1e-3) << g;          // left
        EXPECT_NEAR(v[1], 100 + 32 * k, 1e-3) << g;          // bottom, below the baseline
        // Index 7 is y of the third vertex. The top is the bottom minus the rounded cell, not
        // minus 160 * k, so quads have a whole-pixel height.
        EXPECT_NEAR(v[7], 100 + 32 * k - l.cell, 1e-3) << g; // third vertex: top
        EXPECT_EQ(uv[2], float(font->GetAtlas().FindGlyph(cps[g])->layer)) << g;
        EXPECT_EQ(uv[1], 1.f) << "v 1 at the bottom";
        EXPECT_EQ(uv[7], 0.f) << "v 0 at the top";
        // The advance depends on the following code point too, so the last glyph has none to add.
        if (g + 1 < cps.size())
            pen += font->GetAdvance(cps[g], cps[g + 1], 40);
    }
}

TEST_F(TextLayoutTest, FontWithoutFaceLaysOutNothing)
{
    Shared<GLFont> missing(new GLFont("/no/such/Font.ttf"), Adopt);
    EXPECT_FALSE(TextRenderer::LayoutText(*missing, DecodeUtf8("abc"), {0, 0, 100, 40}, 20, {0, 0}, 0).visible);
    // The fitting path is tried too, since the width it would scale from measures 0 for this font.
    EXPECT_FALSE(TextRenderer::LayoutText(*missing, DecodeUtf8("abc"), {0, 0, 100, 40}, -1, {0, 0}, 0).visible);
    EXPECT_EQ(missing->MeasureText("abc", 20), 0.f);
    EXPECT_EQ(missing->GetScale(20), 0.f);
}
