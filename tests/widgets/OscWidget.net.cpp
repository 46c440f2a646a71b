// Widget bindings over real UDP on 127.0.0.1: a datagram to the widget's
// endpoint moves its property at the next dispatch, and changes go out as
// the exact datagrams a peer expects, except where the change source or
// loopback keeps them in.

#include "tests/messaging/MidiBackendSupport.h"
#include "tests/messaging/NetSupport.h"
#include "tests/messaging/OscBytesSupport.h"
#include "tests/widgets/OscWidgetSupport.h"

#include <gtest/gtest.h>

namespace
{

    using namespace VantelTest;
    using namespace OscBytes;
    using NetHelpers::UdpPeer;

    // Fixture for the UDP tests. The endpoint behind Osc::Get(0) outlives a single test, so SetUp
    // connects it and TearDown must disconnect it again; the widget and the peer belong to the
    // test.
    class OscWidgetNet : public testing::Test
    {
    protected:
        void SetUp() override
        {
            listenPort = NetHelpers::FreePort();
            // The endpoint sends to the peer's port and listens on a separate free one, so a test
            // can tell outgoing datagrams from those it sends in itself.
            Osc::Get(0)->Connect({"127.0.0.1", peer.Port(), listenPort, false});
            ASSERT_TRUE(Osc::Get(0)->HasTransmitSocket());
            ASSERT_TRUE(Osc::Get(0)->HasReceiveSocket());
            widget = std::make_unique<BoundWidget>();
            widget->Endpoint(0, true);
            widget->Address("/f");
            // A range other than 0..1 makes wire and stored values differ: a stored 0.25 goes out
            // as 10 + 0.25 * 10 = 12.5, and a received 15 is stored as (15 - 10) / 10 = 0.5.
            widget->SetProperty(Property::OscLow, Xli::Value(10.0));
            widget->SetProperty(Property::OscHigh, Xli::Value(20.0));
        }
        void TearDown() override
        {
            // The widget goes first, so the dispatch at the end finds no widget of this test to
            // move.
            widget.reset();
            Osc::Get(0)->Connect({});
            Osc::Get(0)->DispatchPackets();
        }

        // Frames until the widget's value is `value` (or 5 s pass).
        bool DispatchUntilValue(double value)
        {
            // The condition dispatches on each try because handlers run from DispatchPackets;
            // waiting without it would never see the value move. The tolerance allows for the
            // 32-bit float on the wire.
            return NetHelpers::WaitFor([&] {
                Osc::Get(0)->DispatchPackets();
                return std::abs(widget->Number(BoundWidget::Value) - value) < 1e-6;
            });
        }

        UdpPeer peer;
        int listenPort = 0;
        std::unique_ptr<BoundWidget> widget;
    };

    TEST_F(OscWidgetNet, ADatagramMovesThePropertyAtTheNextDispatch)
    {
        ASSERT_TRUE(peer.SendTo(listenPort, Message("/f", ",f", F32(15.0f))));
        // Nothing has dispatched since the send, so the value must still be 0 whether or not the
        // datagram has arrived.
        EXPECT_EQ(widget->Number(BoundWidget::Value), 0.0) << "handlers run only from the frame's dispatch";
        EXPECT_TRUE(DispatchUntilValue(0.5));
        // A property other than the value is reached below the widget's own address. The 20 is the
        // top of the range and must read back as 1.0.
        ASSERT_TRUE(peer.SendTo(listenPort, Message("/f/Vantel/ReadOnly", ",i", U32(20))));
        EXPECT_TRUE(NetHelpers::WaitFor([&] {
            Osc::Get(0)->DispatchPackets();
            return widget->Number(Property::ReadOnly) == 1.0;
        }));
    }

    TEST_F(OscWidgetNet, ChangesGoOutMappedWithTheirExtraArguments)
    {
        struct Case
        {
            const char* extra; // nullptr: no extra arguments
            std::string datagram;
        };
        // A # marks where the mapped value goes, and may stand twice; without one the value comes
        // last. Whole numbers travel as i, decimals as f and other words as s.
        const Case cases[] = {
            {nullptr, Message("/f", ",f", F32(12.5f))},
            {"1 # abc", Message("/f", ",ifs", U32(1) + F32(12.5f) + Str("abc"))},
            {"x y", Message("/f", ",ssf", Str("x") + Str("y") + F32(12.5f))},
            {"-5", Message("/f", ",if", U32(uint32_t(-5)) + F32(12.5f))},
            {"2.5", Message("/f", ",ff", F32(2.5f) + F32(12.5f))},
            {"# #", Message("/f", ",ff", F32(12.5f) + F32(12.5f))},
        };
        // One widget serves the whole table and keeps its extra arguments, so the nullptr case has
        // to come first: later in the table it would still send those of the case before it.
        for (const Case& c : cases)
        {
            if (c.extra)
                widget->SetProperty(Property::ExtraOscArgs, Xli::Value(c.extra));
            widget->SetProperty(BoundWidget::Value, Xli::Value(0.25), ChangeSource::User);
            EXPECT_EQ(peer.Receive(2000), c.datagram) << (c.extra ? c.extra : "(none)");
            // Back to 0 as if received over OSC: stored without a send.
            widget->SetProperty(BoundWidget::Value, Xli::Value(0.0), ChangeSource::Osc);
        }
        // Catches a send from the last reset to 0, which no later Receive in the loop would have
        // read.
        EXPECT_EQ(peer.Receive(200), "");
    }

    TEST_F(OscWidgetNet, ValuesFromOscAreNotEchoedButValuesFromMidiAre)
    {
        auto midiState = std::make_shared<test::FakeMidiState>();
        midiState->sources = {{"Keys", 22}};
        Midi* midi = Midi::Install(std::make_unique<test::FakeMidiBackend>(midiState));
        // Only the input is opened; the MIDI side is here to deliver a value, not to send one.
        midi->Reopen("", "1: Keys |||| 22");
        widget->SetProperty(Property::MidiCh, Xli::Value("1"));
        widget->SetProperty(Property::MidiCC, Xli::Value("7"));

        ASSERT_TRUE(peer.SendTo(listenPort, Message("/f", ",f", F32(15.0f))));
        ASSERT_TRUE(DispatchUntilValue(0.5));
        // 127 becomes 127 / 127 = 1.0, which differs from the stored 0.5 and so counts as a
        // change; it goes out as 10 + 1.0 * 10 = 20.
        ASSERT_TRUE(midiState->Play({0xB0, 7, 127}));
        midi->DispatchEvents();
        ASSERT_EQ(widget->Number(BoundWidget::Value), 1.0);
        // The first datagram out is the MIDI change's: the OSC one was not echoed.
        EXPECT_EQ(peer.Receive(2000), Message("/f", ",f", F32(20.0f)));
        EXPECT_EQ(peer.Receive(200), "");
    }

    TEST_F(OscWidgetNet, LoopbackSendsNothingOnTheWire)
    {
        auto listener = std::make_unique<BoundWidget>();
        listener->Endpoint(0, true);
        listener->Address("/f");
        widget->SetProperty(Property::OscLoopback, Xli::Value(true));
        widget->SetProperty(BoundWidget::Value, Xli::Value(0.5), ChangeSource::User);
        // No DispatchPackets runs before this check, so loopback has to deliver inside the
        // SetProperty call itself.
        EXPECT_EQ(listener->Number(BoundWidget::Value), 15.0) << "delivered as sent: 15 in the listener's 0..1 range";

        widget->SetProperty(Property::OscLoopback, Xli::Value(false));
        widget->SetProperty(BoundWidget::Value, Xli::Value(1.0), ChangeSource::User);
        EXPECT_EQ(peer.Receive(2000), Message("/f", ",f", F32(20.0f)))
            << "the first datagram is the one after loopback";
    }

} // namespace
