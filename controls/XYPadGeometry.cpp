/*
 * Stateless arithmetic for the pad, which keeps touch values within 0..1 and MIDI results within
 * 0..127.
 */
#include "controls/XYPadGeometry.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Editable
{
    namespace
    {
        int ReadEnd(const Xli::Value& end, int fallback)
        {
            if (end.IsUndefined() || (end.IsString() && end.GetString().empty()))
                return fallback;
            const std::optional<int> read = end.AsInt();
            return read ? std::clamp(*read, 0, 127) : fallback;
        }
    }

    glm::vec2 XYPadGeometry::TouchToValue(const Rect& r, glm::vec2 p)
    {
        float x = (p.x - (r.x0 + 13.0f)) / (r.x1 - r.x0 - 26.0f);
        float y = (p.y - (r.y0 + 13.0f)) / (r.y1 - r.y0 - 26.0f);
        // A pad exactly 26 wide divides by zero: 0/0 gives NaN, which clamp would let through,
        // while an infinity is clamped to 0 or 1.
        if (std::isnan(x))
            x = 0.0f;
        if (std::isnan(y))
            y = 0.0f;
        return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
    }

    bool XYPadGeometry::WithinDragArea(const Rect& r, glm::vec2 p)
    {
        return p.x >= r.x0 - 32.0f && p.y >= r.y0 - 32.0f && p.x < r.x1 + 32.0f && p.y < r.y1 + 32.0f;
    }

    uint8_t XYPadGeometry::RangeToMidi(const Xli::Value& low, const Xli::Value& high, float v)
    {
        float u = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        int lo = ReadEnd(low, 0), hi = ReadEnd(high, 127);
        // The cast drops the fraction. With low 100 and high 0, v = 0.25 gives -100 * 0.25 + 100 =
        // 75.
        int result = static_cast<int>(static_cast<float>(hi - lo) * u + static_cast<float>(lo));
        return static_cast<uint8_t>(std::clamp(result, 0, 127));
    }
}
