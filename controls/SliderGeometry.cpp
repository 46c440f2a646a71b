/*
 * Pure arithmetic that maps a touch to a slider value and finds the rectangle to draw before a
 * quarter turn.
 */
#include "controls/SliderGeometry.h"

namespace Vantel::Editable
{
    float SliderGeometry::MapTouchToValue(glm::vec2 p, const Rect& r, bool horizontal, bool bidirectional)
    {
        float extra = bidirectional ? 0.0f : 5.0f;
        float w = r.Width(), h = r.Height();
        if (horizontal)
            return (p.x - r.x0 - 9.0f - extra) / (w - 18.0f - extra);
        // A one-way slider 100 high gives 1 at y0 + 9 and 0 at y0 + 86.
        return 1.0f - (p.y - r.y0 - 9.0f) / (h - 18.0f - extra);
    }

    Rect SliderGeometry::RotatedBar(const Rect& r)
    {
        float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
        float x = cx + cy - r.y1, y = cy - cx + r.x0;
        return Rect(x, y, x + r.Height(), y + r.Width());
    }
}
