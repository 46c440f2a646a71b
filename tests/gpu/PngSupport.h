#pragma once

// Pictures of what a test or a benchmark drew, for a person to look at,
// written as PNG by the kit's one PNG writer (atomically, like every file
// the program writes).

#include "kit/Bitmap.h"
#include "platform/gpu/Factory.h"

#include <algorithm>
#include <exception>
#include <string>

// False when the image is empty or the file cannot be written: a picture
// that could not be saved is never the reason a test fails.
inline bool SaveImagePng(const gpu::Image& image, const std::string& path)
{
    if (image.empty())
        return false;
    try
    {
        Xli::Bitmap bitmap(image.width, image.height, Xli::BitmapFormat::RGBA8);
        std::copy(image.rgba.begin(), image.rgba.end(), bitmap.GetData());
        Xli::Png::Save(path, bitmap);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
