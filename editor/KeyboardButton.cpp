/*
 * Draws one key and turns its touches into a click and a glow. A press lights the key and fires
 * Clicked, the release starts the fade, and Draw reads the brightness afresh from the clock, so no
 * timer runs.
 */
#include "editor/KeyboardButton.h"

#include "core/FrameClock.h"
#include "editor/ControlPrograms.h"
#include "render/TextRenderer.h"

#include <algorithm>

namespace Vantel
{
    // A release 5 s in the past gives 1 - 25, clamped to 0, so a new key starts dark.
    KeyboardButton::KeyboardButton(Widget* parent, const Xli::String& label, float x, float y, float w, float h)
        : Widget(parent, x, y, w, h), label_(label), releaseTime_(FrameClock::Now() - 5.0)
    {}

    float KeyboardButton::GetBrightness() const
    {
        if (pressed_)
            return 1.0f;
        // Half a fade: 0.1 s after the release gives 1 - 0.5 = 0.5.
        return std::clamp(float(1.0 - 5.0 * (FrameClock::Now() - releaseTime_)), 0.0f, 1.0f);
    }

    void KeyboardButton::OnTouchEvent(const WindowEvent& event)
    {
        if (event.type == WindowEventType::PointerDown)
        {
            // Keeps the key alive should a Clicked handler drop the other references to it.
            Shared<Widget> self(this);
            pressed_ = true;
            // Stamped at the press too, so a press dropped by ResetPress fades from here.
            releaseTime_ = FrameClock::Now();
            Clicked.Invoke(label_);
        }
        else if (event.type == WindowEventType::PointerUp && pressed_)
        {
            pressed_ = false;
            releaseTime_ = FrameClock::Now();
        }
    }

    void KeyboardButton::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const float o = GetEffectiveOpacity();
        const Rect screen = GetScreenRect();
        DrawBox(ControlPrograms::Get().keyButton, viewProj, ToFloatRect(screen),
                BoxLook{GetBrightness(), RgbaColor(0.25f, 0.5f, 1.0f, o)});
        TextRenderer::Instance().DrawDefaultText(viewProj, ToFloatRect(screen).Truncated(), RgbaColor(o, o, o, o),
                                                 label_, 18, glm::vec2(0.0f));
    }
}
