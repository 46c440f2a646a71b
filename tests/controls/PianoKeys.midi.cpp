// A piano key played through the event routing sends its note on and off as
// exact bytes to a JACK client, and a note from that client presses the key.

#include "tests/controls/ControlsSupport.h"

#include "controls/Piano.h"
#include "platform/midi/MidiBackend.h"
#include "tests/messaging/NetSupport.h"
#include "tests/midi/JackPeerSupport.h"

#include <gtest/gtest.h>

using namespace ControlsTest;

namespace
{
    Xli::String DeviceKey(const Midi& midi, int direction, const std::string& port)
    {
        for (const MidiDevice& d : midi.GetDevices(direction))
        {
            const std::string suffix = ": " + port + " |||| " + d.id;
            if (d.key.size() > suffix.size() && d.key.compare(d.key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return d.key;
        }
        return "";
    }
}

TEST(PianoKeysOverJack, KeySendsNoteOnAndOffAndFollowsIncomingNotes)
{
    test::JackPeer peer{"vantel-piano-peer"};
    ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
    Surface s;
    s.midi = Midi::Install(midi::CreateBackend(midi::Api::Jack));
    const Xli::String out = DeviceKey(*s.midi, Midi::Output, peer.InName());
    const Xli::String in = DeviceKey(*s.midi, Midi::Input, peer.OutName());
    ASSERT_FALSE(out.empty());
    ASSERT_FALSE(in.empty());
    ASSERT_TRUE(s.midi->Open(out, Midi::Output));
    ASSERT_TRUE(s.midi->Open(in, Midi::Input));

    auto piano = s.Place(New<Vantel::Editable::Piano>(), 0, 0, 140, 90);
    piano->SetProperty(Property::MidiCh, Xli::Value("2"));
    piano->SetProperty(Property::MidiNote, Xli::Value("60"));
    peer.ClearReceived();
    s.Down(70, 80); // F, the fourth white key: note 65
    s.Step();
    s.Up(70, 80);
    s.Step();
    EXPECT_EQ(peer.WaitFor(2), (std::vector<test::Bytes>{{0x91, 65, 0x7F}, {0x81, 65, 0x00}}));

    // A note on from the peer presses the black key of note 66 (F#).
    auto& fSharp = *piano->GetKeysInOrder()[6];
    peer.Send({0x91, 66, 100});
    EXPECT_TRUE(NetHelpers::WaitFor([&] {
        s.Step();
        return fSharp.GetProperty(Property::Value).ToDouble() > 0.5;
    }));
    s.midi->Close(Midi::Output);
    s.midi->Close(Midi::Input);
}
