// Video views drawn on the headless device: the stand-in runtime loaded
// through the real loader sends its bars into a drawn widget, whose colours
// are checked against the frame number it shows; and a frame with padded
// rows lands byte for byte in the texture. Pictures go to the artifacts folder.

#include "tests/video/FakeVideoSupport.h"
#include "tests/video/TestBarsSupport.h"

#include "controls/NDI.h"
#include "core/FrameClock.h"
#include "platform/video/SdkLibrary.h"
#include "tests/render/TextDrawingSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Vantel;
using Vantel::Editable::NDI;

namespace
{
    constexpr int W = 200, H = 120;

    class VideoDrawing : public GlTest::SuiteTextDrawing
    {
    protected:
        void SetUp() override
        {
            OpenScreen(context, W, H);
            FrameClock::Set(t);
        }

        // One frame with the widget drawn at the next frame time.
        gpu::Image Frame(NDI& widget, const std::string& artifact)
        {
            t += 1.0 / 60.0;
            FrameClock::Set(t);
            return DrawFrame(
                context, [&] { widget.Draw(context, viewProj); }, artifact);
        }

        // Frames (with a pause between) until the widget shows a picture.
        gpu::Image FrameUntilPicture(NDI& widget, const std::string& artifact)
        {
            gpu::Image image;
            for (int i = 0; i < 500 && widget.GetShown() != NDI::Shown::Picture; ++i)
            {
                image = Frame(widget, artifact);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return image;
        }

        RenderContext& context = GetRenderContext();
        double t = 50.0;
    };

    Shared<NDI> VideoWidget(const char* computer, const char* name, Rect bounds)
    {
        auto w = New<NDI>();
        w->SetBounds(bounds);
        w->SetProperty(Property::Border, Xli::Value(false));
        w->SetProperty(Property::SourceComputer, Xli::Value(computer));
        w->SetProperty(Property::SourceName, Xli::Value(name));
        return w;
    }
}

TEST_F(VideoDrawing, ProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : NDI::ShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(VideoDrawing, TestRuntimeBarsReachTheDrawnWidget)
{
    constexpr int PW = 160, PH = 96; // drawn at one texel a pixel
    setenv("VANTEL_TEST_VIDEO_SIZE", "160x96", 1);
    setenv("VANTEL_TEST_VIDEO_RATE", "60", 1);
    std::shared_ptr<video::SdkLibrary> runtime = video::SdkLibrary::Open(VANTEL_TEST_VIDEO_RUNTIME);
    ASSERT_NE(runtime, nullptr);
    video::InstallBackend(video::CreateSdkBackend(runtime));
    runtime.reset();

    auto w = VideoWidget("VANTEL-TEST", "BARS", Rect(20, 12, 20 + PW, 12 + PH));
    gpu::Image image = FrameUntilPicture(*w, "video_test_bars.png");
    ASSERT_EQ(w->GetShown(), NDI::Shown::Picture);
    ASSERT_FALSE(image.empty());

    auto at = [&](int x, int y) { return image.pixel(20 + x, 12 + y); };
    // The frame number, read from the counter cells along the bottom.
    int64_t frame = 0;
    const int stripY = PH - testbars::StripHeight(PH) / 2;
    for (int cell = 0; cell < testbars::CounterCells; ++cell)
        if (at(cell * PW / testbars::CounterCells + PW / 32, stripY)[0] > 128)
            frame |= int64_t(1) << cell;
    EXPECT_GT(frame, 0);

    // Each column away from a bar edge shows its bar's colour, opaque.
    int checked = 0;
    for (int x = 3; x < PW - 3; ++x)
    {
        const int bar = testbars::BarAt(x, PW, frame);
        if (testbars::BarAt(x - 3, PW, frame) != bar || testbars::BarAt(x + 3, PW, frame) != bar)
            continue;
        const testbars::Rgb want = testbars::Bars[bar];
        const uint8_t* p = at(x, PH / 3);
        EXPECT_NEAR(p[0], want.r, 8) << "x " << x << " bar " << bar;
        EXPECT_NEAR(p[1], want.g, 8) << "x " << x << " bar " << bar;
        EXPECT_NEAR(p[2], want.b, 8) << "x " << x << " bar " << bar;
        ++checked;
    }
    EXPECT_GT(checked, PW / 2);
    EXPECT_EQ(image.pixel(5, 5)[0], 0) << "nothing outside the widget";

    w = nullptr;
    video::InstallBackend(nullptr);
}

TEST_F(VideoDrawing, PaddedRowsLandByteForByteInTheTexture)
{
    test::ScopedFakeVideo fake;
    fake.state->SetConnections("STUDIO (CAM 1)", 1);
    auto w = VideoWidget("STUDIO", "CAM 1", Rect(0, 0, 64, 32));
    Frame(*w, "video_padded_rows.png");
    // The first frame of a size is dropped while the pool is made for it.
    const test::FakeFrame sent = test::FakeFrame::Pattern(64, 32, 320, 3);
    for (int i = 1; i <= 2; ++i)
    {
        fake.state->Push("STUDIO (CAM 1)", sent);
        ASSERT_TRUE(fake.state->WaitUntil([i](auto& s) { return s.videoFreed >= i; }));
        Frame(*w, "video_padded_rows.png");
    }
    ASSERT_EQ(w->GetShown(), NDI::Shown::Picture);

    GLTexture* texture = w->GetSource()->FetchFrame(context).texture;
    ASSERT_NE(texture, nullptr);
    const gpu::Image read = gpu::ReadPixels(*device, *texture->GetTexture());
    ASSERT_EQ(read.width, 64);
    ASSERT_EQ(read.height, 32);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const uint8_t* bgra = &sent.bytes[size_t(y) * 320 + size_t(x) * 4];
            const uint8_t* rgba = read.pixel(x, y);
            wrong += rgba[0] != bgra[2] || rgba[1] != bgra[1] || rgba[2] != bgra[0] || rgba[3] != bgra[3];
        }
    EXPECT_EQ(wrong, 0) << "pixels differing from the sent rows";
    w = nullptr;
}
