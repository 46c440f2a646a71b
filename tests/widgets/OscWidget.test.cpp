// Widget bindings without the network: addresses registered on the endpoints
// and dispatched to, MIDI bindings built and sent through a recording MIDI
// service, received values mapped through their ranges, and the change
// sources that keep each message from echoing back where it came from.

#include "tests/messaging/MidiBackendSupport.h"
#include "tests/widgets/OscWidgetSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

    using namespace VantelTest;
    using Bytes = std::vector<uint8_t>;

    // Fixture for the tests without sockets. MIDI runs through a fake backend whose shared state
    // records sent bytes and plays packets in. OSC input is handed straight to an endpoint's
    // Dispatch, and OSC output is read from the widget's own sent list, so no endpoint is ever
    // connected here.
    class OscWidgetTest : public testing::Test
    {
    protected:
        OscWidgetTest()
        {
            // The fake devices are filled in before Reopen, whose keys name them by position, name
            // and id.
            midiState->destinations = {{"Synth", 11}};
            midiState->sources = {{"Keys", 22}};
            midi = Midi::Install(std::make_unique<test::FakeMidiBackend>(midiState));
            midi->Reopen("1: Synth |||| 11", "1: Keys |||| 22");
        }

        // What a frame does with MIDI input.
        void PlayMidi(const Bytes& packet)
        {
            // A failed ASSERT returns from this helper only, not from the calling test, which then
            // goes on to its own checks. Playing alone moves no widget; the handlers run in
            // DispatchEvents.
            ASSERT_TRUE(midiState->Play(packet));
            midi->DispatchEvents();
        }

        // Initialized before the constructor body runs, which already writes to it. The backend
        // holds the same state, so what a test clears or reads here is what the backend uses.
        std::shared_ptr<test::FakeMidiState> midiState = std::make_shared<test::FakeMidiState>();
        Midi* midi = nullptr;
    };

    TEST_F(OscWidgetTest, AddressesAreStoredFormedAndRegisteredOnEnabledEndpoints)
    {
        auto w = std::make_unique<BoundWidget>();
        w->Endpoint(1, true);
        w->Address("fader 1");
        // The stored address is the formed one: a leading slash is added and the space becomes an
        // underscore. Messages must use this form to reach the widget.
        EXPECT_EQ(w->Stored(Property::OscAddress).GetString(), "/fader_1");

        Osc::Get(0)->Dispatch("/fader_1", Xli::Value(0.25)); // A is off
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.0);
        // Without OscLow and OscHigh set, the received number is stored unchanged.
        Osc::Get(1)->Dispatch("/fader_1", Xli::Value(0.25));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.25);
        Osc::Get(1)->Dispatch("/fader_1/Vantel/ReadOnly", Xli::Value(1.0));
        EXPECT_EQ(w->Number(Property::ReadOnly), 1.0);

        // A new address replaces the old one.
        w->Address("/other");
        // 0.75 differs from the stored 0.25, so a handler left on the old address would show up in
        // the next check.
        Osc::Get(1)->Dispatch("/fader_1", Xli::Value(0.75));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.25);
        Osc::Get(1)->Dispatch("/other", Xli::Value(0.75));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.75);

        // The empty address receives nothing.
        w->Address("");
        // Tries both the address just dropped and the empty string itself, since an empty address
        // must not be registered as a name that can be matched.
        Osc::Get(1)->Dispatch("/other", Xli::Value(0.5));
        Osc::Get(1)->Dispatch("", Xli::Value(0.5));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.75);
        // Clearing the address empties the sending side too, not just the receiving one.
        EXPECT_TRUE(w->GetOscSendAddressMap().empty());
    }

    TEST_F(OscWidgetTest, EndpointFlagsRegisterAndRemoveOnlyTheirEndpoint)
    {
        // The address is set while no endpoint is on. It has to be remembered, because enabling an
        // endpoint later registers it without another Address call.
        auto w = std::make_unique<BoundWidget>();
        w->Address("/x");
        Osc::Get(1)->Dispatch("/x", Xli::Value(0.5));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.0) << "no endpoint enabled yet";

        w->Endpoint(1, true); // registers every known address on B
        w->Endpoint(2, true);
        Osc::Get(1)->Dispatch("/x", Xli::Value(0.5));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.5);

        // Each dispatch from here on carries a different number, so the stored value tells which
        // endpoint got through: 0.1 would mean B is still registered, 0.2 means C is.
        w->Endpoint(1, false);
        Osc::Get(1)->Dispatch("/x", Xli::Value(0.1));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.5);
        Osc::Get(2)->Dispatch("/x", Xli::Value(0.2));
        EXPECT_FLOAT_EQ(w->Number(BoundWidget::Value), 0.2f) << "C stays registered";

        // A flag that cannot be read as a bool counts as off.
        w->SetProperty(Property::OscSocket | 2, Xli::Value(Xli::Value::MakeArray()));
        // The endpoint index is part of the property id, so OscSocket | 2 is the flag that
        // Endpoint(2, true) switched on. The array overwrites it, and the registration on C must
        // go as if the flag were false.
        Osc::Get(2)->Dispatch("/x", Xli::Value(0.3));
        EXPECT_FLOAT_EQ(w->Number(BoundWidget::Value), 0.2f);
    }

    // Two channels of one widget may share an address on the same endpoint. Registrations
    // therefore have to be told apart by channel: removing them by widget and address alone would
    // also drop the channel that stays.
    TEST_F(OscWidgetTest, ChangingOneChannelsAddressKeepsAnotherListeningThere)
    {
        auto w = std::make_unique<BoundWidget>();
        w->Endpoint(0, true);
        w->Address("/pad", 0);
        w->Address("/pad", 1);
        // One message moves both channels, which shows that the second registration did not
        // replace the first.
        Osc::Get(0)->Dispatch("/pad", Xli::Value(0.5));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.5);
        EXPECT_EQ(w->Number(BoundWidget::Value1), 0.5);

        w->Address("/pad/y", 1);
        // Channel 1 has left /pad, so 0.25 may reach channel 0 but must leave channel 1 at 0.5.
        Osc::Get(0)->Dispatch("/pad", Xli::Value(0.25));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.25) << "channel 0 must not go deaf";
        EXPECT_EQ(w->Number(BoundWidget::Value1), 0.5);
        Osc::Get(0)->Dispatch("/pad/y", Xli::Value(0.75));
        EXPECT_EQ(w->Number(BoundWidget::Value1), 0.75);
    }

    TEST_F(OscWidgetTest, ReceivedValuesAreMappedThroughTheRange)
    {
        auto w = std::make_unique<BoundWidget>();
        w->Endpoint(0, true);
        w->Address("/f");
        w->SetProperty(Property::OscLow, Xli::Value(10.0));
        w->SetProperty(Property::OscHigh, Xli::Value(20.0));
        struct Case
        {
            Xli::Value received;
            double stored;
        };
        // The stored value is (received - 10) / (20 - 10). So 25 gives 1.5, NaN counts as 0 and
        // gives -1, true counts as 1 and gives (1 - 10) / 10 = -0.9, and the text "12" is read as
        // a number and gives 0.2.
        const Case cases[] = {
            {Xli::Value(15.0), 0.5},          {Xli::Value(25.0), 1.5}, // not clamped here: the controls clamp
            {Xli::Value(10.0), 0.0},          {Xli::Value(int32_t(20)), 1.0},
            {Xli::Value(std::nan("")), -1.0}, // NaN reads as 0
            {Xli::Value(true), -0.9},         {Xli::Value("12"), 0.2},
        };
        for (const Case& c : cases)
        {
            Osc::Get(0)->Dispatch("/f", c.received);
            EXPECT_NEAR(w->Number(BoundWidget::Value), c.stored, 1e-6) << c.received.ToString();
        }
        // A value that is no number is stored as received.
        Osc::Get(0)->Dispatch("/f", Xli::Value("go"));
        // The text skips the range mapping and keeps its type, so code that reads this property
        // has to be ready for a string.
        EXPECT_EQ(w->Stored(BoundWidget::Value).ToString(), "go");

        // An empty range divides by nothing.
        w->SetProperty(Property::OscHigh, Xli::Value(10.0));
        // With low and high both 10 the mapping turns into a step: 12 lies above the limit and
        // gives 1, 8 lies below it and gives 0. A plain division by high - low would give
        // infinities instead.
        Osc::Get(0)->Dispatch("/f", Xli::Value(12.0));
        EXPECT_EQ(w->Number(BoundWidget::Value), 1.0);
        Osc::Get(0)->Dispatch("/f", Xli::Value(8.0));
        EXPECT_EQ(w->Number(BoundWidget::Value), 0.0);
    }

    TEST_F(OscWidgetTest, ChangeSourcesDecideWhatIsSent)
    {
        struct Case
        {
            ChangeSource source;
            bool osc, midi;
        };
        // A value does not go back over the protocol it came from but still goes out over the
        // other one; Local and User changes go out over both.
        const Case cases[] = {
            {ChangeSource::Local, true, true},
            {ChangeSource::Osc, false, true},
            {ChangeSource::Midi, true, false},
            {ChangeSource::User, true, true},
        };
        for (const Case& c : cases)
        {
            // A new widget for each source starts with an empty sent list and a value that 0.5
            // changes. Reusing one would make the second round a repeat, which sends nothing.
            auto w = std::make_unique<BoundWidget>();
            w->Address("/v");
            w->SetProperty(Property::MidiCh, Xli::Value("1"));
            w->SetProperty(Property::MidiCC, Xli::Value("7"));
            // The MIDI record belongs to the fixture and carries over from the case before, so it
            // has to be cleared for the counts below to hold.
            midiState->sent.clear();
            w->SetProperty(BoundWidget::Value, Xli::Value(0.5), c.source);
            // No endpoint is enabled here, yet the message is counted: the sent list shows what
            // the widget decided to send, not what reached a socket.
            EXPECT_EQ(w->sent.size(), c.osc ? 1u : 0u) << int(c.source);
            EXPECT_EQ(midiState->sent.size(), c.midi ? 1u : 0u) << int(c.source);
            // The same value again sends nothing, whatever the source.
            w->SetProperty(BoundWidget::Value, Xli::Value(0.5), ChangeSource::User);
            EXPECT_EQ(w->sent.size(), c.osc ? 1u : 0u) << int(c.source);
            EXPECT_EQ(midiState->sent.size(), c.midi ? 1u : 0u) << int(c.source);
            // The source decides about sending only; the value is stored in all four cases.
            EXPECT_EQ(w->Number(BoundWidget::Value), 0.5);
        }
    }

    TEST_F(OscWidgetTest, SendFlagStopsOscOnly)
    {
        auto w = std::make_unique<BoundWidget>();
        w->Address("/v");
        w->SetProperty(Property::MidiCh, Xli::Value("1"));
        w->SetProperty(Property::MidiNote, Xli::Value("60"));
        // The flag holds back OSC alone. The MIDI note below must still go out, as note-on for
        // channel 1 with velocity 127 for the value 1.0.
        w->SetSendFlag(false);
        midiState->sent.clear();
        w->SetProperty(BoundWidget::Value, Xli::Value(1.0), ChangeSource::User);
        EXPECT_TRUE(w->sent.empty());
        EXPECT_EQ(midiState->sent, (std::vector<Bytes>{{0x90, 60, 127}}));
    }

    TEST_F(OscWidgetTest, MidiBindingsFollowChannelControllerAndNoteLists)
    {
        auto w = std::make_unique<BoundWidget>();
        w->SetProperty(Property::MidiCh, Xli::Value("1 2"));
        w->SetProperty(Property::MidiCC, Xli::Value("7"));
        w->SetProperty(Property::MidiNote, Xli::Value("60"));
        // Controllers come before notes, and within each group the bindings follow the channel
        // list. The order matters because messages are sent in it, as the byte list below shows.
        const std::vector<MidiDest> expected{{1, 7, MidiDest::ControlChange},
                                             {2, 7, MidiDest::ControlChange},
                                             {1, 60, MidiDest::Note},
                                             {2, 60, MidiDest::Note}};
        EXPECT_EQ(w->GetMidiBindingMap().at(BoundWidget::Value), expected);

        midiState->sent.clear();
        w->SetProperty(BoundWidget::Value, Xli::Value(1.0), ChangeSource::User);
        w->SetProperty(BoundWidget::Value, Xli::Value(0.0), ChangeSource::User);
        w->SetProperty(BoundWidget::Value, Xli::Value(0.5), ChangeSource::User);
        // The low half of the status byte is the channel less one, so channel 2 sends 0xB1 and
        // 0x91. The value is scaled by 127 and rounded: 0.5 gives 63.5 and goes out as 64. A note
        // at value 0 goes out as note-off (0x80) rather than as a note-on with velocity 0.
        EXPECT_EQ(midiState->sent, (std::vector<Bytes>{{0xB0, 7, 127},
                                                       {0xB1, 7, 127},
                                                       {0x90, 60, 127},
                                                       {0x91, 60, 127},
                                                       {0xB0, 7, 0},
                                                       {0xB1, 7, 0},
                                                       {0x80, 60, 0},
                                                       {0x81, 60, 0},
                                                       {0xB0, 7, 64},
                                                       {0xB1, 7, 64},
                                                       {0x90, 60, 64},
                                                       {0x91, 60, 64}}));

        // No channel: no bindings, and the handlers are gone.
        w->SetProperty(Property::MidiCh, Xli::Value(""));
        // The property keeps its entry in the map with an empty list, so at() does not throw here.
        EXPECT_TRUE(w->GetMidiBindingMap().at(BoundWidget::Value).empty());
        // A handler is identified by its binding, its owner and a tag; this asks for the one the
        // widget had for controller 7 on channel 1.
        EXPECT_FALSE(midi->HasHandler({1, 7, MidiDest::ControlChange}, w.get(), OscWidget::MidiHandlerTagBase));
    }

    TEST_F(OscWidgetTest, MidiNumbersOutOfRangeAreLeftOut)
    {
        struct Case
        {
            const char* channels;
            const char* controllers;
            std::vector<MidiDest> bindings;
        };
        // Channels run from 1 to 16 and numbers from 0 to 127; others are skipped while the rest
        // of the list still counts. Squeezed into a byte, 300 would become 300 - 256 = 44 and 256
        // would become 0. Lists are split at spaces, so "2,3" yields just channel 2, and repeats
        // are dropped.
        const Case cases[] = {
            {"1", "300", {}}, // not byte 44
            {"1", "256 5", {{1, 5, MidiDest::ControlChange}}},
            {"0 17 3", "7", {{3, 7, MidiDest::ControlChange}}},
            {"-1", "7", {}},
            {"16", "127 128 0", {{16, 127, MidiDest::ControlChange}, {16, 0, MidiDest::ControlChange}}},
            {"2,3", "1", {{2, 1, MidiDest::ControlChange}}},
            {"4 4 5", "9 9", {{4, 9, MidiDest::ControlChange}, {5, 9, MidiDest::ControlChange}}},
        };
        for (const Case& c : cases)
        {
            auto w = std::make_unique<BoundWidget>();
            w->SetProperty(Property::MidiCh, Xli::Value(c.channels));
            w->SetProperty(Property::MidiCC, Xli::Value(c.controllers));
            const auto& map = w->GetMidiBindingMap();
            // Uses find because a widget that never had a valid binding may have no entry at all;
            // that counts as an empty list here.
            auto it = map.find(BoundWidget::Value);
            const std::vector<MidiDest> got = it == map.end() ? std::vector<MidiDest>{} : it->second;
            EXPECT_EQ(got, c.bindings) << c.channels << " / " << c.controllers;
            // Nothing is ever sent on a wrapped number.
            midiState->sent.clear();
            w->SetProperty(BoundWidget::Value, Xli::Value(1.0), ChangeSource::User);
            // The second byte of a message is the controller number, so 44 there would mean that
            // 300 had been cut down to a byte.
            for (const Bytes& b : midiState->sent)
                EXPECT_NE(b[1], 44) << c.controllers;
        }
    }

    TEST_F(OscWidgetTest, RepeatedMidiNumbersFromAFileStayBounded)
    {
        // A hostile project: 200000 channels times 200000 controllers would be
        // 4e10 bindings if repeats counted.
        std::string ones, sevens;
        // Builds two lists with 200000 entries, each holding a single distinct number.
        for (int i = 0; i < 200000; ++i)
        {
            ones += "1 ";
            sevens += "7 ";
        }
        auto w = std::make_unique<BoundWidget>();
        w->SetProperty(Property::MidiCh, Xli::Value(ones));
        w->SetProperty(Property::MidiCC, Xli::Value(sevens));
        // Because repeats are dropped before channels and controllers are combined, the result is
        // bounded by the distinct numbers: at most 16 * 128 = 2048 controller bindings, however
        // long the lists are.
        EXPECT_EQ(w->GetMidiBindingMap().at(BoundWidget::Value),
                  (std::vector<MidiDest>{{1, 7, MidiDest::ControlChange}}));
    }

    TEST_F(OscWidgetTest, ReceivedMidiSetsTheValueWithoutEchoingIt)
    {
        auto w = std::make_unique<BoundWidget>();
        w->Address("/v");
        // The channel may also be stored as an integer instead of a text list.
        w->SetProperty(Property::MidiCh, Xli::Value(int32_t(2)));
        w->SetProperty(Property::MidiCC, Xli::Value("7"));
        w->SetProperty(Property::MidiNote, Xli::Value("60"));
        midiState->sent.clear();

        struct Case
        {
            Bytes packet;
            double value;
        };
        // 0xB1 and 0x91 address channel 2. The order matters: each value differs from the one
        // before it, starting from 0, because a repeated value would send nothing and the count of
        // five below would fail. Note-off gives 0 whatever velocity it carries. The quotients are
        // float divisions, so the expected doubles hold the same rounding as the stored values.
        const Case cases[] = {
            {{0xB1, 7, 127}, 1.0},
            {{0xB1, 7, 0}, 0.0},
            {{0x91, 60, 64}, 64.0f / 127.0f},
            {{0x81, 60, 64}, 0.0}, // note off
            {{0xB1, 7, 100}, 100.0f / 127.0f},
        };
        for (const Case& c : cases)
        {
            PlayMidi(c.packet);
            EXPECT_DOUBLE_EQ(w->Number(BoundWidget::Value), c.value);
        }
        EXPECT_TRUE(midiState->sent.empty()) << "no MIDI echo";
        EXPECT_EQ(w->sent.size(), 5u) << "each change goes out over OSC";

        // Other channels and controllers are not bound.
        PlayMidi({0xB0, 7, 127});
        // The first packet has the right controller on channel 1, this one the right channel with
        // controller 8. Either would change the value from 100 / 127 if only half of the binding
        // were compared.
        PlayMidi({0xB1, 8, 127});
        EXPECT_DOUBLE_EQ(w->Number(BoundWidget::Value), 100.0f / 127.0f);

        // The range maximum scales the value; at or above it gives 1.
        w->SetProperty(Property::MidiValHigh, Xli::Value(int32_t(100)));
        // 50 / 100 gives 0.5, while 120 / 100 would give 1.2 and is held at 1. MidiValHigh applies
        // to controllers; notes have their own maximum in MidiVelHigh.
        PlayMidi({0xB1, 7, 50});
        EXPECT_DOUBLE_EQ(w->Number(BoundWidget::Value), 0.5);
        PlayMidi({0xB1, 7, 120});
        EXPECT_DOUBLE_EQ(w->Number(BoundWidget::Value), 1.0);
        w->SetProperty(Property::MidiVelHigh, Xli::Value("none"));
        PlayMidi({0x91, 60, 127});
        EXPECT_DOUBLE_EQ(w->Number(BoundWidget::Value), 1.0) << "an unreadable maximum is 127";
    }

    TEST_F(OscWidgetTest, DestroyedWidgetsHoldNoHandlers)
    {
        auto w = std::make_unique<BoundWidget>();
        // Kept as a plain pointer to look up handlers after the widget is gone. It serves as an
        // identity and must not be dereferenced after the reset below.
        const void* owner = w.get();
        w->Endpoint(0, true);
        w->Address("/gone");
        w->SetProperty(Property::MidiCh, Xli::Value("1"));
        w->SetProperty(Property::MidiCC, Xli::Value("9"));
        // Asserted first so that the opposite check after the reset proves a removal, not a
        // binding that was never made.
        ASSERT_TRUE(midi->HasHandler({1, 9, MidiDest::ControlChange}, owner, OscWidget::MidiHandlerTagBase));
        w.reset();
        EXPECT_FALSE(midi->HasHandler({1, 9, MidiDest::ControlChange}, owner, OscWidget::MidiHandlerTagBase));
        // Dispatching to the old address and binding reaches nothing (and does not crash).
        Osc::Get(0)->Dispatch("/gone", Xli::Value(1.0));
        // The packet still matches the old binding: channel 1, controller 9. A handler left behind
        // would be called with a destroyed widget.
        PlayMidi({0xB0, 9, 1});
    }

    TEST_F(OscWidgetTest, LoopbackDeliversLocallyAndTheSenderIgnoresIncoming)
    {
        auto sender = std::make_unique<BoundWidget>();
        auto listener = std::make_unique<BoundWidget>();
        // Both widgets listen on the same endpoint and address, so only the loopback setting tells
        // them apart.
        for (BoundWidget* w : {sender.get(), listener.get()})
        {
            w->Endpoint(0, true);
            w->Address("/shared");
        }
        sender->SetProperty(Property::OscLoopback, Xli::Value(true));
        sender->SetProperty(BoundWidget::Value, Xli::Value(0.75), ChangeSource::User);
        EXPECT_EQ(listener->Number(BoundWidget::Value), 0.75);
        // No endpoint was connected, so the value above cannot have travelled through a socket.
        EXPECT_FALSE(Osc::Get(0)->HasTransmitSocket());

        // The endpoint offers this to both widgets. The listener takes it; the sender must keep
        // its 0.75, so switching loopback on also cuts a widget off from outside messages.
        Osc::Get(0)->Dispatch("/shared", Xli::Value(0.25));
        EXPECT_EQ(listener->Number(BoundWidget::Value), 0.25);
        EXPECT_EQ(sender->Number(BoundWidget::Value), 0.75) << "a widget in loopback listens to nobody";
    }

    // A toggle like the button: OFF/ON values instead of a mapped number.
    struct Toggle : BoundWidget
    {
        // Set by each table case before mapping: strings allows on and off values that are not
        // numbers, and empty lets an empty on value go out as a message without a value.
        bool strings = false;
        bool empty = false;
        // Only Value on channel 0 is treated as a toggle; other properties keep the range mapping.
        bool IsToggleProperty(PropertyId id) const override { return id == Value; }
        bool CanSendString(PropertyId) const override { return strings; }
        bool SendsEmptyOnValue(PropertyId) const override { return empty; }
    };

    // Turns a mapping result into one string with a type prefix, so a table can check type and
    // value together: the integer 1 gives "i:1" and the double 1 gives "d:1.000000".
    std::string Mapped(OscWidget& w, PropertyId id, const Xli::Value& v)
    {
        // MapOutgoingValue rewrites its argument, so it gets a copy. When it returns false there
        // is nothing to send and the copy is not looked at.
        Xli::Value out = v;
        if (!w.MapOutgoingValue(id, out))
            return "nothing";
        switch (out.GetType())
        {
        case Xli::ValueType::Undefined: return "empty";
        case Xli::ValueType::Integer: return "i:" + std::to_string(out.ToInt());
        case Xli::ValueType::Double: return "d:" + std::to_string(out.ToDouble());
        case Xli::ValueType::String: return "s:" + out.GetString();
        default: return "?";
        }
    }

    TEST_F(OscWidgetTest, OutgoingValuesAreMappedByRangeOrToggleValues)
    {
        BoundWidget fader;
        fader.SetProperty(Property::OscLow, Xli::Value(10.0));
        fader.SetProperty(Property::OscHigh, Xli::Value(20.0));
        // Outgoing mapping is the reverse of the one for received values: 10 + 0.5 * (20 - 10) =
        // 15.
        EXPECT_EQ(Mapped(fader, BoundWidget::Value, Xli::Value(0.5)), "d:15.000000");
        fader.SetProperty(Property::OscLow, Xli::Value(""));
        fader.SetProperty(Property::OscHigh, Xli::Value(""));
        // Empty limits switch the mapping off, and the value passes through as it is. Text that is
        // not a number is different: it throws, as the next check shows.
        EXPECT_EQ(Mapped(fader, BoundWidget::Value, Xli::Value(0.25)), "d:0.250000");
        fader.SetProperty(Property::OscHigh, Xli::Value("high"));
        EXPECT_THROW(Mapped(fader, BoundWidget::Value, Xli::Value(0.25)), std::exception)
            << "SendOsc abandons a send that throws";
        BoundWidget unset;
        // Channel 2 gets a low value but no high one. A half-set range does not fall back to
        // passing the value through; nothing is sent.
        unset.SetProperty(Property::OscLow | 2, Xli::Value(0.0));
        EXPECT_EQ(Mapped(unset, Property::Value | 2, Xli::Value(0.5)), "nothing") << "no high value";

        struct Case
        {
            Xli::Value off, on;
            bool strings, empty;
            double value;
            const char* result;
        };
        // The value picks OscHigh when it is not 0 and OscLow when it is. Bools go out as
        // integers, and text that reads as a number goes out as one, so "2.5" becomes a double.
        // Other text needs strings to be allowed. An empty on value sends a message without a
        // value if empty is set, but an empty off value sends nothing even then.
        const Case cases[] = {
            {Xli::Value(int32_t(0)), Xli::Value(int32_t(1)), false, false, 1.0, "i:1"},
            {Xli::Value(int32_t(0)), Xli::Value(int32_t(1)), false, false, 0.0, "i:0"},
            {Xli::Value(false), Xli::Value(true), false, false, 1.0, "i:1"},
            {Xli::Value("5"), Xli::Value("2.5"), false, false, 1.0, "d:2.500000"},
            {Xli::Value("stop"), Xli::Value("go"), false, false, 1.0, "nothing"},
            {Xli::Value("stop"), Xli::Value("go"), true, false, 1.0, "s:go"},
            {Xli::Value("stop"), Xli::Value("go"), true, false, 0.0, "s:stop"},
            {Xli::Value(""), Xli::Value(""), false, true, 1.0, "empty"},
            {Xli::Value(""), Xli::Value(""), false, false, 1.0, "nothing"},
            {Xli::Value(""), Xli::Value(""), false, true, 0.0, "nothing"},
            // Any value but 0 is on, as a note-on below full velocity lights a button.
            {Xli::Value(int32_t(0)), Xli::Value(int32_t(1)), false, false, 0.5, "i:1"},
            {Xli::Value(int32_t(0)), Xli::Value(int32_t(1)), false, false, 1.0 / 127.0, "i:1"},
            {Xli::Value(int32_t(0)), Xli::Value(int32_t(1)), false, false, -0.25, "i:1"},
            {Xli::Value(""), Xli::Value(""), false, true, 0.5, "empty"},
        };
        for (const Case& c : cases)
        {
            Toggle t;
            t.strings = c.strings;
            t.empty = c.empty;
            // For a toggle the two range properties hold the off and on values, not the ends of a
            // scale.
            t.SetProperty(Property::OscLow, c.off);
            t.SetProperty(Property::OscHigh, c.on);
            EXPECT_EQ(Mapped(t, BoundWidget::Value, Xli::Value(c.value)), c.result)
                << c.off.ToString() << "/" << c.on.ToString() << " at " << c.value;
        }
    }

    TEST_F(OscWidgetTest, MidiValuesAndClampedChanges)
    {
        BoundWidget w;
        struct Case
        {
            float value;
            int byte;
        };
        // The value is scaled by 127, rounded and held within 0..127: 0.5 gives 63.5 and becomes
        // 64, and 1/128 gives about 0.99 and becomes 1. NaN has to be caught on its own, since
        // converting it to an integer is undefined in C++.
        const Case cases[] = {{0.0f, 0},   {0.5f, 64}, {1.0f, 127},        {0.999f, 127},
                              {2.0f, 127}, {-1.0f, 0}, {std::nanf(""), 0}, {1.0f / 128.0f, 1}};
        for (const Case& c : cases)
            EXPECT_EQ(int(w.ToMidiValue(Property::MidiCC, c.value)), c.byte) << c.value;

        // Out of range, so the limit is stored: 1.5 becomes 1.0.
        w.SetPropertyClamped(BoundWidget::Value, Xli::Value(1.5), ChangeSource::Osc, 0.0f, 1.0f);
        EXPECT_EQ(w.Number(BoundWidget::Value), 1.0);
        // The integer lies within 0..1 and keeps its type; clamping must not turn it into a float.
        w.SetPropertyClamped(BoundWidget::Value, Xli::Value(int32_t(0)), ChangeSource::Osc, 0.0f, 1.0f);
        EXPECT_TRUE(w.Stored(BoundWidget::Value).IsInteger()) << "in range: stored as received";
        // Neither the text nor the NaN may replace the stored value, so the 0 checked below is
        // still the integer from the call before.
        w.SetPropertyClamped(BoundWidget::Value, Xli::Value("x"), ChangeSource::Osc, 0.0f, 1.0f);
        w.SetPropertyClamped(BoundWidget::Value, Xli::Value(std::nan("")), ChangeSource::Osc, 0.0f, 1.0f);
        EXPECT_EQ(w.Number(BoundWidget::Value), 0.0) << "no number: dropped";
    }

} // namespace
