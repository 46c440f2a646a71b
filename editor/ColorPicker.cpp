/*
 * Draws the picker and turns touches into a hue, saturation and value held in one Hsv. Drawing
 * places the cursor and the hue markers from that colour, and touches write it and then fire
 * ColorChanged, so the two mappings have to stay inverse to each other. Two drag flags carry a
 * gesture from its press through the following moves, even when the pointer leaves the area it
 * began in.
 */
#include "editor/ColorPicker.h"

#include "editor/ControlPrograms.h"
#include "editor/PalettePrograms.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <array>

namespace Vantel
{
    namespace
    {
        constexpr float Margin = 5.0f;
        constexpr float SquareSize = 200.0f;
        constexpr float StripLeft = 220.0f;
        constexpr float StripWidth = 20.0f;
        constexpr float StripTouchLeft = 205.0f;
        constexpr float StripTouchRight = 245.0f;
        constexpr float CursorTravel = 194.0f;
        constexpr float MarkerSize = 20.0f;

        // The strip's rows from the top: red, magenta, blue, cyan, green,
        // yellow, red, at relative heights 0, 1/6, ..., 1.
        const std::array<glm::vec4, 7> HueRows = {
            glm::vec4(1, 0, 0, 1), glm::vec4(1, 0, 1, 1), glm::vec4(0, 0, 1, 1), glm::vec4(0, 1, 1, 1),
            glm::vec4(0, 1, 0, 1), glm::vec4(1, 1, 0, 1), glm::vec4(1, 0, 0, 1),
        };

        // Both ends count as inside, so x offset 205 belongs to the square and to the strip's
        // touch area; the order of the tests in OnTouchEvent decides.
        bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }
    }

    PaletteEditor::ColorPicker::ColorPicker(PaletteEditor* owner) : owner_(owner)
    {
        Widget::SetBounds(Rect(0.0f, 0.0f, Width, Height));
    }

    void PaletteEditor::ColorPicker::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        PopUp::Draw(context, viewProj);
        const float o = GetEffectiveOpacity();
        const Rect r = GetScreenRect();
        const float L = r.x0, T = r.y0;
        PalettePrograms& programs = PalettePrograms::Get();

        // The square and the strip blend with the blend colour: they fade
        // with the pop-up.
        context.SetBlendColor(o, o, o, o);
        ProgramInstance& square = programs.colorPicker;
        square.Bind(context);
        square.SetViewProj(context, viewProj);
        square.SetVec4(context, "color", HsvToRgb(hsv_.h, 1.0f, 1.0f));
        square.SetRect(context, FloatRect{L + Margin, T + Margin, L + Margin + SquareSize, T + Margin + SquareSize});
        context.DrawUnitQuad();
        DrawHueStrip(context, viewProj, L, T);

        TextRenderer& text = TextRenderer::Instance();
        // The marker's text box runs from y - 10 to y + 20, so its centre is y + 5, which makes up
        // for the margin missing from y. At hue 0.75, y is T + 50 and the centre T + 55, the row
        // where a touch gives 0.75 back.
        const float y = T + SquareSize * (1.0f - hsv_.h);
        const RgbaColor white(1.0f, 1.0f, 1.0f, o);
        text.DrawBoldTextSized(viewProj, FloatRect{L + 200.0f, y - 10.0f, L + 217.0f, y + 20.0f}.Truncated(), white,
                               "-", 20, MarkerSize, glm::vec2(0.0f));
        text.DrawBoldTextSized(viewProj, FloatRect{L + 241.0f, y - 10.0f, L + 250.0f, y + 20.0f}.Truncated(), white,
                               "-", 17, MarkerSize, glm::vec2(0.0f));

        ProgramInstance& cursor = programs.cursor;
        cursor.Bind(context);
        cursor.SetViewProj(context, viewProj);
        cursor.SetVec4(context, "color", RgbaColor(1.0f, 1.0f, 1.0f, 1.0f));
        // The travel is shorter than the square to leave room for the 5 wide cursor. At full
        // saturation it spans L + 200 to L + 205 and ends on the square's right edge.
        const float cx = L + 6.0f + CursorTravel * hsv_.s;
        const float cy = T + Margin + CursorTravel * (1.0f - hsv_.v);
        context.DrawRectOutline(FloatRect{cx, cy, cx + 5.0f, cy + 5.0f});
    }

    void PaletteEditor::ColorPicker::DrawHueStrip(RenderContext& context, const glm::mat4& viewProj, float L, float T)
    {
        // Six quads between the seven rows, two triangles each.
        std::array<glm::vec2, 36> positions;
        std::array<glm::vec4, 36> colors;
        // Counts vertices over all the quads: 6 rows of 6 corners fill the 36 entries exactly.
        // Neighbouring quads share a row colour at their common edge, so the gradient has no
        // seams. Changing the number of rows means changing the array sizes and the divisor 6 too.
        int k = 0;
        for (int row = 0; row < 6; ++row)
        {
            const float top = float(row) / 6.0f, bottom = float(row + 1) / 6.0f;
            const glm::vec4 a = HueRows[row], b = HueRows[row + 1];
            const std::array<std::pair<glm::vec2, glm::vec4>, 6> corners = {{
                {{0, top}, a},
                {{1, top}, a},
                {{1, bottom}, b},
                {{0, top}, a},
                {{1, bottom}, b},
                {{0, bottom}, b},
            }};
            for (const auto& [p, c] : corners)
            {
                positions[k] = p;
                colors[k] = c;
                ++k;
            }
        }
        ProgramInstance& hues = PalettePrograms::Get().hues;
        hues.Bind(context);
        hues.SetViewProj(context, viewProj);
        hues.SetRect(context, FloatRect{L + StripLeft, T + Margin, L + StripLeft + StripWidth, T + Margin + SquareSize});
        context.DrawColoredTriangles(positions.data(), colors.data(), int(positions.size()));
    }

    void PaletteEditor::ColorPicker::OnTouchEvent(const WindowEvent& event)
    {
        // Keeps the picker alive if a ColorChanged handler or the loss of focus releases it during
        // the event.
        Shared<Widget> self(this);
        Widget::OnTouchEvent(event);
        const Rect r = GetScreenRect();
        // Corner and pointer are cut to whole units separately. With the corner at 10.6 and a
        // touch at 215.9 the offset is 215 - 10 = 205, still in the square.
        const float L = float(int(r.x0)), T = float(int(r.y0));
        float x = float(int(event.x)), y = float(int(event.y));
        const bool press = event.type == WindowEventType::PointerDown;
        const bool release = event.type == WindowEventType::PointerUp;
        const float top = T + Margin, bottom = T + Margin + SquareSize;

        if ((Within(x, L + Margin, L + Margin + SquareSize) && Within(y, top, bottom)) || dragSquare_)
        {
            if (release)
            {
                dragSquare_ = false;
                return;
            }
            if (press)
            {
                dragSquare_ = true;
                Focus();
            }
            // Moving over the square without having pressed in it changes nothing.
            if (!dragSquare_)
                return;
            // A drag may run past the edges; clamping keeps both results within 0 to 1. An offset
            // of (105, 55) gives saturation 100 / 200 = 0.5 and value 1 - 50 / 200 = 0.75.
            x = std::clamp(x, L + Margin, L + Margin + SquareSize);
            y = std::clamp(y, top, bottom);
            hsv_.s = (x - (L + Margin)) / SquareSize;
            hsv_.v = 1.0f - (y - top) / SquareSize;
            ColorChanged.Invoke(hsv_);
            return;
        }
        if ((Within(x, L + StripTouchLeft, L + StripTouchRight) && Within(y, top, bottom)) || dragHue_)
        {
            if (release)
            {
                dragHue_ = false;
                return;
            }
            if (press)
            {
                dragHue_ = true;
                Focus();
            }
            if (!dragHue_)
                return;
            y = std::clamp(y, top, bottom);
            // Hue runs upwards, matching the row colours: a sixth of the way down gives about 5/6,
            // magenta. HueTop keeps the topmost row just below 1, as a hue of 1 is the same red as
            // 0.
            hsv_.h = (1.0f - (y - top) / SquareSize) * HueTop;
            ColorChanged.Invoke(hsv_);
            return;
        }
        // Reached when the point is outside both areas and no drag is running, so a press here is
        // one on the pop-up's border or beyond it.
        dragSquare_ = false;
        dragHue_ = false;
        if (press)
            SetVisible(false);
    }
}
