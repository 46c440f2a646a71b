// Widget bindings against a real JACK server (dummy driver): changes go out
// as the exact MIDI bytes a test port reads, and bytes from that port move
// the bound property without a MIDI echo.

#include "tests/midi/JackPeerSupport.h"
#include "tests/widgets/OscWidgetSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

    using namespace VantelTest;
    using test::Bytes;

    Xli::String KeyOf(const Midi& midi, const std::string& port, int direction)
    {
        for (const MidiDevice& d : midi.GetDevices(direction))
            if (d.key.find(": " + port + " |||| ") != Xli::String::npos)
                return d.key;
        return "";
    }

    class OscWidgetMidi : public testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
            midi = Midi::Install(midi::CreateBackend(midi::Api::Jack));
            midi->Reopen(KeyOf(*midi, peer.InName(), Midi::Output), KeyOf(*midi, peer.OutName(), Midi::Input));
            ASSERT_TRUE(midi->IsOpen(Midi::Output));
            ASSERT_TRUE(midi->IsOpen(Midi::Input));
            widget = std::make_unique<BoundWidget>();
            widget->Endpoint(0, true);
            widget->Address("/f");
            widget->SetProperty(Property::MidiCh, Xli::Value("1"));
            widget->SetProperty(Property::MidiCC, Xli::Value("7"));
            widget->SetProperty(Property::MidiNote, Xli::Value("60"));
        }
        void TearDown() override { widget.reset(); }

        // Makes a change and returns what the test port read (retried when the
        // server dropped the cycle).
        std::vector<Bytes> Exchange(const std::function<void()>& change, std::size_t count)
        {
            std::vector<Bytes> received;
            test::RetryOnLoss([&] {
                peer.ClearReceived();
                change();
                received = peer.WaitFor(count, std::chrono::seconds(3));
                return received.size() >= count;
            });
            return received;
        }

        test::JackPeer peer{"vantel-widget-peer"};
        Midi* midi = nullptr;
        std::unique_ptr<BoundWidget> widget;
    };

    TEST_F(OscWidgetMidi, UserAndOscChangesSendTheirBindings)
    {
        double value = 1.0;
        auto userChange = [&] {
            widget->SetProperty(BoundWidget::Value, Xli::Value(value), ChangeSource::User);
            value = value == 1.0 ? 0.999 : 1.0; // a change on every try, the same bytes
        };
        EXPECT_EQ(Exchange(userChange, 2), (std::vector<Bytes>{{0xB0, 0x07, 0x7F}, {0x90, 0x3C, 0x7F}}));

        double received = 0.5;
        auto oscChange = [&] {
            Osc::Get(0)->Dispatch("/f", Xli::Value(received));
            received = received == 0.5 ? 0.501 : 0.5;
        };
        EXPECT_EQ(Exchange(oscChange, 2), (std::vector<Bytes>{{0xB0, 0x07, 0x40}, {0x90, 0x3C, 0x40}}));
    }

    TEST_F(OscWidgetMidi, ReceivedMidiMovesTheValueWithoutEcho)
    {
        const bool arrived = test::RetryOnLoss([&] {
            widget->SetProperty(BoundWidget::Value, Xli::Value(0.0), ChangeSource::Local);
            peer.Send({0xB0, 0x07, 0x40});
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (widget->Number(BoundWidget::Value) == 0.0 && std::chrono::steady_clock::now() < deadline)
            {
                midi->DispatchEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return widget->Number(BoundWidget::Value) != 0.0;
        });
        ASSERT_TRUE(arrived);
        EXPECT_DOUBLE_EQ(widget->Number(BoundWidget::Value), 64.0f / 127.0f);

        // The next bytes the port reads come from the user change below, not
        // from an echo of the received controller.
        peer.ClearReceived();
        auto userChange = [&] { widget->SetProperty(BoundWidget::Value, Xli::Value(0.0), ChangeSource::User); };
        std::vector<Bytes> after = Exchange(userChange, 2);
        EXPECT_EQ(after, (std::vector<Bytes>{{0xB0, 0x07, 0x00}, {0x80, 0x3C, 0x00}}));
    }

} // namespace
