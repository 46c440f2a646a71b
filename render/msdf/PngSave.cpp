/*
 * Converts a float field to bytes and writes them as a PNG, reporting standard exceptions on the
 * way as false.
 */
#include "render/msdf/PngSave.h"

#include "kit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace msdf
{

    namespace
    {

        unsigned char toByte(float v)
        {
            float b = std::floor(256.f * v);
            // Written as a negation so that NaN also gives 0, since casting it to a byte would be
            // undefined. A value of 0.5 gives 128, and 1.0 gives 256, capped to 255 below.
            if (!(b > 0))
                return 0;
            return b >= 255 ? 255 : static_cast<unsigned char>(b);
        }

    } // namespace

    std::vector<unsigned char> msdfToRgbBytes(const Bitmap3f& bitmap)
    {
        int w = bitmap.width(), h = bitmap.height();
        std::vector<unsigned char> rgb(size_t(w) * h * 3);
        for (int row = 0; row < h; ++row)
        {
            // Flips the rows: with h = 4, output row 0 reads bitmap row 3. The loop needs that
            // row's w * 3 floats to be contiguous.
            const float* src = bitmap(0, h - 1 - row);
            unsigned char* dst = &rgb[size_t(row) * w * 3];
            for (int i = 0; i < w * 3; ++i)
                dst[i] = toByte(src[i]);
        }
        return rgb;
    }

    bool saveMsdfPng(const Bitmap3f& bitmap, const std::string& path)
    {
        int w = bitmap.width(), h = bitmap.height();
        if (w <= 0 || h <= 0)
            return false;
        try
        {
            Xli::Bitmap rgb(w, h, Xli::BitmapFormat::RGB8);
            const std::vector<unsigned char> bytes = msdfToRgbBytes(bitmap);
            std::copy(bytes.begin(), bytes.end(), rgb.GetData());
            Xli::Png::Save(path, rgb, Xli::File::Durability::Cache);
            return true;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

} // namespace msdf
