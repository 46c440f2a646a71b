// The on-screen keyboard and a text field's caret drawn on the headless
// device: the keyboard with Shift on (its keys relabelled), and the caret
// span inverting what lies under it. Pictures go to the artifacts folder.

#include "core/FrameClock.h"
#include "core/Palette.h"
#include "editor/ControlPrograms.h"
#include "editor/Keyboard.h"
#include "editor/TextField.h"
#include "render/TextRenderer.h"
#include "tests/render/TextDrawingSupport.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class TextEntryDrawing : public GlTest::SuiteTextDrawing
    {
    protected:
        static void SetUpTestSuite()
        {
            SuiteTextDrawing::SetUpTestSuite();
            // Caret placement reads glyphs already made, as start-up makes
            // them; the text fields' bold font is enough here.
            std::string ascii;
            for (char c = 32; c < 127; ++c)
                ascii += c;
            TextRenderer::Instance().MeasureBoldText(ascii);
        }

        void SetUp() override { FrameClock::Set(100.0); }

        static int Lit(const gpu::Image& image, const Rect& r, int threshold)
        {
            int count = 0;
            for (int y = int(r.y0) + 4; y < int(r.y1) - 4; ++y)
                for (int x = int(r.x0) + 4; x < int(r.x1) - 4; ++x)
                    count += image.pixel(x, y)[0] > threshold ? 1 : 0;
            return count;
        }

        Palette palette;
        RenderContext& context = GetRenderContext();
    };
}

TEST_F(TextEntryDrawing, KeyboardWithShiftOnShowsTheShiftedLabels)
{
    OpenScreen(context, 1100, 430);
    Keyboard& keyboard = Keyboard::Get();
    keyboard.PlaceOnScreen({1100, 440}); // at (10, 20)
    keyboard.Widget::SetVisible(true);   // shown without a panel manager
    keyboard.SetOpacity(1.0f);
    KeyboardButton* shift = keyboard.FindKey("Shift");
    ASSERT_NE(shift, nullptr);
    WindowEvent press;
    press.type = WindowEventType::PointerDown;
    shift->OnTouchEvent(press);
    ASSERT_TRUE(keyboard.IsShifted());
    gpu::Image image = DrawFrame(
        context, [&] { keyboard.Draw(context, viewProj); }, "editor_keyboard_shift.png");

    // The held Shift is lit; an idle key shows only its label in white.
    const Rect shiftRect = shift->GetScreenRect();
    const uint8_t* held = image.pixel(int(shiftRect.x0) + 6, int(shiftRect.y0) + 6);
    KeyboardButton* at = keyboard.FindKey("@");
    ASSERT_NE(at, nullptr) << "2 shows its shifted symbol";
    const Rect atRect = at->GetScreenRect();
    const uint8_t* idle = image.pixel(int(atRect.x0) + 6, int(atRect.y0) + 6);
    EXPECT_GT(held[2], idle[2] + 100) << "the pressed key is lit";
    EXPECT_GT(Lit(image, atRect, 200), 20) << "the label is drawn";
    EXPECT_EQ(keyboard.FindKey("2"), nullptr);
    ASSERT_NE(keyboard.FindKey("Q"), nullptr);
    EXPECT_GT(Lit(image, keyboard.FindKey("Q")->GetScreenRect(), 200), 20);
    EXPECT_GT(image.pixel(int(atRect.x0), int(atRect.y0) + 30)[2], 150) << "the key's border";

    WindowEvent release = press;
    release.type = WindowEventType::PointerUp;
    shift->OnTouchEvent(release);
    shift->OnTouchEvent(press); // the shift off again for later tests
    shift->OnTouchEvent(release);
    keyboard.Widget::SetVisible(false);
}

TEST_F(TextEntryDrawing, CaretSpanInvertsWhatLiesUnderIt)
{
    OpenScreen(context, 240, 80);
    // Spaces draw nothing: what the span covers is the box and the backdrop.
    std::string spaces = " ";
    TextRenderer& text = TextRenderer::Instance();
    while (text.PrefixWidth(spaces, int(spaces.size()), TextStyleBold20) < 140 && spaces.size() < 200)
        spaces += ' ';
    const float width = text.PrefixWidth(spaces, int(spaces.size()), TextStyleBold20);
    ASSERT_LT(width, 185.0f);
    TextField field(nullptr, spaces, 20, 20, 200, 40);
    field.StartEdit(30, 30);
    Keyboard::Get().SetText(spaces, 0, int(spaces.size())); // everything selected

    gpu::Image image = DrawFrame(
        context,
        [&] {
            // White under the right half of the screen, black under the left.
            DrawFilledRect(ControlPrograms::Get().textField, viewProj, FloatRect{120, 0, 240, 80}, RgbaColor(1, 1, 1, 1));
            field.Draw(context, viewProj);
        },
        "editor_caret_inverts.png");
    const int y = 40;
    const int inside = int(25 + width) - 4; // the span ends near x0 + 5 + width
    ASSERT_GT(inside, 130);
    const uint8_t* overBlack = image.pixel(60, y);
    const uint8_t* overWhite = image.pixel(125, y);
    // Over black (the box's faint white on it): 0.8 x (1 - 0.1) of full.
    EXPECT_NEAR(overBlack[0], 0.8 * 0.9 * 255, 12);
    EXPECT_LT(overWhite[0], 15) << "white turns black";
    EXPECT_GT(image.pixel(inside + 12, y)[0], 240) << "white beyond the span is untouched";
    EXPECT_LT(image.pixel(60, 70)[0], 40) << "below the box nothing is inverted";
    field.EndEdit();
}
