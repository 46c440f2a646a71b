#pragma once
// Stable ids and display names for MIDI ports, made from the port names the
// service reports.

#include <cstdint>
#include <string>
#include <string_view>

namespace midi
{

    // The port name without the parts that change between runs: ALSA appends the
    // sequencer address (" 128:0"), which depends on start order.
    std::string StablePortName(std::string_view name);

    // A 31-bit FNV-1a hash of StablePortName(name): positive as a 32-bit int, and
    // the same for the same port on every run.
    uint32_t StablePortId(std::string_view name);

} // namespace midi
