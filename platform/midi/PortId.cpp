/*
 * Gives a MIDI port an id that survives restarts by hashing its name after StablePortName has cut
 * off the part that varies.
 */
#include "platform/midi/PortId.h"

#include <cctype>

namespace midi
{

    namespace
    {

        bool IsDigits(std::string_view s)
        {
            // Without this an empty half would pass as a number, and a name ending in " :" would
            // be cut.
            if (s.empty())
                return false;
            for (char c : s)
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return false;
            return true;
        }

    } // namespace

    std::string StablePortName(std::string_view name)
    {
        // A trailing " client:port" pair of numbers is the ALSA sequencer address.
        const std::size_t space = name.rfind(' ');
        if (space != std::string_view::npos)
        {
            // "Synth 128:0" has the tail "128:0" and becomes "Synth"; "Synth A:1" stays whole.
            const std::string_view tail = name.substr(space + 1);
            const std::size_t colon = tail.find(':');
            if (colon != std::string_view::npos && IsDigits(tail.substr(0, colon)) && IsDigits(tail.substr(colon + 1)))
                name = name.substr(0, space);
        }
        return std::string(name);
    }

    uint32_t StablePortId(std::string_view name)
    {
        uint32_t hash = 2166136261u;
        for (unsigned char c : StablePortName(name))
        {
            hash ^= c;
            hash *= 16777619u;
        }
        // Ports whose names differ just in the address share an id.
        return hash & 0x7fffffffu;
    }

} // namespace midi
