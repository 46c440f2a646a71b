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

    // The widget's own text drawing (EditableWidget::DrawText), for drawing
    // code that holds the widget as an EditableWidget.
    void DrawControlText(EditableWidget& widget, RenderContext& context, const glm::mat4& viewProj,
                         const Xli::String& text, const Rect& rect);
}
