/*
 * Renders a shape into a three-channel signed distance field and can then align its signs with the
 * shape's fill. generateMsdf prepares the contours once; each row then builds one scanline per
 * contour, measures every contour at every pixel and stores the channels of the single contour it
 * selects. The prepared list is shared between rows and points into the shape, so neither may
 * change while rows run. correctSign works on a bitmap that is already filled.
 */
#include "render/msdf/Generator.h"

#include "render/msdf/Parallel.h"
#include "render/msdf/Scanline.h"

#include <algorithm>
#include <cmath>

namespace msdf
{

    namespace
    {

        struct Triplet
        {
            double c[3];
            double median() const { return msdf::median(float(c[0]), float(c[1]), float(c[2])); }
        };

        // The best edge so far for one channel; edge stays null until some edge is taken. The
        // param is kept because toPseudoDistance needs it after the search.
        struct ChannelPick
        {
            SignedDistance distance;
            const EdgeSegment* edge = nullptr;
            double param = 0;
        };

        // A contour with what every pixel needs of it, worked out once per field.
        struct PreparedContour
        {
            const Contour* contour;
            int winding;
            // Runs parallel to contour->edges: entry i bounds edge i.
            std::vector<Bounds> edgeBounds;
        };

        std::vector<PreparedContour> prepare(const Shape& shape)
        {
            std::vector<PreparedContour> out;
            for (const auto& contour : shape.contours)
            {
                // contourDistance needs at least one edge to fall back on, so empty contours are
                // left out.
                if (contour.edges.empty())
                    continue;
                PreparedContour pc{&contour, contour.winding(), {}};
                for (const auto& edge : contour.edges)
                {
                    Bounds b;
                    edge->bound(b);
                    pc.edgeBounds.push_back(b);
                }
                out.push_back(std::move(pc));
            }
            return out;
        }

        // A lower bound of the distance from p to anything inside the bounds.
        double boundsDistance(const Bounds& b, Vector2 p)
        {
            // At most one outer term is positive, and inside the span 0 wins. For a box from 2 to
            // 5, x = 1 gives 1 and x = 3 gives 0.
            double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
            double dy = std::max({b.bottom - p.y, 0.0, p.y - b.top});
            return std::sqrt(dx * dx + dy * dy);
        }

        // Per channel, the pseudo-distance to the nearest edge of that channel.
        Triplet contourDistance(const PreparedContour& pc, Vector2 p)
        {
            ChannelPick pick[3];
            ChannelPick nearest;
            const auto& edges = pc.contour->edges;
            for (size_t i = 0; i < edges.size(); ++i)
            {
                const EdgeSegment& edge = *edges[i];
                // Skip edges that cannot be nearer than what their channels have.
                double worst = 0;
                // The edge needs to beat just one of its channels, so the largest distance counts.
                // With channels at 2 and 5, an edge whose box is 4 away is still measured, while
                // one 6 away is skipped.
                for (int c = 0; c < 3; ++c)
                    if (hasChannel(edge.color, c))
                        worst = std::max(worst, std::fabs(pick[c].distance.distance));
                // A black edge feeds no channel, so worst would stay 0 and nearly always reject
                // it; it is measured anyway because it may be the nearest edge overall.
                if (edge.color != EdgeColor::BLACK && boundsDistance(pc.edgeBounds[i], p) > worst)
                    continue;
                double param;
                SignedDistance d = edge.signedDistance(p, param);
                for (int c = 0; c < 3; ++c)
                {
                    if (hasChannel(edge.color, c) && d < pick[c].distance)
                        pick[c] = {d, &edge, param};
                }
                if (d < nearest.distance)
                    nearest = {d, &edge, param};
            }
            Triplet t;
            for (int c = 0; c < 3; ++c)
            {
                // A channel that no edge of this contour carries borrows the nearest edge of any
                // colour.
                const ChannelPick& chosen = pick[c].edge ? pick[c] : nearest;
                SignedDistance d = chosen.distance;
                // The conversion comes after the choice, so edges compete by true distance and not
                // by their extended tangents.
                chosen.edge->toPseudoDistance(d, p, chosen.param);
                t.c[c] = d.distance;
            }
            return t;
        }

        // One row of the field. A contour's distance counts where its outline can be
        // the shape's outline: where the other contours' winding at the point is 0
        // (the contour borders empty space) or cancels the contour's own (it borders
        // a hole). Of those the nearest wins; where none counts (deep inside
        // overlapping contours) the farthest, which keeps the inside solid.
        class RowGenerator
        {
        public:
            RowGenerator(const std::vector<PreparedContour>& contours, double range, const Projection& projection)
                : contours_(contours), range_(range), projection_(projection), scanlines_(contours.size()),
                  triplets_(contours.size()), windings_(contours.size())
            {}

            void run(Bitmap3f& output, int y)
            {
                // One y serves the whole row, which lets each contour's scanline be built once and
                // then queried per pixel.
                double sy = projection_.pixelCentre(0, y).y;
                for (size_t i = 0; i < contours_.size(); ++i)
                    scanlines_[i].build(*contours_[i].contour, sy);
                for (int x = 0; x < output.width(); ++x)
                    store(output(x, y), pixel(projection_.pixelCentre(x, y)));
            }

        private:
            Triplet pixel(Vector2 p)
            {
                // Without contours everything is outside: a large negative distance stays far
                // below 0.5 once stored.
                if (contours_.empty())
                    return {{-1e6, -1e6, -1e6}};
                int total = 0;
                for (size_t i = 0; i < contours_.size(); ++i)
                {
                    windings_[i] = scanlines_[i].windingAt(p.x);
                    total += windings_[i];
                    triplets_[i] = contourDistance(contours_[i], p);
                }
                int nearest = -1, farthest = 0;
                double nearestAbs = 0, farthestAbs = -1;
                for (size_t i = 0; i < contours_.size(); ++i)
                {
                    double m = std::fabs(triplets_[i].median());
                    // Take two overlapping contours of winding 1. Where both cover the point,
                    // others is 1 for each, so neither borders and the farthest is used. Where
                    // only the first covers it, others is 0 for the first and 1 for the second, so
                    // the second's outline inside the first is ignored. For a hole of winding -1
                    // in a contour of winding 1, a point in the hole gives others of -1 and 1, and
                    // both count.
                    int others = total - windings_[i];
                    bool borders = others == 0 || others == -contours_[i].winding;
                    if (borders && (nearest < 0 || m < nearestAbs))
                    {
                        nearest = int(i);
                        nearestAbs = m;
                    }
                    if (m > farthestAbs)
                    {
                        farthest = int(i);
                        farthestAbs = m;
                    }
                }
                // The triplet is taken whole from one contour, since mixing channels of different
                // contours would give a median that belongs to neither.
                return triplets_[nearest >= 0 ? nearest : farthest];
            }

            void store(float* out, const Triplet& t) const
            {
                // Distance 0 maps to 0.5 and plus or minus half the range to 1 and 0, without
                // clamping. With a range of 4, a distance of 1 becomes 0.75.
                for (int c = 0; c < 3; ++c)
                    out[c] = float(t.c[c] / range_ + 0.5);
            }

            const std::vector<PreparedContour>& contours_;
            double range_;
            Projection projection_;
            // These three vectors are indexed like contours_. Scanlines last for a row, while
            // triplets and windings are overwritten at each pixel.
            std::vector<Scanline> scanlines_;
            std::vector<Triplet> triplets_;
            std::vector<int> windings_;
        };

    } // namespace

    void generateMsdf(Bitmap3f& output, const Shape& shape, double range, const Projection& projection, int threads)
    {
        std::vector<PreparedContour> contours = prepare(shape);
        forEachRow(output.height(), threads, [&](int y) {
            // Each row has its own scratch state, so rows can run on any thread.
            RowGenerator row(contours, range, projection);
            row.run(output, y);
        });
    }

    void correctSign(Bitmap3f& output, const Shape& shape, const Projection& projection)
    {
        Scanline scanline;
        for (int y = 0; y < output.height(); ++y)
        {
            scanline.build(shape, projection.pixelCentre(0, y).y);
            for (int x = 0; x < output.width(); ++x)
            {
                // The whole shape is scanned as one here, so any non-zero total winding counts as
                // filled.
                bool filled = scanline.windingAt(projection.pixelCentre(x, y).x) != 0;
                float* px = output(x, y);
                if ((median(px) > 0.5f) != filled)
                {
                    // Mirroring all three channels about 0.5 mirrors the median too and keeps its
                    // distance from the edge: 0.3 becomes 0.7.
                    for (int c = 0; c < 3; ++c)
                        px[c] = 1.f - px[c];
                }
            }
        }
    }

} // namespace msdf
