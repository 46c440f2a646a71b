#pragma once

// A row of push buttons of which exactly one is lit; the row's value is the
// Integer index of the lit one.

#include "editor/Button.h"

#include <vector>

namespace Vantel
{
    // One button of the row: its value is a Bool (selected), which is also
    // its brightness. A press on an unselected one selects it.
    class RadioButton : public Button
    {
    public:
        using Button::Button;
        float GetHighlight() const override;
        void OnTouchEvent(const WindowEvent& event) override;
    };

    class RadioButtons : public Controller
    {
    public:
        // The value-callback tag of the row on each of its buttons.
        static constexpr int ButtonTag = 43;

        // No parent, at (0, 0), 25 x 25.
        RadioButtons();
        // 100 x 30 at (x, y).
        RadioButtons(Widget* parent, float x, float y);
        ~RadioButtons() override;

        // Appends a 96 x 20 button with the text (centred, with a body). The
        // first one added is selected, and the row's value becomes Integer 0
        // without notification.
        void Add(const Xli::String& text);
        // Spreads the buttons over the row's size, each w / n wide.
        void Layout();
        // Lights the button at the index and disables it, enables the others
        // (all without notification), then sets Integer index with notification.
        void Select(int index);

        const std::vector<Shared<RadioButton>>& GetButtons() const { return buttons_; }

    private:
        std::vector<Shared<RadioButton>> buttons_;
    };
}
