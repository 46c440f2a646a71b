#include "controls/ControlDrawing.h"

#include "core/Palette.h"
#include "render/TextRenderer.h"

namespace Vantel::Editable
{
    namespace
    {
        template <typename T, typename Reader>
        T Read(const EditableWidget& w, PropertyId id, T fallback, Reader read)
        {
            Xli::Value v;
            if (!w.TryGetValue(id, v))
                return fallback;
            try
            {
                return read(v);
            }
            catch (const Xli::Exception&)
            {
                return fallback;
            }
        }
    }

    RgbaColor PaletteColor(const EditableWidget& widget, PropertyId indexProperty)
    {
        Xli::Value v;
        int index = 0;
        if (widget.TryGetValue(indexProperty, v))
        {
            try
            {
                index = v.ToInt();
            }
            catch (const Xli::Exception&)
            {
                return RgbaColor();
            }
        }
        Palette* palette = Palette::GetGlobal();
        if (!palette)
            return RgbaColor();
        Palette::Color c = palette->GetColor(index);
        return RgbaColor(c.r, c.g, c.b, c.a);
    }

    RgbaColor GetControlBaseColor(const EditableWidget& widget)
    {
        RgbaColor c = PaletteColor(widget, Property::Color);
        c.a *= widget.GetDrawOpacity();
        return c;
    }

    ControlTextStyle GetControlTextStyle(const EditableWidget& widget)
    {
        ControlTextStyle style;
        auto toFloat = [](const Xli::Value& v) { return v.ToFloat(); };
        auto toBool = [](const Xli::Value& v) { return v.ToBool(); };
        style.size = Read<float>(widget, Property::FontSize, 0.0f, toFloat);
        style.color = PaletteColor(widget, Property::FontColor);
        style.color.a = widget.GetDrawOpacity();
        style.bold = Read<bool>(widget, Property::Bold, false, toBool);
        float margin = Read<float>(widget, Property::Margin, 4.0f, toFloat);
        if (Read<bool>(widget, Property::AutoSize, false, toBool))
        {
            style.size = -1.0f;
            style.flags = 18;
            style.inset = margin;
            return style;
        }
        int align = Read<int>(widget, Property::Align, 1, [](const Xli::Value& v) { return v.ToInt(); });
        if (align == 0)
        {
            style.flags = 17;
            style.inset = margin;
        }
        else if (align == 2)
        {
            style.flags = 20;
            style.inset = -margin;
        }
        return style;
    }

    void DrawControlText(const EditableWidget& widget, RenderContext&, const glm::mat4& viewProj,
                         const Xli::String& text, const Rect& rect)
    {
        if (text.empty())
            return;
        ControlTextStyle style = GetControlTextStyle(widget);
        IntRect box{static_cast<int>(rect.x0), static_cast<int>(rect.y0), static_cast<int>(rect.x1),
                    static_cast<int>(rect.y1)};
        TextRenderer& renderer = TextRenderer::Instance();
        glm::vec2 margin(style.inset, 0.0f);
        if (style.bold)
            renderer.DrawBoldTextSized(viewProj, box, style.color, text, style.flags, style.size, margin);
        else
            renderer.DrawTextSized(viewProj, box, style.color, text, style.flags, style.size, margin);
    }
}
