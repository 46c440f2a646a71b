/*
 * Turns a widget's stored colour index into a drawable colour and passes text on to the widget's
 * own drawing. GetControlBaseColor builds on PaletteColor and adds the widget's opacity.
 */
#include "controls/ControlDrawing.h"

#include "core/Palette.h"

namespace Vantel::Editable
{
    RgbaColor PaletteColor(const EditableWidget& widget, PropertyId indexProperty,
                           const std::optional<RgbaColor>& unreadable)
    {
        Xli::Value v;
        // Stays 0 when the property is absent, so the caller's fallback applies to a present but
        // unreadable value alone.
        int index = 0;
        if (widget.TryGetValue(indexProperty, v))
        {
            const std::optional<int> read = v.AsInt();
            if (read)
                index = *read;
            else if (unreadable)
                return *unreadable;
        }
        Palette* palette = Palette::GetGlobal();
        if (!palette)
            return RgbaColor();
        Palette::Color c = Palette::ForDrawing(palette->GetColor(index));
        return RgbaColor(c.r, c.g, c.b, c.a);
    }

    RgbaColor GetControlBaseColor(const EditableWidget& widget)
    {
        // Opacity scales the palette's alpha instead of replacing it: 0.8 at half opacity gives
        // 0.4.
        RgbaColor c = PaletteColor(widget, Property::Color);
        c.a *= widget.GetDrawOpacity();
        return c;
    }

    void DrawControlText(EditableWidget& widget, RenderContext& context, const glm::mat4& viewProj,
                         const Xli::String& text, const Rect& rect)
    {
        widget.DrawText(context, viewProj, text, rect);
    }
}
