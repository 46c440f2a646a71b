// Sliders, dials, the XY pad and the label drawn on the headless device at
// known values, read back and checked by where they are lit; their programs
// checked against what the draws set. Pictures go to the artifacts folder.

#include "tests/controls/ControlsSupport.h"

#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/PlayableControls.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "render/ProgramInstance.h"
#include "tests/render/GlSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace
{
    using namespace Vantel;
    namespace E = Vantel::Editable;

    // SetUp opens a 160 x 160 screen and sets the clock to the same 100.0 before every test. The
    // tests then draw one widget per picture and read single pixels, at positions worked out from
    // the widget's bounds.
    class PlayableDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 160, H = 160;

        void SetUp() override
        {
            OpenScreen(context, W, H);
            FrameClock::Set(100.0);
        }

        // Draws only the given widget and returns the picture. The program it drew with stays
        // current in the context afterwards, which the dial and glide tests rely on.
        gpu::Image Draw(Widget& widget, const char* artifact)
        {
            return DrawFrame(
                context, [&] { widget.Draw(context, viewProj); }, artifact);
        }

        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        // Red at the angle (degrees clockwise from the top) on a circle round (80, 80).
        static int RedOnCircle(const gpu::Image& image, float radius, float degrees)
        {
            // Image rows count downwards, so the cosine is subtracted to put 0 degrees at the top.
            // With radius 32, -90 reads about (48, 80), the left side.
            float a = degrees * 3.14159265f / 180.0f;
            return Red(image, int(80 + radius * std::sin(a)), int(80 - radius * std::cos(a)));
        }

        Palette palette;                             // colour 0 is orange: red full
        RenderContext& context = GetRenderContext(); // the text renderer draws into the application's context
    };
}

TEST_F(PlayableDrawing, EveryProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : E::PlayableControlShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << " (" << use.fragmentFile << "): " << problem;
}

TEST_F(PlayableDrawing, VerticalSliderIsFilledUpToItsValue)
{
    auto slider = New<E::Slider>();
    slider->SetBounds(Rect(20, 20, 60, 140)); // 40 x 120: value v at y = 126 - 97 v
    slider->SetProperty(Property::Value, Xli::Value(0.5));
    gpu::Image image = Draw(*slider, "controls_slider_vertical_half.png");
    // 97 * 0.5 is 48.5, cut to 48, which puts the edge near row 78. The rows read, 88 and 68, keep
    // 10 pixels away from it, so that rounding at the edge does not decide the test.
    const int level = 126 - 48; // 0.5
    EXPECT_GT(Red(image, 40, level + 10), 120) << "below the value: filled";
    EXPECT_GT(Red(image, 40, 128), 120) << "down to the low end";
    EXPECT_LT(Red(image, 40, level - 10), 60) << "above the value: empty";
    EXPECT_LT(Red(image, 40, 40), 60);
    EXPECT_GT(Red(image, 20, 80), 200) << "the border";
    EXPECT_EQ(Red(image, 10, 80), 0) << "nothing outside the slider";

    slider->SetProperty(Property::Value, Xli::Value(1.0));
    image = Draw(*slider, "controls_slider_vertical_full.png");
    // At 1.0 the level is 126 - 97 = 29, so row 40, empty in the first picture, is now below it.
    EXPECT_GT(Red(image, 40, 40), 120) << "full: filled near the top";
}

TEST_F(PlayableDrawing, HorizontalSliderFillsFromTheLeftInsideItsOwnRectangle)
{
    auto slider = New<E::Slider>();
    slider->SetBounds(Rect(20, 60, 140, 100)); // 120 x 40: value v at x = 34 + 97 v
    slider->SetProperty(Property::Horizontal, Xli::Value(true));
    slider->SetProperty(Property::Value, Xli::Value(0.25));
    gpu::Image image = Draw(*slider, "controls_slider_horizontal_quarter.png");
    const int level = 34 + 24;
    EXPECT_GT(Red(image, level - 10, 80), 120) << "left of the value: filled";
    EXPECT_LT(Red(image, level + 20, 80), 60) << "right of it: empty";
    EXPECT_GT(Red(image, 80, 60), 200) << "the top border lies on the widget's top edge";
    // Rows 56 and 104 lie 4 pixels outside 60 to 100. A slider drawn with its width and height
    // swapped would cover rows 20 to 140 and light both.
    EXPECT_EQ(Red(image, 80, 56), 0) << "nothing above the rectangle";
    EXPECT_EQ(Red(image, 80, 104), 0) << "nothing below it";
    EXPECT_EQ(Red(image, 16, 80), 0) << "nothing left of it";
}

TEST_F(PlayableDrawing, DialLightsItsRingUpToTheValue)
{
    auto dial = New<E::Dial>();
    dial->SetBounds(Rect(30, 30, 130, 130));             // centre (80, 80), ring radius 24.2 to 40
    dial->SetProperty(Property::Value, Xli::Value(0.5)); // lit from the start to the top
    gpu::Image image = Draw(*dial, "controls_dial_half.png");
    // Radius 32 runs along the middle of the ring. Of the angles read, -10 and 30 degrees stand on
    // either side of the top, where the value 0.5 ends.
    auto at = [&](float degrees) { return RedOnCircle(image, 32, degrees); };
    EXPECT_GT(at(-90), 120) << "left: before the value";
    EXPECT_GT(at(-10), 120);
    EXPECT_LT(at(30), 60) << "right of the top: past the value";
    EXPECT_LT(at(90), 60);
    // Exactly 0 means that nothing at all is drawn in the gap at the bottom, while the unlit part
    // of the ring may be dimly visible and is only held below 60.
    EXPECT_EQ(at(180), 0) << "the gap";

    // Dials share their three programs: a second dial draws with the same instance.
    ProgramInstance* first = context.GetCurrentProgram();
    auto other = New<E::Dial>();
    other->SetBounds(Rect(30, 30, 130, 130));
    Draw(*other, "controls_dial_second.png");
    EXPECT_EQ(context.GetCurrentProgram(), first);
}

TEST_F(PlayableDrawing, HexagonalDialLightsWholeSteps)
{
    auto dial = New<E::Dial>();
    dial->SetBounds(Rect(30, 30, 130, 130));
    dial->SetProperty(Property::Circular, Xli::Value(false));
    dial->SetProperty(Property::Value, Xli::Value(0.4));
    gpu::Image image = Draw(*dial, "controls_dial_hex.png");
    auto at = [&](float degrees) { return RedOnCircle(image, 31, degrees); };
    EXPECT_GT(at(-100), 120) << "inside the two lit steps";
    EXPECT_LT(at(60), 60) << "past them";
}

TEST_F(PlayableDrawing, PadMarksItsPoint)
{
    auto pad = New<E::Pad>();
    pad->SetBounds(Rect(17, 17, 143, 143)); // 100 of travel: point (0.25, 0.75) at (55, 105)
    // The travel starts 13 inside the pad, at 30, and Y grows downwards: 30 + 25 = 55 and 30 + 75
    // = 105. Each line is read far from where they cross, so that one cannot stand in for the
    // other.
    pad->SetProperty(E::Pad::X, Xli::Value(0.25));
    pad->SetProperty(E::Pad::Y, Xli::Value(0.75));
    gpu::Image image = Draw(*pad, "controls_pad.png");
    EXPECT_GT(Red(image, 55, 40), 80) << "the vertical line through the point";
    EXPECT_GT(Red(image, 120, 105), 80) << "the horizontal line through it";
    EXPECT_LT(Red(image, 110, 50), 40) << "away from both lines";
    EXPECT_GT(Red(image, 17, 80), 200) << "the border";
}

TEST_F(PlayableDrawing, LabelBoxAndText)
{
    auto label = New<E::Label>();
    label->SetBounds(Rect(20, 60, 140, 100));
    label->SetProperty(Property::Value, Xli::Value("WWWWWW"));
    gpu::Image image = Draw(*label, "controls_label.png");
    EXPECT_GT(Red(image, 20, 80), 200) << "the border";
    // Counts bright pixels along the middle row, between the borders at 20 and 140. Asking for
    // only a few keeps the test independent of the exact letter shapes.
    int lit = 0;
    for (int x = 30; x < 130; ++x)
        lit += image.pixel(x, 80)[2] > 200 ? 1 : 0; // palette colour 4 text is bright where orange is not
    EXPECT_GT(lit, 5) << "text drawn across the middle";

    label->SetProperty(Property::Border, Xli::Value(false));
    image = Draw(*label, "controls_label_no_border.png");
    EXPECT_LT(Red(image, 20, 80), 30) << "no box without SHOW BORDER";
}

TEST_F(PlayableDrawing, ShownValuesAreWrittenInTheMiddle)
{
    // Palette colour 4 (the font colour) is bright in blue, the orange body is not.
    auto blueIn = [](const gpu::Image& image, int x0, int x1, int y) {
        int lit = 0;
        for (int x = x0; x < x1; ++x)
            lit += image.pixel(x, y)[2] > 200 ? 1 : 0;
        return lit;
    };
    auto dial = New<E::Dial>();
    dial->SetBounds(Rect(30, 30, 130, 130));
    dial->SetProperty(Property::Value, Xli::Value(1.0));
    gpu::Image image = Draw(*dial, "controls_dial_no_value.png");
    // The value is 1.0, so the ring is lit as far as it goes, and the count must still be 0. The
    // orange body therefore adds nothing, and blue pixels in the next picture are the text.
    EXPECT_EQ(blueIn(image, 60, 100, 80), 0);
    dial->SetProperty(Property::ShowValue, Xli::Value(true));
    image = Draw(*dial, "controls_dial_value.png");
    // Columns 60 to 99 lie inside the ring, whose inner edge, 24.2 from the centre at 80, is near
    // 56 and 104.
    EXPECT_GT(blueIn(image, 60, 100, 80), 2) << "\"1.0\" in the middle of the knob";
    EXPECT_EQ(blueIn(image, 30, 60, 80), 0) << "and only there";

    auto slider = New<E::Slider>();
    slider->SetBounds(Rect(40, 20, 120, 140));
    slider->SetProperty(Property::Value, Xli::Value(0.42));
    slider->SetProperty(Property::ShowValue, Xli::Value(true));
    image = Draw(*slider, "controls_slider_value.png");
    EXPECT_GT(blueIn(image, 40, 120, 80), 2) << "\".42\" across the slider";
}

TEST_F(PlayableDrawing, EachGlideStepIsDrawnAsItIsSent)
{
    ControlsTest::Surface s;
    auto slider = s.Place(New<E::Slider>(), 20, 20, 60, 200); // value v at y = 206 - 177 v
    slider->SetProperty(Property::OscAddress, Xli::Value("/glide"));
    slider->SetProperty(Property::Value, Xli::Value(0.0));
    slider->SetProperty(Property::SmoothingEnabled, Xli::Value(true));
    s.Capture(*slider, "/glide");
    s.sent.clear();
    s.Down(50, 206 - 177 * 0.6f);
    std::vector<double> drawn;
    // Each frame steps the controls, draws, then reads the fill the draw put into the program, in
    // that order, so that drawn[i] belongs to the value sent in frame i. The glide is over after
    // nine frames; the tenth draws 0.6 again and sends nothing.
    for (int frame = 0; frame < 10; ++frame)
    {
        s.Step(0.1);
        Draw(*slider, "controls_slider_glide.png");
        ProgramInstance* program = context.GetCurrentProgram();
        ASSERT_NE(program, nullptr);
        int offset = program->FindUniform("fill").fragmentOffset;
        // A negative offset must stop the test, since the memcpy would read before the block.
        ASSERT_GE(offset, 0);
        float fill = 0;
        std::memcpy(&fill, program->GetFragmentBlock().data() + offset, sizeof fill);
        drawn.push_back(fill);
    }
    std::vector<double> sent = s.SentNumbers("/glide");
    // 0.1 / 1.35 is about 0.0741: eight steps reach 0.593, and the ninth would pass 0.6 and lands
    // on it instead.
    ASSERT_EQ(sent.size(), 9u) << "eight steps of 0.1 / 1.35, then the snap onto 0.6";
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_NEAR(drawn[i], sent[i], 1e-6) << "frame " << i;
    EXPECT_NEAR(drawn.back(), 0.6, 1e-6);
}

TEST_F(PlayableDrawing, MakingAndDroppingDialsBuildsNoNewPrograms)
{
    // Palette samples, pastes, undo and loading make and drop dials all the
    // time: every dial draws with one of the same three program instances, so
    // no dial leaves pipelines behind.
    std::set<ProgramInstance*> used;
    for (int i = 0; i < 60; ++i)
    {
        auto dial = New<E::Dial>();
        dial->SetBounds(Rect(30, 30, 130, 130));
        // The first four dials already cover all four combinations of the two settings, yet only
        // three programs are expected, so two combinations share one.
        dial->SetProperty(Property::Circular, Xli::Value(int32_t(i % 2)));
        dial->SetProperty(Property::Bidirectional, Xli::Value(i % 3 == 0));
        Draw(*dial, "controls_dial_many.png");
        // Keeps the instance by pointer beyond the life of the dial that drew with it. This works
        // only because the instances do not belong to the dial; the loop at the end still reads
        // them.
        used.insert(context.GetCurrentProgram());
    }
    EXPECT_EQ(used.size(), 3u);
    for (ProgramInstance* program : used)
        EXPECT_NE(program->GetEntry(1), nullptr) << program->GetName() << " built once, for the screen";
}
