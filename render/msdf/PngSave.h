#pragma once

#include "render/msdf/Bitmap3f.h"

#include <string>
#include <vector>

namespace msdf
{

    // Saves the field as an 8-bit RGB PNG, top row first (the bitmap's last
    // row), each channel as clamp(floor(256 v), 0, 255), through the kit's PNG
    // writer: written atomically as a cache file (kit/File.h), so readers never
    // see a partial file. False on any failure (the old file, if any, is kept).
    bool saveMsdfPng(const Bitmap3f& bitmap, const std::string& path);

    // The bytes saveMsdfPng writes: 8-bit RGB, top row first, no padding.
    std::vector<unsigned char> msdfToRgbBytes(const Bitmap3f& bitmap);

} // namespace msdf
