#pragma once

// Drawing helpers every control shares: the base colour (the palette colour
// of the widget's colour index, its alpha times the draw opacity) and text in
// a rectangle with the widget's text settings.

#include "render/RenderTypes.h"
#include "widgets/EditableWidget.h"

#include <glm/mat4x4.hpp>

namespace Vantel::Editable
{
    // The palette colour at the index (clamped into the palette; white when
    // there is no palette), white when the index cannot be read.
    RgbaColor PaletteColor(const EditableWidget& widget, PropertyId indexProperty);

    // "baseColor": PaletteColor of Property::Color with its alpha multiplied
    // by the widget's draw opacity.
    RgbaColor GetControlBaseColor(const EditableWidget& widget);

    // Where and how a text goes with the widget's text settings.
    struct ControlTextStyle
    {
        float size = 0.0f;     // -1 fits the text to the rectangle
        RgbaColor color;
        bool bold = false;
        int flags = 18;        // 17 left, 18 centre, 20 right, each vertically centred
        float inset = 0.0f;    // horizontal margin passed to the text renderer
    };
    ControlTextStyle GetControlTextStyle(const EditableWidget& widget);

    // Draws the text (nothing for an empty text) in the rectangle.
    void DrawControlText(const EditableWidget& widget, RenderContext& context, const glm::mat4& viewProj,
                         const Xli::String& text, const Rect& rect);
}
