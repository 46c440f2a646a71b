#include "render/msdf/PngSave.h"

#include <lodepng.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace msdf {

namespace {

unsigned char toByte(float v) {
    float b = std::floor(256.f * v);
    if (!(b > 0))
        return 0;
    return b >= 255 ? 255 : static_cast<unsigned char>(b);
}

bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    return bool(out);
}

} // namespace

std::vector<unsigned char> msdfToRgbBytes(const Bitmap3f& bitmap) {
    int w = bitmap.width(), h = bitmap.height();
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    for (int row = 0; row < h; ++row) {
        const float* src = bitmap(0, h - 1 - row);
        unsigned char* dst = &rgb[size_t(row) * w * 3];
        for (int i = 0; i < w * 3; ++i)
            dst[i] = toByte(src[i]);
    }
    return rgb;
}

bool saveMsdfPng(const Bitmap3f& bitmap, const std::string& path) {
    int w = bitmap.width(), h = bitmap.height();
    if (w <= 0 || h <= 0)
        return false;
    std::vector<unsigned char> rgb = msdfToRgbBytes(bitmap);
    std::vector<unsigned char> png;
    if (lodepng::encode(png, rgb, unsigned(w), unsigned(h), LCT_RGB, 8) != 0)
        return false;
    // Unique per process and call, so concurrent writers never share a file.
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    if (!writeFile(temp, png) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace msdf
