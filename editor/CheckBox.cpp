/*
 * Flips a stored Bool on a pointer press and draws it as a lit or dark box. The stored value is
 * the one source of truth: the press handler and the drawing both read it through IsChecked, so a
 * value set from outside shows at the next draw.
 */
#include "editor/CheckBox.h"

#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "render/RenderContext.h"

namespace Vantel
{
    CheckBox::CheckBox() : Controller(nullptr, {0.0f, 0.0f}, {25.0f, 25.0f}) { StoreValue(Xli::Value(false)); }

    CheckBox::CheckBox(Widget* parent, bool state, float x, float y) : Controller(parent, {x, y}, {25.0f, 25.0f})
    {
        SetValue(Xli::Value(state), true);
    }

    int CheckBox::GetTypeId() const { return TypeId::CheckBox; }

    bool CheckBox::IsChecked() const { return GetValue().AsBool().value_or(false); }

    void CheckBox::OnTouchEvent(const WindowEvent& event)
    {
        if (!IsVisible() || !IsEnabled() || event.type != WindowEventType::PointerDown)
            return;
        // A change handler may release the last other reference to this box; this one keeps it
        // alive until SetValue has run.
        Shared<Widget> self(this);
        const bool state = !IsChecked();
        ChangeHandlers.Invoke(state);
        SetValue(Xli::Value(state), true);
    }

    void CheckBox::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        RgbaColor base = ControlPaletteColor();
        base.a = GetEffectiveOpacity() * DifferAlpha();
        const FloatRect screen = ToFloatRect(GetScreenRect());
        const bool clipped = context.ApplyScissorIfClipped(screen);
        FloatRect box = screen;
        // The top edge moves down by 2 while the scissor test above still uses the full rectangle.
        box.y0 += 2.0f;
        DrawBox(ControlPrograms::Get().checkBox, viewProj, box, BoxLook{IsChecked() ? 1.0f : 0.0f, base});
        if (clipped)
            context.ResetScissor();
    }
}
