#pragma once

#include "render/msdf/EdgeSegment.h"

#include <memory>
#include <vector>

namespace msdf
{

    // A closed loop of edges, each starting where the previous one ends.
    struct Contour
    {
        std::vector<std::unique_ptr<EdgeSegment>> edges;

        Contour() = default;
        Contour(const Contour& other);
        Contour& operator=(const Contour& other);
        Contour(Contour&&) noexcept = default;
        Contour& operator=(Contour&&) noexcept = default;

        void addEdge(std::unique_ptr<EdgeSegment> edge) { edges.push_back(std::move(edge)); }
        // +1 counter-clockwise, -1 clockwise (y up), 0 without area.
        int winding() const;
        void bound(Bounds& b) const;
    };

    // A glyph outline: any number of contours, filled by the non-zero rule.
    struct Shape
    {
        std::vector<Contour> contours;

        Contour& addContour() { return contours.emplace_back(); }
        // True when every contour is closed and every coordinate is finite.
        bool validate() const;
        // Splits single-edge contours into thirds so each can carry three colours.
        void normalize();
        Bounds bounds() const;
        int edgeCount() const;
    };

} // namespace msdf
