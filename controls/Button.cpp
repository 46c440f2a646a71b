/*
 * Turns touches, property changes and a re-send timer into one on/off Value, and shapes how that
 * value goes out over OSC and MIDI. The touch handlers come down to Press and Release, which write
 * Value through SetProperty, where listeners hear of it before the base class receives it.
 * pressed_ marks a running press, and held_ keeps the state a toggle had when the touch began, so
 * sliding off and back on does not flip it twice. While the button is on, Update re-sends, timed
 * from the last SendOsc.
 */
#include "controls/Button.h"

#include "controls/PropertyRead.h"
#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Editable
{
    namespace
    {
        // Clears the widget's OSC send flag for one change, whatever happens.
        class SendFlagOff
        {
        public:
            // The old flag is read before the body clears it, and the destructor puts that value
            // back instead of true, so a widget whose sending was already off stays off.
            explicit SendFlagOff(OscWidget& widget) : widget_(widget), previous_(widget.GetSendFlag())
            {
                widget_.SetSendFlag(false);
            }
            ~SendFlagOff() { widget_.SetSendFlag(previous_); }
            SendFlagOff(const SendFlagOff&) = delete;
            SendFlagOff& operator=(const SendFlagOff&) = delete;

        private:
            OscWidget& widget_;
            bool previous_;
        };
    }

    // Within the constructor, SetProperty runs Button's own version even when a derived class is
    // being built, so an override further down does not see these defaults.
    Button::Button(ContainerKind kind) : Container(kind)
    {
        SetProperty(Property::Name, Xli::Value("NEW_BUTTON"), ChangeSource::Local);
        SetProperty(Property::Toggle, Xli::Value(false), ChangeSource::Local);
        SetProperty(Property::Constrained, Xli::Value(true), ChangeSource::Local);
        SetProperty(Property::OscAddress, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::ExtraOscArgs, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::MidiCh, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::MidiCC, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::MidiNote, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::MidiVelHigh, Xli::Value(int32_t(127)), ChangeSource::Local);
        SetProperty(Property::MidiValHigh, Xli::Value(int32_t(127)), ChangeSource::Local);
        SetProperty(Property::Text, Xli::Value(""), ChangeSource::Local);
        SetProperty(Property::OscResendInterval, Xli::Value(""), ChangeSource::Local);
        SetDefaultFontProperties();
        SetProperty(Property::ReadOnly, Xli::Value(false), ChangeSource::Local);
        SetProperty(Property::RadioMode, Xli::Value(false), ChangeSource::Local);

        BindOscSuffix(Property::Value, Property::OscAddress, "", OscBindMode::Both);
        // ReadOnly is bound for receiving only, while Value above goes both ways.
        BindOscSuffix(Property::ReadOnly, Property::OscAddress, "/Vantel/ReadOnly", OscBindMode::Receive);
        AddMidiProperties(Property::Value, MidiPropertyTriple{Property::MidiCh, Property::MidiCC, Property::MidiNote});
    }

    int Button::GetTypeId() const { return TypeId::Button; }

    void Button::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        // Switching toggling off turns the button off. Storing "off" again
        // (as loading does) keeps the value: a saved value is not lost and
        // nothing is sent while a project loads.
        if (id == Property::Toggle && ReadBool(*this, Property::Toggle) && !ToBoolOr(value, true))
            SetProperty(Property::Value, Xli::Value(0.0), source);
        if (id == Property::Value)
        {
            // Listeners run before the base class gets the value, so one that reads the property
            // back here still finds the old value. They are also called when the value has not
            // changed.
            ValueChanged.Invoke(value);
            // held_ follows each change except during a press on a toggle. There it must keep the
            // starting state, because Press compares against it to tell whether this touch has
            // already flipped the value.
            if (!ReadBool(*this, Property::Toggle) || !pressed_)
                held_ = ToBoolOr(value, held_);
        }
        OscWidget::SetProperty(id, value, source);
    }

    void Button::Press()
    {
        if (pressed_)
            return;
        // Set before Value is written, so that SetProperty sees a running press and leaves a
        // toggle's held_ alone.
        pressed_ = true;
        const double now = FrameClock::Now();
        if (!ReadBool(*this, Property::Toggle))
        {
            MarkChanged(now);
            SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::User);
            return;
        }
        // True when the finger slid off and came back: with held_ off, the first Press set Value
        // on, and this second one must not act again.
        if (ReadBool(*this, Property::Value) == !held_)
            return;
        SetProperty(Property::Value, Xli::Value(held_ ? 0.0 : 1.0), ChangeSource::User);
        MarkChanged(now);
    }

    void Button::Release()
    {
        if (!pressed_)
            return;
        pressed_ = false;
        // A toggle keeps its value when the press ends; only a momentary button goes on to write
        // 0.
        if (ReadBool(*this, Property::Toggle))
            return;
        MarkChanged(FrameClock::Now());
        SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::User);
    }

    void Button::TurnOff(bool send)
    {
        if (!ReadBool(*this, Property::Value))
            return;
        // Cleared before Value is written, so held_ follows to off even for a toggle, and the next
        // press turns the button on.
        pressed_ = false;
        MarkChanged(FrameClock::Now());
        if (send)
        {
            SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::User);
            return;
        }
        // Lives to the end of the function and so covers the write below; the flag is restored on
        // return.
        SendFlagOff guard(*this);
        SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::User);
    }

    bool Button::PlayHitTest(glm::vec2 point)
    {
        if (ReadInt(*this, Property::Circular) != 1)
            return EditableWidget::PlayHitTest(point);
        if (!IsVisible())
            return false;
        Rect r = GetScreenRect();
        glm::vec2 centre((r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f);
        glm::vec2 d = point - centre;
        // The circle's diameter is the shorter side: a 100 x 60 button is hit within 30 of its
        // centre, and a point exactly 30 away misses.
        return std::sqrt(d.x * d.x + d.y * d.y) < std::min(r.Width(), r.Height()) * 0.5f;
    }

    void Button::OnPlayTouchDown(const WindowEvent&, glm::vec2, double, Xli::Value&)
    {
        if (!ReadBool(*this, Property::ReadOnly) && AcceptsTouch())
            Press();
    }

    void Button::OnPlayTouchMove(const WindowEvent&, glm::vec2 position, double, Xli::Value& state)
    {
        if (ReadBool(*this, Property::ReadOnly) || !AcceptsTouch())
            return;
        const bool inside = PlayHitTest(position);
        if (ReadBool(*this, Property::Constrained))
        {
            // A constrained button ignores where the finger is now: sliding off does not release
            // it, and further moves do nothing because Press returns while pressed_ is set.
            if (state.IsObject() && state.ContainsKey("hit"))
                Press();
            return;
        }
        if (inside)
            Press();
        else
            Release();
    }

    void Button::OnPlayTouchUp(const WindowEvent&, glm::vec2, double, Xli::Value&)
    {
        if (ReadBool(*this, Property::ReadOnly) || !AcceptsTouch())
            return;
        // Taken before Release, so a toggle's new state becomes the starting point of the next
        // touch. For a momentary button Release then writes 0, and SetProperty turns held_ off
        // again.
        held_ = ReadBool(*this, Property::Value);
        Release();
    }

    void Button::SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value)
    {
        OscWidget::SendOsc(id, address, value);
        // Any send through here restarts the re-send interval, whichever property it was for.
        lastSendTime_ = FrameClock::Now();
    }

    // True only when neither OscLow nor OscHigh is set on the property's channel; one of them is
    // enough to make it false.
    bool Button::SendsEmptyOnValue(PropertyId id) const
    {
        const int channel = Property::ChannelOf(id);
        if (IsSet(*this, Property::OnChannel(Property::OscLow, channel)))
            return false;
        return !IsSet(*this, Property::OnChannel(Property::OscHigh, channel));
    }

    uint8_t Button::ToMidiValue(PropertyId bindingProperty, float value)
    {
        if (bindingProperty != Property::MidiCC && bindingProperty != Property::MidiNote)
            return OscWidget::ToMidiValue(bindingProperty, value);
        // Written as a negation so that NaN also gives 0; exactly 0.5 counts as off.
        if (!(value > 0.5f))
            return 0;
        const PropertyId source = bindingProperty == Property::MidiCC ? Property::MidiValHigh : Property::MidiVelHigh;
        Xli::Value v;
        if (!TryGetValue(source, v))
            return 127;
        double number = 0.0;
        const Xli::String text = v.ToString();
        // Text that is not a finite number falls back to 127, as an unset property does. NaN has
        // to be stopped here, since clamp would let it through to the integer cast.
        if (text.empty() || !Xli::ParseDouble(text, number) || !std::isfinite(number))
            return 127;
        // Limits first, then drops the fraction: 200 gives 127, -5 gives 0 and 64.9 gives 64.
        return static_cast<uint8_t>(std::clamp(number, 0.0, 127.0));
    }

    void Button::Update(double now)
    {
        Widget::Update(now);
        if (!ReadBool(*this, Property::Value))
            return;
        Xli::Value v;
        if (!TryGetValue(Property::OscResendInterval, v) || v.IsUndefined())
            return;
        if (v.IsString() && v.GetString().empty())
            return;
        double interval = 0.0;
        const std::optional<double> read = v.AsDouble();
        if (!read)
            return;
        interval = *read;
        // With an interval of 0.5 and a last send at 10.0, the first update at or after 10.5 sends
        // again. Zero or less sends on each update. Without an address lastSendTime_ stays put, so
        // the next update tries again.
        if (interval <= static_cast<float>(now - lastSendTime_))
        {
            Xli::String address;
            if (FindSendAddress(Property::Value, address))
                SendOsc(Property::Value, address, Xli::Value(1.0));
        }
    }

    Shared<Settings> Button::ExposeSettings()
    {
        Shared<Settings> settings = Container::ExposeSettings();
        Settings& s = *settings;
        ExposeFontSwatch(s);
        ExposeOscAddressRows(s, AllowsAddressWildcard());
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::OscLoopback), "OSC LOOPBACK");
        if (HasSingleOscAddressOption())
            Settings::AddLabel(*Settings::AddCheckBox(s, Property::SingleOscAddress), "SINGLE OSC ADDRESS");
        Shared<Settings> off = Settings::AddValueField(*Settings::AddLabel(s, "OSC OFF"), Property::OscLow);
        // Attached to what the OSC OFF field returned instead of to s, which ties the ON row to
        // it. VAL and VEL hang from the MIDI CC and MIDI NOTE fields in the same way.
        Settings::AddValueField(*Settings::AddLabel(*off, "ON"), Property::OscHigh);
        Settings::AddFloatField(*Settings::AddLabel(s, "OSC RE-SEND INTERVAL"), Property::OscResendInterval);
        Settings::AddMidiChField(*Settings::AddLabel(s, "MIDI CH"), Property::MidiCh);
        Shared<Settings> cc = Settings::AddMidiCCField(*Settings::AddLabel(s, "MIDI CC"), Property::MidiCC);
        Settings::AddMidiValueField(*Settings::AddLabel(*cc, "VAL"), Property::MidiValHigh);
        Shared<Settings> note = Settings::AddMidiNoteField(*Settings::AddLabel(s, "MIDI NOTE"), Property::MidiNote);
        Settings::AddMidiValueField(*Settings::AddLabel(*note, "VEL"), Property::MidiVelHigh);
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Toggle), "TOGGLE");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Constrained), "CONSTRAINED");
        Settings::AddTextField(*Settings::AddLabel(s, "TEXT"), Property::Text);
        ExposeFontSettings(s);
        return settings;
    }
}
