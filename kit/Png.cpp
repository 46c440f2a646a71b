// PNG through libpng's simplified interface, which reports every error through
// its return value (no longjmp into our frames, no exit).
#include "kit/Bitmap.h"

#include "kit/Exception.h"

#include <png.h>

namespace Xli::Png
{
    namespace
    {
        // Frees libpng's state on every path out.
        struct ImageGuard
        {
            png_image& image;
            ~ImageGuard() { png_image_free(&image); }
        };

        // The message falls back to "invalid data" when libpng left none, as for empty input,
        // which is never passed to it.
        [[noreturn]] void Fail(const png_image& image, const char* what)
        {
            XLI_THROW(String(what) + ": " + (image.message[0] ? image.message : "invalid data"));
        }
    }

    Bitmap Decode(std::span<const uint8_t> bytes)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        // Set up before the first libpng call, so a throw from any later step still frees what
        // libpng attached to the image.
        ImageGuard guard{image};
        if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
            Fail(image, "Unable to decode PNG");
        // Checked on the header alone, before any pixel memory is allocated for the claimed size.
        if (image.width > uint32_t(MaxBitmapSide) || image.height > uint32_t(MaxBitmapSide))
            XLI_THROW("PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is too large");
        // Grey becomes RGB, grey with alpha (or a transparent palette) RGBA.
        bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        BitmapFormat format = alpha ? BitmapFormat::RGBA8 : BitmapFormat::RGB8;
        // Changing the format between the two read calls asks libpng to convert the pixels to
        // 8-bit RGB or RGBA. Alpha is kept whenever the image has it, so no background colour is
        // needed below.
        image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        Bitmap bitmap(int(image.width), int(image.height), format);
        if (!png_image_finish_read(&image, nullptr, bitmap.GetData(), bitmap.GetPitch(), nullptr))
            Fail(image, "Unable to decode PNG");
        return bitmap;
    }

    std::vector<uint8_t> Encode(const Bitmap& bitmap)
    {
        if (bitmap.IsEmpty())
            XLI_THROW("Unable to encode an empty bitmap as PNG");
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(bitmap.GetWidth());
        image.height = png_uint_32(bitmap.GetHeight());
        image.format = bitmap.GetFormat() == BitmapFormat::RGBA8 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        ImageGuard guard{image};
        png_alloc_size_t size = 0;
        // With no memory given, libpng only works out the size needed; the second call writes into
        // a buffer of that size.
        if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.GetData(), bitmap.GetPitch(), nullptr))
            Fail(image, "Unable to encode PNG");
        std::vector<uint8_t> out(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.GetData(), bitmap.GetPitch(), nullptr))
            Fail(image, "Unable to encode PNG");
        // The second call sets size to the bytes really written, so the vector is cut to that.
        out.resize(size);
        return out;
    }
}
