// Containers and buttons drawn on the headless device: their four programs
// serve what the draw sets, an on button is lit, an off one shows its border
// over a dim body, and a circular one leaves its corners empty.

#include "tests/render/GlSupport.h"

#include "controls/Button.h"
#include "core/FrameClock.h"
#include "core/Palette.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class ContainerDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 128, H = 64;

        void SetUp() override
        {
            OpenScreen(context, W, H);
            FrameClock::Set(100.0);
        }

        gpu::Image Draw(const std::vector<Editable::Container*>& widgets, const char* artifact)
        {
            return DrawFrame(
                context,
                [&] {
                    for (auto* w : widgets)
                        w->Draw(context, viewProj);
                },
                artifact);
        }

        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        RenderContext context;
    };
}

TEST_F(ContainerDrawing, EveryProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : Editable::ContainerShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(ContainerDrawing, OnButtonsAreLitOffButtonsDimAndRoundOnesRound)
{
    Palette palette; // colour 0 is orange
    Editable::Button off, on, round;
    off.SetBounds(Rect(4, 4, 60, 60));
    on.SetBounds(Rect(68, 4, 124, 60));
    round.SetBounds(Rect(68, 4, 124, 60));
    on.Press(); // lit fully 0.05 s later
    round.SetProperty(Property::Circular, Xli::Value(true), ChangeSource::User);
    round.SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::Osc);
    FrameClock::Set(101.0);

    gpu::Image image = Draw({&off, &on}, "controls_buttons_off_on.png");
    EXPECT_GT(Red(image, 96, 32), 240);      // the body of the lit button
    EXPECT_NEAR(Red(image, 32, 32), 38, 12); // the dim body of the off one
    EXPECT_GT(Red(image, 4, 32), 240);       // its border
    EXPECT_EQ(Red(image, 64, 32), 0);        // nothing between them

    image = Draw({&round}, "controls_button_round.png");
    EXPECT_GT(Red(image, 96, 32), 240);
    EXPECT_EQ(Red(image, 70, 6), 0); // a corner of the box lies outside the circle
}
