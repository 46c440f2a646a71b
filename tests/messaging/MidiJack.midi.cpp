// The MIDI engine against a real JACK server (dummy driver) and a test
// client: exact bytes out, and bytes in reaching the handler registered for
// their binding. The peer's ports exist before the engine lists devices.

#include "core/UserConfig.h"
#include "messaging/Midi.h"
#include "tests/midi/JackPeerSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

    using Vantel::Midi;
    using Vantel::MidiDest;
    using test::Bytes;

    // The key of the listed device whose name is `port`, or "".
    Xli::String KeyOf(const Midi& midi, const std::string& port, int direction)
    {
        for (const Vantel::MidiDevice& d : midi.GetDevices(direction))
        {
            // A matching key ends in the port name, the separator and the device's own id: for
            // port "in" and id "7" that is ": in |||| 7". Whatever text comes before this tail is
            // not compared.
            const std::string suffix = ": " + port + " |||| " + d.id;
            // The strict size test demands some text before the suffix and keeps the subtraction
            // from wrapping below zero.
            if (d.key.size() > suffix.size() && d.key.compare(d.key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return d.key;
        }
        return "";
    }

    struct Call
    {
        MidiDest dest;
        uint8_t value;
        bool operator==(const Call&) const = default;
    };

    // Dispatches frames until `count` calls were recorded or 5 s passed.
    void DispatchUntil(Midi& midi, const std::vector<Call>& calls, std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The list grows inside DispatchEvents, through the recording handlers, so its size is
        // read again on each pass. One dispatch may deliver several events, so more than count
        // calls can be there at the end.
        while (calls.size() < count && std::chrono::steady_clock::now() < deadline)
        {
            midi.DispatchEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    class MidiJack : public testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fatal failure in SetUp keeps the test body from running, so the tests may rely on
            // a live peer and two non-empty keys.
            ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
            midi = std::make_unique<Midi>(midi::CreateBackend(midi::Api::Jack));
            // The directions cross over: the engine's output goes to the peer's input port, and
            // the engine's input listens to the peer's output port.
            outKey = KeyOf(*midi, peer.InName(), Midi::Output);
            inKey = KeyOf(*midi, peer.OutName(), Midi::Input);
            ASSERT_FALSE(outKey.empty());
            ASSERT_FALSE(inKey.empty());
        }

        // Declared before midi, so it is built first and destroyed after it: the engine goes while
        // the peer still exists.
        test::JackPeer peer{"vantel-engine-peer"};
        std::unique_ptr<Midi> midi;
        Xli::String outKey, inKey;
    };

    TEST_F(MidiJack, NotesAndControllersArriveAsTheirThreeBytes)
    {
        ASSERT_TRUE(midi->Open(outKey, Midi::Output));
        std::vector<Bytes> received;
        test::RetryOnLoss([&] {
            peer.ClearReceived();
            midi->SendControlChange(1, 7, 127);
            midi->SendNote(16, 60, true, 200);
            midi->SendControlChange(17, 7, 1); // refused: never reaches the port
            midi->SendNote(3, 64, false, 0);
            received = peer.WaitFor(3, std::chrono::seconds(3));
            return received.size() >= 3;
        });
        // Channels count from 1 but travel as 0 to 15 in the low half of the status byte, so
        // channel 16 gives 0x9F. Velocity 200 is limited to 127 (0x7F), and the note off on
        // channel 3 goes out as 0x82 with velocity 0.
        EXPECT_EQ(received, (std::vector<Bytes>{{0xB0, 0x07, 0x7F}, {0x9F, 0x3C, 0x7F}, {0x82, 0x40, 0x00}}));
    }

    TEST_F(MidiJack, ReceivedBytesReachTheHandlerOfTheirBinding)
    {
        ASSERT_TRUE(midi->Open(inKey, Midi::Input));
        std::vector<Call> calls;
        auto record = [&](Midi*, MidiDest d, uint8_t v) { calls.push_back({d, v}); };
        midi->AddHandler({2, 7, MidiDest::ControlChange}, this, 1, record);
        midi->AddHandler({1, 60, MidiDest::Note}, this, 1, record);
        test::RetryOnLoss([&] {
            // Delivers what an earlier attempt left queued before the record is cleared, so those
            // events don't count toward this one.
            midi->DispatchEvents();
            calls.clear();
            peer.Send({0xF8, 0xB1, 0x07, 0x64});
            peer.WaitSent();
            peer.Send({0x90, 0x3C, 0x40, 0x80, 0x3C, 0x10});
            peer.Send({0xB0, 0x07, 0x10}); // no handler on channel 1
            DispatchUntil(*midi, calls, 3);
            return calls.size() >= 3;
        });
        // 0xB1 0x07 0x64 is controller 7 on channel 2 with value 100. The note off carries release
        // velocity 0x10, yet its handler is given 0.
        EXPECT_EQ(calls, (std::vector<Call>{{{2, 7, MidiDest::ControlChange}, 100},
                                            {{1, 60, MidiDest::Note}, 64},
                                            {{1, 60, MidiDest::Note}, 0}}));
    }

    TEST_F(MidiJack, ReopenUsesTheDevicesInTheSettings)
    {
        Vantel::UserConfig* config = Vantel::UserConfig::Instance();
        config->midi_out_device = outKey;
        config->midi_in_device = inKey;
        // Reopen takes the device keys from the shared settings, so both must be stored before the
        // call.
        midi->Reopen();
        EXPECT_TRUE(midi->IsOpen(Midi::Output));
        EXPECT_TRUE(midi->IsOpen(Midi::Input));
        EXPECT_EQ(midi->GetConfiguredDeviceIndex(Midi::Output), midi->FindDevice(outKey, Midi::Output).index);
        EXPECT_EQ(midi->GetConfiguredDeviceIndex(Midi::Input), midi->FindDevice(inKey, Midi::Input).index);

        // Reopening (as after choosing a device) gives working ports again.
        midi->Reopen();
        std::vector<Bytes> received;
        test::RetryOnLoss([&] {
            peer.ClearReceived();
            midi->SendControlChange(5, 1, 2);
            received = peer.WaitFor(1, std::chrono::seconds(3));
            return !received.empty();
        });
        EXPECT_EQ(received, (std::vector<Bytes>{{0xB4, 0x01, 0x02}}));

        config->midi_out_device = "Not Found/Not Selected";
        config->midi_in_device = "";
        midi->Reopen();
        EXPECT_FALSE(midi->IsOpen(Midi::Output));
        EXPECT_FALSE(midi->IsOpen(Midi::Input));
        // An index of -1 reports that the configured name matches no listed device.
        EXPECT_EQ(midi->GetConfiguredDeviceIndex(Midi::Output), -1);
    }

} // namespace
