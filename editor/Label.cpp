/*
 * Keeps a label's text as its controller value and draws it in one line, bold or regular. Changes
 * through SetValue or SetBold pass through FitWidthToText, which moves the right edge to suit the
 * text, while the constructors given a size store the value directly and so keep that size.
 */
#include "editor/Label.h"

#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "editor/ControlText.h"
#include "render/TextRenderer.h"

namespace Vantel
{
    Label::Label() { StoreValue(Xli::Value("")); }

    Label::Label(Widget* parent, const Xli::String& text, int flags, float x, float y, float w, float h)
        : Controller(parent, {x, y}, {w, h}), textFlags(flags)
    {
        // StoreValue bypasses SetValue, so the given width survives until the text or the boldness
        // is next set.
        StoreValue(Xli::Value(text));
    }

    Label::Label(Widget* parent, const Xli::String& text, glm::vec2 position, glm::vec2 size, int flags)
        : Label(parent, text, flags, position.x, position.y, size.x, size.y)
    {}

    Label::Label(Widget* parent, const Xli::String& text, int flags, float x, float y)
        : Controller(parent, {x, y}, {100.0f, 30.0f}), textFlags(flags)
    {
        // The height of 30 stays; the width of 100 is replaced at once by the measured one.
        Label::SetValue(Xli::Value(text), true);
    }

    Label::Label(Widget* parent, const Xli::String& text, glm::vec2 position, int flags)
        : Label(parent, text, flags, position.x, position.y)
    {}

    int Label::GetTypeId() const { return TypeId::EditorLabel; }

    Xli::String Label::GetText() const
    {
        // An undefined value reads as empty text, which Draw then skips.
        const Xli::Value& v = GetValue();
        return v.IsUndefined() ? Xli::String() : v.ToString();
    }

    void Label::SetValue(const Xli::Value& value, bool notify)
    {
        // The value is stored first because the fit measures GetText. With notify set, handlers
        // may therefore run before the width is updated.
        Controller::SetValue(value, notify);
        FitWidthToText();
    }

    void Label::SetBold(bool bold)
    {
        bold_ = bold;
        FitWidthToText();
    }

    void Label::FitWidthToText()
    {
        // The left edge is fixed: a text measuring 70 from x0 = 20 puts x1 at 100.
        Rect b = GetBounds();
        b.x1 = b.x0 + MeasureControlText(GetText(), bold_) + 10.0f;
        SetBounds(b);
    }

    void Label::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Xli::String text = GetText();
        if (text.empty())
            return;
        const RgbaColor c(color[0], color[1], color[2], GetEffectiveOpacity());
        const IntRect rect = ToFloatRect(GetScreenRect()).Truncated();
        TextRenderer& renderer = TextRenderer::Instance();
        if (bold_)
            renderer.DrawBoldTextSized(viewProj, rect, c, text, textFlags, fontSize, glm::vec2(0.0f));
        else
            renderer.DrawTextSized(viewProj, rect, c, text, textFlags, fontSize, glm::vec2(0.0f));
    }

    int DynamicLabel::GetTypeId() const { return TypeId::DynamicLabel; }

    // The caller's notify flag is dropped, but the width is still fitted.
    void DynamicLabel::SetValue(const Xli::Value& value, bool) { Label::SetValue(value, false); }
}
