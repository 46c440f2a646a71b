#pragma once

// Drawing helpers every control shares: the base colour (the palette colour
// of the widget's colour index, its alpha times the draw opacity) and text in
// a rectangle with the widget's text settings.

#include "render/RenderTypes.h"
#include "widgets/EditableWidget.h"

#include <glm/mat4x4.hpp>

#include <optional>

namespace Vantel::Editable
{
    // The palette colour at the index (clamped into the palette, its
    // components into 0..1; white when there is no palette). An absent index
    // is 0; one that cannot be read gives `unreadable` when given, else
    // palette colour 0 too.
    RgbaColor PaletteColor(const EditableWidget& widget, PropertyId indexProperty,
                           const std::optional<RgbaColor>& unreadable = std::nullopt);

    // "baseColor": PaletteColor of Property::Color with its alpha multiplied
    // by the widget's draw opacity.
    RgbaColor GetControlBaseColor(const EditableWidget& widget);

    // The widget's own text drawing (EditableWidget::DrawText), for drawing
    // code that holds the widget as an EditableWidget.
    void DrawControlText(EditableWidget& widget, RenderContext& context, const glm::mat4& viewProj,
                         const Xli::String& text, const Rect& rect);
}
