// Panels drawn on the headless device: the program serves what the draw sets,
// and a panel darkens the frame only inside its own rectangle.

#include "tests/render/GlSupport.h"

#include "editor/Panel.h"
#include "render/ProgramInstance.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class PanelDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 96, H = 64;

        void SetUp() override { OpenScreen(context, W, H); }

        // The whole screen in one grey level.
        void Fill(float grey)
        {
            static ProgramInstance fill("Fill", BlendMode::Disabled(), Resource<GLProgram>("rect"));
            fill.Bind(context);
            fill.SetViewProj(context, viewProj);
            fill.SetVec4(context, "color", glm::vec4(grey, grey, grey, 1.0f));
            fill.SetRect(context, FloatRect{0, 0, float(W), float(H)});
            context.DrawUnitQuad();
        }

        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        RenderContext context;
    };
}

TEST_F(PanelDrawing, TheProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : PanelShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(PanelDrawing, APanelDarkensOnlyItsOwnRectangle)
{
    Widget parent(nullptr, 8, 8, 80, 50); // the panel's place is on the screen, not in its parent
    Panel panel(&parent, 1);
    panel.SetBounds(Rect(16, 8, 48, 40)); // screen (24, 16) to (56, 48)
    gpu::Image image = DrawFrame(context, [&] {
        Fill(1.0f);
        panel.Draw(context, viewProj);
    }, "editor_panel_darkens.png");

    EXPECT_NEAR(Red(image, 40, 32), 128, 6); // half the white behind it
    EXPECT_EQ(Red(image, 25, 17), Red(image, 40, 32));
    for (auto [x, y] : {std::pair{22, 32}, {58, 32}, {40, 14}, {40, 50}, {4, 4}})
        EXPECT_EQ(Red(image, x, y), 255) << x << "," << y;

    // A panel at half opacity darkens by a quarter.
    panel.SetOpacity(0.5f);
    image = DrawFrame(context, [&] {
        Fill(1.0f);
        panel.Draw(context, viewProj);
    }, "editor_panel_half_opacity.png");
    EXPECT_NEAR(Red(image, 40, 32), 191, 6);
}
