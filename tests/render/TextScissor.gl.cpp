// A text is clipped to its rectangle, and only the text: what is drawn after
// it covers the whole target again.

#include "tests/render/TextDrawingSupport.h"

#include "render/GLFont.h"
#include "render/ProgramInstance.h"
#include "render/TextRenderer.h"

#include <gtest/gtest.h>

using namespace Vantel;

namespace
{
    constexpr int W = 128, H = 64;

    // Adds nothing to the shared fixture but a name for the test group.
    class TextScissor : public GlTest::SuiteTextDrawing
    {};
}

TEST_F(TextScissor, DrawsAfterATextAreNotClippedToIt)
{
    RenderContext& context = GetRenderContext();
    OpenScreen(context, W, H);
    TextRenderer renderer;
    GLFont* font = Resource<GLFont>(fonttest::kRegular, 0).Get();
    ProgramInstance rect("Cover", BlendMode::Alpha(), Resource<GLProgram>("rect"));
    // The empty text checks that a draw without glyphs leaves no clip behind. In the last case
    // \xC3 opens a two-byte sequence that \x28 does not continue, and \xFF never occurs in UTF-8.
    struct Case
    {
        const char* name;
        std::string text;
    } cases[] = {{"a text", "HI"}, {"an empty text", ""}, {"bytes that are not UTF-8", "\xC3\x28\xFF"}};
    for (const Case& c : cases)
    {
        gpu::Image image = DrawFrame(
            context,
            [&] {
                renderer.DrawText(viewProj, font, c.text, {1, 1, 1, 1}, IntRect{4, 4, 40, 24}, 16, {0, 0},
                                  TextAlignMiddle);
                // The cover fills rows 32 to 63, wholly outside the text's rectangle, which ends
                // at row 24. A clip left over from the text would hide all of it.
                rect.Bind(context);
                rect.SetViewProj(context, viewProj);
                rect.SetColor(context, {0, 0, 1, 1});
                rect.SetRect(context, FloatRect{0, 32, float(W), float(H)});
                context.DrawUnitQuad();
            },
            "text_scissor.png");
        // Points near both sides and in the middle, read in the blue channel.
        for (glm::ivec2 p : {glm::ivec2(2, 60), glm::ivec2(64, 40), glm::ivec2(125, 62)})
            EXPECT_EQ(image.pixel(p.x, p.y)[2], 255) << c.name << " at " << p.x << "," << p.y;
        EXPECT_TRUE(context.GetClipRects().empty()) << c.name;
    }
}
