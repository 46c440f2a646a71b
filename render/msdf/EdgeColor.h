#pragma once

namespace msdf
{

    // The channels an edge contributes to: one bit per channel (red 1, green 2, blue 4).
    enum class EdgeColor : int
    {
        BLACK = 0,
        RED = 1,
        GREEN = 2,
        YELLOW = 3,
        BLUE = 4,
        MAGENTA = 5,
        CYAN = 6,
        WHITE = 7,
    };

    constexpr bool hasChannel(EdgeColor color, int channel) { return (static_cast<int>(color) >> channel) & 1; }

} // namespace msdf
