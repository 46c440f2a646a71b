#pragma once

// A container whose value (0 or 1) is pressed by touch, momentarily or as a
// toggle, and sent over OSC and MIDI. While on it can re-send its ON value at
// a fixed interval.

#include "controls/Container.h"
#include "widgets/Event.h"

namespace Vantel::Editable
{
    class Button : public Container
    {
    public:
        explicit Button(ContainerKind kind = ContainerKind::Button);

        // Raised with the new value on every set of the value, before it is
        // stored; the sender is the Event's own address.
        Event<const Xli::Value&> ValueChanged;

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "BUTTON"; }
        Shared<Settings> ExposeSettings() override;

        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Update(double now) override;

        void SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value) override;
        bool CanSendString(PropertyId) const override { return true; }
        bool IsToggleProperty(PropertyId id) const override { return id == Property::Value; }
        bool SendsEmptyOnValue(PropertyId id) const override;
        uint8_t ToMidiValue(PropertyId bindingProperty, float value) override;

        bool PlayHitTest(glm::vec2 point) override;
        void OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;

        // The button matrix answers false so that only its cells react.
        virtual bool AcceptsTouch() const { return true; }
        virtual bool AllowsAddressWildcard() const { return false; }

        void Press();
        void Release();
        // Turns the button off; without send only MIDI goes out.
        void TurnOff(bool send);

        bool IsPressed() const { return pressed_; }
        bool GetHeldValue() const { return held_; }
        double GetLastSendTime() const { return lastSendTime_; }

    private:
        bool pressed_ = false;
        bool held_ = false;
        double lastSendTime_ = -1.0;
    };

}
