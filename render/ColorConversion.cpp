/*
 * Converts colours between HSV and RGB, with hue as a fraction of a full turn, and reports the
 * render back end's id.
 */
#include "render/RenderTypes.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        float Fract(float x) { return x - std::floor(x); }
    }

    RgbaColor HsvToRgb(float h, float s, float v)
    {
        // Each channel is the same clamped triangle wave, shifted by a third of a turn. Hue 1/3 at
        // full s and v gives 0, 1, 0.
        auto channel = [&](float offset) {
            float c = std::clamp(std::fabs(Fract(h + offset) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
            return v * ((1.0f - s) + s * c);
        };
        return {channel(1.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f), 1.0f};
    }

    Hsv RgbToHsv(float r, float g, float b)
    {
        const float kx = 0, ky = -1.0f / 3.0f, kz = 2.0f / 3.0f, kw = -1;
        float px, py, pz, pw;
        if (g < b)
        {
            px = b, py = g, pz = kw, pw = kz;
        }
        else
        {
            px = g, py = b, pz = kx, pw = ky;
        }
        float qx, qy, qz, qw;
        if (r < px)
        {
            qx = px, qy = py, qz = pw, qw = r;
        }
        else
        {
            qx = r, qy = py, qz = pz, qw = px;
        }
        // qx is now the largest channel and d its distance to the smallest. The tiny terms below
        // keep greys and black from dividing by zero: both get hue 0 and saturation 0.
        float d = qx - std::min(qw, qy);
        return {std::fabs(qz + (qw - qy) / (6.0f * d + 1e-10f)), d / (qx + 1e-10f), qx};
    }

    int GetRenderBackendId() { return 2; }
}
