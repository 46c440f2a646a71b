#pragma once
// A bound test widget like the controls build: the value on OSC address
// channel 0 (sent and received) with a received "/Vantel/ReadOnly"
// sub-address, and MIDI channel, controller and note properties; a second
// value channel on its own address property, as the XY pad has. It records
// every SendOsc decision before sending.

#include "core/Property.h"
#include "messaging/Midi.h"
#include "messaging/Osc.h"
#include "widgets/OscWidget.h"

#include <string>
#include <vector>

namespace VantelTest
{

    using namespace Vantel;

    struct BoundWidget : OscWidget
    {
        static constexpr PropertyId Value = Property::Value;
        static constexpr PropertyId Value1 = Property::Value | 1;

        BoundWidget()
        {
            AddOscSubAddress(Property::OscAddress, {"", Value, OscBindMode::Both});
            AddOscSubAddress(Property::OscAddress, {"/Vantel/ReadOnly", Property::ReadOnly, OscBindMode::Receive});
            AddOscSubAddress(Property::OscAddress | 1, {"", Value1, OscBindMode::Both});
            AddMidiProperties(Value, {Property::MidiCh, Property::MidiCC, Property::MidiNote});
            AddMidiProperties(Value1, {Property::MidiCh | 1, Property::MidiCC | 1, Property::MidiNote | 1});
            for (PropertyId low : {Property::OscLow, Property::OscLow | 1})
                SetProperty(low, Xli::Value(0.0));
            for (PropertyId high : {Property::OscHigh, Property::OscHigh | 1})
                SetProperty(high, Xli::Value(1.0));
        }

        struct Sent
        {
            PropertyId id;
            std::string address;
            Xli::Value value;
        };
        std::vector<Sent> sent;

        void SendOsc(PropertyId id, const Xli::String& address, const Xli::Value& value) override
        {
            sent.push_back({id, address, value});
            OscWidget::SendOsc(id, address, value);
        }

        // The stored value of exactly this id (channel included), 0 when absent.
        Xli::Value Stored(PropertyId id) const
        {
            Xli::Value v(int32_t(0));
            TryGetValue(id, v);
            return v;
        }
        double Number(PropertyId id) const { return Stored(id).ToDouble(); }
        void Endpoint(int index, bool on) { SetProperty(Property::OscSocket | index, Xli::Value(on)); }
        void Address(const char* address, int channel = 0)
        {
            SetProperty(Property::OscAddress | channel, Xli::Value(address));
        }
    };

} // namespace VantelTest
