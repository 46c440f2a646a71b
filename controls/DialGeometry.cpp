/*
 * Sorts points by distance from the centre and by angle, with sizes taken from the rectangle's
 * shorter side.
 */
#include "controls/DialGeometry.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Editable
{
    namespace
    {
        glm::vec2 Centre(const Rect& r) { return {(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f}; }
        float Side(const Rect& r) { return std::min(r.Width(), r.Height()); }
    }

    bool DialGeometry::HitsCentre(const Rect& r, glm::vec2 p)
    {
        glm::vec2 c = Centre(r);
        float radius = std::hypot(p.x - c.x, c.y - p.y);
        // For a side of 180 px the centre ends at 34 px and the ring runs from 42 to 80.
        return radius < Side(r) / 4.5f - 6.0f;
    }

    bool DialGeometry::HitsRing(const Rect& r, glm::vec2 p)
    {
        glm::vec2 c = Centre(r);
        float qx = p.x - c.x, qy = c.y - p.y;
        float radius = std::hypot(qx, qy);
        float m = Side(r);
        if (!(radius > m / 4.5f + 2.0f && radius < m / 2.0f - 10.0f))
            return false;
        float half = Sweep / 2.0f;
        // The absolute value folds the left half onto the right, so one line tests both edges of
        // the gap. The sum without the 8 is zero on the edge and negative inside the sweep.
        return std::fabs(qx) * std::cos(half) - qy * std::sin(half) + 8.0f < 0.0f;
    }

    float DialGeometry::AngleValue(const Rect& r, glm::vec2 p)
    {
        glm::vec2 c = Centre(r);
        float angle = std::atan2(p.x - c.x, -(p.y - c.y));
        return angle / Sweep + 0.5f;
    }
}
