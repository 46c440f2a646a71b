#pragma once

// The editor's push button: a label (text or icon code points), an optional
// body that flashes for 0.2 s after a click, and a click Event. A click is a
// release inside the button while it holds the focus, so a press and release
// on the same button; the widget base's gesture handling is not used.

#include "editor/Controller.h"
#include "kit/String.h"

namespace Vantel
{
    class Button : public Controller
    {
    public:
        // The controller default: no parent, (0, 0), 100 x 30.
        Button();
        Button(Widget* parent, float x, float y, float w, float h);

        // Fired by a click, with the input event.
        Event<const WindowEvent&> Clicked;

        int GetTypeId() const override;

        void SetLabel(const Xli::String& text, int flags);
        const Xli::String& GetLabel() const { return label_; }
        int GetTextFlags() const { return textFlags_; }
        void SetBold(bool bold) { bold_ = bold; }

        // The body's brightness: 1 at a click, falling to 0 over 0.2 s
        // (negative before the first click; the draw clamps it).
        virtual float GetHighlight() const;
        double GetClickTime() const { return clickTime_; }

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;

        // Set directly by the panels that own the buttons.
        bool icon = false;
        bool background = false;
        float fontSize = 20.0f;
        glm::vec2 iconMargin{0.0f};

    private:
        double clickTime_;
        Xli::String label_;
        int textFlags_ = 17;
        bool bold_ = false;
    };
}
