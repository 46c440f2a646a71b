/*
 * A press on an unlit button sets that button's own value, and the callback added by the row
 * answers with Select. Select settles which button is lit and enabled, and only then publishes the
 * index as the row's value, so listeners of the row find the buttons already up to date.
 */
#include "editor/RadioButtons.h"

#include "kit/Exception.h"

namespace Vantel
{
    namespace
    {
        bool ReadSelected(const Xli::Value& v) { return v.AsBool().value_or(false); }
    }

    float RadioButton::GetHighlight() const { return ReadSelected(GetValue()) ? 1.0f : 0.0f; }

    void RadioButton::OnTouchEvent(const WindowEvent& event)
    {
        if (event.type != WindowEventType::PointerDown || !HasFocus() || !HitTest({event.x, event.y}))
            return;
        if (ReadSelected(GetValue()))
            return;
        Shared<Widget> self(this);
        SetValue(Xli::Value(true), true);
    }

    RadioButtons::RadioButtons() : Controller(nullptr, {0.0f, 0.0f}, {25.0f, 25.0f}) {}

    RadioButtons::RadioButtons(Widget* parent, float x, float y) : Controller(parent, {x, y}, {100.0f, 30.0f}) {}

    RadioButtons::~RadioButtons()
    {
        // The buttons may outlive the row (held by a routing step).
        for (auto& button : buttons_)
            button->ValueCallbacks.Remove(this, ButtonTag);
    }

    void RadioButtons::Add(const Xli::String& text)
    {
        const int index = int(buttons_.size());
        auto button = Shared<RadioButton>(new RadioButton(this, 0.0f, 0.0f, 96.0f, 20.0f), Adopt);
        button->SetLabel(text, 18);
        button->background = true;
        // Set before the callback is added, so the starting value does not reach Select.
        button->SetValue(Xli::Value(index == 0), true);
        button->ValueCallbacks.Add(this, ButtonTag, [this, index](Controller*, const Xli::Value&) {
            try
            {
                Select(index);
            }
            catch (const Xli::Exception&)
            {}
        });
        if (index == 0)
            StoreValue(Xli::Value(int32_t(0)));
        buttons_.push_back(button);
        AddChild(button);
        Layout();
    }

    void RadioButtons::Layout()
    {
        const int n = int(buttons_.size());
        if (n == 0)
            return;
        const glm::vec2 size = GetSize();
        // Three buttons in a row 300 wide get 100 each, at x 0, 100 and 200; an empty row has
        // returned before this division.
        const float w = size.x / float(n);
        for (int i = 0; i < n; ++i)
            buttons_[i]->SetBounds(Rect::FromPositionSize({float(i) * w, 0.0f}, {w, size.y}));
    }

    void RadioButtons::Select(int index)
    {
        Shared<Widget> self(this);
        for (int i = 0; i < int(buttons_.size()); ++i)
        {
            // Without notification, because the callback from Add selects its index whatever the
            // new value is: a notified false on button 0 would select button 0 again.
            buttons_[i]->SetValue(Xli::Value(i == index), false);
            buttons_[i]->SetEnabled(i != index);
        }
        SetValue(Xli::Value(int32_t(index)), true);
    }
}
