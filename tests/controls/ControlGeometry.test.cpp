// The arithmetic of the controls: touch mapping, hit areas, layouts, texts.

#include "controls/DialGeometry.h"
#include "controls/LabelText.h"
#include "controls/MatrixLayout.h"
#include "controls/PianoLayout.h"
#include "controls/SliderGeometry.h"
#include "controls/XYPadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vantel;
using namespace Vantel::Editable;

// Checks the controls' plain arithmetic by calling the geometry, layout and text functions
// directly with literal rectangles, points and values; no widget, surface or clock takes part.
// Most tests walk a table of cases and compare each result with a worked one. The checks inside
// the loops are EXPECTs, so one run reports every failing row, and the streamed text tells which
// row it was. The tests share no state and can run in any order.
TEST(SliderGeometry, MapTouchToValueTable)
{
    // The travel stops 9 units short of one end and 14 short of the other: a bar 200 high runs
    // from y 9 (value 1) to y 186 (value 0), 177 units, so y 97.5 gives (186 - 97.5) / 177 = 0.5.
    // A bidirectional bar reaches 0 at y 191 instead. The last row gives 277 / 177, so callers can
    // receive values outside 0 to 1.
    struct Case
    {
        Rect r;
        bool horizontal, bidirectional;
        glm::vec2 p;
        float expected;
    } cases[] = {
        {{0, 0, 60, 200}, false, false, {30, 9}, 1.0f},
        {{0, 0, 60, 200}, false, false, {30, 186}, 0.0f},
        {{0, 0, 60, 200}, false, false, {30, 97.5f}, 0.5f},
        {{0, 0, 60, 200}, false, true, {30, 191}, 0.0f},
        {{0, 0, 200, 60}, true, false, {14, 30}, 0.0f},
        {{0, 0, 200, 60}, true, false, {191, 30}, 1.0f},
        {{100, 50, 160, 250}, false, false, {130, 59}, 1.0f},               // screen offset
        {{0, 0, 60, 200}, false, false, {30, -91}, 1.0f + 100.0f / 177.0f}, // not clamped
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SliderGeometry::MapTouchToValue(c.p, c.r, c.horizontal, c.bidirectional), c.expected, 1e-5f)
            << c.p.x << "," << c.p.y;
}

TEST(SliderGeometry, RotatedBarCoversTheSameCentre)
{
    Rect r(10, 20, 210, 80);
    // Width and height swap about the centre (110, 50): the bar spans x 80 to 140 and y -50 to
    // 150, and so reaches outside r.
    Rect bar = SliderGeometry::RotatedBar(r);
    EXPECT_FLOAT_EQ(bar.Width(), 60.0f);
    EXPECT_FLOAT_EQ(bar.Height(), 200.0f);
    EXPECT_FLOAT_EQ((bar.x0 + bar.x1) / 2, 110.0f);
    EXPECT_FLOAT_EQ((bar.y0 + bar.y1) / 2, 50.0f);
}

TEST(DialGeometry, HitTable)
{
    const Rect r(0, 0, 100, 100);
    const glm::vec2 c(50, 50);
    // Turns a radius and a clockwise angle from the top into a point. The cosine is subtracted
    // because y grows downwards: at(30, 90) is (80, 50).
    auto at = [&](float radius, float degreesFromTop) {
        float a = degreesFromTop * 3.14159265f / 180.0f;
        return glm::vec2(c.x + radius * std::sin(a), c.y - radius * std::cos(a));
    };
    // The rows step outwards through the areas of a 100 by 100 dial, then along the ring to its
    // open bottom, where a touch at 125 degrees still counts and one at 135 does not.
    struct Case
    {
        const char* what;
        glm::vec2 p;
        bool centre, ring;
    } cases[] = {
        {"centre", at(10, 0), true, false},
        {"dead band", at(20, 0), false, false},
        {"ring up", at(30, 0), false, true},
        {"ring right", at(30, 90), false, true},
        {"ring left", at(30, -90), false, true},
        {"gap straight down", at(30, 180), false, false},
        {"outside", at(41, 0), false, false},
        {"near the sweep end", at(32, 125), false, true},
        {"past the gap margin", at(32, 135), false, false},
    };
    for (const Case& k : cases)
    {
        // Both areas are asked about each point, so a point claimed by the two at once fails.
        EXPECT_EQ(DialGeometry::HitsCentre(r, k.p), k.centre) << k.what;
        EXPECT_EQ(DialGeometry::HitsRing(r, k.p), k.ring) << k.what;
    }
}

TEST(DialGeometry, AngleValueTable)
{
    const Rect r(0, 0, 100, 100);
    // The value is 0.5 at the top and changes by the angle in radians over 5: a quarter turn right
    // gives 0.5 + 1.5708 / 5, about 0.814.
    EXPECT_NEAR(DialGeometry::AngleValue(r, {50, 20}), 0.5f, 1e-5f);
    EXPECT_NEAR(DialGeometry::AngleValue(r, {80, 50}), 0.5f + 1.5707963f / 5.0f, 1e-5f);
    EXPECT_NEAR(DialGeometry::AngleValue(r, {20, 50}), 0.5f - 1.5707963f / 5.0f, 1e-5f);
    // The result is not clamped in the gap. One unit right of straight down is about 3.108 radians
    // from the top, so 0.5 + 3.108 / 5 is about 1.12.
    EXPECT_GT(DialGeometry::AngleValue(r, {51, 80}), 1.02f) << "just right of straight down lies past the end";
    EXPECT_LT(DialGeometry::AngleValue(r, {49, 80}), -0.02f) << "just left of it before the start";
}

TEST(XYPadGeometry, TouchToValueTable)
{
    const Rect r(100, 100, 226, 226); // 100 units of travel inside the margins
    // Margins of 13 leave x and y 113 to 213, so (163, 138) gives 50 / 100 and 25 / 100. The last
    // two points lie outside and are clamped, unlike a slider's touch.
    struct Case
    {
        glm::vec2 p;
        glm::vec2 expected;
    } cases[] = {
        {{113, 113}, {0, 0}}, {{213, 213}, {1, 1}}, {{163, 138}, {0.5f, 0.25f}},
        {{100, 230}, {0, 1}}, {{50, 50}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        glm::vec2 v = XYPadGeometry::TouchToValue(r, c.p);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    }
    // The drag area is the pad grown by 32 units on each side: x 68 is still in, while x 258 is
    // already out.
    EXPECT_TRUE(XYPadGeometry::WithinDragArea(r, {68, 100}));
    EXPECT_FALSE(XYPadGeometry::WithinDragArea(r, {67.9f, 100}));
    EXPECT_TRUE(XYPadGeometry::WithinDragArea(r, {257.9f, 100}));
    EXPECT_FALSE(XYPadGeometry::WithinDragArea(r, {258, 100})) << "right edge of the grown area excluded";
}

TEST(XYPadGeometry, RangeToMidiTable)
{
    // The result is cut to a whole number, not rounded: 63.5 gives 63 and 95.25 gives 95. The ends
    // may be reversed or numeric text, unset ends or "abc" still reach 127 at 1, and results stay
    // within 0 to 127.
    struct Case
    {
        Xli::Value low, high;
        float v;
        int expected;
    } cases[] = {
        {0, 127, 0.5f, 63}, {127, 0, 0.25f, 95},       {Xli::Value(), Xli::Value(), 1.0f, 127},
        {"", "", 0.0f, 0},  {"abc", "abc", 1.0f, 127}, {20, 300, 1.0f, 127},
        {-5, 100, 0.0f, 0}, {0, 127, 1.7f, 127},       {"10", "20", 0.5f, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XYPadGeometry::RangeToMidi(c.low, c.high, c.v), c.expected)
            << c.low.ToString() << ".." << c.high.ToString() << " at " << c.v;
}

TEST(LabelText, FormattingTable)
{
    // Fractional numbers keep at most three decimals and lose trailing zeros, except that one
    // decimal always stays, so 2.0 is not mistaken for the integer 3's form.
    struct Case
    {
        Xli::Value value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"}, {2.0, "2.0"},       {1.25, "1.25"}, {0.1234, "0.123"},  {12.5, "12.5"},   {100.0, "100.0"},
        {3, "3"},     {"hello", "hello"}, {true, "true"}, {Xli::Value(), ""}, {-0.25, "-0.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelText(c.value), c.text);
}

TEST(PianoLayout, KeyCountsTable)
{
    // A black key needs a white key on both sides, so the eighth white key, C after B, adds none
    // and the ninth adds C#.
    struct Case
    {
        int white, black;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 5}, {8, 5}, {9, 6}, {14, 10}, {42, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(PianoLayout::BlackKeyCount(c.white), c.black) << c.white << " white keys";
    EXPECT_EQ(PianoLayout::ClampKeyCount(0), 1);
    EXPECT_EQ(PianoLayout::ClampKeyCount(-7), 1);
    EXPECT_EQ(PianoLayout::ClampKeyCount(1000000), 42);
}

TEST(PianoLayout, ChromaticOrderAndBounds)
{
    auto order = PianoLayout::ChromaticOrder(8);
    // Eight white and five black keys; the size is asserted because the loop indexes the 13
    // entries of black.
    ASSERT_EQ(order.size(), 13u);
    // C C# D D# E F F# G G# A A# B C
    const bool black[] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0};
    for (size_t n = 0; n < order.size(); ++n)
        EXPECT_EQ(order[n].black, black[n]) << "note " << n;
    EXPECT_EQ(order[5].index, 3) << "F is the fourth white key";
    EXPECT_EQ(order[6].index, 2) << "F# is the third black key";

    // White keys are 20 wide, and each black key is centred on a boundary between two. The step
    // from 30 to 70 is the missing key between E and F.
    const float xs[] = {10, 30, 70, 90, 110};
    for (int j = 0; j < 5; ++j)
    {
        Rect b = PianoLayout::BlackKeyBounds(j, 7, 140, 90);
        EXPECT_FLOAT_EQ(b.x0, xs[j]);
        EXPECT_FLOAT_EQ(b.Width(), 20.0f);
        EXPECT_NEAR(b.Height(), 60.0f, 0.01f);
    }
    EXPECT_EQ(PianoLayout::WhiteKeyBounds(3, 7, 140, 90), Rect(60, 0, 80, 90));
    // Black key 5 starts the second octave: seven white keys of 20 plus the first offset, 140 +
    // 10.
    EXPECT_FLOAT_EQ(PianoLayout::BlackKeyBounds(5, 14, 280, 90).x0, 150.0f) << "next octave, +7 b";
}

TEST(MatrixLayout, CellAddressTable)
{
    // Every '#' becomes the cell number; without one, "/" and the number are appended. Single mode
    // leaves the address alone.
    struct Case
    {
        const char* address;
        int n;
        MatrixAddressMode mode;
        const char* expected;
    } cases[] = {
        {"/m", 1, MatrixAddressMode::PerCell, "/m/1"},
        {"/m", 16, MatrixAddressMode::PerCell, "/m/16"},
        {"/m/#/x", 6, MatrixAddressMode::PerCell, "/m/6/x"},
        {"/a/#/#", 12, MatrixAddressMode::PerCell, "/a/12/12"},
        {"", 3, MatrixAddressMode::PerCell, ""},
        {"/m", 6, MatrixAddressMode::Single, "/m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixLayout::CellAddress(c.address, c.n, c.mode), c.expected);
}

TEST(MatrixLayout, CellBoundsAndCounts)
{
    // Padding lies only between cells: (64 - 3 * 10) / 4 = 8.5 wide, and the next cell starts 18.5
    // further on.
    const float xs[] = {0, 18.5f, 37, 55.5f};
    for (int c = 0; c < 4; ++c)
    {
        Rect b = MatrixLayout::CellBounds(0, c, 1, 4, 64, 64, 10);
        EXPECT_FLOAT_EQ(b.x0, xs[c]);
        EXPECT_FLOAT_EQ(b.Width(), 8.5f);
    }
    EXPECT_EQ(MatrixLayout::CellBounds(3, 3, 4, 4, 64, 64, 0), Rect(48, 48, 64, 64));
    EXPECT_EQ(MatrixLayout::ValuesIndex(1, 2, 2), 5);
    EXPECT_EQ(MatrixLayout::ClampCount(0), 1);
    EXPECT_EQ(MatrixLayout::ClampCount(33), 32);
}
