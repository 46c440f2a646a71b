#pragma once

// One key of the on-screen keyboard. It acts on the press (firing its click
// Event with its label at once), never takes the focus, so the edited text
// field keeps it, and glows for 0.2 s after its release.

#include "kit/String.h"
#include "widgets/Widget.h"

namespace Vantel
{
    class KeyboardButton : public Widget
    {
    public:
        KeyboardButton(Widget* parent, const Xli::String& label, float x, float y, float w, float h);

        // Fired on a press, with the label.
        Event<const Xli::String&> Clicked;

        const Xli::String& GetLabel() const { return label_; }
        void SetLabel(const Xli::String& label) { label_ = label; }
        bool IsPressed() const { return pressed_; }
        // 1 while pressed, then falling to 0 over 0.2 s.
        float GetBrightness() const;
        // Forgets a press whose release will never come.
        void ResetPress() { pressed_ = false; }

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;
        void Focus() override {}
        void Unfocus() override {}

    private:
        Xli::String label_;
        bool pressed_ = false;
        double releaseTime_;
    };
}
