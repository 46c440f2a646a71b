// The editor's controls drawn on the headless device: their programs checked
// against what the draws set, a check box of a values-differ row dimmed to a
// fifth, and the slider bar filled up to its value. Pictures go to the
// artifacts folder.

#include "editor/CheckBox.h"
#include "editor/ControlPrograms.h"
#include "editor/Slider.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "tests/render/TextDrawingSupport.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    // The clock is pinned before each test, so drawing that reads FrameClock sees the same time in
    // every run.
    class ControlDrawing : public GlTest::SuiteTextDrawing
    {
    protected:
        static constexpr int W = 200, H = 120;

        void SetUp() override
        {
            OpenScreen(context, W, H);
            FrameClock::Set(100.0);
        }

        gpu::Image Draw(Widget& widget, const char* artifact)
        {
            return DrawFrame(
                context, [&] { widget.Draw(context, viewProj); }, artifact);
        }

        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        Palette palette; // colour 0: red full
        RenderContext& context = GetRenderContext();
    };
}

TEST_F(ControlDrawing, EveryProgramServesWhatTheDrawSets)
{
    // Problems are added as failures rather than asserted, so one run lists them for all the
    // programs.
    for (const ShaderUse& use : ControlShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << " (" << use.fragmentFile << "): " << problem;
}

TEST_F(ControlDrawing, ValuesDifferCheckBoxDrawsAtAFifthOfItsAlpha)
{
    // The box covers y 40 to 90 and is drawn 2 lower, at 42 to 92: row 41 stays empty, row 43 is
    // lit and row 95 lies below it.
    CheckBox box(nullptr, true, 50, 40);
    box.SetSize({50, 50});
    gpu::Image plain = Draw(box, "editor_checkbox_ticked.png");
    box.SetValuesDiffer(true);
    gpu::Image dimmed = Draw(box, "editor_checkbox_values_differ.png");
    // Body and left border are each compared with their own plain value: a body of 250 must come
    // out between 47 and 53.
    const int body = Red(plain, 75, 65), border = Red(plain, 50, 65);
    EXPECT_GT(body, 200) << "a ticked box is lit";
    EXPECT_NEAR(Red(dimmed, 75, 65), body / 5.0, 3.0);
    EXPECT_NEAR(Red(dimmed, 50, 65), border / 5.0, 3.0);
    EXPECT_EQ(Red(plain, 75, 41), 0) << "the top is moved down by 2";
    EXPECT_GT(Red(plain, 75, 43), 200);
    EXPECT_EQ(Red(plain, 75, 95), 0) << "nothing below the box";
}

TEST_F(ControlDrawing, SliderBarIsFilledUpToItsValue)
{
    FontSizeSlider slider;
    slider.SetBounds(Rect(20, 40, 180, 80));
    // The bar's middle is x = 100 and (132 - 14) / (250 - 14) = 0.5, so the samples at 90 and 110
    // lie 10 pixels either side of the fill's end.
    slider.SetValue(Xli::Value(132.0), false); // half of 14..250
    gpu::Image image = Draw(slider, "editor_slider_half.png");
    EXPECT_GT(Red(image, 90, 60), 150) << "left of the middle: filled";
    EXPECT_LT(Red(image, 110, 60), 60) << "right of it: the faint track";
    EXPECT_GT(Red(image, 110, 60), 0);
    EXPECT_EQ(Red(image, 100, 90), 0) << "nothing outside the bar";

    // The same slider is reused: x = 40 lies left of the old fill's end, so a fill left over from
    // 132 would show.
    slider.SetValue(Xli::Value("not a number"), false);
    image = Draw(slider, "editor_slider_text_value.png");
    EXPECT_LT(Red(image, 40, 60), 60) << "a value that is not a number fills nothing";
}
