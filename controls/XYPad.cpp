/*
 * Turns touches on a two-axis pad into X, Y and touched property changes and draws the pad from
 * those properties. The constructor sets the defaults and ties the channels to their OSC and MIDI
 * bindings. A touch down inside the pad starts the following, drags write new values while
 * touching_ holds, and touch up clears the touched property. touching_ and lastTouchChange_ change
 * together and give Draw its brightness, with FrameClock as the one time source.
 */
#include "controls/XYPad.h"

#include "controls/ControlDrawing.h"
#include "controls/FaderMotion.h"
#include "controls/PropertyRead.h"
#include "controls/XYPadGeometry.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

#include <optional>

namespace Vantel::Editable
{
    namespace
    {
        ProgramInstance& PadProgram()
        {
            // Built on the first call and shared by all pads, so Draw sets this pad's colour,
            // rectangle and position again before its quad.
            static ProgramInstance program{"Editable::Pad", BlendMode::Alpha(), Resource<GLProgram>("pad")};
            return program;
        }

        // The time of the first pad drawing: the pads' shared "time" origin.
        std::optional<double>& PadStartTime()
        {
            // Empty, rather than 0, marks "not started", because 0 is a possible frame time.
            static std::optional<double> start;
            return start;
        }

    }

    // Five seconds back lies far beyond the end of the falling light (1 - 5 t reaches 0 after 0.2
    // s), so a new pad does not start with a fading glow.
    Pad::Pad() : lastTouchChange_(FrameClock::Now() - 5.0)
    {
        const ChangeSource local = ChangeSource::Local;
        for (int i = 0; i < 3; ++i)
        {
            // X and Y start in the middle of their range; the touched channel starts at integer 0.
            SetProperty(Property::Value | i, i < 2 ? Xli::Value(0.5) : Xli::Value(int32_t(0)), local);
            SetProperty(Property::OscAddress | i, Xli::Value(""), local);
            if (i > 0)
            {
                SetProperty(Property::OscLow | i, Xli::Value(0.0), local);
                SetProperty(Property::OscHigh | i, Xli::Value(1.0), local);
            }
        }
        // The loop stops at two because the touched channel has no MIDI binding.
        for (int i = 0; i < 2; ++i)
        {
            SetProperty(Property::MidiCh | i, Xli::Value(""), local);
            SetProperty(Property::MidiCC | i, Xli::Value(""), local);
            SetProperty(Property::MidiValLow | i, Xli::Value(int32_t(0)), local);
            SetProperty(Property::MidiValHigh | i, Xli::Value(int32_t(127)), local);
            SetProperty(Property::MidiNote | i, Xli::Value(""), local);
            SetProperty(Property::MidiVelLow | i, Xli::Value(int32_t(0)), local);
            SetProperty(Property::MidiVelHigh | i, Xli::Value(int32_t(127)), local);
            // The value and its bindings carry the same channel number i, which lets ToMidiValue
            // find the axis from the binding id alone.
            AddMidiProperties(Property::Value | i, {Property::MidiCh | i, Property::MidiCC | i, Property::MidiNote | i});
        }
        SetProperty(Property::ReadOnly, Xli::Value(false), local);
        SetProperty(Property::Name, Xli::Value("NEW_PAD"), local);
        SetProperty(Property::Color, Xli::Value(int32_t(0)), local);

        BindOscSuffix(X, Property::OscAddress, "", OscBindMode::Both);
        BindOscSuffix(Y, Property::OscAddress | 1, "", OscBindMode::Both);
        BindOscSuffix(Touched, Property::OscAddress | 2, "", OscBindMode::Both);
        // Read-only has no address property of its own: it uses that of X with a suffix, and is
        // received but not sent.
        BindOscSuffix(Property::ReadOnly, Property::OscAddress, "/Vantel/ReadOnly", OscBindMode::Receive);
    }

    int Pad::GetTypeId() const { return TypeId::Pad; }

    void Pad::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        // Only the OSC path clamps. User and local writes reach the base setter as they are, so
        // MapPoint relies on TouchToValue to keep its values in 0..1.
        if (source == ChangeSource::Osc)
            SetPropertyClamped(id, value, source, 0.0f, 1.0f);
        else
            OscWidget::SetProperty(id, value, source);
    }

    bool Pad::CanSendString(PropertyId id) const { return Property::ChannelOf(id) == 2; }
    bool Pad::IsToggleProperty(PropertyId id) const { return id == Touched; }

    bool Pad::SendsEmptyOnValue(PropertyId id) const
    {
        // Setting either end of the touched channel's range is enough to turn this off.
        return Property::ChannelOf(id) == 2 && !IsSet(*this, Property::OscLow | 2) &&
               !IsSet(*this, Property::OscHigh | 2);
    }

    // The binding id is split into its channel, which picks the axis, and its kind, which picks
    // the range. For MidiCC | 1 the ends are MidiValLow | 1 and MidiValHigh | 1. A kind other than
    // note or CC goes to the base class.
    uint8_t Pad::ToMidiValue(PropertyId bindingProperty, float value)
    {
        int channel = Property::ChannelOf(bindingProperty);
        PropertyId kind = Property::OnChannel(bindingProperty, 0);
        auto stored = [this, channel](PropertyId end) {
            Xli::Value v;
            // The result is not checked here, since RangeToMidi replaces an undefined or empty end
            // with 0 or 127.
            TryGetValue(Property::OnChannel(end, channel), v);
            return v;
        };
        if (kind == Property::MidiNote)
            return XYPadGeometry::RangeToMidi(stored(Property::MidiVelLow), stored(Property::MidiVelHigh), value);
        if (kind == Property::MidiCC)
            return XYPadGeometry::RangeToMidi(stored(Property::MidiValLow), stored(Property::MidiValHigh), value);
        return OscWidget::ToMidiValue(bindingProperty, value);
    }

    bool Pad::IsReadOnly() const { return ReadBool(*this, Property::ReadOnly); }

    void Pad::MapPoint(glm::vec2 p)
    {
        glm::vec2 v = XYPadGeometry::TouchToValue(GetScreenRect(), p);
        SetProperty(X, Xli::Value(static_cast<double>(v.x)), ChangeSource::User);
        SetProperty(Y, Xli::Value(static_cast<double>(v.y)), ChangeSource::User);
    }

    void Pad::OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (IsReadOnly())
            return;
        // The base class runs before the hit test, so it also sees touches that miss the pad, but
        // none while the pad is read-only.
        Widget::OnTouchDown(e, position, time, state);
        if (!PlayHitTest(position))
            return;
        // The position is written before the touched property, so whatever reacts to the touch
        // finds the new X and Y.
        MapPoint(position);
        lastTouchChange_ = FrameClock::Now();
        touching_ = true;
        SetProperty(Touched, Xli::Value(int32_t(1)), ChangeSource::User);
    }

    void Pad::OnPlayDrag(const WindowEvent&, glm::vec2 position, double, Xli::Value&)
    {
        // touching_ is also false when the touch down missed the pad or was refused, so such a
        // drag changes nothing.
        if (IsReadOnly() || !touching_)
            return;
        // Up to 32 units outside the pad the point still counts, and the mapping pins it to 0 or
        // 1, so overshooting an edge holds the extreme value.
        if (XYPadGeometry::WithinDragArea(GetScreenRect(), position))
        {
            MapPoint(position);
            return;
        }
        // Leaving the grown area ends the following for the rest of this touch.
        lastTouchChange_ = FrameClock::Now();
        // The touched property stays 1 until touch up; only IsTouching and the light show the end
        // here.
        touching_ = false;
    }

    void Pad::OnPlayTouchUp(const WindowEvent&, glm::vec2, double, Xli::Value&)
    {
        // Written without a read-only test, because the pad can become read-only over OSC during a
        // touch and the property would then stay 1.
        SetProperty(Touched, Xli::Value(int32_t(0)), ChangeSource::User);
        // If the drag left the area earlier, the light began to fall then, and this test keeps
        // touch up from restarting it.
        if (!IsReadOnly() && touching_)
        {
            lastTouchChange_ = FrameClock::Now();
            touching_ = false;
        }
    }

    float Pad::GetTouchBrightness() const
    {
        // The time runs from the last change in either direction, and touching_ selects rising or
        // falling. At rate 10 the rise is complete after 0.1 s.
        return TouchBrightness(FrameClock::Now() - lastTouchChange_, touching_, 10.0f);
    }

    void Pad::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        double now = FrameClock::Now();
        std::optional<double>& start = PadStartTime();
        if (!start)
            start = now;
        // Done on the first draw, so a pad that is never drawn does not ask for the texture.
        if (!probe_.IsSet())
            probe_ = Resource<GLTexture>("probe.png", 0);
        Rect r = GetScreenRect();
        ProgramInstance& program = PadProgram();
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
        program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
        program.SetFloat(context, "px", ReadFloat(*this, X));
        program.SetFloat(context, "py", ReadFloat(*this, Y));
        // Subtracted in double before narrowing, so the float keeps its fine steps even when the
        // clock reading is large.
        program.SetFloat(context, "time", static_cast<float>(now - *start));
        program.SetTexture(context, "probeTex", 0, probe_.Get());
        program.SetFloat(context, "brightness", GetTouchBrightness());
        context.DrawUnitQuad();
        EditableWidget::Draw(context, viewProj);
    }

    Shared<Settings> Pad::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        ExposePadRows(*settings);
        return settings;
    }

    void Pad::ExposePadRows(Settings& s)
    {
        ExposeOscSockets(s);
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::ReadOnly), "READ ONLY");
        Settings::AddOscAddressField(*Settings::AddLabel(s, "OSC ADDR TOUCHED"), Property::OscAddress | 2);
        Shared<Settings> off = Settings::AddValueField(*Settings::AddLabel(s, "OSC TOUCHED OFF"), Property::OscLow | 2);
        Settings::AddValueField(*Settings::AddLabel(*off, "ON"), Property::OscHigh | 2);

        struct Axis
        {
            int channel;
            const char *address, *low, *high, *name;
        };
        // The low end of Y is the top edge because y grows downwards and TouchToValue gives 0
        // there.
        const Axis axes[] = {{0, "OSC ADDR X", "OSC X LEFT", "RIGHT", "X"},
                             {1, "OSC ADDR Y", "OSC Y TOP", "BOTTOM", "Y"}};
        for (const Axis& a : axes)
        {
            Settings::AddOscAddressField(*Settings::AddLabel(s, a.address), Property::OscAddress | a.channel);
            Shared<Settings> low = Settings::AddValueField(*Settings::AddLabel(s, a.low), Property::OscLow | a.channel);
            Settings::AddValueField(*Settings::AddLabel(*low, a.high), Property::OscHigh | a.channel);
        }
        // The same struct serves the MIDI rows, where address is not read and low and high end the
        // labels, as in "VAL X LEFT".
        const Axis midi[] = {{0, "", "LEFT", "RIGHT", "X"}, {1, "", "TOP", "BOTTOM", "Y"}};
        for (const Axis& a : midi)
        {
            Xli::String n = a.name;
            int c = a.channel;
            Settings::AddMidiChFieldCombined(*Settings::AddLabel(s, "MIDI CH " + n), Property::MidiCh | c);
            Shared<Settings> cc = Settings::AddMidiCCFieldCombined(*Settings::AddLabel(s, "MIDI CC " + n),
                                                                   Property::MidiCC | c);
            Shared<Settings> valLow = Settings::AddMidiValueField(*Settings::AddLabel(*cc, "VAL " + n + " " + a.low),
                                                                  Property::MidiValLow | c);
            Settings::AddMidiValueField(*Settings::AddLabel(*valLow, a.high), Property::MidiValHigh | c);
            Shared<Settings> note = Settings::AddMidiNoteFieldCombined(*Settings::AddLabel(s, "MIDI NOTE " + n),
                                                                       Property::MidiNote | c);
            Shared<Settings> velLow = Settings::AddMidiValueField(*Settings::AddLabel(*note, "VEL " + n + " " + a.low),
                                                                  Property::MidiVelLow | c);
            Settings::AddMidiValueField(*Settings::AddLabel(*velLow, a.high), Property::MidiVelHigh | c);
        }
    }
}
