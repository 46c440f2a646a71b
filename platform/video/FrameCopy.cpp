/*
 * Decides whether a captured frame can be copied and packs its rows into a block that the caller
 * provides. UsableFrameBytes has to come first: it gives the size of that block, and CopyFrame
 * repeats none of its tests, so a frame that got 0 must not be passed on.
 */
#include "platform/video/FrameCopy.h"

#include "platform/video/Sdk.h"

#include <cstring>

namespace video
{
    uint64_t UsableFrameBytes(const FrameView& frame)
    {
        if (frame.fourcc != sdk::FourCCBGRA && frame.fourcc != sdk::FourCCBGRX)
            return 0;
        if (frame.width < 1 || frame.height < 1 || frame.width > MaxFrameSide || frame.height > MaxFrameSide)
            return 0;
        // Widened before multiplying. A 1920 x 1080 frame has rows of 7680 bytes and 8294400 in
        // all; the side limit keeps the total at 268435456 or less.
        const uint64_t row = 4 * uint64_t(frame.width);
        // A negative stride is refused before the cast, which would turn it into a huge value.
        if (!frame.data || frame.strideBytes < 0 || uint64_t(frame.strideBytes) < row)
            return 0;
        return row * uint64_t(frame.height);
    }

    namespace
    {
        // Copies one row of BGRX pixels with the fourth byte made 255.
        void CopyOpaqueRow(const uint8_t* from, uint8_t* to, size_t pixels)
        {
            for (size_t i = 0; i < pixels; ++i)
            {
                // Going through memcpy allows data of any alignment. On little-endian x86-64 the
                // fourth byte in memory is the top byte of p.
                uint32_t p;
                std::memcpy(&p, from + 4 * i, 4);
                p |= 0xff000000u;
                std::memcpy(to + 4 * i, &p, 4);
            }
        }
    }

    void CopyFrame(const FrameView& frame, uint8_t* out)
    {
        const size_t row = 4 * size_t(frame.width);
        const size_t stride = size_t(frame.strideBytes);
        const size_t rows = size_t(frame.height);
        if (frame.fourcc == sdk::FourCCBGRX)
        {
            // Packed rows are one run of pixels.
            const size_t runs = stride == row ? 1 : rows;
            const size_t pixels = stride == row ? size_t(frame.width) * rows : size_t(frame.width);
            for (size_t y = 0; y < runs; ++y)
                CopyOpaqueRow(frame.data + y * stride, out + y * row, pixels);
            return;
        }
        if (stride == row)
        {
            std::memcpy(out, frame.data, row * rows);
            return;
        }
        // Reads just the pixels of each row, leaving out the padding between row and stride.
        for (size_t y = 0; y < rows; ++y)
            std::memcpy(out + y * row, frame.data + y * stride, row);
    }
}
