/*
 * Checks that PNG images survive a round trip exactly, that JPEG colours come back within a small
 * tolerance, and that damaged, oversized or misnamed input ends in Xli::Exception. The helpers
 * build their input in memory: some call libpng or libjpeg directly, for files the kit's own
 * encoder did not write, while others take a valid file and cut it, scramble it or patch its
 * declared size. DecodeImage gets a file name along with the bytes, since the ending chooses the
 * decoder. The pixel data is the same on every run, so a failure can be repeated.
 */
#include "kit/Bitmap.h"
#include "kit/File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

using Xli::Bitmap;
using Xli::BitmapFormat;
using Bytes = std::vector<uint8_t>;

namespace
{
    // x counts bytes, not pixels, so neighbouring channels differ and swapped channels or shifted
    // rows show up in a comparison. Values wrap at 256: byte 20 of row 0 is 260, stored as 4.
    Bitmap Pattern(int width, int height, BitmapFormat format)
    {
        Bitmap bitmap(width, height, format);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < bitmap.GetPitch(); x++)
                bitmap.GetRow(y)[x] = uint8_t(x * 13 + y * 7);
        return bitmap;
    }

    // The grey of a pixel is ten times its index, and alpha is a constant 200. With alpha, pixel 5
    // starts at i = 10, which gives 10 * (10 / 2) = 50, and i = 11 gives 200. Grey wraps from
    // pixel 26 on.
    Bytes EncodeGreyPng(int width, int height, bool alpha)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = alpha ? PNG_FORMAT_GA : PNG_FORMAT_GRAY;
        int channels = alpha ? 2 : 1;
        Bytes pixels(size_t(width * height * channels));
        for (size_t i = 0; i < pixels.size(); i++)
            pixels[i] = uint8_t(i % channels == 0 ? 10 * (i / channels) : 200);
        png_alloc_size_t size = 0;
        // With no buffer, libpng only reports the size needed. The second call writes the file and
        // sets size to the bytes used. A row stride of 0 means tightly packed rows.
        png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
        Bytes out(size);
        EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
        out.resize(size);
        return out;
    }

    // A single flat colour, which lossy compression hardly changes, so the decoded pixels can be
    // compared with a small tolerance.
    Bytes EncodeJpeg(int width, int height, int components)
    {
        jpeg_compress_struct info;
        jpeg_error_mgr error;
        // The error manager must be in place before jpeg_create_compress, which may already report
        // errors through it.
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        // Given a null buffer, libjpeg allocates one with malloc and may replace it as the data
        // grows. It belongs to the caller, hence the free below.
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = components;
        info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
        // Reads in_color_space, so the input fields come first; it also resets the quality, so
        // that is set afterwards.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 95, TRUE);
        jpeg_start_compress(&info, TRUE);
        Bytes row(size_t(width * components));
        while (info.next_scanline < info.image_height)
        {
            for (int x = 0; x < width; x++)
                for (int c = 0; c < components; c++)
                    row[size_t(x * components + c)] = uint8_t(c == 0 ? 200 : c == 1 ? 100 : 30);
            JSAMPROW pointer = row.data();
            jpeg_write_scanlines(&info, &pointer, 1);
        }
        jpeg_finish_compress(&info);
        // The buffer pointer and size are final only after jpeg_finish_compress.
        Bytes out(buffer, buffer + size);
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return out;
    }

    // Most significant byte first, as PNG stores its numbers: 16385 becomes 00 00 40 01.
    void PutBigEndian(Bytes& bytes, size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; i++)
            bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
    }

    // Rewrites the IHDR size of a PNG and fixes its checksum, so that only the
    // size is wrong.
    Bytes PngWithSize(uint32_t width, uint32_t height)
    {
        Bytes png = Xli::Png::Encode(Pattern(4, 4, BitmapFormat::RGB8));
        // signature (8), length (4), "IHDR" (4), width, height ... CRC after 13 data bytes
        PutBigEndian(png, 16, width);
        PutBigEndian(png, 20, height);
        // The checksum covers the chunk type and its data, 4 + 13 = 17 bytes from offset 12, and
        // is stored right behind them at 29. It must be computed after both sizes are patched, or
        // the decoder could refuse the file for its checksum instead of its size.
        PutBigEndian(png, 29, uint32_t(crc32(0, png.data() + 12, 17)));
        return png;
    }

    // Rewrites the frame size in the first SOF marker of a JPEG.
    Bytes JpegWithSize(uint16_t width, uint16_t height)
    {
        Bytes jpeg = EncodeJpeg(16, 16, 3);
        // Starts behind the two-byte start marker. 0xc0 marks a baseline frame and 0xc2 a
        // progressive one. After the marker come a two-byte length and a one-byte precision, so
        // the height is at i + 5 and the width, which comes second, at i + 7. JPEG has no checksum
        // to update.
        for (size_t i = 2; i + 9 < jpeg.size(); i++)
            if (jpeg[i] == 0xff && (jpeg[i + 1] == 0xc0 || jpeg[i + 1] == 0xc2))
            {
                jpeg[i + 5] = uint8_t(height >> 8);
                jpeg[i + 6] = uint8_t(height);
                jpeg[i + 7] = uint8_t(width >> 8);
                jpeg[i + 8] = uint8_t(width);
                return jpeg;
            }
        ADD_FAILURE() << "no frame header";
        return jpeg;
    }

    Bytes Truncated(Bytes bytes, size_t keep)
    {
        // Without the minimum, a keep beyond the end would pad the data with zeros.
        bytes.resize(std::min(keep, bytes.size()));
        return bytes;
    }

    Bytes Garbage(size_t size)
    {
        Bytes bytes(size);
        uint32_t state = 12345;
        // A linear congruential generator with a fixed seed. The shift takes higher bits of the
        // state, because the lowest bits of such a generator repeat after very few steps.
        for (auto& b : bytes)
            b = uint8_t((state = state * 1103515245u + 12345u) >> 16);
        return bytes;
    }

    // Pixels that do not compress, so that the data spans the whole file.
    Bytes NoisyPng()
    {
        // Each call gives the same pixels, so the case that cuts this file in half can take the
        // length from a second call.
        Bitmap bitmap(64, 64, BitmapFormat::RGBA8);
        Bytes noise = Garbage(bitmap.GetSizeInBytes());
        std::memcpy(bitmap.GetData(), noise.data(), noise.size());
        return Xli::Png::Encode(bitmap);
    }

    // Flips bytes in the middle of the compressed data, keeping the headers.
    Bytes Scrambled(Bytes bytes)
    {
        // Changes at most 32 bytes, fewer if the file ends sooner. XOR with a value other than
        // zero changes every byte it touches.
        for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 32 && i < bytes.size(); i++)
            bytes[i] ^= 0x5a;
        return bytes;
    }
}

TEST(Png, RoundTripKeepsEveryPixel)
{
    for (BitmapFormat format : {BitmapFormat::RGB8, BitmapFormat::RGBA8})
    {
        // 37 RGB8 pixels take 111 bytes, not a multiple of four, so a mix-up over row padding
        // would show. Size and format are asserted before the memcmp, which reads the original's
        // byte count from both bitmaps.
        Bitmap original = Pattern(37, 19, format);
        Bitmap back = Xli::Png::Decode(Xli::Png::Encode(original));
        ASSERT_EQ(back.GetWidth(), 37);
        ASSERT_EQ(back.GetHeight(), 19);
        ASSERT_EQ(back.GetFormat(), format);
        EXPECT_EQ(std::memcmp(back.GetData(), original.GetData(), original.GetSizeInBytes()), 0);
    }

    std::string path = std::filesystem::temp_directory_path() / "vantel-kit-roundtrip.PNG";
    Bitmap original = Pattern(5, 3, BitmapFormat::RGBA8);
    Xli::Png::Save(path, original);
    Bitmap loaded = Xli::LoadImage(path); // chosen by the lower-cased ending
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.GetFormat(), BitmapFormat::RGBA8);
    EXPECT_EQ(std::memcmp(loaded.GetData(), original.GetData(), original.GetSizeInBytes()), 0);
}

TEST(Png, GreyIsExpanded)
{
    Bitmap grey = Xli::Png::Decode(EncodeGreyPng(3, 2, false));
    ASSERT_EQ(grey.GetFormat(), BitmapFormat::RGB8);
    // Row 1, column 2 of a three-pixel-wide image is pixel 1 * 3 + 2 = 5, at three bytes a pixel
    // once expanded.
    const uint8_t* p = grey.GetRow(1) + 2 * 3; // pixel 5 has grey 50
    EXPECT_EQ(p[0], 50);
    EXPECT_EQ(p[1], 50);
    EXPECT_EQ(p[2], 50);

    Bitmap greyAlpha = Xli::Png::Decode(EncodeGreyPng(3, 2, true));
    ASSERT_EQ(greyAlpha.GetFormat(), BitmapFormat::RGBA8);
    // Byte 7 is the alpha of pixel 1, which must pass through the expansion unchanged.
    EXPECT_EQ(greyAlpha.GetRow(0)[4 + 3], 200);
}

TEST(Jpeg, DecodesColourAndGreyAsRgb)
{
    for (int components : {3, 1})
    {
        Bitmap bitmap = Xli::DecodeImage(EncodeJpeg(20, 10, components), "photo.JpEg");
        ASSERT_EQ(bitmap.GetWidth(), 20);
        ASSERT_EQ(bitmap.GetHeight(), 10);
        ASSERT_EQ(bitmap.GetFormat(), BitmapFormat::RGB8);
        // A pixel in the middle of the picture. A grey source must give about 200 in all three
        // channels, a colour source its own three values.
        const uint8_t* p = bitmap.GetRow(5) + 10 * 3;
        EXPECT_NEAR(p[0], 200, 4);
        EXPECT_NEAR(p[1], components == 3 ? 100 : 200, 4);
        EXPECT_NEAR(p[2], components == 3 ? 30 : 200, 4);
    }
}

struct HostileCase
{
    const char* name;
    // A function, so that each input is built only when its case runs, under that case's trace.
    std::function<Bytes()> bytes;
    const char* fileName;
};

TEST(BitmapDecoding, HostileInputsAreRefusedWithAnException)
{
    // The patched PNGs keep the data of a 4 by 4 picture and change only the declared size. 16384
    // square in RGB8 would need 16384 * 16384 * 3 = 805,306,368 bytes, and the product for 2^31-1
    // square does not fit in 32 bits. The misnamed files are valid pictures, so these cases show
    // that the ending decides and the contents do not.
    const HostileCase cases[] = {
        {"empty png", [] { return Bytes(); }, "a.png"},
        {"garbage png", [] { return Garbage(5000); }, "a.png"},
        {"png signature only", [] { return Truncated(Xli::Png::Encode(Pattern(8, 8, BitmapFormat::RGB8)), 8); }, "a.png"},
        {"png cut in the header", [] { return Truncated(Xli::Png::Encode(Pattern(8, 8, BitmapFormat::RGB8)), 20); },
         "a.png"},
        {"png cut in the data", [] { return Truncated(NoisyPng(), NoisyPng().size() / 2); }, "a.png"},
        {"png scrambled data", [] { return Scrambled(NoisyPng()); }, "a.png"},
        {"png 100000 wide", [] { return PngWithSize(100000, 4); }, "a.png"},
        {"png 16385 tall", [] { return PngWithSize(4, 16385); }, "a.png"},
        {"png 2^31-1 square", [] { return PngWithSize(0x7fffffff, 0x7fffffff); }, "a.png"},
        {"png 16384 square (over the byte limit)", [] { return PngWithSize(16384, 16384); }, "a.png"},
        {"png zero wide", [] { return PngWithSize(0, 4); }, "a.png"},
        {"jpeg given png name", [] { return EncodeJpeg(8, 8, 3); }, "a.png"},
        {"empty jpeg", [] { return Bytes(); }, "a.jpg"},
        {"garbage jpeg", [] { return Garbage(5000); }, "a.jpg"},
        {"jpeg start marker only",
         [] {
             return Bytes{0xff, 0xd8};
         },
         "a.jpg"},
        {"jpeg cut in the header", [] { return Truncated(EncodeJpeg(64, 64, 3), 100); }, "a.jpg"},
        {"jpeg cut in the data", [] { return Truncated(EncodeJpeg(64, 64, 3), EncodeJpeg(64, 64, 3).size() / 2); },
         "a.jpeg"},
        {"jpeg 65000 square", [] { return JpegWithSize(65000, 65000); }, "a.jpg"},
        {"jpeg 16385 wide", [] { return JpegWithSize(16385, 8); }, "a.jpg"},
        {"jpeg zero tall", [] { return JpegWithSize(8, 0); }, "a.jpg"},
        {"png given jpeg name", [] { return Xli::Png::Encode(Pattern(8, 8, BitmapFormat::RGB8)); }, "a.jpg"},
        {"unknown ending", [] { return Xli::Png::Encode(Pattern(8, 8, BitmapFormat::RGB8)); }, "a.gif"},
    };
    for (const HostileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built outside EXPECT_THROW, so an exception from making the input is not mistaken for
        // the decoder refusing it.
        Bytes bytes = c.bytes();
        EXPECT_THROW(Xli::DecodeImage(bytes, c.fileName), Xli::Exception);
    }
}

TEST(BitmapDecoding, ScrambledJpegNeverOverruns)
{
    // Corrupt entropy-coded data may still decode to some picture; it must
    // either give a bitmap of the declared size or throw.
    Bytes jpeg = Scrambled(EncodeJpeg(64, 64, 3));
    try
    {
        // Calls the JPEG decoder directly. An exception of a type other than Xli::Exception is not
        // caught here and fails the test.
        Bitmap bitmap = Xli::Jpeg::Decode(jpeg);
        EXPECT_EQ(bitmap.GetWidth(), 64);
        EXPECT_EQ(bitmap.GetSizeInBytes(), size_t(64 * 64 * 3));
    }
    catch (const Xli::Exception&)
    {}
}

TEST(Bitmap, SizeLimits)
{
    EXPECT_THROW(Bitmap(-1, 4, BitmapFormat::RGB8), Xli::Exception);
    // One pixel high, so the byte count stays small and only the limit on the side can refuse it.
    EXPECT_THROW(Bitmap(Xli::MaxBitmapSide + 1, 1, BitmapFormat::RGB8), Xli::Exception);
    // Four bytes a pixel make this 1,073,741,824 bytes.
    EXPECT_THROW(Bitmap(16384, 16384, BitmapFormat::RGBA8), Xli::Exception);
    Bitmap ok(3, 2, BitmapFormat::RGBA8);
    // Rows are packed without padding: 3 * 4 = 12 bytes a row, and two rows make 24.
    EXPECT_EQ(ok.GetPitch(), 12);
    EXPECT_EQ(ok.GetSizeInBytes(), 24u);
    // A default-constructed bitmap has no pixels to write, so encoding it must throw.
    EXPECT_THROW(Xli::Png::Encode(Bitmap()), Xli::Exception);
}
