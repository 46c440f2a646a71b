#pragma once

#include "render/msdf/Shape.h"

#include <vector>

namespace msdf
{

    // The crossings of one contour (or a whole shape) with a horizontal line,
    // sorted by x, and the winding number they give to points on that line.
    class Scanline
    {
    public:
        void build(const Contour& contour, double y);
        void build(const Shape& shape, double y);

        // Walks left to right: the winding at x, for non-decreasing x only.
        void rewind() { next_ = 0, winding_ = 0; }
        int windingAt(double x);

    private:
        void sort();

        std::vector<Crossing> crossings_;
        size_t next_ = 0;
        int winding_ = 0;
    };

} // namespace msdf
