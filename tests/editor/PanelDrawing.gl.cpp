// Panels drawn on the headless device: the program serves what the draw sets,
// a panel darkens the frame only inside its own rectangle, and it shows the
// frame behind it from the glow buffer, the right way up.

#include "tests/render/GlSupport.h"

#include "core/UserConfig.h"
#include "editor/Panel.h"
#include "render/BlurBuffer.h"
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

        // A rectangle (the whole screen by default) in one grey level.
        void Fill(float grey, FloatRect r = FloatRect{0, 0, float(W), float(H)})
        {
            static ProgramInstance fill("Fill", BlendMode::Disabled(), Resource<GLProgram>("rect"));
            fill.Bind(context);
            fill.SetViewProj(context, viewProj);
            fill.SetVec4(context, "color", glm::vec4(grey, grey, grey, 1.0f));
            fill.SetRect(context, r);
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
    gpu::Image image = DrawFrame(
        context,
        [&] {
            Fill(1.0f);
            panel.Draw(context, viewProj);
        },
        "editor_panel_darkens.png");

    EXPECT_NEAR(Red(image, 40, 32), 128, 6); // half the white behind it
    EXPECT_EQ(Red(image, 25, 17), Red(image, 40, 32));
    for (auto [x, y] : {std::pair{22, 32}, {58, 32}, {40, 14}, {40, 50}, {4, 4}})
        EXPECT_EQ(Red(image, x, y), 255) << x << "," << y;

    // A panel at half opacity darkens by a quarter.
    panel.SetOpacity(0.5f);
    image = DrawFrame(
        context,
        [&] {
            Fill(1.0f);
            panel.Draw(context, viewProj);
        },
        "editor_panel_half_opacity.png");
    EXPECT_NEAR(Red(image, 40, 32), 191, 6);
}

TEST_F(PanelDrawing, APanelShowsTheSceneBehindItTheRightWayUp)
{
    UserConfig::Instance()->glow = false; // the background is the scene itself
    ResizeBlurBuffer({W, H});
    Panel panel(nullptr, 1);
    panel.SetBounds(Rect(24, 8, 72, 56));

    // The scene: white above y 32, black below; composited, then the panel.
    BlurBuffer& blur = *GetBlurBuffer();
    blur.BeginScene(context);
    Fill(1.0f, FloatRect{0, 0, float(W), 32});
    Fill(0.0f, FloatRect{0, 32, float(W), float(H)});
    blur.Blur(context);
    BeginScreenPass("Panels and Overlay", *view, context, float(W), float(H));
    blur.Composite(context);
    panel.Draw(context, viewProj);
    gpu::Image image = GlTest::EndFrame(context, *device, *view, "editor_panel_over_scene.png");
    ReleaseBlurBuffer();
    UserConfig::Instance()->glow = true;

    // Half the white behind it plus half of that white again: 3/4.
    EXPECT_NEAR(Red(image, 48, 16), 191, 8);
    EXPECT_LT(Red(image, 48, 48), 8);   // black behind stays black
    EXPECT_EQ(Red(image, 10, 16), 255); // outside: the scene as it is
    EXPECT_EQ(Red(image, 10, 48), 0);
}
