/*
 * Gathers the crossings of edges with a horizontal line and sums their winding from left to right.
 * Each build discards the previous line and rewinds, and queries move a stored cursor, so threads
 * cannot share one object.
 */
#include "render/msdf/Scanline.h"

#include <algorithm>

namespace msdf
{

    void Scanline::build(const Contour& contour, double y)
    {
        crossings_.clear();
        for (const auto& edge : contour.edges)
            edge->crossings(y, crossings_);
        sort();
    }

    void Scanline::build(const Shape& shape, double y)
    {
        crossings_.clear();
        for (const auto& contour : shape.contours)
            for (const auto& edge : contour.edges)
                edge->crossings(y, crossings_);
        sort();
    }

    void Scanline::sort()
    {
        std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        rewind();
    }

    int Scanline::windingAt(double x)
    {
        // A crossing exactly at x is not counted yet: with +1 at 1 and -1 at 5, x = 1 gives 0, x =
        // 3 gives 1 and x = 6 gives 0.
        while (next_ < crossings_.size() && crossings_[next_].x < x)
            winding_ += crossings_[next_++].winding;
        return winding_;
    }

} // namespace msdf
