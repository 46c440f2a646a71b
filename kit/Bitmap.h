#pragma once
// Decoded images. PNG and JPEG readers return RGB8 or RGBA8 bitmaps (grey is
// expanded to RGB, grey with alpha to RGBA, palettes to RGB or RGBA), rows
// from the top of the image down, no padding between rows.
//
// Decoding never exits or reads out of bounds on bad data: a truncated,
// corrupt or unsupported image, or one wider or taller than MaxBitmapSide or
// larger than MaxBitmapBytes, throws an Xli::Exception.
#include "kit/Exception.h"
#include "kit/File.h"
#include "kit/String.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Xli
{
    // The value is the number of bytes per pixel.
    enum class BitmapFormat : int
    {
        RGB8 = 3,
        RGBA8 = 4,
    };

    inline constexpr int MaxBitmapSide = 16384;
    inline constexpr size_t MaxBitmapBytes = size_t(256) << 20;

    class Bitmap
    {
    public:
        Bitmap() = default;
        // Zero-filled; throws when the size is negative or over the limits.
        Bitmap(int width, int height, BitmapFormat format);

        int GetWidth() const { return width_; }
        int GetHeight() const { return height_; }
        BitmapFormat GetFormat() const { return format_; }
        int GetComponentCount() const { return int(format_); }
        int GetPitch() const { return width_ * GetComponentCount(); }
        bool IsEmpty() const { return width_ == 0 || height_ == 0; }

        uint8_t* GetData() { return pixels_.data(); }
        const uint8_t* GetData() const { return pixels_.data(); }
        size_t GetSizeInBytes() const { return pixels_.size(); }
        uint8_t* GetRow(int y) { return pixels_.data() + size_t(y) * size_t(GetPitch()); }
        const uint8_t* GetRow(int y) const { return pixels_.data() + size_t(y) * size_t(GetPitch()); }

    private:
        int width_ = 0;
        int height_ = 0;
        BitmapFormat format_ = BitmapFormat::RGBA8;
        std::vector<uint8_t> pixels_;
    };

    namespace Png
    {
        Bitmap Decode(std::span<const uint8_t> bytes);
        Bitmap Load(const String& path);
        std::vector<uint8_t> Encode(const Bitmap& bitmap);
        // Written atomically (see File.h).
        void Save(const String& path, const Bitmap& bitmap, File::Durability durability = File::Durability::Synced);
    }

    namespace Jpeg
    {
        Bitmap Decode(std::span<const uint8_t> bytes);
        Bitmap Load(const String& path);
    }

    // Chooses the decoder from the lower-cased ending of the name: ".png" or
    // ".jpg"/".jpeg". Any other ending throws.
    Bitmap DecodeImage(std::span<const uint8_t> bytes, std::string_view name);
    Bitmap LoadImage(const String& path);
}
