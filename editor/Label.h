#pragma once

// A line of text in a panel. Setting its text sizes it to the text (the
// text's width at size 20 plus 10, whatever its font size); labels never take
// touches, so a press passes to what lies below. A DynamicLabel is one whose
// text changes without notifying anyone.

#include "editor/Controller.h"

namespace Vantel
{
    class Label : public Controller
    {
    public:
        // Empty text, flags 17, size 20.
        Label();
        // Fixed size: the text is stored without notification or measuring.
        Label(Widget* parent, const Xli::String& text, int flags, float x, float y, float w, float h);
        Label(Widget* parent, const Xli::String& text, glm::vec2 position, glm::vec2 size, int flags);
        // Default size, then sized to the text.
        Label(Widget* parent, const Xli::String& text, int flags, float x, float y);
        Label(Widget* parent, const Xli::String& text, glm::vec2 position, int flags);

        int GetTypeId() const override;

        void SetValue(const Xli::Value& value, bool notify) override;
        // Switches the font and re-measures the width, so a bold label is
        // never cut by its own rectangle.
        void SetBold(bool bold);
        bool IsBold() const { return bold_; }
        // The value's text form.
        Xli::String GetText() const;

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        Widget* FindChildAt(glm::vec2) override { return nullptr; }
        bool HitTest(glm::vec2) override { return false; }

        int textFlags = 17;
        float fontSize = 20.0f;
        float color[3] = {1.0f, 1.0f, 1.0f};

    private:
        void FitWidthToText();

        bool bold_ = false;
    };

    class DynamicLabel : public Label
    {
    public:
        using Label::Label;
        int GetTypeId() const override;
        // As the label's, never notifying.
        void SetValue(const Xli::Value& value, bool notify) override;
    };
}
