#pragma once
// The widget base that ties properties to the outside world: OSC addresses
// registered on the five endpoints, MIDI notes and controllers registered on
// the MIDI engine. One SetProperty call stores a change and sends it as OSC
// (unless it came over OSC) and as MIDI (unless it came over MIDI); received
// OSC and MIDI values come back in as property changes.

#include "core/Endpoints.h"
#include "messaging/MidiTypes.h"
#include "widgets/Widget.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Vantel
{

    // Which way an address carries a property: sent on change, received, both.
    struct OscBindMode
    {
        enum : int
        {
            Send = 1,
            Receive = 2,
            Both = 3
        };
    };

    // One address derived from an address property: the address text plus
    // `suffix` carries `target` in `mode`.
    struct OscSubAddressBinding
    {
        Xli::String suffix;
        PropertyId target = 0;
        int mode = OscBindMode::Both;
    };

    // The MIDI channel, controller and note properties of one value property.
    struct MidiPropertyTriple
    {
        PropertyId channel = 0;
        PropertyId controller = 0;
        PropertyId note = 0;
    };

    using OscSubAddressMap = std::unordered_map<PropertyId, std::vector<OscSubAddressBinding>>;
    using OscAddressMap = std::unordered_map<Xli::String, std::vector<PropertyId>>;
    using OscSendAddressMap = std::unordered_map<PropertyId, Xli::String>;
    using MidiPropertyMap = std::map<PropertyId, MidiPropertyTriple>;
    using MidiBindingMap = std::map<PropertyId, std::vector<MidiDest>>;

    class OscWidget : public Widget
    {
    public:
        static constexpr int EndpointCount = OscEndpointCount;
        // Every OSC handler of a widget is registered under (widget, 24).
        static constexpr int OscHandlerTag = 24;
        // MIDI handlers: (widget, 0x1a0000 | value channel).
        static constexpr int MidiHandlerTagBase = 0x1a0000;

        // Bounds (0, 0, 64, 64), no bindings, sending on.
        OscWidget();
        // Removes every OSC and MIDI handler the widget holds.
        ~OscWidget() override;

        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;

        // Reads the value as a float and stores it clamped to [min, max] (a new
        // Double when clamping changed it, else the value as given) through this
        // class's SetProperty. A value that is no number, or NaN, is dropped.
        void SetPropertyClamped(PropertyId id, const Xli::Value& value, ChangeSource source, float min, float max);

        // The OSC handler body: a message's address and first argument.
        void ReceiveOsc(const Xli::String& address, const Xli::Value& value);
        // The MIDI handler body for a binding of `valueProperty`.
        void ReceiveMidi(PropertyId valueProperty, const MidiDest& binding, uint8_t value);

        // Sends one change of `id` on `address` (mapped, with extra arguments).
        virtual void SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value);
        // Whether a configured OFF/ON value that is text may go out as a string.
        virtual bool CanSendString(PropertyId id) const;
        // Whether a received value is stored as received, not mapped by the range.
        virtual bool KeepsRawOscValue(PropertyId id) const;
        // Whether the property is sent as its OFF/ON values instead of a number.
        virtual bool IsToggleProperty(PropertyId id) const;
        // For a toggle whose ON value is not set: whether 1 still sends an empty message.
        virtual bool SendsEmptyOnValue(PropertyId id) const;
        // Replaces `value` by what is to be sent; false sends nothing.
        virtual bool MapOutgoingValue(PropertyId id, Xli::Value& value);
        // The MIDI data byte for a value; `bindingProperty` is the controller or
        // note property of the binding. Base: 0..1 to 0..127 (x 128, truncated).
        virtual uint8_t ToMidiValue(PropertyId bindingProperty, float value);

        // While off, no OSC is sent for any property (MIDI still is).
        bool GetSendFlag() const { return sendFlag_; }
        void SetSendFlag(bool on) { sendFlag_ = on; }

        // Bindings, as constructors of the controls declare them.
        void AddOscSubAddress(PropertyId addressProperty, const OscSubAddressBinding& binding);
        void AddMidiProperties(PropertyId valueProperty, const MidiPropertyTriple& triple);

        const OscSubAddressMap& GetOscSubAddressMap() const { return subAddresses_; }
        const OscAddressMap& GetOscAddressMap() const { return addressTargets_; }
        const OscSendAddressMap& GetOscSendAddressMap() const { return sendAddresses_; }
        const MidiPropertyMap& GetMidiPropertyMap() const { return midiProperties_; }
        const MidiBindingMap& GetMidiBindingMap() const { return midiBindings_; }
        // The address a property is sent on; false when it has none.
        bool FindSendAddress(PropertyId id, Xli::String& address) const;

    private:
        std::array<bool, EndpointCount> EnabledEndpoints() const;
        bool ReadsTrue(PropertyId id) const;
        void SetEndpointFlag(PropertyId id, const Xli::Value& value);
        void SetOscAddress(PropertyId id, const Xli::Value& value);
        void RegisterAddress(const Xli::String& address, const std::array<bool, EndpointCount>& endpoints);
        void UnregisterAddress(const Xli::String& address);
        void SendMidi(PropertyId id, const Xli::Value& value);
        void RebuildMidiBindings(PropertyId valueProperty, const MidiPropertyTriple& triple);
        std::vector<int> ReadMidiNumbers(PropertyId id) const;
        bool ConvertOscValue(PropertyId id, const Xli::Value& configured, Xli::Value& out) const;

        OscSubAddressMap subAddresses_;
        OscAddressMap addressTargets_;
        OscSendAddressMap sendAddresses_;
        MidiPropertyMap midiProperties_;
        MidiBindingMap midiBindings_;
        bool sendFlag_ = true;
    };

} // namespace Vantel
