// The image widget and the shader view drawn on the headless device: a
// picture over the whole rectangle under a frame as bright as BORDER, the
// red failure text without a picture, and the shader view's notice in white.

#include "tests/controls/ControlsSupport.h"

#include "controls/GLSLSandbox.h"
#include "controls/Image.h"
#include "core/Palette.h"
#include "kit/Bitmap.h"
#include "tests/render/GlSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{
    using namespace Vantel;
    namespace E = Vantel::Editable;
    namespace fs = std::filesystem;

    class ImageDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 160, H = 120;

        void SetUp() override
        {
            OpenScreen(context, W, H);
            folder = fs::temp_directory_path() / ("vantel-image-drawing-" + std::to_string(getpid()));
            fs::create_directories(folder);
            // A plain blue 8 x 8 picture.
            Xli::Bitmap blue(8, 8, Xli::BitmapFormat::RGB8);
            for (int i = 0; i < 64; ++i)
                blue.GetData()[i * 3 + 2] = 255;
            const std::vector<uint8_t> png = Xli::Png::Encode(blue);
            std::ofstream(folder / "blue.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }

        void TearDown() override
        {
            fs::remove_all(folder);
            SharedTextures().Clear();
            GlTest::SuiteDrawing::TearDown();
        }

        gpu::Image Draw(Widget& widget, const char* artifact)
        {
            return DrawFrame(
                context, [&] { widget.Draw(context, viewProj); }, artifact);
        }

        // Pixels of row y between x0 and x1 that pass the test.
        template <typename F>
        static int CountInRow(const gpu::Image& image, int y, int x0, int x1, F&& test)
        {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
            return n;
        }

        Palette palette; // colour 0, the image's base colour, is orange
        fs::path folder;
        RenderContext& context = GetRenderContext(); // the text renderer draws into the application's context
    };
}

TEST_F(ImageDrawing, APictureFillsTheRectangleUnderAFrameAsBrightAsBorder)
{
    auto image = New<E::Image>();
    image->SetBounds(Rect(20, 20, 140, 100));
    image->SetProperty(E::Image::File, Xli::Value((folder / "blue.png").string()));
    ASSERT_TRUE(image->HasPicture());

    gpu::Image framed = Draw(*image, "controls_image_border.png");
    EXPECT_GT(framed.pixel(80, 60)[2], 240) << "the picture inside";
    EXPECT_LT(framed.pixel(80, 60)[0], 20);
    EXPECT_GT(framed.pixel(20, 60)[0], 240) << "an orange frame at the left edge";
    EXPECT_LT(framed.pixel(20, 60)[2], 40);
    EXPECT_GT(framed.pixel(80, 99)[0], 240) << "and at the bottom edge";
    EXPECT_EQ(framed.pixel(10, 60)[2], 0) << "nothing outside";

    image->SetProperty(Property::Border, Xli::Value(0.0));
    gpu::Image bare = Draw(*image, "controls_image_no_border.png");
    EXPECT_GT(bare.pixel(20, 60)[2], 240) << "BORDER 0: the picture up to the edge";
    EXPECT_LT(bare.pixel(20, 60)[0], 20);
}

TEST_F(ImageDrawing, WithoutAPictureTheFailureIsWrittenInRed)
{
    auto image = New<E::Image>();
    image->SetBounds(Rect(0, 20, 160, 100));
    // A file that does not decode drops the default picture.
    std::ofstream(folder / "broken.png") << "broken";
    image->SetProperty(E::Image::File, Xli::Value((folder / "broken.png").string()));
    ASSERT_FALSE(image->HasPicture());
    gpu::Image shot = Draw(*image, "controls_image_failed.png");
    int red = 0;
    for (int y = 40; y < 80; ++y)
        red += CountInRow(shot, y, 0, W, [](const uint8_t* p) { return p[0] > 200 && p[1] < 80 && p[2] < 80; });
    EXPECT_GT(red, 50) << "red text across the middle";
    EXPECT_EQ(CountInRow(shot, 60, 0, W, [](const uint8_t* p) { return p[2] > 100; }), 0) << "nothing blue";
}

TEST_F(ImageDrawing, TheShaderViewShowsItsNoticeInsteadOfThePad)
{
    auto view = New<E::GLSLSandbox>();
    view->SetBounds(Rect(0, 20, 160, 100));
    gpu::Image shot = Draw(*view, "controls_shader_view.png");
    int white = 0;
    for (int y = 40; y < 80; ++y)
        white += CountInRow(shot, y, 0, W, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    EXPECT_GT(white, 50) << "white text across the middle";
    EXPECT_LT(shot.pixel(2, 60)[0], 30) << "no pad border";
}
