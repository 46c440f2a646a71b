/*
 * Stores two corners and derives position and size from them; the corners are not put in order, so
 * a width or height can be negative.
 */
#pragma once

// An axis-aligned rectangle x0, y0, x1, y1 in UI units, y growing downwards.

#include <glm/vec2.hpp>

#include <algorithm>

namespace Vantel
{
    struct Rect
    {
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

        Rect() = default;
        Rect(float left, float top, float right, float bottom) : x0(left), y0(top), x1(right), y1(bottom) {}
        // Position (10, 20) with size (30, 40) gives the corners 10, 20, 40, 60.
        static Rect FromPositionSize(glm::vec2 p, glm::vec2 s) { return Rect(p.x, p.y, p.x + s.x, p.y + s.y); }

        glm::vec2 Position() const { return {x0, y0}; }
        glm::vec2 Size() const { return {x1 - x0, y1 - y0}; }
        float Width() const { return x1 - x0; }
        float Height() const { return y1 - y0; }
        // Edges included.
        bool Contains(glm::vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
        Rect Translated(glm::vec2 d) const { return Rect(x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y); }
        // A default rectangle counts as the point (0, 0): united with 10, 10, 20, 20 it gives 0,
        // 0, 20, 20.
        Rect United(const Rect& o) const
        {
            return Rect(std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1));
        }
        bool operator==(const Rect&) const = default;
    };
}
