#pragma once

// Checking a captured frame before anything reads it, and copying its
// picture into a tightly packed BGRA block.

#include "platform/video/VideoBackend.h"

#include <cstdint>

namespace video
{
    // The largest side accepted, in pixels.
    inline constexpr int MaxFrameSide = 8192;

    // The packed size 4 x width x height of a frame that can be copied:
    // FourCC BGRA or BGRX, each side 1 to MaxFrameSide, a row stride of at
    // least 4 x width and its data present. 0 for any other frame.
    uint64_t UsableFrameBytes(const FrameView& frame);

    // Copies a usable frame into out (UsableFrameBytes long): one copy when
    // the rows are packed, else row by row. A BGRX frame comes out opaque
    // (its undefined fourth byte set to 255).
    void CopyFrame(const FrameView& frame, uint8_t* out);
}
