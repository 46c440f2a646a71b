/*
 * Carries property changes between a widget, OSC and MIDI. Controls declare their bindings first,
 * and setting an address or a MIDI channel, controller or note property then turns those
 * declarations into live handlers and send addresses. SetProperty is the centre: it sends a
 * changed value out, stores it, and rebuilds MIDI bindings where needed. Handlers call ReceiveOsc
 * and ReceiveMidi, which scale the value and go back through SetProperty with their source, so a
 * value is not sent back over the protocol it came from. The maps must match the registered
 * handlers, because the destructor removes handlers by them.
 */
#include "widgets/OscWidget.h"

#include "messaging/Midi.h"
#include "messaging/Osc.h"
#include "widgets/OscWidgetText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace Vantel
{

    namespace
    {

        // The upper 16 bits of an id are its kind, so ids that differ only in the lower 16 bits
        // compare equal here: 0x00050002 and 0x00050007 both give 5.
        uint32_t KindOf(PropertyId id) { return static_cast<uint32_t>(id) >> 16; }

        constexpr uint32_t Kind(PropertyId id) { return static_cast<uint32_t>(id) >> 16; }

        // Adding and removing a handler must use the same tag, so both take it from here.
        int MidiTag(PropertyId valueProperty)
        {
            return OscWidget::MidiHandlerTagBase | Property::ChannelOf(valueProperty);
        }

    } // namespace

    OscWidget::OscWidget() : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f) {}

    OscWidget::~OscWidget()
    {
        // The handlers capture a raw `this`, so none may outlive the widget. They are removed on
        // every endpoint, whether or not its flag is on now.
        if (!addressTargets_.empty())
        {
            for (int e = 0; e < EndpointCount; ++e)
            {
                Osc* osc = Osc::Get(e);
                for (const auto& entry : addressTargets_)
                    osc->RemoveHandler(entry.first, this, OscHandlerTag);
            }
        }
        // An entry can be left with an empty list, so the lists are checked and not just the map;
        // without a binding the MIDI engine is not asked for at all.
        bool anyBinding = false;
        for (const auto& entry : midiBindings_)
            anyBinding = anyBinding || !entry.second.empty();
        if (anyBinding)
        {
            Midi* midi = Midi::Get();
            for (const auto& [valueProperty, bindings] : midiBindings_)
                for (const MidiDest& binding : bindings)
                    midi->RemoveHandler(binding, this, MidiTag(valueProperty));
        }
    }

    // A property that is missing or does not read as a bool counts as false.
    bool OscWidget::ReadsTrue(PropertyId id) const
    {
        Xli::Value v;
        return TryGetValue(id, v) && v.AsBool().value_or(false);
    }

    // The flag of endpoint e is the OscSocket property on channel e.
    std::array<bool, OscWidget::EndpointCount> OscWidget::EnabledEndpoints() const
    {
        std::array<bool, EndpointCount> enabled{};
        for (int e = 0; e < EndpointCount; ++e)
            enabled[e] = ReadsTrue(Property::OnChannel(Property::OscSocket, e));
        return enabled;
    }

    void OscWidget::RegisterAddress(const Xli::String& address, const std::array<bool, EndpointCount>& endpoints)
    {
        for (int e = 0; e < EndpointCount; ++e)
        {
            if (!endpoints[e])
                continue;
            Osc::Get(e)->AddHandler(address, this, OscHandlerTag,
                                    [this](Osc*, const Xli::String& at, const Xli::Value& v) { ReceiveOsc(at, v); });
        }
    }

    // Goes over all endpoints regardless of their flags, so the caller need not know which ones
    // were on when the address was registered.
    void OscWidget::UnregisterAddress(const Xli::String& address)
    {
        for (int e = 0; e < EndpointCount; ++e)
            Osc::Get(e)->RemoveHandler(address, this, OscHandlerTag);
    }

    void OscWidget::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        const uint32_t kind = KindOf(id);
        // Endpoint flags and addresses change the wiring itself. They return early, so they are
        // never sent as OSC or MIDI values.
        if (kind == Kind(Property::OscSocket))
        {
            SetEndpointFlag(id, value);
            return;
        }
        if (kind == Kind(Property::OscAddress))
        {
            SetOscAddress(id, value);
            return;
        }

        // Decided once, against the value stored before this call.
        std::optional<bool> changed;
        auto hasChanged = [&] {
            if (!changed)
            {
                // A property with nothing stored is compared as integer 0.
                const Xli::Value* stored = GetProperties().Find(id);
                changed = ValueDiffers(stored ? *stored : Xli::Value(int32_t(0)), value);
            }
            return *changed;
        };

        // Sending comes before storing, because the comparison needs the old value. A value from
        // MIDI still goes out as OSC here, and one from OSC goes out as MIDI below.
        if (source != ChangeSource::Osc && sendFlag_)
        {
            auto address = sendAddresses_.find(id);
            if (address != sendAddresses_.end() && hasChanged())
            {
                // The copy keeps the text valid if the map entry changes while SendOsc runs; in
                // loopback that call dispatches to handlers before it returns.
                const Xli::String copy = address->second;
                SendOsc(id, copy, value);
            }
        }
        if (source != ChangeSource::Midi)
        {
            auto bindings = midiBindings_.find(id);
            if (midiProperties_.count(id) && bindings != midiBindings_.end() && !bindings->second.empty() && hasChanged())
                SendMidi(id, value);
        }

        Widget::SetProperty(id, value, source);

        const bool isMidiProperty = kind == Kind(Property::MidiNote) || kind == Kind(Property::MidiCC) ||
                                    kind == Kind(Property::MidiCh);
        // Must follow the store above, since the rebuild reads the channel, controller and note
        // numbers back from the stored properties.
        if (isMidiProperty)
        {
            for (const auto& [valueProperty, triple] : midiProperties_)
            {
                const PropertyId key = kind == Kind(Property::MidiNote) ? triple.note
                                       : kind == Kind(Property::MidiCC) ? triple.controller
                                                                        : triple.channel;
                if (key == id)
                {
                    const MidiPropertyTriple found = triple;
                    RebuildMidiBindings(valueProperty, found);
                    break;
                }
            }
        }
    }

    // Brings the handlers of one endpoint in line with its flag. An endpoint number of
    // EndpointCount or more is stored but touches no handler.
    void OscWidget::SetEndpointFlag(PropertyId id, const Xli::Value& value)
    {
        const int endpoint = Property::ChannelOf(id);
        const bool on = value.AsBool().value_or(false);
        if (endpoint < EndpointCount)
        {
            Osc* osc = Osc::Get(endpoint);
            // Only addresses that some target receives on hold a handler.
            for (const auto& [address, targets] : addressTargets_)
            {
                if (targets.empty())
                    continue;
                if (on)
                    osc->AddHandler(address, this, OscHandlerTag,
                                    [this](Osc*, const Xli::String& at, const Xli::Value& v) { ReceiveOsc(at, v); });
                else
                    osc->RemoveHandler(address, this, OscHandlerTag);
            }
        }
        Widget::SetProperty(id, value, ChangeSource::Local);
    }

    // Moves each declared binding from the old address to the new one. With "/a" stored, "/b"
    // given and the suffix "/x", the target leaves "/a/x" and joins "/b/x". The formed address is
    // what gets stored, not the value as given, so that the next call derives the same old
    // addresses again.
    void OscWidget::SetOscAddress(PropertyId id, const Xli::Value& value)
    {
        const Xli::Value formed = FormOscAddress(value);
        const Xli::String formedText = formed.ToString();
        // The address stored so far; absent reads as "0", as the store's default.
        const Xli::Value* stored = GetProperties().Find(id);
        const Xli::String storedText = stored ? stored->ToString() : Xli::String("0");
        // Read once for all bindings; a new address gets handlers only on endpoints that are on
        // now, and SetEndpointFlag adds the others when they are switched on.
        const auto endpoints = EnabledEndpoints();

        auto bindings = subAddresses_.find(id);
        if (bindings != subAddresses_.end())
        {
            for (const OscSubAddressBinding& binding : bindings->second)
            {
                const Xli::String oldAddress = storedText + binding.suffix;
                const Xli::String newAddress = formedText + binding.suffix;

                auto targets = addressTargets_.find(oldAddress);
                if (targets != addressTargets_.end())
                {
                    auto& list = targets->second;
                    // Takes out one occurrence only, as another binding may have listed the same
                    // target on this address.
                    auto it = std::find(list.begin(), list.end(), binding.target);
                    if (it != list.end())
                    {
                        list.erase(it);
                        // Another target may still listen on the old address.
                        if (list.empty())
                            UnregisterAddress(oldAddress);
                    }
                }
                auto sent = sendAddresses_.find(binding.target);
                // The target may meanwhile be sent on an address from another address property;
                // that entry does not match and stays.
                if (sent != sendAddresses_.end() && sent->second == oldAddress)
                    sendAddresses_.erase(sent);

                // An empty address leaves the bindings detached: the old address is gone and no
                // suffix is registered on its own.
                if (formedText.empty())
                    continue;
                if (binding.mode & OscBindMode::Receive)
                {
                    addressTargets_[newAddress].push_back(binding.target);
                    RegisterAddress(newAddress, endpoints);
                }
                if (binding.mode & OscBindMode::Send)
                    sendAddresses_[binding.target] = newAddress;
            }
        }
        Widget::SetProperty(id, formed, ChangeSource::Local);
    }

    // Sends one value to every MIDI binding of the property. SetProperty has checked that both
    // maps hold the id, which the at() calls rely on. A value that does not read as a float sends
    // nothing.
    void OscWidget::SendMidi(PropertyId id, const Xli::Value& value)
    {
        const std::optional<float> read = value.AsFloat();
        if (!read)
            return;
        const float u = *read;
        const MidiPropertyTriple triple = midiProperties_.at(id);
        const std::vector<MidiDest> bindings = midiBindings_.at(id);
        // Each data byte is worked out at the first binding that needs it and then shared, so
        // ToMidiValue runs at most once for notes and once for controllers.
        std::optional<uint8_t> velocity, data;
        Midi* midi = Midi::Get();
        for (const MidiDest& b : bindings)
        {
            if (b.kind == MidiDest::Note)
            {
                if (!velocity)
                    velocity = ToMidiValue(triple.note, u);
                // A velocity of 0 goes out as note off.
                midi->SendNote(b.channel, b.number, *velocity != 0, *velocity);
            }
            else if (b.kind == MidiDest::ControlChange)
            {
                if (!data)
                    data = ToMidiValue(triple.controller, u);
                midi->SendControlChange(b.channel, b.number, *data);
            }
        }
    }

    // Text is read as a list of numbers, any other value as a single integer. A missing or
    // unreadable property gives an empty list, which ends up as no bindings.
    std::vector<int> OscWidget::ReadMidiNumbers(PropertyId id) const
    {
        Xli::Value v;
        if (!TryGetValue(id, v))
            return {};
        if (v.IsString())
            return ReadNumberList(Xli::Trim(v.GetString()));
        if (const std::optional<int> number = v.AsInt())
            return {*number};
        return {};
    }

    void OscWidget::RebuildMidiBindings(PropertyId valueProperty, const MidiPropertyTriple& triple)
    {
        // Channels outside 1-16 and numbers outside 0-127 can carry nothing:
        // they are left out rather than wrapped into other bytes. A number listed
        // again adds nothing, so the list stays within 16 x 128 x 2 bindings
        // whatever a project file holds.
        auto distinctInRange = [this](PropertyId id, int low, int high) {
            std::vector<int> numbers;
            std::vector<bool> seen(std::size_t(high) + 1, false);
            for (int n : ReadMidiNumbers(id))
            {
                // The range tests must come first, as they keep the index into `seen` valid.
                if (n < low || n > high || seen[std::size_t(n)])
                    continue;
                seen[std::size_t(n)] = true;
                numbers.push_back(n);
            }
            return numbers;
        };
        const std::vector<int> channels = distinctInRange(triple.channel, 1, 16);

        // Without a valid channel the list stays empty, and the code below then removes whatever
        // was bound before.
        std::vector<MidiDest> next;
        if (!channels.empty())
        {
            // Pairs every number with every channel: channels 1 and 2 with note 60 give two
            // bindings, 60 on 1 and 60 on 2.
            auto append = [&](PropertyId numbers, uint8_t kind) {
                for (int n : distinctInRange(numbers, 0, 127))
                    for (int ch : channels)
                        next.push_back(MidiDest{uint8_t(ch), uint8_t(n), kind});
            };
            append(triple.controller, MidiDest::ControlChange);
            append(triple.note, MidiDest::Note);
        }

        std::vector<MidiDest>& current = midiBindings_[valueProperty];
        // The order counts in this comparison, so the same numbers listed in another order are
        // registered anew.
        if (current == next)
            return;
        Midi* midi = Midi::Get();
        const int tag = MidiTag(valueProperty);
        // Old handlers go before new ones come. A binding found in both lists has the same owner
        // and tag, so removing afterwards would take the new handler away too.
        for (const MidiDest& b : current)
            midi->RemoveHandler(b, this, tag);
        current = next;
        for (const MidiDest& b : current)
            midi->AddHandler(b, this, tag, [this, valueProperty](Midi*, MidiDest binding, uint8_t v) {
                ReceiveMidi(valueProperty, binding, v);
            });
    }

    // Needs min <= max, as std::clamp does. Infinity is not dropped but becomes the nearer limit.
    void OscWidget::SetPropertyClamped(PropertyId id, const Xli::Value& value, ChangeSource source, float min, float max)
    {
        const std::optional<float> read = value.AsFloat();
        if (!read || std::isnan(*read))
            return;
        const float f = *read;
        const float clamped = std::clamp(f, min, max);
        // The qualified calls bypass virtual dispatch, so an override of SetProperty can clamp
        // through this method without calling itself again.
        if (clamped != f)
            OscWidget::SetProperty(id, Xli::Value(double(clamped)), source);
        else
            OscWidget::SetProperty(id, value, source);
    }

    void OscWidget::ReceiveOsc(const Xli::String& address, const Xli::Value& value)
    {
        // A widget in loopback listens to nobody, itself included.
        if (ReadsTrue(Property::OscLoopback))
            return;
        // Copied because SetProperty below may change an address and with it this very list.
        const std::vector<PropertyId> targets = addressTargets_[address];
        for (PropertyId target : targets)
        {
            Xli::Value result = value;
            const std::optional<float> received = value.AsFloat();
            const std::optional<float> lowRead = GetProperty(Property::OscLow, Property::ChannelOf(target)).AsFloat();
            const std::optional<float> highRead = GetProperty(Property::OscHigh, Property::ChannelOf(target)).AsFloat();
            // A value or range that does not read as a number goes on unmapped.
            if (!KeepsRawOscValue(target) && received && lowRead && highRead)
            {
                // Infinity and NaN count as 0, so neither reaches the stored property through the
                // mapping.
                const float e = std::isfinite(*received) ? *received : 0.0f;
                const float low = *lowRead;
                const float high = *highRead;
                float mapped;
                if (e == low)
                    mapped = 0.0f;
                else if (e == high)
                    mapped = 1.0f;
                else if (low == high)
                    mapped = e > low ? 1.0f : 0.0f; // an empty range: no division by zero
                else
                    mapped = (e - low) / (high - low);
                result = Xli::Value(double(mapped));
            }
            SetProperty(target, result, ChangeSource::Osc);
        }
    }

    // Scales a data byte by the configured maximum, or by 127 if none reads as an integer: 64
    // gives about 0.504. With a maximum of 100, every byte from 100 up gives 1.
    void OscWidget::ReceiveMidi(PropertyId valueProperty, const MidiDest& binding, uint8_t value)
    {
        double result = 0.0;
        if (value != 0)
        {
            int maximum = 127;
            const PropertyId range = binding.kind == MidiDest::ControlChange ? Property::MidiValHigh
                                     : binding.kind == MidiDest::Note        ? Property::MidiVelHigh
                                                                             : 0;
            Xli::Value stored;
            if (range != 0 && TryGetValue(Property::OnChannel(range, Property::ChannelOf(valueProperty)), stored))
                maximum = stored.AsInt().value_or(maximum);
            // The comparison also covers a maximum of 0 or less: a nonzero byte is then never
            // below it, so the division is not reached.
            result = value < maximum ? double(float(value) / float(maximum)) : 1.0;
        }
        SetProperty(valueProperty, Xli::Value(result), ChangeSource::Midi);
    }

    void OscWidget::SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value)
    {
        try
        {
            Xli::Value mapped = value;
            if (!MapOutgoingValue(id, mapped))
                return;
            const auto endpoints = EnabledEndpoints();
            // Loopback hands the bare value to the handlers on the enabled endpoints, without the
            // extra arguments, and sends nothing out. This widget's own handler ignores it,
            // because ReceiveOsc returns early under the same flag.
            if (ReadsTrue(Property::OscLoopback))
            {
                for (int e = 0; e < EndpointCount; ++e)
                    if (endpoints[e])
                        Osc::Get(e)->Dispatch(address, mapped);
                return;
            }
            std::vector<Xli::Value> args;
            Xli::Value extra;
            if (TryGetValue(Property::ExtraOscArgs, extra))
            {
                const Xli::String text = extra.ToString();
                bool placed = false;
                // Each "#" token marks a place for the value, and the other tokens become
                // arguments of their own. Tokens a, # and b give a, value, b; without any "#" the
                // value comes last.
                for (std::string_view token : SplitOscTokens(text))
                {
                    if (token == "#")
                    {
                        args.push_back(mapped);
                        placed = true;
                    }
                    else
                    {
                        args.push_back(ParseOscToken(token));
                    }
                }
                if (!placed)
                    args.push_back(mapped);
            }
            else
            {
                args.push_back(mapped);
            }
            if (args.empty())
                return;
            // An Undefined argument stands for itself only: nothing goes out for it.
            std::erase_if(args, [](const Xli::Value& v) { return v.IsUndefined(); });
            for (int e = 0; e < EndpointCount; ++e)
                if (endpoints[e])
                    Osc::Get(e)->Send(address, std::span<const Xli::Value>(args));
        }
        catch (const std::exception&)
        {
            // One failed send is abandoned; nothing else changes.
        }
    }

    bool OscWidget::CanSendString(PropertyId) const { return false; }
    bool OscWidget::KeepsRawOscValue(PropertyId) const { return false; }
    bool OscWidget::IsToggleProperty(PropertyId) const { return false; }
    bool OscWidget::SendsEmptyOnValue(PropertyId) const { return false; }

    // Turns a configured OFF or ON value into what goes out: numbers unchanged, bools as 1 or 0,
    // text as the token it parses to. It returns false for empty text, for other types, and for a
    // token that stays text where CanSendString refuses it; `out` is then left untouched.
    bool OscWidget::ConvertOscValue(PropertyId id, const Xli::Value& configured, Xli::Value& out) const
    {
        if (configured.IsInteger() || configured.IsInt64() || configured.IsDouble())
        {
            out = configured;
            return true;
        }
        if (configured.IsBool())
        {
            out = Xli::Value(int32_t(configured.ToBool() ? 1 : 0));
            return true;
        }
        if (configured.IsString() && !configured.GetString().empty())
        {
            const Xli::Value token = ParseOscToken(configured.GetString());
            if (token.IsString() && !CanSendString(id))
                return false;
            out = token;
            return true;
        }
        return false;
    }

    bool OscWidget::MapOutgoingValue(PropertyId id, Xli::Value& value)
    {
        const float u = value.ToFloat();
        const int channel = Property::ChannelOf(id);
        Xli::Value low, high;
        const bool hasLow = TryGetValue(Property::OnChannel(Property::OscLow, channel), low);
        const bool hasHigh = TryGetValue(Property::OnChannel(Property::OscHigh, channel), high);
        auto isEmptyText = [](const Xli::Value& v) { return v.IsString() && v.GetString().empty(); };

        // A plain number is stretched over the configured range: 0.25 with low 0 and high 10 goes
        // out as 2.5. Both ends must be present or nothing is sent, but empty text stands for the
        // defaults 0 and 1.
        if (!IsToggleProperty(id))
        {
            if (!hasLow || !hasHigh)
                return false;
            const double l = isEmptyText(low) ? 0.0 : low.ToDouble();
            const double h = isEmptyText(high) ? 1.0 : high.ToDouble();
            value = Xli::Value((h - l) * double(u) + l);
            return true;
        }
        // Two states: off at 0, on at any other value, as the widget shows it.
        // A note-on below full velocity stores a fraction and lights a button:
        // it goes out as the ON value like a press.
        if (u == 0.0f)
            return hasLow && !isEmptyText(low) && ConvertOscValue(id, low, value);
        if (hasHigh && !isEmptyText(high))
            return ConvertOscValue(id, high, value);
        if (SendsEmptyOnValue(id))
        {
            // The undefined value makes SendOsc go on, and it then drops that argument, so the
            // message carries only the extra arguments, if there are any.
            value = Xli::Value();
            return true;
        }
        return false;
    }

    // Multiplying by 128 and truncating gives 0.5 as 64, and the cap turns 1.0 from 128 into 127.
    // A byte received with the default maximum comes back unchanged: 64 is stored as 64/127, times
    // 128 is about 64.5, which gives 64 again.
    uint8_t OscWidget::ToMidiValue(PropertyId, float value)
    {
        // Written as a negated comparison so that NaN gives 0 as well; converting NaN to int would
        // be undefined.
        if (!(value > 0.0f))
            return 0;
        const int scaled = int(std::min(value, 1.0f) * 128.0f);
        return uint8_t(std::min(scaled, 127));
    }

    // Only records the declaration. Handlers and send addresses appear when the address property
    // is next set, so declare bindings before setting the address.
    void OscWidget::AddOscSubAddress(PropertyId addressProperty, const OscSubAddressBinding& binding)
    {
        subAddresses_[addressProperty].push_back(binding);
    }

    // A second call for the same value property replaces its triple. Nothing is bound until one of
    // the three properties is set.
    void OscWidget::AddMidiProperties(PropertyId valueProperty, const MidiPropertyTriple& triple)
    {
        midiProperties_[valueProperty] = triple;
    }

    // `address` is written only when the result is true.
    bool OscWidget::FindSendAddress(PropertyId id, Xli::String& address) const
    {
        auto it = sendAddresses_.find(id);
        if (it == sendAddresses_.end())
            return false;
        address = it->second;
        return true;
    }

} // namespace Vantel
