// The palette's tools drawn on the headless device: their programs checked
// against what the draws set; the colour picker's square and hue strip show,
// point by point, the colour a touch there chooses, and fade with the
// picker; the swatch picker shows its colour, or a faint white square for a
// values-differ row; the panel's picture follows the editor. Pictures of
// the editor and the panel go to the artifacts folder.

#include "core/FrameClock.h"
#include "core/Palette.h"
#include "editor/ColorPicker.h"
#include "editor/PaletteEditorPanel.h"
#include "editor/PalettePrograms.h"
#include "editor/SwatchPicker.h"
#include "tests/render/TextDrawingSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using namespace Vantel;

    class PaletteDrawing : public GlTest::SuiteTextDrawing
    {
    protected:
        void SetUp() override { FrameClock::Set(100.0); }

        template <typename W>
        gpu::Image Draw(W& widget, int w, int h, const char* artifact)
        {
            OpenScreen(context, w, h);
            return DrawFrame(
                context, [&] { widget.Draw(context, viewProj); }, artifact);
        }

        // Shown at full opacity with every child, without a project around it.
        static void ShowAtOnce(Widget& widget)
        {
            widget.Widget::SetVisible(true);
            widget.SetOpacity(1.0f);
            for (const Shared<Widget>& child : widget.GetChildren())
                child->SetOpacity(1.0f);
        }

        static void ExpectColour(const gpu::Image& image, float x, float y, const RgbaColor& c, const char* what)
        {
            const uint8_t* p = image.pixel(int(x), int(y));
            const float tolerance = 2.0f;
            EXPECT_NEAR(p[0], c.r * 255.0f, tolerance) << what << " red at " << x << "," << y;
            EXPECT_NEAR(p[1], c.g * 255.0f, tolerance) << what << " green at " << x << "," << y;
            EXPECT_NEAR(p[2], c.b * 255.0f, tolerance) << what << " blue at " << x << "," << y;
        }

        Palette palette;
        RenderContext& context = GetRenderContext();
    };
}

TEST_F(PaletteDrawing, EveryProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : PaletteShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << " (" << use.fragmentFile << "): " << problem;
}

TEST_F(PaletteDrawing, TheSquareAndTheStripShowTheColoursATouchChooses)
{
    PaletteEditor editor;
    PaletteEditor::ColorPicker& picker = editor.GetColorPicker();
    const float L = 20, T = 10;
    picker.SetPosition({L, T});
    ShowAtOnce(picker);
    const float hue = 0.3f;
    picker.SetHsv({hue, 0.5f, 0.5f});
    const gpu::Image image = Draw(picker, 300, 240, "palette_color_picker.png");

    // Pixel centres: the colour a touch at that point (its centre) chooses.
    for (const glm::vec2 sv : {glm::vec2(0.02f, 0.02f), glm::vec2(0.98f, 0.98f), glm::vec2(0.5f, 0.5f),
                               glm::vec2(0.1f, 0.9f), glm::vec2(0.9f, 0.2f)})
    {
        const float x = std::floor(L + 5 + 200 * sv.x), y = std::floor(T + 5 + 200 * (1 - sv.y));
        const float s = (x + 0.5f - (L + 5)) / 200, v = 1 - (y + 0.5f - (T + 5)) / 200;
        ExpectColour(image, x, y, HsvToRgb(hue, s, v), "square");
    }
    for (const float t : {0.02f, 0.25f, 0.5f, 0.7f, 0.98f})
    {
        const float y = std::floor(T + 5 + 200 * t);
        const float h = (1 - (y + 0.5f - (T + 5)) / 200) * PaletteEditor::ColorPicker::HueTop;
        ExpectColour(image, L + 230, y, HsvToRgb(h, 1, 1), "strip");
    }

    // Half faded, the square lets half of what is below through.
    picker.SetOpacity(0.5f);
    const gpu::Image faded = Draw(picker, 300, 240, "palette_color_picker_faded.png");
    const int x = int(L + 5 + 190), y = int(T + 10);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(faded.pixel(x, y)[k], image.pixel(x, y)[k] / 2.0, 3.0) << "channel " << k;
}

TEST_F(PaletteDrawing, TheSwatchPickerShowsItsColourOrAFaintSquareWhenValuesDiffer)
{
    SwatchPicker picker;
    picker.SetBounds(Rect(20, 20, 80, 80));
    picker.SetValue(Xli::Value(int32_t(2)), false); // colour 2: (1, 0.09, 0.5268)
    const gpu::Image chosen = Draw(picker, 120, 120, "palette_swatch_picker.png");
    // The colour square's border, left of its middle.
    const uint8_t* edge = chosen.pixel(25, 50);
    EXPECT_GT(edge[0], 240);
    EXPECT_LT(edge[1], 40);
    EXPECT_NEAR(edge[2], 134, 6);

    picker.SetValuesDiffer(true);
    const gpu::Image differ = Draw(picker, 120, 120, "palette_swatch_picker_differ.png");
    const uint8_t* faint = differ.pixel(25, 50);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(faint[k], 0.2 * 255, 6) << "channel " << k;
}

TEST_F(PaletteDrawing, TheEditorAndItsPanel)
{
    PaletteEditorPanel panel(nullptr, PaletteEditorPanel::Anchor, {});
    panel.SetPosition({80, 520});
    ShowAtOnce(panel);
    PaletteEditor& editor = panel.GetEditor();
    const Rect picture = panel.GetPictureRect();
    const gpu::Image closed = Draw(panel, 400, 640, "palette_editor_panel_closed.png");

    editor.SetPosition({300, 20});
    ShowAtOnce(editor);
    editor.GetColorPicker().SetHsv({0.6f, 0.7f, 0.9f});
    editor.GetColorPicker().SetPosition({30, 100});
    ShowAtOnce(editor.GetColorPicker());
    OpenScreen(context, 400, 640);
    const gpu::Image open = DrawFrame(
        context,
        [&] {
            panel.Draw(context, viewProj);
            editor.Draw(context, viewProj);
            editor.GetColorPicker().Draw(context, viewProj);
        },
        "palette_editor.png");

    // The first swatch's border in colour 0 (1, 0.4745, 0.0235).
    const Rect slot = editor.SlotRect(0);
    const uint8_t* border = open.pixel(int(slot.x0) + 1, int(slot.y0) + 30);
    EXPECT_GT(border[0], 240);
    EXPECT_NEAR(border[1], 121, 6);
    EXPECT_LT(border[2], 20);
    // The panel's picture is brighter while the editor is open.
    int brighter = 0, dimmer = 0;
    for (int y = int(picture.y0) + 3; y < int(picture.y1) - 3; ++y)
        for (int x = int(picture.x0) + 3; x < int(picture.x1) - 3; ++x)
        {
            const int a = open.pixel(x, y)[0], b = closed.pixel(x, y)[0];
            brighter += a > b + 20;
            dimmer += b > a + 20;
        }
    EXPECT_GT(brighter, 100);
    EXPECT_EQ(dimmer, 0);
}
