// The RtMidi back end over a real JACK server (dummy driver): ports are
// listed with their ids, opened by id, and carry bytes unchanged both ways.

#include "platform/midi/MidiBackend.h"
#include "platform/midi/PortId.h"
#include "tests/midi/JackPeerSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{

    using test::Bytes;

    // Returns a pointer into the given vector, valid only while that vector is unchanged, or null
    // when no port has exactly this name.
    const midi::PortInfo* FindByName(const std::vector<midi::PortInfo>& ports, const std::string& name)
    {
        auto it = std::find_if(ports.begin(), ports.end(), [&](const midi::PortInfo& p) { return p.name == name; });
        return it == ports.end() ? nullptr : &*it;
    }

    // Gives each test its own JACK client as the other side and a fresh backend to connect to it.
    class JackBackend : public testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fatal failure here keeps the test body from running, so the bodies can rely on a
            // working peer and a backend having been requested.
            ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
            backend = midi::CreateBackend(midi::Api::Jack);
        }

        // Declared before the backend, so it is destroyed after it and the peer's ports exist
        // until the backend is gone.
        test::JackPeer peer{"vantel-backend-peer"};
        std::unique_ptr<midi::Backend> backend;
    };

    TEST_F(JackBackend, ListsThePeerPortsWithTheirStableIds)
    {
        // Directions are seen from the backend: its output destinations are the peer's inputs, and
        // its input sources are the peer's outputs.
        const auto destinations = backend->List(midi::Direction::Output);
        const auto sources = backend->List(midi::Direction::Input);
        const midi::PortInfo* in = FindByName(destinations, peer.InName());
        const midi::PortInfo* out = FindByName(sources, peer.OutName());
        // Stops here when a port is missing, as the id checks dereference both pointers.
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(in->id, midi::StablePortId(peer.InName()));
        EXPECT_EQ(out->id, midi::StablePortId(peer.OutName()));
        // Directions are not mixed up.
        EXPECT_EQ(FindByName(destinations, peer.OutName()), nullptr);
        EXPECT_EQ(FindByName(sources, peer.InName()), nullptr);
    }

    TEST_F(JackBackend, OutputSendsExactBytes)
    {
        auto output = backend->OpenOutput(midi::StablePortId(peer.InName()), "Vantel MIDI", "Vantel Output");
        ASSERT_NE(output, nullptr);
        const Bytes cc{0xB0, 0x07, 0x7F};
        const Bytes note{0x9F, 0x3C, 0x40};
        std::vector<Bytes> received;
        // The attempt may be repeated, so it starts by clearing what the peer received; otherwise
        // leftovers of a partial attempt would count. It reports success once both messages are
        // there.
        test::RetryOnLoss([&] {
            peer.ClearReceived();
            output->Send(cc.data(), cc.size());
            output->Send(note.data(), note.size());
            received = peer.WaitFor(2, std::chrono::seconds(3));
            return received.size() >= 2;
        });
        EXPECT_EQ(received, (std::vector<Bytes>{cc, note}));
    }

    TEST_F(JackBackend, InputPassesEveryByteUnfiltered)
    {
        // The handler uses the mutex, the condition variable and the list, so all three are
        // declared before the input and outlive it.
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<Bytes> packets;
        auto input = backend->OpenInput(midi::StablePortId(peer.OutName()), "Vantel MIDI", "Vantel Input",
                                        [&](const uint8_t* data, std::size_t size) {
                                            std::lock_guard lock(mutex);
                                            // Copies the bytes into a packet of its own, so that
                                            // the boundaries between packets are compared as well
                                            // as the contents.
                                            packets.emplace_back(data, data + size);
                                            arrived.notify_all();
                                        });
        ASSERT_NE(input, nullptr);
        // A clock byte leading a controller, a sysex and a program change: the
        // parser above decides what to keep, so nothing may be dropped here.
        const std::vector<Bytes> sent{{0xF8, 0xB1, 0x07, 0x64}, {0xF0, 0x7E, 0x01, 0xF7}, {0xC0, 0x05}};
        test::RetryOnLoss([&] {
            // The lock is held while clearing and sending; a handler call that comes early blocks
            // until wait_for releases the mutex.
            std::unique_lock lock(mutex);
            packets.clear();
            for (const Bytes& b : sent)
                peer.Send(b);
            // The predicate is tested before waiting and after each wake-up, so an early arrival
            // or a spurious wake-up does no harm.
            arrived.wait_for(lock, std::chrono::seconds(3), [&] { return packets.size() >= sent.size(); });
            return packets.size() >= sent.size();
        });
        // Declared after the input, so the mutex is released before the input is closed at the end
        // of the test.
        std::lock_guard lock(mutex);
        EXPECT_EQ(packets, sent);
    }

    TEST_F(JackBackend, UnknownIdsOpenNothing)
    {
        // An id computed like any other, but from a name that no port has. Opening it must return
        // null rather than fall back to another port.
        const uint32_t unknown = midi::StablePortId("nobody:here");
        EXPECT_EQ(backend->OpenOutput(unknown, "Vantel MIDI", "Vantel Output"), nullptr);
        EXPECT_EQ(backend->OpenInput(unknown, "Vantel MIDI", "Vantel Input", [](const uint8_t*, std::size_t) {}),
                  nullptr);
    }

    TEST_F(JackBackend, ClosedInputStopsCallingItsHandler)
    {
        // Atomic because the handler may run on a different thread from the test.
        std::atomic<int> calls{0};
        auto input = backend->OpenInput(midi::StablePortId(peer.OutName()), "Vantel MIDI", "Vantel Input",
                                        [&](const uint8_t*, std::size_t) { ++calls; });
        ASSERT_NE(input, nullptr);
        input.reset();
        // Read only after the input is closed, so calls made while it was open do not matter, but
        // any later one does.
        const int before = calls.load();
        peer.Send({0x90, 0x3C, 0x40});
        ASSERT_TRUE(peer.WaitSent());
        peer.Send({0x90, 0x3C, 0x40}); // a second cycle after the first was written
        ASSERT_TRUE(peer.WaitSent());
        EXPECT_EQ(calls.load(), before);
    }

} // namespace
