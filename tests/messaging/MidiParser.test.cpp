/*
 * Checks which events ParseMidiPacket reports for a single packet, and in which order. Each table
 * row pairs raw bytes with the expected events; Parse collects what the callback receives, and the
 * loop compares the two lists. The rows separate messages that are stepped over, after which
 * parsing goes on, from bytes that end the packet and lose the rest of it.
 */
#include "messaging/MidiParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

    using Vantel::MidiDest;
    using Vantel::MidiEvent;

    constexpr uint8_t N = MidiDest::Note;
    constexpr uint8_t CC = MidiDest::ControlChange;

    std::vector<MidiEvent> Parse(const std::vector<uint8_t>& packet)
    {
        std::vector<MidiEvent> events;
        Vantel::ParseMidiPacket(packet.data(), packet.size(), [&](const MidiEvent& e) { events.push_back(e); });
        return events;
    }

    TEST(MidiParser, PacketsToEvents)
    {
        struct Case
        {
            const char* what;
            std::vector<uint8_t> packet;
            std::vector<MidiEvent> events;
        };
        // Events hold channel, number, kind and value, with channels counted from 1: 0x95 is a
        // note on for channel 6. A skipped message must be passed by its exact length, or the
        // controller after it would be misread: 0xC0 and 0xD3 take one data byte, 0xA0 and 0xE0
        // take two. Events found before the packet ends are kept, as in the 0xFD row.
        const Case cases[] = {
            {"note on then note off", {0x90, 0x3C, 0x40, 0x80, 0x3C, 0x10}, {{1, 60, N, 64}, {1, 60, N, 0}}},
            {"note on with velocity 0 is a note off", {0x95, 0x3C, 0x00}, {{6, 60, N, 0}}},
            {"highest channel and numbers", {0x9F, 0x7F, 0x7F, 0xBF, 0x7F, 0x00}, {{16, 127, N, 127}, {16, 127, CC, 0}}},
            {"running status keeps only the first", {0x90, 0x3C, 0x40, 0x3E, 0x40, 0x40}, {{1, 60, N, 64}}},
            {"program change alone", {0xC0, 0x05}, {}},
            {"clock before a controller", {0xF8, 0xB1, 0x07, 0x64}, {{2, 7, CC, 100}}},
            {"real-time bytes stepped over", {0xFA, 0xFB, 0xFC, 0xFE, 0xFF, 0xF6, 0xB0, 0x01, 0x02}, {{1, 1, CC, 2}}},
            {"pressure and pitch bend skipped", {0xA0, 0x3C, 0x10, 0xE0, 0x00, 0x40, 0xB0, 0x01, 0x02}, {{1, 1, CC, 2}}},
            {"program and channel pressure skipped", {0xC0, 0x05, 0xD3, 0x10, 0xB0, 0x01, 0x02}, {{1, 1, CC, 2}}},
            {"system common skipped", {0xF1, 0x10, 0xF3, 0x01, 0xF2, 0x00, 0x00, 0xB0, 0x01, 0x02}, {{1, 1, CC, 2}}},
            {"system exclusive ends the packet", {0xF0, 0x7E, 0x01, 0xF7, 0xB0, 0x07, 0x10}, {}},
            {"undefined status ends the packet", {0xF4, 0xB0, 0x07, 0x10}, {}},
            {"undefined real-time ends the packet", {0xB0, 0x07, 0x10, 0xFD, 0xB0, 0x07, 0x11}, {{1, 7, CC, 16}}},
            {"lone end of exclusive", {0xF7, 0xB0, 0x07, 0x10}, {}},
            {"truncated last message dropped", {0x90, 0x3C, 0x40, 0xB0, 0x07}, {{1, 60, N, 64}}},
            {"status byte in a data position", {0x90, 0xBC, 0x40, 0xB0, 0x07, 0x10}, {}},
            {"status byte as the value", {0xB0, 0x07, 0x90, 0x3C, 0x40}, {}},
            {"two bytes", {0x90, 0x3C}, {}},
            {"empty", {}, {}},
        };
        // A mismatch doesn't stop the loop, so one run reports each failing row by its text.
        for (const Case& c : cases)
            EXPECT_EQ(Parse(c.packet), c.events) << c.what;
    }

} // namespace
