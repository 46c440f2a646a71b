#pragma once

// The base of the editor's controls: a widget holding one value and
// announcing changes of it on two channels, the value-changed Event (its
// sender is the Event's own address unless an owner gives it another) and the
// value callbacks (entries with an owner and a tag). The value lives in this
// member, never in the property store.

#include "kit/Value.h"
#include "messaging/EventList.h"
#include "widgets/EditableWidget.h"
#include "widgets/Event.h"
#include "widgets/Widget.h"

namespace Vantel
{
    class Controller : public Widget, public FollowingControl
    {
    public:
        // No parent, at (0, 0), 100 x 30.
        Controller();
        Controller(Widget* parent, glm::vec2 position, glm::vec2 size);

        Event<const Xli::Value&> ValueChanged;
        EventList<Controller, const Xli::Value&> ValueCallbacks{this};

        // Nothing happens when the stored value is defined, of the same kind
        // and equal. Otherwise the value is stored (shared) and, with notify,
        // the Event fires, then the callbacks run.
        virtual void SetValue(const Xli::Value& value, bool notify);
        virtual const Xli::Value& GetValue() const { return value_; }

        // Whether an Event listener's sender is this control's Event.
        bool IsSender(EventSender sender) const { return sender == ValueChanged.GetSender(); }

        // Sets each value the other control (a Controller) announces, with
        // notification; the other control's Event holds this one.
        void Follow(Widget& other) override;

        bool GetValuesDiffer() const { return valuesDiffer_; }
        void SetValuesDiffer(bool differ) { valuesDiffer_ = differ; }

    protected:
        // Stores without comparing or notifying.
        void StoreValue(const Xli::Value& value) { value_ = value; }
        // The alpha factor of drawings that show a values-differ row dimmed.
        float DifferAlpha() const { return valuesDiffer_ ? 0.2f : 1.0f; }

    private:
        Xli::Value value_;
        bool valuesDiffer_ = false;
    };
}
