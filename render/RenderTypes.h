#pragma once

// Small value types of drawing: rectangles and colours.

#include <cmath>
#include <cstdint>

namespace Vantel
{
    // x0, y0, x1, y1 with the origin at the top-left corner.
    struct IntRect
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const IntRect&) const = default;
    };

    struct FloatRect
    {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Each coordinate truncated towards zero.
        IntRect Truncated() const { return {int(x0), int(y0), int(x1), int(y1)}; }
        bool operator==(const FloatRect&) const = default;
    };

    // Red, green, blue, alpha from 0 to 1: the layout of colour uniforms. White by default.
    struct RgbaColor
    {
        float r = 1, g = 1, b = 1, a = 1;
        RgbaColor() = default;
        RgbaColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
        bool operator==(const RgbaColor&) const = default;
    };
    static_assert(sizeof(RgbaColor) == 16);

    struct Hsv
    {
        float h = 0, s = 0, v = 0;
    };

    RgbaColor HsvToRgb(float hue, float saturation, float value);
    Hsv RgbToHsv(float red, float green, float blue);

    // The identifier of the GPU back end (never 0 here).
    int GetRenderBackendId();
}
