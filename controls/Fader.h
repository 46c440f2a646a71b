#pragma once

// The base of the continuous controls (slider, dial, slider matrix and its
// cells): one value in 0..1 set by touch with optional stepping and
// smoothing, a glide back to a rest value when the touch ends, values from
// OSC and MIDI clamped into range, and the short value text.

#include "controls/FaderMotion.h"
#include "widgets/EditableWidget.h"
#include "widgets/Event.h"

namespace Vantel::Editable
{
    class Fader : public EditableWidget
    {
    public:
        Fader();

        // Raised by no operation of the fader family; the slider matrix
        // subscribes its cells to it.
        Event<const Xli::Value&> ValueChanged;

        // From OSC and MIDI every property is clamped into [0, 1].
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Deserialize(const Xli::Value& node) override;
        // Smoothing and return-to, on the frame time.
        void Update(double now) override;
        Shared<Settings> ExposeSettings() override;

        virtual bool AllowsAddressWildcard() const { return false; }

        // Property::Value as a number; 0 when it cannot be read.
        float GetValue() const;
        // Applies a value a touch produced: steps, then the smoothing target
        // or the value itself (sent as the user's change).
        void SetValueFromTouch(float v);
        // Ends the touch; with return-to on the value glides back.
        void ReleaseTouch();
        static Xli::String GetValueText(float v) { return FaderValueText(v); }

        bool IsTouching() const { return touching_; }
        double GetTouchTime() const { return touchTime_; }
        float GetTarget() const { return motion_.GetTarget(); }
        // The brightness of the touch light at the frame time.
        float GetTouchBrightness() const;

    private:
        int EffectiveSteps() const;

        FaderMotion motion_;
        bool touching_ = false;
        double touchTime_ = 0.0;
    };
}
