/*
 * Compares generated glyph distance fields with FreeType's own rendering of the same outlines, and
 * looks for false edges that interpolation between texels would produce. A glyph is loaded, turned
 * into a field of fixed size, then sampled on a finer grid or searched pair by pair. Further tests
 * feed hand-made texels to the error correction and a space to the generator. The FreeType library
 * handle has to outlive the fonts loaded from it, so each test creates it first.
 */
#include "tests/msdf/FieldSupport.h"

#include "render/msdf/EdgeColoring.h"
#include "render/msdf/ErrorCorrection.h"
#include "render/msdf/GlyphField.h"
#include "render/msdf/PngSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace msdf;

namespace
{

    constexpr int kCell = 160;
    // For a range 12 texels wide, a true distance changes by at most 1/12, about 0.083, between
    // neighbouring texels. The factor 1.001 leaves room for rounding.
    constexpr double kThreshold = 1.001 / 12;

    std::unique_ptr<FreetypeHandle> library()
    {
        auto ft = InitializeFreetype();
        // A fatal assertion needs a function returning void, so this one only records the failure.
        EXPECT_TRUE(ft);
        return ft;
    }

    Bitmap3f glyphField(const FontHandle& font, unsigned codePoint)
    {
        GlyphShape glyph;
        EXPECT_TRUE(LoadGlyphShape(font, codePoint, glyph)) << codePoint;
        Bitmap3f b(kCell, kCell);
        EXPECT_TRUE(generateGlyphField(glyph.shape, b)) << codePoint;
        return b;
    }

    // Counts pixels of a 4x finer grid where the field's median iso-line and
    // FreeType's own rendering of the outline disagree by more than half a texel
    // (two fine pixels): inside for one, and no pixel of the other's class within
    // two fine pixels in FreeType's image.
    int farMismatches(const FontHandle& font, unsigned codePoint, const Bitmap3f& b, int& referenceInside)
    {
        constexpr int k = 4, n = kCell * k;
        // Shape origin at texel (28, 32): 7 and 8 units at 4 texels per unit.
        fieldtest::Coverage ref = fieldtest::rasterize(font, codePoint, n, n, 4.0 * k, 28.0 * k, 32.0 * k);
        // Coverage runs from 0 to 255, so 128 means about half the pixel is covered.
        auto refInside = [&](int x, int y) { return ref.at(x, y) >= 128; };
        int far = 0;
        referenceInside = 0;
        for (int y = 0; y < n; ++y)
        {
            for (int x = 0; x < n; ++x)
            {
                // Takes the centre of the fine pixel in texel coordinates: x = 0 samples at 0.125
                // and x = 3 at 0.875, both within texel 0.
                bool ours = fieldtest::sampleMedian(b, (x + 0.5) / k, (y + 0.5) / k) > 0.5f;
                // Counted before the early continue, so agreeing pixels are included.
                referenceInside += refInside(x, y);
                if (ours == refInside(x, y))
                    continue;
                bool nearBoundary = false;
                for (int dy = -2; dy <= 2 && !nearBoundary; ++dy)
                    for (int dx = -2; dx <= 2 && !nearBoundary; ++dx)
                    {
                        int xx = x + dx, yy = y + dy;
                        // One reference pixel of the field's class in this 5 by 5 block excuses
                        // the mismatch as a slightly shifted edge. Positions beyond the image are
                        // skipped.
                        if (xx >= 0 && yy >= 0 && xx < n && yy < n && refInside(xx, yy) == ours)
                            nearBoundary = true;
                    }
                if (!nearBoundary)
                    ++far;
            }
        }
        return far;
    }

} // namespace

TEST(GlyphField, MatchesFreeTypeOutlineOnRealGlyphs)
{
    auto ft = library();
    auto text = LoadFontFace(*ft, fieldtest::kLiberationSans);
    auto icons = LoadFontFace(*ft, fieldtest::iconFont());
    // A CFF font has cubic curves (and counter-clockwise outer contours).
    auto cubic = LoadFontFace(*ft, "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf");
    ASSERT_TRUE(text);
    ASSERT_TRUE(icons) << "icon font missing from the data folder";
    struct Case
    {
        const char* name;
        FontHandle* font;
        unsigned codePoint;
    } cases[] = {
        {"E", text.get(), 'E'}, // straight edges, right-angle corners
        {"O", text.get(), 'O'}, // curves and a hole
        {"W", text.get(), 'W'}, // acute corners
        {"icon_F039B", icons.get(), 0xF039B},
        {"icon_F0616", icons.get(), 0xF0616},
        {"cubic_S", cubic.get(), 'S'},
        {"cubic_g", cubic.get(), 'g'},
    };
    for (const Case& c : cases)
    {
        // Only the CFF font may be absent; the other two are asserted above.
        if (!c.font)
        {
            std::cout << "no font for " << c.name << ", case left out\n";
            continue;
        }
        // FT_Load_Char falls back to glyph 0 for an unmapped character, so the reference could
        // otherwise show the missing-glyph shape.
        ASSERT_TRUE(HasGlyph(*c.font, c.codePoint)) << c.name;
        Bitmap3f b = glyphField(*c.font, c.codePoint);
        saveMsdfPng(b, std::string(VANTEL_ARTIFACTS_DIR) + "/msdf_" + c.name + ".png");
        int referenceInside = 0;
        EXPECT_EQ(farMismatches(*c.font, c.codePoint, b, referenceInside), 0) << c.name;
        // rasterize returns blank coverage when loading fails, and a blank field would match that
        // without a mismatch.
        EXPECT_GT(referenceInside, 1000) << c.name << ": FreeType should have drawn the glyph";
        EXPECT_EQ(fieldtest::countArtefactPairs(b, kThreshold), 0) << c.name;
    }
}

TEST(GlyphField, NoInterpolationArtefactsOverPrintableAscii)
{
    auto ft = library();
    for (const std::string& path : {fieldtest::kLiberationSans, fieldtest::kLiberationSansBold, fieldtest::kDejaVuSans,
                                    fieldtest::kDejaVuSansBold})
    {
        auto font = LoadFontFace(*ft, path);
        ASSERT_TRUE(font) << path;
        // Starts after the space, which has no outline and is tested separately.
        for (unsigned c = 33; c < 127; ++c)
        {
            Bitmap3f b = glyphField(*font, c);
            ASSERT_EQ(fieldtest::countArtefactPairs(b, kThreshold), 0) << path << " '" << char(c) << "'";
        }
    }
}

TEST(GlyphField, ErrorCorrectionRemovesAClash)
{
    // Two texels, both inside, whose channels swap places: halfway the median
    // dips below 0.5.
    Bitmap3f b(2, 1);
    // Both medians are 0.7, but the midpoint is (0.45, 0.7, 0.45) with median 0.45, which would
    // show as a gap between two inside texels.
    float a[3] = {0.8f, 0.7f, 0.1f}, c[3] = {0.1f, 0.7f, 0.8f};
    std::copy(a, a + 3, b(0, 0));
    std::copy(c, c + 3, b(1, 0));
    ASSERT_EQ(fieldtest::countArtefactPairs(b, kThreshold), 1);
    correctErrors(b, {kThreshold, kThreshold});
    EXPECT_EQ(fieldtest::countArtefactPairs(b, kThreshold), 0);
    EXPECT_FLOAT_EQ(median(b(0, 0)), 0.7f);
    // This channel was 0.1; it now holds the texel's median, which removes the dip.
    EXPECT_FLOAT_EQ(b(1, 0)[0], 0.7f);
    // A smooth pair (a continuous distance) is left alone.
    Bitmap3f smooth(2, 1);
    // The channels differ by 0.05, 0.04 and 0.03, all below the threshold of about 0.083.
    float s0[3] = {0.6f, 0.62f, 0.58f}, s1[3] = {0.65f, 0.66f, 0.61f};
    std::copy(s0, s0 + 3, smooth(0, 0));
    std::copy(s1, s1 + 3, smooth(1, 0));
    Bitmap3f before = smooth;
    correctErrors(smooth, {kThreshold, kThreshold});
    EXPECT_EQ(smooth.data(), before.data());
}

TEST(GlyphField, GlyphsWithoutOutlineGiveEmptyFields)
{
    auto ft = library();
    auto font = LoadFontFace(*ft, fieldtest::kLiberationSans);
    GlyphShape space;
    ASSERT_TRUE(LoadGlyphShape(*font, ' ', space));
    EXPECT_EQ(space.shape.edgeCount(), 0);
    EXPECT_GT(space.advance, 0);
    Bitmap3f b(kCell, kCell);
    ASSERT_TRUE(generateGlyphField(space.shape, b));
    // Tests every channel, not just the median, so no blend of these texels can reach 0.5.
    for (float v : b.data())
        ASSERT_LT(v, 0.5f);
}
