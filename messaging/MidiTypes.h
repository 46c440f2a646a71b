#pragma once
// The small records the MIDI engine trades in: a binding (where a message
// comes from or goes to), a received message, and one entry of a device list.

#include "kit/String.h"

#include <cstddef>
#include <cstdint>

namespace Vantel
{

    // One MIDI binding: channel 1-16, note or controller number 0-127, kind.
    struct MidiDest
    {
        static constexpr uint8_t Note = 1;
        static constexpr uint8_t ControlChange = 2;

        uint8_t channel = 0;
        uint8_t number = 0;
        uint8_t kind = 0;

        bool operator==(const MidiDest&) const = default;

        // Whether the binding can carry messages at all.
        bool IsValid() const
        {
            return channel >= 1 && channel <= 16 && number <= 127 && (kind == Note || kind == ControlChange);
        }
    };

    struct MidiDestHash
    {
        std::size_t operator()(const MidiDest& d) const
        {
            return std::size_t(d.channel) | std::size_t(d.number) << 8 | std::size_t(d.kind) << 16;
        }
    };

    // One received message: the binding it arrived on and its value (the
    // velocity or controller value; 0 for a note off).
    struct MidiEvent
    {
        uint8_t channel = 0;
        uint8_t number = 0;
        uint8_t kind = 0;
        uint8_t value = 0;

        MidiDest Dest() const { return MidiDest{channel, number, kind}; }
        bool operator==(const MidiEvent&) const = default;
    };

    // One entry of a device list. The key is what the settings file stores; it
    // holds the list position, the name and the id, so a device is found again
    // only when all three are the same.
    struct MidiDevice
    {
        int index = -1;    // 0-based position in its list; -1 for none
        Xli::String label; // "1: " followed by the device name
        Xli::String id;    // the device's stable id in decimal
        Xli::String key;   // label + " |||| " + id
    };

} // namespace Vantel
