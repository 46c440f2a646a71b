#include "kit/Bitmap.h"

#include "kit/Exception.h"
#include "kit/File.h"

namespace Xli
{
    Bitmap::Bitmap(int width, int height, BitmapFormat format) : width_(width), height_(height), format_(format)
    {
        if (width < 0 || height < 0 || width > MaxBitmapSide || height > MaxBitmapSide)
            XLI_THROW("Bitmap size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
        size_t bytes = size_t(width) * size_t(height) * size_t(int(format));
        if (bytes > MaxBitmapBytes)
            XLI_THROW("Bitmap of " + std::to_string(width) + "x" + std::to_string(height) + " is too large");
        pixels_.assign(bytes, 0);
    }

    Bitmap DecodeImage(std::span<const uint8_t> bytes, std::string_view name)
    {
        String ending = Path::GetExtension(name);
        if (ending == ".png")
            return Png::Decode(bytes);
        if (ending == ".jpg" || ending == ".jpeg")
            return Jpeg::Decode(bytes);
        XLI_THROW("Unsupported image type: '" + String(name) + "'");
    }

    Bitmap LoadImage(const String& path)
    {
        std::vector<uint8_t> bytes = File::ReadAllBytes(path);
        return DecodeImage(bytes, path);
    }

    Bitmap Png::Load(const String& path) { return Decode(File::ReadAllBytes(path)); }
    Bitmap Jpeg::Load(const String& path) { return Decode(File::ReadAllBytes(path)); }

    void Png::Save(const String& path, const Bitmap& bitmap, File::Durability durability)
    {
        File::WriteAllBytes(path, Encode(bitmap), durability);
    }
}
