#pragma once

// Where a point lies on a dial: the centre (horizontal drag), the ring (set by
// angle) or the dead band and bottom gap between them, and the value of an
// angle. All in screen coordinates.

#include "widgets/Rect.h"

#include <glm/vec2.hpp>

namespace Vantel::Editable
{
    struct DialGeometry
    {
        // The angle the ring sweeps, in radians; the gap is at the bottom.
        static constexpr float Sweep = 5.0f;

        static bool HitsCentre(const Rect& r, glm::vec2 p);
        // Inside the annulus and outside the bottom gap (with an 8 px margin).
        static bool HitsRing(const Rect& r, glm::vec2 p);
        // 0.5 straight up, growing clockwise; not clamped.
        static float AngleValue(const Rect& r, glm::vec2 p);
    };
}
