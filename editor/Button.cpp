/*
 * Draws a clickable editor button and reports its clicks. OnTouchEvent stamps clickTime_ and then
 * invokes Clicked; Draw turns the age of that stamp into a fading highlight through GetHighlight,
 * so no timer is needed.
 */
#include "editor/Button.h"

#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "render/TextRenderer.h"

#include <algorithm>

namespace Vantel
{
    // Starting 5.0 in the past puts the highlight at -24, which Draw clamps to 0, so a new button
    // does not look freshly clicked.
    Button::Button() : clickTime_(FrameClock::Now() - 5.0) {}

    Button::Button(Widget* parent, float x, float y, float w, float h)
        : Controller(parent, {x, y}, {w, h}), clickTime_(FrameClock::Now() - 5.0)
    {}

    int Button::GetTypeId() const { return TypeId::EditorButton; }

    void Button::SetLabel(const Xli::String& text, int flags)
    {
        label_ = text;
        textFlags_ = flags;
    }

    // Falls from 1 at the click through 0.5 at 0.1 to 0 at 0.2 on the frame clock, then goes on
    // below zero; callers clamp it.
    float Button::GetHighlight() const { return float(1.0 - 5.0 * (FrameClock::Now() - clickTime_)); }

    void Button::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Rect screen = GetScreenRect();
        const float o = GetEffectiveOpacity();
        if (background)
        {
            RgbaColor base = ControlPaletteColor();
            base.a *= o;
            DrawBox(ControlPrograms::Get().button, viewProj, ToFloatRect(screen),
                    BoxLook{std::clamp(GetHighlight(), 0.0f, 1.0f), base});
        }
        if (label_.empty())
            return;
        const RgbaColor color(o, o, o, o);
        const IntRect rect = ToFloatRect(screen).Truncated();
        TextRenderer& text = TextRenderer::Instance();
        if (icon)
            text.DrawIcon(viewProj, rect, color, label_, textFlags_, fontSize, iconMargin);
        else if (bold_)
            text.DrawBoldTextSized(viewProj, rect, color, label_, textFlags_, fontSize, glm::vec2(0.0f));
        else
            text.DrawTextSized(viewProj, rect, color, label_, textFlags_, fontSize, glm::vec2(0.0f));
    }

    void Button::OnTouchEvent(const WindowEvent& event)
    {
        // The release must land on the button while it has focus, so dragging off before letting
        // go cancels the click.
        if (event.type != WindowEventType::PointerUp || !HasFocus() || !HitTest({event.x, event.y}))
            return;
        clickTime_ = FrameClock::Now();
        Shared<Widget> self(this); // a click handler may drop the panel that holds this button
        Clicked.Invoke(event);
    }
}
