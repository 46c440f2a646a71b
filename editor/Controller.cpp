/*
 * Keeps a control's value and announces its changes; a following control takes each announced
 * value through its own SetValue. The equality check there ends the round when two controls follow
 * each other and the value comes back equal.
 */
#include "editor/Controller.h"

namespace Vantel
{
    Controller::Controller() : Widget(nullptr, 0.0f, 0.0f, 100.0f, 30.0f) {}

    Controller::Controller(Widget* parent, glm::vec2 position, glm::vec2 size) : Widget(parent, position, size) {}

    void Controller::Follow(Widget& other)
    {
        auto* source = dynamic_cast<Controller*>(&other);
        if (!source || source == this)
            return;
        Shared<Controller> self(this);
        source->ValueChanged.Subscribe(FuncL<const Xli::Value&>(
            this, 0, [self](EventSender, const Xli::Value& value) { self->SetValue(value, true); }));
    }

    void Controller::SetValue(const Xli::Value& value, bool notify)
    {
        // The kinds must match too, so the number 1 replaces the text "1".
        if (!value_.IsUndefined() && value_.GetType() == value.GetType() && value_ == value)
            return;
        value_ = value;
        if (!notify)
            return;
        // The listeners get the stored value: one they replace stays valid.
        Xli::Value held = value_;
        ValueChanged.Invoke(held);
        ValueCallbacks.Invoke(held);
    }
}
