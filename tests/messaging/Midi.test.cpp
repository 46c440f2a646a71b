// The MIDI engine over a fake service: device lists and keys, opening by
// key, the exact bytes sent, and received packets reaching their handlers.

#include "messaging/Midi.h"
#include "tests/messaging/MidiBackendSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

    using Vantel::Midi;
    using Vantel::MidiDest;
    using Bytes = std::vector<uint8_t>;

    constexpr uint8_t N = MidiDest::Note;
    constexpr uint8_t CC = MidiDest::ControlChange;

    // Each test gets a fresh engine over a fake backend. The fixture and the backend share one
    // state object, so a test can set up the ports, play input packets and read the sent bytes
    // after the backend has been moved into the engine.
    class MidiEngine : public testing::Test
    {
    protected:
        MidiEngine()
        {
            // The unnamed port in the middle makes list position and service position differ:
            // Synth B is third here but must be listed as index 1 with the label "2: Synth B". Ids
            // are unique across both directions, so an open id identifies exactly one port.
            state->destinations = {{"Synth A", 1001}, {"", 1002}, {"Synth B", 1003}};
            state->sources = {{"Keys", 2001}, {"Pads", 2002}};
            midi = std::make_unique<Midi>(std::make_unique<test::FakeMidiBackend>(state));
        }

        // Records every handler call as (binding, value).
        struct Call
        {
            MidiDest dest;
            uint8_t value;
            // Lets a test compare the whole list of calls at once, which checks order and count as
            // well as content.
            bool operator==(const Call&) const = default;
        };
        // Registers under the fixture's address and the given tag; removal and lookup must name
        // the same pair. The result of AddHandler is not checked, so a refused binding shows up
        // only as missing calls.
        void Record(const MidiDest& dest, int tag = 1)
        {
            midi->AddHandler(dest, this, tag, [this](Midi* sender, MidiDest d, uint8_t v) {
                EXPECT_EQ(sender, midi.get());
                calls.push_back({d, v});
            });
        }

        // Declared before the engine because members are initialised in order and destroyed in
        // reverse: the engine goes away while the fixture still holds the state.
        std::shared_ptr<test::FakeMidiState> state = std::make_shared<test::FakeMidiState>();
        std::unique_ptr<Midi> midi;
        std::vector<Call> calls;
    };

    TEST_F(MidiEngine, DeviceListsCarryPositionNameAndId)
    {
        const auto& out = midi->GetDevices(Midi::Output);
        ASSERT_EQ(out.size(), 2u); // the unnamed port is skipped
        EXPECT_EQ(out[0].index, 0);
        // The label counts from one while the index counts from zero. The key joins label and id
        // with " |||| ", so it changes when a device moves in the list or gets another id.
        EXPECT_EQ(out[0].label, "1: Synth A");
        EXPECT_EQ(out[0].id, "1001");
        EXPECT_EQ(out[0].key, "1: Synth A |||| 1001");
        EXPECT_EQ(out[1].index, 1);
        EXPECT_EQ(out[1].key, "2: Synth B |||| 1003");
        const auto& in = midi->GetDevices(Midi::Input);
        ASSERT_EQ(in.size(), 2u);
        EXPECT_EQ(in[1].key, "2: Pads |||| 2002");
    }

    TEST_F(MidiEngine, FindDeviceNeedsTheExactKey)
    {
        struct Case
        {
            const char* key;
            int direction;
            int index;
        };
        const Case cases[] = {
            {"2: Synth B |||| 1003", Midi::Output, 1},
            {"1: Keys |||| 2001", Midi::Input, 0},
            {"1: Keys |||| 2001", Midi::Output, -1},    // a source is no destination
            {"1: Synth B |||| 1003", Midi::Output, -1}, // moved in the list
            {"2: Synth B |||| 1004", Midi::Output, -1}, // another id
            {"2: Synth B", Midi::Output, -1},
            {"2: Synth B |||| 1003 ", Midi::Output, -1},
            {"", Midi::Output, -1},
            {"Not Found/Not Selected", Midi::Input, -1},
        };
        for (const Case& c : cases)
        {
            const Vantel::MidiDevice d = midi->FindDevice(c.key, c.direction);
            EXPECT_EQ(d.index, c.index) << c.key;
            // Both lookups must agree on every key, including -1 for no match.
            EXPECT_EQ(midi->GetDeviceIndex(c.key, c.direction), c.index) << c.key;
            if (c.index < 0)
            {
                EXPECT_TRUE(d.label.empty() && d.id.empty() && d.key.empty()) << c.key;
            }
        }
    }

    TEST_F(MidiEngine, OpensByKeyWithTheEngineNames)
    {
        EXPECT_TRUE(midi->Open("2: Synth B |||| 1003", Midi::Output));
        EXPECT_EQ(state->openOutputId, 1003u);
        EXPECT_EQ(state->outputClient, "Vantel MIDI");
        EXPECT_EQ(state->outputPort, "Vantel Output");
        EXPECT_TRUE(midi->Open("1: Keys |||| 2001", Midi::Input));
        EXPECT_EQ(state->openInputId, 2001u);
        EXPECT_EQ(state->inputClient, "Vantel MIDI");
        EXPECT_EQ(state->inputPort, "Vantel Input");

        // A key that matches nothing leaves the open port alone.
        EXPECT_FALSE(midi->Open("9: Gone |||| 1", Midi::Output));
        EXPECT_TRUE(midi->IsOpen(Midi::Output));
        EXPECT_EQ(state->openOutputId, 1003u);

        midi->Close(Midi::Output);
        midi->Close(Midi::Input);
        EXPECT_FALSE(midi->IsOpen(Midi::Output));
        EXPECT_FALSE(midi->IsOpen(Midi::Input));
        EXPECT_EQ(state->openOutputId, 0u);
        // With the input closed the fake has nobody to deliver to, and Play reports that by
        // returning false.
        EXPECT_FALSE(state->Play({0x90, 0x3C, 0x40}));
    }

    TEST_F(MidiEngine, ReopenClosesBothAndOpensWhatIsFound)
    {
        midi->Reopen("1: Synth A |||| 1001", "2: Pads |||| 2002");
        EXPECT_EQ(state->openOutputId, 1001u);
        EXPECT_EQ(state->openInputId, 2002u);
        // A device that vanished from the service since the lists were made.
        state->destinations.clear();
        // Unlike a failed Open, which keeps the current port, Reopen must leave a direction closed
        // when its device can't be opened. The output key is the one that worked above, so a port
        // left over from the first call would show here.
        midi->Reopen("1: Synth A |||| 1001", "Not Found/Not Selected");
        EXPECT_FALSE(midi->IsOpen(Midi::Output));
        EXPECT_FALSE(midi->IsOpen(Midi::Input));
    }

    TEST_F(MidiEngine, SendsExactlyThreeBytes)
    {
        // Has to come first: a closed output sends nothing, and the cases that expect no bytes
        // would then pass for the wrong reason.
        ASSERT_TRUE(midi->Open("1: Synth A |||| 1001", Midi::Output));
        struct Case
        {
            const char* what;
            std::function<void(Midi&)> send;
            std::vector<Bytes> bytes;
        };
        // Values are clamped to 0..127, but a bad channel, note or controller drops the whole
        // message. For the first case, channel 16 gives the status byte 0x90 + 15 = 0x9F, note 60
        // is 0x3C, and velocity 200 becomes 127, or 0x7F.
        const Case cases[] = {
            {"note on, velocity clamped", [](Midi& m) { m.SendNote(16, 60, true, 200); }, {{0x9F, 0x3C, 0x7F}}},
            {"note off", [](Midi& m) { m.SendNote(1, 60, false, 0); }, {{0x80, 0x3C, 0x00}}},
            {"control change", [](Midi& m) { m.SendControlChange(2, 7, 100); }, {{0xB1, 0x07, 0x64}}},
            {"highest numbers", [](Midi& m) { m.SendControlChange(16, 127, 127); }, {{0xBF, 0x7F, 0x7F}}},
            {"value clamped", [](Midi& m) { m.SendControlChange(1, 7, 300); }, {{0xB0, 0x07, 0x7F}}},
            {"negative value", [](Midi& m) { m.SendControlChange(1, 7, -5); }, {{0xB0, 0x07, 0x00}}},
            {"channel 0", [](Midi& m) { m.SendControlChange(0, 7, 1); }, {}},
            {"channel 17", [](Midi& m) { m.SendControlChange(17, 7, 1); }, {}},
            {"controller 128", [](Midi& m) { m.SendControlChange(1, 128, 1); }, {}},
            {"controller -1", [](Midi& m) { m.SendControlChange(1, -1, 1); }, {}},
            {"note 128", [](Midi& m) { m.SendNote(1, 128, true, 1); }, {}},
            {"note on channel 0", [](Midi& m) { m.SendNote(0, 60, true, 1); }, {}},
        };
        for (const Case& c : cases)
        {
            state->sent.clear();
            c.send(*midi);
            EXPECT_EQ(state->sent, c.bytes) << c.what;
        }
    }

    TEST_F(MidiEngine, ClosedOutputSendsNothing)
    {
        // Both messages are within range, so the closed output is the sole reason for nothing
        // being sent.
        midi->SendNote(1, 60, true, 64);
        midi->SendControlChange(1, 7, 64);
        EXPECT_TRUE(state->sent.empty());
    }

    TEST_F(MidiEngine, ReceivedMessagesReachTheirBindingsAtDispatch)
    {
        ASSERT_TRUE(midi->Open("1: Keys |||| 2001", Midi::Input));
        Record({1, 60, N});
        Record({2, 7, CC});
        // One packet holds two messages. The note off carries release velocity 0x10, yet the
        // handler must get 0, so a handler can tell a release by its value alone.
        state->Play({0x90, 0x3C, 0x40, 0x80, 0x3C, 0x10});
        // The leading 0xF8 is a one-byte clock message and must not disturb the control change
        // after it: 0xB1 is channel 2, 0x07 the controller, 0x64 the value 100.
        state->Play({0xF8, 0xB1, 0x07, 0x64});
        state->Play({0xB0, 0x07, 0x01}); // nobody listens on channel 1
        EXPECT_TRUE(calls.empty()) << "handlers run only from DispatchEvents";
        midi->DispatchEvents();
        EXPECT_EQ(calls, (std::vector<Call>{{{1, 60, N}, 64}, {{1, 60, N}, 0}, {{2, 7, CC}, 100}}));
        calls.clear();
        midi->DispatchEvents();
        EXPECT_TRUE(calls.empty()) << "each message is handed over once";
    }

    TEST_F(MidiEngine, HandlersOutliveReopeningAndCanBeRemoved)
    {
        Record({1, 60, N});
        // The handler was registered before any input was open, and must still be called for
        // packets from a port opened later.
        midi->Reopen("", "2: Pads |||| 2002");
        state->Play({0x90, 0x3C, 0x11});
        midi->DispatchEvents();
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(midi->HasHandler({1, 60, N}, this, 1));
        midi->RemoveHandler({1, 60, N}, this, 1);
        midi->RemoveHandler({5, 5, CC}, this, 1); // never registered: no effect
        EXPECT_FALSE(midi->HasHandler({1, 60, N}, this, 1));
        state->Play({0x90, 0x3C, 0x11});
        midi->DispatchEvents();
        // The list was not cleared, so a count still at one means the second note reached no
        // handler.
        EXPECT_EQ(calls.size(), 1u);
    }

    TEST_F(MidiEngine, BindingsThatCanNeverReceiveAreRefused)
    {
        // Channels run from 1 to 16 and numbers from 0 to 127; the last two entries have valid
        // numbers but an unknown kind. The two bindings accepted below sit on the edges of the
        // ranges.
        const MidiDest refused[] = {{0, 7, CC}, {17, 7, CC}, {1, 128, CC}, {1, 255, N}, {1, 7, 0}, {1, 7, 3}};
        for (const MidiDest& d : refused)
        {
            EXPECT_FALSE(midi->AddHandler(d, this, 1, [](Midi*, MidiDest, uint8_t) {}));
            EXPECT_FALSE(midi->HasHandler(d, this, 1));
        }
        EXPECT_TRUE(midi->AddHandler({16, 127, N}, this, 1, [](Midi*, MidiDest, uint8_t) {}));
        EXPECT_TRUE(midi->AddHandler({1, 0, CC}, this, 1, [](Midi*, MidiDest, uint8_t) {}));
    }

    TEST_F(MidiEngine, HandlerMayRegisterNewBindingsDuringDispatch)
    {
        ASSERT_TRUE(midi->Open("1: Keys |||| 2001", Midi::Input));
        int later = 0;
        midi->AddHandler({1, 1, CC}, this, 1, [&](Midi* m, MidiDest, uint8_t) {
            // Enough new bindings to make the map grow while its list runs.
            for (uint8_t n = 0; n < 128; ++n)
                m->AddHandler({3, n, CC}, this, 1, [&](Midi*, MidiDest, uint8_t) { ++later; });
        });
        // The second message, channel 3 controller 5, matches a binding that exists only once the
        // first message's handler has run. Bindings must therefore be looked up message by
        // message, and exactly one of the 128 new ones fires.
        state->Play({0xB0, 0x01, 0x01, 0xB2, 0x05, 0x01});
        midi->DispatchEvents();
        EXPECT_EQ(later, 1);
    }

    TEST_F(MidiEngine, EveryMessageFromAnotherThreadArrivesOnce)
    {
        ASSERT_TRUE(midi->Open("1: Keys |||| 2001", Midi::Input));
        // A plain int is enough, since handlers run inside DispatchEvents on the test's own
        // thread.
        int count = 0;
        midi->AddHandler({1, 1, CC}, this, 1, [&](Midi*, MidiDest, uint8_t) { ++count; });
        constexpr int Packets = 20000;
        std::atomic<bool> done{false};
        std::thread service([&] {
            for (int i = 0; i < Packets; ++i)
                state->Play({0xB0, 0x01, uint8_t(i & 0x7F)});
            done = true;
        });
        while (!done)
            midi->DispatchEvents();
        service.join();
        // Messages may arrive between the loop's last dispatch and its check of the flag. This
        // pass, made after the join, collects them.
        midi->DispatchEvents();
        EXPECT_EQ(count, Packets);
    }

} // namespace
