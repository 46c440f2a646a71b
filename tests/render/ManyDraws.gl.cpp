// Many draws in one frame, on the headless device: the vertex streams of
// every draw come through, also for the draws during which the device's
// streaming buffer fills up and starts over. A draw whose first streams went
// into the storage given up when the buffer started over would be drawn
// from garbage and vanish: a text line of three streams shows it.

#include "tests/render/TextDrawingSupport.h"

#include "render/GLFont.h"
#include "render/TextRenderer.h"

#include <gtest/gtest.h>

using namespace Vantel;

namespace
{
    constexpr int W = 512, LineHeight = 8, Lines = 75, H = Lines * LineHeight;

    class ManyDraws : public GlTest::SuiteTextDrawing
    {};

    // The lines of the image without any ink.
    std::vector<int> BlankLines(const gpu::Image& image)
    {
        std::vector<int> blank;
        for (int line = 0; line < Lines; ++line)
        {
            int ink = 0;
            for (int y = line * LineHeight; y < (line + 1) * LineHeight; ++y)
                for (int x = 0; x < W; ++x)
                    ink += image.pixel(x, y)[0] > 128;
            if (ink < 20)
                blank.push_back(line);
        }
        return blank;
    }
}

TEST_F(ManyDraws, EveryLineOfEveryFrameIsDrawn)
{
    RenderContext& context = GetRenderContext();
    OpenScreen(context, W, H);
    TextRenderer renderer;
    GLFont* font = Resource<GLFont>(fonttest::kRegular, 0).Get();
    const std::string text(40, 'H');
    // Each line streams about 10 KB of positions, texture coordinates and
    // colours: a frame fills the streaming buffer more than twice, and each
    // frame it starts over at other lines.
    for (int frame = 0; frame < 4; ++frame)
    {
        gpu::Image image = DrawFrame(
            context,
            [&] {
                for (int line = 0; line < Lines; ++line)
                    renderer.DrawText(viewProj, font, text, {1, 1, 1, 1},
                                      IntRect{0, line * LineHeight, W, (line + 1) * LineHeight}, 8, {0, 0},
                                      TextAlignMiddle);
            },
            "text_many_lines_" + std::to_string(frame) + ".png");
        EXPECT_EQ(BlankLines(image), std::vector<int>{}) << "frame " << frame;
    }
}
