// A saved project played headless: a button pressed with queued pointer
// events sends its OSC message to a loopback socket and its MIDI note to a
// JACK client (dummy driver); an OSC message to its address lights it; the
// project saved after playing reopens to the same text.

#include "tests/controls/HeadlessProjectSupport.h"

#include "messaging/Midi.h"
#include "messaging/OscDecoder.h"
#include "tests/messaging/NetSupport.h"
#include "tests/messaging/OscBytesSupport.h"
#include "tests/midi/JackPeerSupport.h"

using namespace VantelTest;

namespace
{
    struct Message
    {
        std::string address;
        double value = 0.0;
    };

    // The first message of a datagram (its first argument as a number).
    std::optional<Message> Decode(const std::string& datagram)
    {
        std::optional<Message> m;
        OscDecoder decoder([&](std::string_view address, const Xli::Value& value) {
            if (!m)
                m = Message{std::string(address), value.ToDouble()};
        });
        decoder.Decode(datagram.data(), datagram.size());
        return m;
    }

    // The key of the listed output device whose port is `port`, or "".
    Xli::String OutputKey(const Midi& midi, const std::string& port)
    {
        for (const MidiDevice& d : midi.GetDevices(Midi::Output))
        {
            const std::string suffix = ": " + port + " |||| " + d.id;
            if (d.key.size() > suffix.size() && d.key.compare(d.key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return d.key;
        }
        return "";
    }

    class ProjectPlay : public HeadlessProjectTest
    {
    protected:
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
            Midi::Install(midi::CreateBackend(midi::Api::Jack));
        }

        void TearDown() override
        {
            Midi::Get()->Close(Midi::Output);
            HeadlessProjectTest::TearDown();
        }

        // Runs frames until the button's value is v (at most 5 s).
        bool FramesUntilValue(Editable::Button& b, double v)
        {
            return NetHelpers::WaitFor([&] {
                NextFrame();
                return b.GetProperty(Property::Value).ToDouble() == v;
            });
        }

        test::JackPeer peer{"vantel-project-peer"};
        NetHelpers::UdpPeer osc;
    };
}

TEST_F(ProjectPlay, AButtonOfASavedProjectSendsOscAndMidiAndLightsOnOsc)
{
    const std::string path = SaveButtonProject("play.plt", "/play/button");
    const std::string saved = ReadText(path);

    StartUp();
    // Endpoint A sends to the test socket and listens on a free port.
    UserConfig* config = UserConfig::Instance();
    const int listenPort = NetHelpers::FreePort();
    config->network_address[0] = "127.0.0.1";
    config->network_port[0] = osc.Port();
    config->network_listen_port[0] = listenPort;
    const Xli::String midiOut = OutputKey(*Midi::Get(), peer.InName());
    ASSERT_FALSE(midiOut.empty());
    ASSERT_TRUE(Midi::Get()->Open(midiOut, Midi::Output));

    CommandLine({"-show", path});
    ASSERT_EQ(config->project_filename, path);
    ASSERT_TRUE(Osc::Get(0)->HasTransmitSocket());
    ASSERT_TRUE(Osc::Get(0)->HasReceiveSocket());
    Editable::Button* button = FirstButton();
    ASSERT_NE(button, nullptr);
    PassSplash();
    EXPECT_FALSE(scene.IsEditMode());

    // Press: OSC 1.0 and a note on; release: OSC 0.0 and a note off.
    peer.ClearReceived();
    GetHandler()->OnTouchDown(window.Get(), 1, 0, 200, 160);
    NextFrame();
    EXPECT_TRUE(button->IsPressed());
    std::optional<Message> down = Decode(osc.Receive(3000));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->address, "/play/button");
    EXPECT_EQ(down->value, 1.0);
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 200, 160);
    NextFrame();
    std::optional<Message> up = Decode(osc.Receive(3000));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->value, 0.0);
    EXPECT_EQ(peer.WaitFor(2, std::chrono::seconds(3)),
              (std::vector<test::Bytes>{{0x90, 0x3C, 0x7F}, {0x80, 0x3C, 0x00}}));

    // A message to its address turns it on, at full brightness at once.
    FrameAt(now + 1.0);
    ASSERT_TRUE(osc.SendTo(listenPort, OscBytes::Message("/play/button", ",f", OscBytes::F32(1.0f))));
    ASSERT_TRUE(FramesUntilValue(*button, 1.0));
    EXPECT_EQ(button->ComputeDrawUniforms(now).brightness, 1.0f);
    EXPECT_TRUE(osc.Receive(200).empty()); // no echo of what came over OSC

    // Saved as it is now, reopened: the same text.
    const std::string second = PathOf("played.plt");
    ASSERT_TRUE(SaveProjectFile(second));
    EXPECT_NE(ReadText(second), saved); // the button is on now
    ASSERT_TRUE(LoadProjectFile(second, true));
    EXPECT_TRUE(ProjectText() == ReadText(second));
    EXPECT_EQ(FirstButton()->GetProperty(Property::Value).ToDouble(), 1.0);
    EXPECT_TRUE(ui_.Prompts().empty());
}

// Notes from a MIDI peer light PUSH 2 of the demonstration project (channel
// 1, note 37) at any velocity, and each change goes on over OSC as the
// button's ON and OFF values, the note-on as well as the note-off.
TEST_F(ProjectPlay, NotesThatLightADemoButtonAreSentOnOverOsc)
{
    StartUp();
    UserConfig* config = UserConfig::Instance();
    config->network_address[0] = "127.0.0.1";
    config->network_port[0] = osc.Port();
    config->network_listen_port[0] = NetHelpers::FreePort();
    Xli::String midiIn;
    for (const MidiDevice& d : Midi::Get()->GetDevices(Midi::Input))
        if (d.key.find(": " + peer.OutName() + " |||| ") != std::string::npos)
            midiIn = d.key;
    ASSERT_FALSE(midiIn.empty());
    ASSERT_TRUE(Midi::Get()->Open(midiIn, Midi::Input));
    ASSERT_TRUE(commands.LoadDefaultProject());
    PassSplash();
    Editable::Button* push2 = nullptr;
    for (auto& child : Manager()->GetPage(0)->GetChildren())
        if (child->GetProperty(Property::Name).ToString() == "BUTTON_2")
            push2 = dynamic_cast<Editable::Button*>(child.Get());
    ASSERT_NE(push2, nullptr);

    for (uint8_t velocity : {64, 1, 127})
    {
        SCOPED_TRACE(int(velocity));
        peer.Send({0x90, 37, velocity});
        ASSERT_TRUE(NetHelpers::WaitFor([&] {
            NextFrame();
            return push2->GetProperty(Property::Value).ToDouble() > 0.0;
        }));
        std::optional<Message> on = Decode(osc.Receive(3000));
        ASSERT_TRUE(on) << "the note-on that lit it";
        EXPECT_EQ(on->address, "/demo/button/2");
        EXPECT_EQ(on->value, 1.0);

        peer.Send({0x80, 37, 0});
        ASSERT_TRUE(FramesUntilValue(*push2, 0.0));
        std::optional<Message> off = Decode(osc.Receive(3000));
        ASSERT_TRUE(off);
        EXPECT_EQ(off->address, "/demo/button/2");
        EXPECT_EQ(off->value, 0.0);
    }
    Midi::Get()->Close(Midi::Input);
}
