// Drawing through the render context and program instances on the headless
// device, read back and checked by pixel values. Pictures go to the
// artifacts folder.

#include "tests/render/GlSupport.h"

#include "kit/Bitmap.h"
#include "render/GLFramebuffer.h"
#include "render/GLTexture.h"
#include "render/GpuBuffer.h"
#include "render/ProgramInstance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
    using namespace Vantel;

    // Expected colour as 0 to 255 channel values. Alpha has no field here, so ExpectRgb never
    // compares it.
    struct Rgb
    {
        int r, g, b;
    };

    // Compares one pixel with a colour, each channel on its own. The default tolerance of 3
    // absorbs rounding: half of 255 is 127.5, which a device may store as 127 or 128. Coordinates
    // count from the top left and must not be negative, since only the upper bounds are checked.
    void ExpectRgb(const gpu::Image& image, int x, int y, Rgb want, int tolerance = 3)
    {
        // A fatal assertion leaves this helper only, so an out-of-range coordinate skips the pixel
        // read while the calling test goes on to its next check.
        ASSERT_LT(x, image.width);
        ASSERT_LT(y, image.height);
        const uint8_t* p = image.pixel(x, y);
        EXPECT_NEAR(p[0], want.r, tolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(p[1], want.g, tolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(p[2], want.b, tolerance) << "blue at " << x << "," << y;
    }

    // Fixture that gives each test its own device, context, off-screen view and temporary folder.
    // Tests record passes into the context, call EndFrame to get the picture, and then look at
    // single pixels.
    class Drawing : public ::testing::Test
    {
    protected:
        // Used for the view's width and height as well as for full-size rectangles. The pixel
        // checks rely on one UI unit being one pixel.
        static constexpr int Size = 64;

        // The order matters: the context takes its command queue from the device, and the view is
        // opened on that same device. OpenScreen also supplies viewProj, which the fixture sets
        // nowhere else.
        void SetUp() override
        {
            device = GlTest::StartDevice();
            Resources::Init(VANTEL_DATA_DIR);
            context.SetCommandQueue(device->newCommandQueue());
            view = GlTest::OpenScreen(device, Size, Size, viewProj);
            // The process id keeps test processes that run side by side apart. Tests within one
            // process share the name, which is why TearDown removes the folder.
            temp = std::filesystem::temp_directory_path() / ("vantel-drawing-" + std::to_string(::getpid()));
            std::filesystem::create_directories(temp);
        }

        // The error check comes first, while the device and its trace are still in place. A test
        // that provokes a GPU error on purpose must therefore clear the trace itself. The calls
        // after it reset process-wide state, so the next test does not start with this one's
        // metrics or device.
        void TearDown() override
        {
            GlTest::ExpectNoGpuErrors(*device);
            Resources::Shutdown();
            SetScreenMetrics({});
            SetGpuDevice(nullptr);
            std::filesystem::remove_all(temp);
        }

        void BeginScreen() { BeginScreenPass("Panels and Overlay", *view, context, Size, Size); }

        // Present, then blits before draws, as the front end ends a frame.
        gpu::Image EndFrame(const char* artifact) { return GlTest::EndFrame(context, *device, *view, artifact); }

        // Binds the instance before setting its values, then draws. The rectangle is given by its
        // edges, not by a size: {8, 16, 24, 48} covers x 8 to 23 and y 16 to 47.
        void DrawRect(ProgramInstance& p, FloatRect r, RgbaColor c)
        {
            p.Bind(context);
            p.SetViewProj(context, viewProj);
            p.SetColor(context, c);
            p.SetRect(context, r);
            context.DrawUnitQuad();
        }

        // Stores the bytes unchanged, row by row, and returns the full path. The copy has no
        // bounds check, so pixels must hold no more than the bitmap does: 2 x 2 in RGB8 takes 12
        // bytes.
        std::string WritePng(const char* name, int w, int h, Xli::BitmapFormat format, std::vector<uint8_t> pixels)
        {
            Xli::Bitmap bitmap(w, h, format);
            std::copy(pixels.begin(), pixels.end(), bitmap.GetData());
            auto path = (temp / name).string();
            Xli::Png::Save(path, bitmap);
            return path;
        }

        std::shared_ptr<gpu::Device> device;
        RenderContext context;
        std::unique_ptr<gpu::OffscreenView> view;
        glm::mat4 viewProj;
        std::filesystem::path temp;
    };

    TEST_F(Drawing, UnitQuadLandsWhereTheUiRectangleIs)
    {
        ProgramInstance rect("Selection", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        BeginScreen();
        DrawRect(rect, {8, 16, 24, 48}, {1, 0, 0, 1});
        // Half-transparent green over part of it blends with the red.
        DrawRect(rect, {16, 16, 40, 24}, {0, 1, 0, 0.5f});
        gpu::Image image = EndFrame("render_unit_quad.png");
        // The red rectangle covers x 8 to 23 and the green one x 16 to 39, y 16 to 23. Pixel (20,
        // 20) lies in both, so half of the red remains and half of the green is added, about 128
        // each. Pixel (30, 20) has green over black only. The last two points lie left of and
        // below the red one and would catch a shifted or flipped quad.
        ExpectRgb(image, 10, 30, {255, 0, 0});
        ExpectRgb(image, 20, 20, {128, 128, 0});
        ExpectRgb(image, 30, 20, {0, 128, 0});
        ExpectRgb(image, 4, 30, {0, 0, 0});
        ExpectRgb(image, 10, 50, {0, 0, 0});
    }

    TEST_F(Drawing, TexturedQuadFromAPngFile)
    {
        // 2 x 2 RGB: red, green / blue, white; the upper-case ending is a PNG too.
        auto path = WritePng("quad.PNG", 2, 2, Xli::BitmapFormat::RGB8, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
        // The file is decoded in the constructor, so the width can be checked before anything is
        // drawn.
        GLTexture texture(Xli::String{path});
        ASSERT_EQ(texture.GetWidth(), 2);
        ProgramInstance image("Image", BlendMode::Alpha(), Resource<GLProgram>("image"));
        BeginScreen();
        image.Bind(context);
        image.SetViewProj(context, viewProj);
        image.SetFloat(context, "brightness", 0);
        image.SetFloat(context, "borderBrightness", 0);
        image.SetVec4(context, "baseColor", RgbaColor(1, 1, 1, 1));
        image.SetRect(context, FloatRect{0, 0, Size, Size});
        image.SetTexture(context, "tex", 0, &texture);
        context.DrawUnitQuad();
        gpu::Image out = EndFrame("render_textured_quad.png");
        // Outside the texel centres toward the edges (linear filtering blends in between).
        ExpectRgb(out, 8, 8, {255, 0, 0});
        ExpectRgb(out, 56, 8, {0, 255, 0});
        ExpectRgb(out, 8, 56, {0, 0, 255});
        ExpectRgb(out, 56, 56, {255, 255, 255});
        // Each texel spans 32 pixels, with centres at x 16 and 48. The centre of pixel 32 is at
        // 32.5, just past the middle, so linear filtering gives about 123 red and 132 green. That
        // misses 128 by more than the default tolerance, hence the 8.
        ExpectRgb(out, 32, 8, {128, 128, 0}, 8);
        EXPECT_TRUE(texture.IsOptimised());
    }

    TEST_F(Drawing, ClippedDrawStaysInsideTheClipRectangle)
    {
        ProgramInstance rect("Selection", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        BeginScreen();
        {
            ClipScope clip(context, IntRect{10, 20, 30, 40});
            // Declared after the clip, so it is destroyed first: the scissor is reset before the
            // clip rectangle goes away.
            ScissorScope reset(context);
            IntRect whole{0, 0, Size, Size};
            // Narrows the rectangle passed in to its overlap with the clip, and returns true
            // because a clip is active.
            ASSERT_TRUE(context.ApplyScissorIfClipped(whole));
            EXPECT_EQ(whole, (IntRect{10, 20, 30, 40}));
            DrawRect(rect, {0, 0, Size, Size}, {1, 1, 1, 1});
        }
        // After the scope the scissor is the whole target again.
        DrawRect(rect, {0, 60, Size, Size}, {0, 0, 1, 1});
        gpu::Image image = EndFrame("render_clipped.png");
        // Right and bottom edges are exclusive: with the clip {10, 20, 30, 40}, pixel (29, 39) is
        // the last one painted, while x 30 and y 40 stay black. One point is tested just outside
        // each of the four sides.
        ExpectRgb(image, 10, 20, {255, 255, 255});
        ExpectRgb(image, 29, 39, {255, 255, 255});
        ExpectRgb(image, 9, 30, {0, 0, 0});
        ExpectRgb(image, 30, 30, {0, 0, 0});
        ExpectRgb(image, 20, 19, {0, 0, 0});
        ExpectRgb(image, 20, 40, {0, 0, 0});
        // This point lies outside the earlier clip, so it turns blue only if the scissor really
        // was reset.
        ExpectRgb(image, 2, 62, {0, 0, 255});
    }

    TEST_F(Drawing, TwoAttachmentPassThenTheSameInstanceOnScreen)
    {
        GLTexture scene(5), glow(5);
        scene.Create2D(Size, Size, 80);
        glow.Create2D(Size, Size, 80);
        // The order of the list is the order of the attachments: scene first, glow second.
        GLFramebuffer fb(Xli::Array<GLTexture*>{&scene, &glow}, ClearOptions{1, {0, 0, 0, 0}});
        ProgramInstance button("Button", BlendMode::Alpha(), Resource<GLProgram>("button"));

        context.SetViewport(0, 0, Size, Size);
        fb.Bind(context);
        button.Bind(context);
        button.SetViewProj(context, viewProj);
        button.SetVec4(context, "baseColor", RgbaColor(1, 0.5f, 0, 1));
        button.SetFloat(context, "brightness", 1);
        button.SetFloat(context, "borderBrightness", 1);
        button.SetFloat(context, "backgroundBrightness", 1);
        button.SetFloat(context, "glowStrength", 1);
        button.SetRect(context, FloatRect{16, 16, 48, 48});
        context.DrawUnitQuad();
        // Ends the two-attachment pass before BeginScreen opens another one on the same context.
        fb.Unbind(context);

        // On screen: a second pipeline, the same uniform values.
        BeginScreen();
        // No value is set again after this bind, so the instance has to carry its uniforms over to
        // the other pipeline. If it lost them, the screen picture would differ from the scene
        // picture.
        button.Bind(context);
        context.DrawUnitQuad();
        gpu::Image screen = EndFrame("render_two_attachments_screen.png");
        gpu::Image sceneImage = gpu::ReadPixels(*device, *scene.GetTexture());
        gpu::Image glowImage = gpu::ReadPixels(*device, *glow.GetTexture());
        SaveImagePng(sceneImage, VANTEL_ARTIFACTS_DIR "/render_two_attachments_scene.png");
        SaveImagePng(glowImage, VANTEL_ARTIFACTS_DIR "/render_two_attachments_glow.png");

        // Both entries must exist before their states are compared, or the next line would read
        // through null.
        ASSERT_TRUE(button.GetEntry(1) && button.GetEntry(2));
        EXPECT_NE(button.GetEntry(1)->state, button.GetEntry(2)->state);
        // The same two points are checked in both pictures. The centre has the base colour, where
        // 0.5 green becomes about 128, and (4, 4) lies outside the button's 16 to 48 rectangle.
        for (const gpu::Image* image : {&sceneImage, &screen})
        {
            ExpectRgb(*image, 32, 32, {255, 128, 0});
            ExpectRgb(*image, 4, 4, {0, 0, 0});
        }
        // The glow is held to a threshold instead of an exact colour, but outside the button it
        // must be exactly zero.
        EXPECT_GT(glowImage.pixel(32, 32)[0], 100);
        EXPECT_EQ(glowImage.pixel(4, 4)[0], 0);
    }

    TEST_F(Drawing, PassOverAnEmptyTextureDrawsNothingAndFailsNothing)
    {
        // A target sized from a window too small for it (a quarter of 3 pixels is 0).
        GLTexture quarter(5);
        quarter.Create2D(3 / 4, 3 / 4, 80);
        ASSERT_FALSE(quarter.GetTexture());
        GLFramebuffer fb(&quarter, ClearOptions{1, {0, 0, 0, 0}});
        ProgramInstance rect("Selection", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        context.SetViewport(0, 0, 0, 0);
        fb.Bind(context);
        // With no texture to render into there is no encoder, so every call inside DrawRect below
        // has to cope with its absence.
        EXPECT_EQ(context.GetRenderEncoder(), nullptr);
        DrawRect(rect, {0, 0, 1, 1}, {1, 1, 1, 1});
        fb.Unbind(context);
        context.CommitRenderCommands();
        // Exactly one error shows that the skipped draw added none of its own.
        EXPECT_EQ(device->trace().errors().size(), 1u); // the refused pass
        // Without this, the check in TearDown would fail the test for the error it expects.
        device->trace().clear();
    }

    TEST_F(Drawing, FencedBufferFrameReachesTheTextureUnswapped)
    {
        // A 4 x 2 BGRA frame: left half red, right half blue; bottom row green.
        GpuBuffer buffer(GetRenderBackendId(), 4 * 2 * 4);
        auto* px = static_cast<uint8_t*>(buffer.GetContents());
        ASSERT_TRUE(px);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // Rows follow each other without padding: x 3, y 1 gives (4 + 3) * 4 = 28, the
                // start of the last pixel.
                uint8_t* p = px + (y * 4 + x) * 4;
                bool left = x < 2;
                p[0] = y == 0 && !left ? 255 : 0; // blue
                p[1] = y == 1 ? 255 : 0;          // green
                p[2] = y == 0 && left ? 255 : 0;  // red
                p[3] = 255;
            }
        GLTexture frame(1);
        // The CPU side lets go of the memory before the copy is recorded. The fence is committed
        // after the copy, so the wait in Map covers it.
        buffer.Unmap();
        frame.CopyFromBuffer(context, 80, 4, 2, buffer);
        buffer.CommitWithFence(context);
        buffer.Map(); // waits for the copy to complete
        EXPECT_FALSE(buffer.IsInFlight());

        ProgramInstance image("NDI", BlendMode::Alpha(), Resource<GLProgram>("image"));
        BeginScreen();
        image.Bind(context);
        image.SetViewProj(context, viewProj);
        image.SetVec4(context, "baseColor", RgbaColor(1, 1, 1, 1));
        image.SetRect(context, FloatRect{0, 0, Size, Size});
        image.SetTexture(context, "tex", 0, &frame);
        context.DrawUnitQuad();
        gpu::Image out = EndFrame("render_fenced_buffer.png");
        // Each texel becomes 16 x 32 pixels on screen. The first two points lie beyond the
        // outermost texel centres and the third has only green neighbours, so filtering mixes no
        // colours. A red and blue swap would exchange the first two results.
        ExpectRgb(out, 4, 8, {255, 0, 0});
        ExpectRgb(out, 60, 8, {0, 0, 255});
        ExpectRgb(out, 32, 60, {0, 255, 0});
    }

    TEST_F(Drawing, TextureDecodingAndCreation)
    {
        auto rgba = WritePng("a.png", 1, 1, Xli::BitmapFormat::RGBA8, {10, 20, 30, 128});
        // The PNG signature with no image behind it: recognised by its first bytes but impossible
        // to decode. The temporary stream is closed at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(temp / "truncated.png", std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0";
        std::ofstream(temp / "picture.gif", std::ios::binary) << "GIF89a";
        struct Case
        {
            std::string path;
            int width;
        };
        // A failed load throws nothing; it leaves width 0 and no texture, whether the file is
        // damaged, of another type or absent.
        for (const Case& c : {Case{rgba, 1}, Case{(temp / "truncated.png").string(), 0},
                              Case{(temp / "picture.gif").string(), 0}, Case{(temp / "missing.jpg").string(), 0}})
        {
            GLTexture t{Xli::String{c.path}};
            EXPECT_EQ(t.GetWidth(), c.width) << c.path;
            EXPECT_EQ(bool(t.GetTexture()), c.width > 0) << c.path;
        }
        GLTexture opaque{Xli::String{WritePng("rgb.png", 1, 1, Xli::BitmapFormat::RGB8, {10, 20, 30})}};
        gpu::Image opaquePixels = gpu::ReadPixels(*device, *opaque.GetTexture());
        const uint8_t* rgb = opaquePixels.pixel(0, 0);
        // RGB input is widened to four channels with alpha 255. The pointer refers into
        // opaquePixels, which must stay alive until here.
        EXPECT_EQ(std::vector<int>(rgb, rgb + 4), (std::vector<int>{10, 20, 30, 255}));
        GLTexture withAlpha{Xli::String{rgba}};
        gpu::Image pixels = gpu::ReadPixels(*device, *withAlpha.GetTexture());
        EXPECT_EQ(pixels.pixel(0, 0)[3], 128);
        EXPECT_EQ(withAlpha.GetPixelFormat(), 70);
        EXPECT_EQ(withAlpha.GetTexture()->storageMode(), gpu::StorageMode::Managed);

        // Same size, other format: the texture, its format and contents stay.
        auto handle = withAlpha.GetTexture();
        withAlpha.Create2D(1, 1, 80);
        EXPECT_EQ(withAlpha.GetTexture(), handle);
        EXPECT_EQ(withAlpha.GetPixelFormat(), 70);
        // A change of size, here width 1 to 2, does make a new texture, and only then does the
        // requested format take effect.
        withAlpha.Create2D(2, 1, 80);
        EXPECT_NE(withAlpha.GetTexture(), handle);
        EXPECT_EQ(withAlpha.GetPixelFormat(), 80);

        GLTexture target(5);
        target.Create2D(4, 4, 80);
        EXPECT_EQ(target.GetTexture()->storageMode(), gpu::StorageMode::Private);
        GLTexture none(5);
        none.Create2D(0, 0, 80); // a zero size is kept empty, not an error
        EXPECT_FALSE(none.GetTexture());

        GLTexture layers(1);
        layers.Create2DArray(2, 2, 4, 70);
        auto arrayHandle = layers.GetTexture();
        // One 2 x 2 layer at 4 bytes per pixel takes 16 bytes.
        std::vector<uint8_t> white(16, 255);
        layers.UploadLayer(2, 2, 3, white.data());
        EXPECT_EQ(layers.GetTexture(), arrayHandle);
        // Layers count from 0, so 3 is the last of four. Layer 2 must still be zero, which shows
        // that the upload touched its own layer only.
        EXPECT_EQ(gpu::ReadPixels(*device, *layers.GetTexture(), 3).pixel(1, 1)[0], 255);
        EXPECT_EQ(gpu::ReadPixels(*device, *layers.GetTexture(), 2).pixel(1, 1)[0], 0);
    }
}
