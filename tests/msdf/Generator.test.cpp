#include "tests/msdf/FieldSupport.h"

#include "render/msdf/EdgeColoring.h"
#include "render/msdf/Generator.h"
#include "render/msdf/GlyphField.h"

#include <gtest/gtest.h>

using namespace msdf;
using fieldtest::addRect;
using fieldtest::sampleMedian;

namespace
{

    // One pixel per shape unit, shape origin at pixel (5, 5), range 3.
    FieldParameters unitParameters()
    {
        FieldParameters p;
        p.projection = {{1, 1}, {5, 5}};
        p.range = 3;
        return p;
    }

    Bitmap3f field(Shape shape, int size = 24, FieldParameters p = unitParameters())
    {
        Bitmap3f b(size, size);
        EXPECT_TRUE(generateGlyphField(shape, b, p));
        return b;
    }

    // Signed distance (shape units, positive inside) read back from a texel.
    double texelDistance(const Bitmap3f& b, int x, int y) { return (median(b(x, y)) - 0.5) * 3; }

} // namespace

TEST(Generator, SquareStoresScaledDistances)
{
    Shape square;
    addRect(square, 0, 0, 10, 10);
    Bitmap3f b = field(square);
    // Pixel (x, y) samples shape point (x + .5 - 5, y + .5 - 5).
    struct Case
    {
        int x, y;
        double distance;
    } cases[] = {
        {10, 10, 4.5}, // (5.5, 5.5): the middle
        {5, 9, 0.5},   // (0.5, 4.5): just inside the left edge
        {3, 9, -1.5},  // (-1.5, 4.5): outside the left edge
        {9, 15, -0.5}, // (4.5, 10.5): just above the top edge
        {9, 1, -3.5},  // (4.5, -3.5): below, a full range out
    };
    for (const Case& c : cases)
        EXPECT_NEAR(texelDistance(b, c.x, c.y), c.distance, 1e-5) << c.x << "," << c.y;
    // Along the edge itself the interpolated median sits on 0.5.
    for (double y = 6; y < 14; y += 0.7)
        EXPECT_NEAR(sampleMedian(b, 5.0, y), 0.5, 1e-5);
}

TEST(Generator, CornersStaySharpUnderInterpolation)
{
    // Corners off the texel grid: a square and a 40-degree wedge.
    Shape square;
    addRect(square, 0.37, 0.21, 9.37, 8.21);
    Shape wedge;
    fieldtest::addPolygon(wedge, {{1.13, 1.29}, {13.13, 1.29 + 12 * std::tan(40 * M_PI / 180)}, {13.13, 1.29}});
    struct Case
    {
        const char* name;
        Shape* shape;
        Vector2 corner;
        Vector2 inward; // unit bisector pointing into the shape
    } cases[] = {
        {"square top right", &square, {9.37, 8.21}, Vector2(-1, -1).normalized()},
        {"square bottom left", &square, {0.37, 0.21}, Vector2(1, 1).normalized()},
        {"wedge tip", &wedge, {1.13, 1.29}, Vector2(std::cos(20 * M_PI / 180), std::sin(20 * M_PI / 180))},
    };
    for (const Case& c : cases)
    {
        Bitmap3f b = field(*c.shape);
        Vector2 at = c.corner + Vector2(5, 5); // texel coordinates
        EXPECT_NEAR(sampleMedian(b, at.x, at.y), 0.5, 0.02) << c.name;
        // A quarter texel inside the tip is inside, a quarter outside is not:
        // a single-channel field would round the corner off there.
        Vector2 in = at + c.inward * 0.25, out = at - c.inward * 0.25;
        EXPECT_GT(sampleMedian(b, in.x, in.y), 0.5) << c.name;
        EXPECT_LT(sampleMedian(b, out.x, out.y), 0.5) << c.name;
    }
}

TEST(Generator, ReversedContourGivesTheSameInside)
{
    Shape clockwise, counterClockwise;
    addRect(clockwise, 0, 0, 10, 10, true);
    addRect(counterClockwise, 0, 0, 10, 10, false);
    Bitmap3f a = field(clockwise), b = field(counterClockwise);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_NEAR(median(a(x, y)), median(b(x, y)), 1e-5) << x << "," << y;
}

TEST(Generator, OverlappingContoursLeaveNoSeam)
{
    // B pokes out of A's right side; A's right edge runs through B's inside.
    Shape shape;
    addRect(shape, 0, 0, 10, 10);
    addRect(shape, 5, 3, 15, 7);
    Bitmap3f b = field(shape, 28);
    // Along A's hidden edge, inside B, the field stays well inside.
    for (double y = 3.5; y <= 6.5; y += 0.25)
    {
        float m = sampleMedian(b, 10 + 5, y + 5);
        EXPECT_GT(m, 0.5 + 0.9 / 3) << "seam at y " << y;
    }
    // The union's outline is where it should be.
    EXPECT_NEAR(sampleMedian(b, 15 + 5, 5 + 5), 0.5, 1e-4); // B's right edge
    EXPECT_NEAR(sampleMedian(b, 12 + 5, 7 + 5), 0.5, 1e-4); // B's top edge, outside A
    EXPECT_NEAR(sampleMedian(b, 0 + 5, 5 + 5), 0.5, 1e-4);  // A's left edge
}

TEST(Generator, HoleIsOutside)
{
    Shape ring;
    addRect(ring, 0, 0, 10, 10, true);
    addRect(ring, 3, 3, 7, 7, false);
    Bitmap3f b = field(ring);
    EXPECT_NEAR(texelDistance(b, 9, 9), -1.5, 1e-5); // (4.5, 4.5): in the hole
    EXPECT_NEAR(texelDistance(b, 6, 9), 1.5, 1e-5);  // (1.5, 4.5): in the ring
    EXPECT_NEAR(sampleMedian(b, 3 + 5, 5 + 5), 0.5, 1e-4);
}

TEST(Generator, SignCorrectionFollowsTheNonZeroRule)
{
    // Two clockwise squares, one inside the other: non-zero winding fills the
    // inner one too (it is not a hole), although its edges face outwards
    // from the outer square's nearest-edge point of view.
    Shape nested;
    addRect(nested, 0, 0, 12, 12, true);
    addRect(nested, 4, 4, 8, 8, true);
    Bitmap3f b = field(nested);
    for (auto [x, y] : {std::pair{11, 11}, {6, 6}, {15, 15}, {8, 11}})
        EXPECT_GT(median(b(x, y)), 0.5) << x << "," << y;
}

TEST(Generator, EmptyShapeIsOutsideEverywhere)
{
    Shape empty;
    Bitmap3f b = field(empty, 8);
    for (float v : b.data())
    {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LE(v, 0.5f);
    }
}

TEST(Generator, InvalidShapesAreRefused)
{
    Shape open;
    Contour& c = open.addContour();
    c.addEdge(std::make_unique<LinearSegment>(Vector2(0, 0), Vector2(0, 5)));
    c.addEdge(std::make_unique<LinearSegment>(Vector2(0, 5), Vector2(5, 5)));
    Shape notFinite;
    addRect(notFinite, 0, 0, NAN, 4);
    for (Shape* s : {&open, &notFinite})
    {
        Bitmap3f b(4, 4);
        b.data().assign(b.data().size(), 0.25f);
        EXPECT_FALSE(generateGlyphField(*s, b));
        for (float v : b.data())
            EXPECT_EQ(v, 0.25f);
    }
}

TEST(Generator, ThreadCountDoesNotChangeTheField)
{
    Shape shape;
    addRect(shape, 0, 0, 10, 10);
    addRect(shape, 3, 3, 7, 7, false);
    FieldParameters one = unitParameters(), many = unitParameters();
    one.threads = 1;
    many.threads = 7;
    EXPECT_EQ(field(shape, 24, one).data(), field(shape, 24, many).data());
}
