/*
 * Checks that a MIDI port keeps its short name and numeric id when the trailing sequencer address
 * in its listed name changes. One test compares names through a table. The other compares ids with
 * each other and with one fixed hash value.
 */
#include "platform/midi/PortId.h"

#include <gtest/gtest.h>

namespace
{

    TEST(PortId, StableNameDropsOnlyTheSequencerAddress)
    {
        struct Case
        {
            const char* name;
            const char* stable;
        };
        // Rows that keep a numeric tail each miss a part of the address form: "Synth 1:2x" ends in
        // a letter, "Synth :0" has no digits before the colon, "14:0" has no name in front.
        const Case cases[] = {
            {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
            {"USB Keys:USB Keys MIDI 1 128:0", "USB Keys:USB Keys MIDI 1"},
            {"peer:in", "peer:in"}, // JACK: no address to drop
            {"Vantel MIDI-01:Vantel Output", "Vantel MIDI-01:Vantel Output"},
            {"Synth 12", "Synth 12"}, // a number alone is part of the name
            {"Synth 1:2x", "Synth 1:2x"},
            {"Synth :0", "Synth :0"},
            {"14:0", "14:0"},
            {"", ""},
        };
        for (const Case& c : cases)
            EXPECT_EQ(midi::StablePortName(c.name), c.stable) << c.name;
    }

    TEST(PortId, IdIsStablePositiveAndIgnoresTheAddress)
    {
        const uint32_t id = midi::StablePortId("USB Keys:USB Keys MIDI 1 128:0");
        EXPECT_EQ(id, midi::StablePortId("USB Keys:USB Keys MIDI 1 24:0"));
        EXPECT_EQ(id, midi::StablePortId("USB Keys:USB Keys MIDI 1"));
        EXPECT_NE(id, midi::StablePortId("USB Keys:USB Keys MIDI 2"));
        EXPECT_NE(midi::StablePortId("peer:in"), midi::StablePortId("peer:out"));
        // Staying within 31 bits lets an id fit a signed 32-bit integer without turning negative.
        for (const char* name : {"", "a", "peer:in", "\xff\xfe\xfd"})
            EXPECT_LE(midi::StablePortId(name), 0x7fffffffu) << name;
        // FNV-1a of "a", kept to 31 bits: the same value on every run and build.
        EXPECT_EQ(midi::StablePortId("a"), 0xe40c292cu & 0x7fffffffu);
    }

} // namespace
