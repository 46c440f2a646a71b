/*
 * Stores a float image as one row-major vector of three interleaved channels per pixel, and
 * supplies the median that reduces a pixel's three channels to one value.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace msdf
{

    // A three-channel float image; row 0 is the bottom row (y up, like shapes).
    class Bitmap3f
    {
    public:
        Bitmap3f() = default;
        Bitmap3f(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height * 3, 0.f) {}

        int width() const { return width_; }
        int height() const { return height_; }
        // Coordinates are not checked, so x and y must lie inside the image. At width 4, pixel (1,
        // 2) starts at float (2 * 4 + 1) * 3 = 27.
        float* operator()(int x, int y) { return &pixels_[(size_t(y) * width_ + x) * 3]; }
        const float* operator()(int x, int y) const { return &pixels_[(size_t(y) * width_ + x) * 3]; }
        std::vector<float>& data() { return pixels_; }
        const std::vector<float>& data() const { return pixels_; }

    private:
        int width_ = 0;
        int height_ = 0;
        std::vector<float> pixels_;
    };

    inline float median(float a, float b, float c)
    {
        return a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b));
    }

    inline float median(const float* px) { return median(px[0], px[1], px[2]); }

} // namespace msdf
