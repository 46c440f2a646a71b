/*
 * Tests the colouring of outline edges, where each edge carries a set of colour channels and the
 * edges on both sides of a corner must share exactly one. A checker walks a coloured shape and
 * returns a description of the first broken rule, or an empty string. It runs over real font
 * glyphs and over small hand-made contours with known corners. Shapes are normalised before they
 * are coloured, and the checker reads the result.
 */
#include "tests/msdf/FieldSupport.h"

#include "render/msdf/EdgeColoring.h"

#include <gtest/gtest.h>

#include <bit>

using namespace msdf;

namespace
{

    constexpr double kAngle = 3.0;

    int channels(EdgeColor c) { return std::popcount(unsigned(c)); }

    std::vector<EdgeColor> colours(const Shape& s)
    {
        std::vector<EdgeColor> out;
        for (const auto& c : s.contours)
            for (const auto& e : c.edges)
                out.push_back(e->color);
        return out;
    }

    // Checks the colouring rules on one coloured shape; returns the failures.
    std::string checkColouring(const Shape& shape)
    {
        // The colouring calls get the same kAngle, so checker and colouring start from one angle.
        // sin(3.0) is about 0.141, which is also the sine of a turn of about 8 degrees.
        double crossThreshold = std::sin(kAngle);
        for (size_t ci = 0; ci < shape.contours.size(); ++ci)
        {
            const auto& edges = shape.contours[ci].edges;
            if (edges.empty())
                continue;
            int corners = 0;
            for (size_t i = 0; i < edges.size(); ++i)
            {
                // Adding the size before subtracting 1 keeps the unsigned index from wrapping:
                // with 4 edges, i = 0 gives 3, the last edge. In a contour of one edge, prev and
                // cur are the same edge, so a corner there fails the colour test below.
                const auto& prev = edges[(i + edges.size() - 1) % edges.size()];
                const auto& cur = edges[i];
                if (!isCorner(prev->direction(1).normalized(), cur->direction(0).normalized(), crossThreshold))
                    continue;
                ++corners;
                // The AND keeps the channels both edges carry. Masks 6 and 5 share 4, one channel,
                // and pass; 7 and 6 share 6, two channels, and fail although the colours differ.
                int shared = unsigned(prev->color) & unsigned(cur->color);
                if (prev->color == cur->color || channels(EdgeColor(shared)) != 1)
                    return "contour " + std::to_string(ci) + " corner " + std::to_string(i) + " colours " +
                           std::to_string(int(prev->color)) + "/" + std::to_string(int(cur->color));
            }
            for (const auto& e : edges)
            {
                // Needs the final corner count, so it runs after the corner loop.
                if (corners == 0 && e->color != EdgeColor::WHITE)
                    return "smooth contour " + std::to_string(ci) + " is not white";
                if (channels(e->color) < 2)
                    return "edge with fewer than two channels in contour " + std::to_string(ci);
            }
        }
        return {};
    }

} // namespace

TEST(EdgeColoring, CornersDifferInExactlyOneSharedChannel)
{
    auto ft = InitializeFreetype();
    for (const std::string& path : {fieldtest::kLiberationSans, fieldtest::kLiberationSansBold, fieldtest::kDejaVuSans,
                                    fieldtest::kDejaVuSansBold, fieldtest::iconFont()})
    {
        auto font = LoadFontFace(*ft, path);
        ASSERT_TRUE(font) << path;
        std::vector<unsigned> codePoints;
        for (unsigned c = 1; c < 127; ++c)
            codePoints.push_back(c);
        // These lie in a Unicode private use plane. Every font gets the whole list, and code
        // points that do not load are skipped below.
        for (unsigned c : {0xF039Bu, 0xF03CCu, 0xF0818u, 0xF0CFCu, 0xF0279u, 0xF0425u, 0xF0616u})
            codePoints.push_back(c);
        for (unsigned c : codePoints)
        {
            GlyphShape g;
            if (!LoadGlyphShape(*font, c, g))
                continue;
            ASSERT_TRUE(g.shape.validate()) << path << " " << c;
            g.shape.normalize();
            colorEdgesSimple(g.shape, kAngle, 0);
            EXPECT_EQ(checkColouring(g.shape), "") << path << " code point " << c;
        }
    }
}

TEST(EdgeColoring, FixtureContours)
{
    struct Case
    {
        const char* name;
        Shape shape;
        int contourEdges; // after normalising and colouring
    };
    std::vector<Case> cases;
    { // A circle of four smooth quarter arcs: no corner.
        Case c{"circle", {}, 4};
        Contour& k = c.shape.addContour();
        const double r = 5, m = r * 0.4142;
        Vector2 pts[8] = {{r, 0}, {r, m}, {m, r}, {0, r}, {-m, r}, {-r, m}, {-r, 0}, {0, 0}};
        (void)pts;
        // Neighbouring arcs share a tangent where they meet: this one arrives at (0, r) heading
        // (-r, 0) and the next leaves heading (-r, 0), so the joint is no corner.
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(r, 0), Vector2(r, r), Vector2(0, r)));
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(0, r), Vector2(-r, r), Vector2(-r, 0)));
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(-r, 0), Vector2(-r, -r), Vector2(0, -r)));
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(0, -r), Vector2(r, -r), Vector2(r, 0)));
        cases.push_back(std::move(c));
    }
    { // A teardrop: one curve from the tip and back, one corner.
        Case c{"teardrop", {}, 3};
        // The curve leaves the tip along (10, 10) and returns along (-10, 10), a right angle. A
        // single edge cannot differ from itself in colour, hence the three edges expected from
        // one.
        c.shape.addContour().addEdge(
            std::make_unique<CubicSegment>(Vector2(0, 0), Vector2(10, 10), Vector2(10, -10), Vector2(0, 0)));
        cases.push_back(std::move(c));
    }
    { // Two edges meeting at two corners (a lens).
        Case c{"lens", {}, 2};
        Contour& k = c.shape.addContour();
        // At (10, 0) the direction turns from (5, -5) to (-5, -5), and at (0, 0) from (-5, 5) to
        // (5, 5): both are right angles.
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(0, 0), Vector2(5, 5), Vector2(10, 0)));
        k.addEdge(std::make_unique<QuadraticSegment>(Vector2(10, 0), Vector2(5, -5), Vector2(0, 0)));
        cases.push_back(std::move(c));
    }
    { // A triangle: three corners, so the last span must differ from the first.
        Case c{"triangle", {}, 3};
        fieldtest::addPolygon(c.shape, {{0, 0}, {5, 8}, {10, 0}});
        cases.push_back(std::move(c));
    }
    for (Case& c : cases)
    {
        c.shape.normalize();
        // Copied after normalising and before colouring, so both runs start from the same
        // uncoloured edges.
        Shape again = c.shape;
        colorEdgesSimple(c.shape, kAngle, 0);
        colorEdgesSimple(again, kAngle, 0);
        EXPECT_EQ(checkColouring(c.shape), "") << c.name;
        EXPECT_EQ(int(c.shape.contours[0].edges.size()), c.contourEdges) << c.name;
        EXPECT_EQ(colours(c.shape), colours(again)) << c.name << ": seed 0 must be deterministic";
    }
}
