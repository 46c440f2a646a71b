// The running application's frames on the headless device at 1920 x 1080,
// drawn by the desktop front end's drawing steps: a frame's commit does not
// wait for the GPU, so the next frame is built while the last one is still
// being drawn, and never more than three frames are in flight.

#include "tests/shell/GlFramesSupport.h"

#include "core/UserConfig.h"

namespace
{
    using namespace Vantel;

    using FramesInFlight = VantelTest::GlFramesAt<1920, 1080>;
}

TEST_F(FramesInFlight, TheNextFrameIsBuiltWhileTheLastIsDrawnAndNeverMoreThanThree)
{
    StartUp();
    CommandLine({}); // the demonstration project
    app.frame.splashStart = -100.0;
    UserConfig::Instance()->glow = true; // the blur passes: the most GPU work a frame has
    for (int i = 0; i < 12; ++i)
    {
        Submit(1.0 / 60.0);
        EXPECT_LE(pacer.FramesInFlight(), FramePacer::MaxFramesInFlight);
    }
    EXPECT_GE(pacer.MostFramesInFlight(), 2) << "every frame waited for the GPU";
    EXPECT_LE(pacer.MostFramesInFlight(), FramePacer::MaxFramesInFlight);
    // The last frame, read back once the GPU is done with it, shows the page.
    const gpu::Image image = ReadBack("frames_in_flight.png");
    int lit = 0;
    for (int y = 0; y < H; y += 8)
        for (int x = 0; x < W; x += 8)
            lit += image.pixel(x, y)[0] + image.pixel(x, y)[1] + image.pixel(x, y)[2] > 60;
    EXPECT_GT(lit, 500);
}
