#pragma once

// The test source's picture: eight colour bars, moved 4 pixels to the left
// each frame, over a strip of 16 cells at the bottom that show the frame
// number in binary (white is 1, black 0, lowest bit on the left). Shared by
// the test runtime that paints it and the tests that look for it.

#include <cstdint>
#include <cstring>

namespace testbars
{
    inline constexpr const char* SourceName = "VANTEL-TEST (BARS)";
    inline constexpr int BarCount = 8;
    inline constexpr int CounterCells = 16;
    inline constexpr int StepPerFrame = 4;

    struct Rgb
    {
        uint8_t r, g, b;
    };

    // White, yellow, cyan, green, magenta, red, blue, black.
    inline constexpr Rgb Bars[BarCount] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                           {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};

    // The bar at column x of frame n.
    inline int BarAt(int x, int width, int64_t frame)
    {
        const int64_t shifted = (int64_t(x) + frame * StepPerFrame) % width;
        return int(shifted * BarCount / width);
    }

    // The height of the counter strip.
    inline int StripHeight(int height) { return height / 8; }

    // Fills width x height BGRX pixels (4 bytes each, rows packed).
    inline void Paint(uint8_t* bgrx, int width, int height, int64_t frame)
    {
        const int strip = StripHeight(height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                Rgb c;
                if (y >= height - strip)
                {
                    const int cell = x * CounterCells / width;
                    const bool one = (frame >> cell) & 1;
                    c = one ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
                }
                else
                    c = Bars[BarAt(x, width, frame)];
                uint8_t* p = bgrx + (size_t(y) * size_t(width) + size_t(x)) * 4;
                p[0] = c.b;
                p[1] = c.g;
                p[2] = c.r;
                p[3] = 0; // undefined in BGRX
            }
    }
}
