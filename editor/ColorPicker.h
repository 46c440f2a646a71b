#pragma once

// The palette editor's colour picker: a pop-up with a saturation/value
// square and a hue strip. Pressing or dragging in the square sets saturation
// and value, in the strip the hue (the square wins where both could claim a
// point); every change fires ColorChanged. A press elsewhere in it hides it,
// as does losing the focus.
//
// Offsets from its top-left corner (L, T), truncated for the touch tests:
// square x 5..205, y 5..205; strip drawn at x 220..240 and touched at
// x 205..245, y 5..205.

#include "editor/PaletteEditor.h"
#include "render/RenderTypes.h"

namespace Vantel
{
    class PaletteEditor::ColorPicker : public PopUp
    {
    public:
        static constexpr float Width = 255.0f;
        static constexpr float Height = 210.0f;
        static constexpr float HueTop = 0.9999999f;

        explicit ColorPicker(PaletteEditor* owner);

        // Fired with the colour's hue, saturation and value.
        Event<const Hsv&> ColorChanged;

        const Hsv& GetHsv() const { return hsv_; }
        void SetHsv(const Hsv& hsv) { hsv_ = hsv; }
        bool IsDraggingSquare() const { return dragSquare_; }
        bool IsDraggingHue() const { return dragHue_; }

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;

    private:
        void DrawHueStrip(RenderContext& context, const glm::mat4& viewProj, float L, float T);

        PaletteEditor* owner_;
        Hsv hsv_;
        bool dragSquare_ = false;
        bool dragHue_ = false;
    };
}
