#pragma once
// Splits one packet of received MIDI bytes into note and controller events.
// Runs on the MIDI service's thread: no allocation, no locks.
//
// Note off, note on and control change are kept; key pressure, pitch bend,
// program change, channel pressure and the system common and real-time
// messages are stepped over. A byte that cannot start a message here (a data
// byte, as with running status, or a system exclusive) ends the packet, and
// so does a message whose data bytes are not data bytes.

#include "messaging/MidiTypes.h"

#include <cstddef>
#include <cstdint>

namespace Vantel
{

    // The event of one note off (0x8n), note on (0x9n) or control change (0xBn).
    // A note off carries value 0, whatever its release velocity; a note on with
    // velocity 0 therefore arrives exactly like a note off.
    inline MidiEvent MidiEventFromMessage(uint8_t status, uint8_t data1, uint8_t data2)
    {
        const uint8_t type = status & 0xF0;
        MidiEvent event;
        event.channel = uint8_t((status & 0x0F) + 1);
        event.number = data1;
        event.kind = type == 0xB0 ? MidiDest::ControlChange : MidiDest::Note;
        event.value = type == 0x80 ? 0 : data2;
        return event;
    }

    // Calls emit(MidiEvent) for every kept message of the packet, in order.
    template <typename Emit>
    void ParseMidiPacket(const uint8_t* data, std::size_t size, Emit&& emit)
    {
        if (size < 3)
            return;
        std::size_t p = 0;
        while (size - p > 2)
        {
            const uint8_t status = data[p];
            const uint8_t type = status & 0xF0;
            if (type == 0x80 || type == 0x90 || type == 0xB0)
            {
                if ((data[p + 1] | data[p + 2]) & 0x80)
                    return;
                emit(MidiEventFromMessage(status, data[p + 1], data[p + 2]));
                p += 3;
            }
            else if (type == 0xA0 || type == 0xE0 || status == 0xF2)
            {
                p += 3;
            }
            else if (type == 0xC0 || type == 0xD0 || status == 0xF1 || status == 0xF3)
            {
                p += 2;
            }
            else if (status == 0xF6 || status >= 0xF8)
            {
                if (status == 0xF9 || status == 0xFD)
                    return;
                p += 1;
            }
            else
            {
                return;
            }
        }
    }

} // namespace Vantel
