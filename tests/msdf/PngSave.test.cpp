/*
 * Saves small float bitmaps with saveMsdfPng into a fresh temporary folder and judges the result
 * by what is on disk. The first test decodes the written PNG with lodepng to check its format, the
 * order of its rows and the conversion from float to byte. The second makes saves fail in three
 * ways and checks that they report false and leave no regular file behind.
 */
#include "render/msdf/PngSave.h"

#include <gtest/gtest.h>
#include <lodepng.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace msdf;
namespace fs = std::filesystem;

namespace
{

    fs::path tempFolder()
    {
        std::random_device rd;
        fs::path p = fs::temp_directory_path() / ("vantel-msdf-png-" + std::to_string(rd()));
        fs::create_directories(p);
        return p;
    }

} // namespace

TEST(PngSave, WritesRgbTopRowFirst)
{
    fs::path dir = tempFolder();
    Bitmap3f b(3, 2);
    // Bottom row (row 0) and top row (row 1) differ; values outside 0..1 clamp.
    const float bottom[9] = {0, 0.5f, 1, -0.2f, 0.25f, 1.7f, 0.999f, 0.004f, 0.5f};
    const float top[9] = {1, 1, 1, 0, 0, 0, 0.75f, 0.75f, 0.75f};
    std::copy(bottom, bottom + 9, b(0, 0));
    std::copy(top, top + 9, b(0, 1));
    const std::string path = (dir / "65.png").string();
    ASSERT_TRUE(saveMsdfPng(b, path));

    std::vector<unsigned char> pixels;
    unsigned w = 0, h = 0;
    lodepng::State state;
    std::vector<unsigned char> file;
    ASSERT_EQ(lodepng::load_file(file, path), 0u);
    ASSERT_EQ(lodepng::decode(pixels, w, h, state, file), 0u);
    EXPECT_EQ(state.info_png.color.colortype, LCT_RGB);
    EXPECT_EQ(state.info_png.color.bitdepth, 8u);
    ASSERT_EQ(w, 3u);
    ASSERT_EQ(h, 2u);
    // PNG pixels come back RGBA by default: compare the colour channels.
    const unsigned char wantTop[9] = {255, 255, 255, 0, 0, 0, 192, 192, 192};
    // The wanted bytes fit value * 256, cut to a whole number and capped at 255: 0.75 gives 192,
    // where rounding 0.75 * 255 = 191.25 would give 191, and 0.004 gives 1.024, so 1.
    const unsigned char wantBottom[9] = {0, 128, 255, 0, 64, 255, 255, 1, 128};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_EQ(pixels[i * 4 + c], wantTop[i * 3 + c]) << "top " << i << "," << c;
            // The bottom row starts after the three top pixels: i = 1, c = 2 reads byte (3 + 1) *
            // 4 + 2 = 18 and expects wantBottom[5], the 1.7 clamped to 255.
            EXPECT_EQ(pixels[(3 + i) * 4 + c], wantBottom[i * 3 + c]) << "bottom " << i << "," << c;
        }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "65.png") << "left behind: " << e.path();
    fs::remove_all(dir);
}

TEST(PngSave, FailureKeepsTheOldFile)
{
    fs::path dir = tempFolder();
    Bitmap3f b(4, 4);
    EXPECT_FALSE(saveMsdfPng(b, (dir / "missing" / "1.png").string()));
    EXPECT_FALSE(saveMsdfPng(Bitmap3f(), (dir / "2.png").string()));
    EXPECT_FALSE(fs::exists(dir / "2.png"));
    // A folder in the way of the rename: the save fails and nothing else changes.
    fs::create_directories(dir / "3.png" / "keep");
    EXPECT_FALSE(saveMsdfPng(b, (dir / "3.png").string()));
    EXPECT_TRUE(fs::exists(dir / "3.png" / "keep"));
    int files = 0;
    // The iterator does not descend, and the folder 3.png is no regular file, so only a stray file
    // from a failed save would count.
    for (const auto& e : fs::directory_iterator(dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 0) << "no temporary file may be left";
    fs::remove_all(dir);
}
