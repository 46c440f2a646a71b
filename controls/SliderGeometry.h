#pragma once

// The slider's mapping from a touch to a value and the rectangle of the
// quarter-turned bar a horizontal slider draws.

#include "widgets/Rect.h"

#include <glm/vec2.hpp>

namespace Vantel::Editable
{
    struct SliderGeometry
    {
        // Both ends have a 9 px inset; a one-way slider has 5 px more at its
        // low end (left or bottom). Not clamped.
        static float MapTouchToValue(glm::vec2 p, const Rect& r, bool horizontal, bool bidirectional);

        // The quarter turn of a horizontal bar, in radians (kept as shipped).
        static constexpr float QuarterTurn = 1.57075f;

        // The vertical bar rectangle that the quarter turn about the centre of
        // r carries onto r: x = cx + cy - y1, y = cy - cx + x0, w = h, h = w.
        static Rect RotatedBar(const Rect& r);
    };
}
