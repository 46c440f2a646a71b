/*
 * Keeps a value between 0 and 1 that a touch sets directly or through a gliding motion.
 * SetValueFromTouch either writes the value or gives the motion a target, and Update then carries
 * the value there frame by frame. ReleaseTouch can aim the same motion at a resting value, so
 * smoothing and returning share one target and the latest call wins.
 */
#include "controls/Fader.h"

#include "controls/PropertyRead.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"

namespace Vantel::Editable
{
    Fader::Fader() : motion_(FrameClock::Now(), 0.5f)
    {
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Value, Xli::Value(0.5), local);
        SetProperty(Property::OscAddress, Xli::Value(""), local);
        SetProperty(Property::MidiCh, Xli::Value(""), local);
        SetProperty(Property::MidiCC, Xli::Value(""), local);
        SetProperty(Property::MidiNote, Xli::Value(""), local);
        SetProperty(Property::ExtraOscArgs, Xli::Value(""), local);
        SetProperty(Property::ReturnToEnabled, Xli::Value(false), local);
        SetProperty(Property::ReturnTo, Xli::Value(0.5), local);
        SetProperty(Property::SmoothingEnabled, Xli::Value(false), local);
        SetProperty(Property::Speed, Xli::Value(0.75), local);
        SetProperty(Property::Bidirectional, Xli::Value(false), local);
        SetProperty(Property::Steps, Xli::Value(int32_t(8)), local);
        SetProperty(Property::StepsEnabled, Xli::Value(false), local);
        SetProperty(Property::ReadOnly, Xli::Value(false), local);

        // The value is bound in both directions, but the read-only flag is receive only: a remote
        // side can lock the fader without the fader reporting the flag back.
        BindOscSuffix(Property::Value, Property::OscAddress, "", OscBindMode::Both);
        BindOscSuffix(Property::ReadOnly, Property::OscAddress, "/Vantel/ReadOnly", OscBindMode::Receive);
        AddMidiProperties(Property::Value, {Property::MidiCh, Property::MidiCC, Property::MidiNote});
    }

    void Fader::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        // Remote senders may deliver numbers outside the range, so these two sources are limited
        // to 0..1. Other sources pass unchanged and must bring a suitable value themselves, as the
        // dial does by clamping its touches.
        if (source == ChangeSource::Osc || source == ChangeSource::Midi)
            SetPropertyClamped(id, value, source, 0.0f, 1.0f);
        else
            OscWidget::SetProperty(id, value, source);
    }

    void Fader::Deserialize(const Xli::Value& node)
    {
        Widget::Deserialize(node);
        // Must follow the base call, which loads the properties; before it, the target would come
        // from the constructor's default.
        motion_.SetTarget(ReadFloat(*this, Property::ReturnTo, 0.5f));
    }

    float Fader::GetValue() const { return ReadFloat(*this, Property::Value, 0.0f); }

    int Fader::EffectiveSteps() const
    {
        // A dial that is not circular is hexagonal: five steps whatever the settings.
        if (GetTypeId() == TypeId::Dial && ReadInt(*this, Property::Circular, 1) != 1)
            return 5;
        if (!ReadBool(*this, Property::StepsEnabled))
            return 0;
        return ReadInt(*this, Property::Steps, 0);
    }

    void Fader::SetValueFromTouch(float v)
    {
        // Runs on the first value of a touch only, so the brightness is timed from its beginning
        // and not from the latest move.
        if (!touching_)
        {
            touchTime_ = FrameClock::Now();
            touching_ = true;
        }
        // Snapping comes before the choice below, so a smoothed fader also comes to rest on a
        // step.
        v = QuantiseFaderValue(v, EffectiveSteps());
        if (ReadBool(*this, Property::SmoothingEnabled))
            motion_.SetTarget(v);
        else
            SetProperty(Property::Value, Xli::Value(static_cast<double>(v)), ChangeSource::User);
    }

    void Fader::ReleaseTouch()
    {
        // Without a value set during the touch there is nothing to return from, and the brightness
        // timing stays as it is.
        if (!touching_)
            return;
        if (ReadBool(*this, Property::ReturnToEnabled))
            motion_.SetTarget(ReadFloat(*this, Property::ReturnTo, 0.5f));
        // Restarts the clock that GetTouchBrightness reads, which therefore counts from the last
        // press or release.
        touchTime_ = FrameClock::Now();
        touching_ = false;
    }

    float Fader::GetTouchBrightness() const { return TouchBrightness(FrameClock::Now() - touchTime_, touching_); }

    void Fader::Update(double now)
    {
        Widget::Update(now);
        // Returning waits until the finger is gone, otherwise it would pull against the touch.
        // Smoothing stays active during a touch because the motion is then what moves the value.
        bool active = ReadBool(*this, Property::SmoothingEnabled) ||
                      (ReadBool(*this, Property::ReturnToEnabled) && !touching_);
        std::optional<float> next = motion_.Advance(now, GetValue(), ReadFloat(*this, Property::Speed, 0.75f), active);
        // Writes only when the motion yields a value, so an idle fader does not set its property
        // on each frame.
        if (next)
            SetProperty(Property::Value, Xli::Value(static_cast<double>(*next)), ChangeSource::Local);
    }

    Shared<Settings> Fader::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        Settings& s = *settings;
        ExposeFontSwatch(s);
        ExposeOscAddressRows(s, AllowsAddressWildcard());
        Shared<Settings> low = Settings::AddValueField(*Settings::AddLabel(s, "OSC LOW"), Property::OscLow);
        Settings::AddValueField(*Settings::AddLabel(*low, "HIGH"), Property::OscHigh);
        Shared<Settings> channel = Settings::AddMidiChFieldCombined(*Settings::AddLabel(s, "MIDI CH"), Property::MidiCh);
        Settings::AddMidiCCFieldCombined(*Settings::AddLabel(*channel, "MIDI CC"), Property::MidiCC);
        Settings::AddMidiNoteFieldCombined(*Settings::AddLabel(*channel, "MIDI NOTE"), Property::MidiNote);
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::SmoothingEnabled), "SMOOTHING");
        Shared<Settings> returnTo = Settings::AddCheckBox(s, Property::ReturnToEnabled);
        Settings::AddSlider(*Settings::AddLabel(*returnTo, "RETURN TO"), Property::ReturnTo);
        // Shown beside the return setting, yet Update uses this speed for smoothing as well.
        Settings::AddSlider(*Settings::AddLabel(*returnTo, "SPEED"), Property::Speed);
        return settings;
    }
}
