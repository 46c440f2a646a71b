// The frame routine against the real OSC endpoints and MIDI engine: messages
// queued on endpoints and on the MIDI input reach their handlers in the
// frame, endpoints A to E first, then MIDI, then the input events.

#include "tests/shell/AppSupport.h"

#include "shell/AppBindings.h"
#include "tests/messaging/MidiBackendSupport.h"

#include "messaging/Midi.h"
#include "messaging/Osc.h"

#include <cstring>

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    // "/x" with one float argument.
    std::string FloatMessage(const char* address, float value)
    {
        std::string s(address);
        s += '\0';
        while (s.size() % 4)
            s += '\0';
        s += std::string(",f\0\0", 4);
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((bits >> shift) & 0xff);
        return s;
    }

    class FrameDrains : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            app.services.system = &system;
            auto state = std::make_shared<test::FakeMidiState>();
            state->sources = {{"Keys", 2001}};
            midi = Midi::Install(std::make_unique<test::FakeMidiBackend>(state));
            ASSERT_TRUE(midi->Open("1: Keys |||| 2001", Midi::Input));
            midiState = state;
            App::CreateWindow(app, window.Get());
            app.startTime = 1.0;
            fake.log.clear();
        }

        void TearDown() override
        {
            for (int i = 0; i < Osc::EndpointCount; ++i)
                Osc::Get(i)->RemoveHandler("/x", this, 1);
            midi->Close(Midi::Input);
            AppFixture::TearDown();
        }

        SubsystemServices system;
        Midi* midi = nullptr;
        std::shared_ptr<test::FakeMidiState> midiState;
    };
}

TEST_F(FrameDrains, EndpointsThenMidiThenInputEvents)
{
    for (int i = 0; i < Osc::EndpointCount; ++i)
        Osc::Get(i)->AddHandler("/x", this, 1, [this](Osc* osc, const Xli::String& address, const Xli::Value& v) {
            fake.Log("osc " + std::to_string(osc->GetIndex()) + " " + address + " " + std::to_string(v.ToDouble()));
        });
    midi->AddHandler(MidiDest{1, 60, MidiDest::Note}, this, 1,
                     [this](Midi*, MidiDest, uint8_t value) { fake.Log("midi note " + std::to_string(value)); });

    FrameAt(1.5); // splash: nothing is drained
    // Queued in the opposite order to the one they are handled in.
    GetHandler()->OnKeyUp(window.Get(), 'Q', 0);
    ASSERT_TRUE(midiState->Play({0x90, 0x3C, 0x40}));
    const std::string e = FloatMessage("/x", 0.5f);
    const std::string a = FloatMessage("/x", 0.25f);
    Osc::Get(4)->EnqueuePacket(e.data(), e.size());
    Osc::Get(0)->EnqueuePacket(a.data(), a.size());
    FrameAt(4.0);
    EXPECT_TRUE(fake.Entries("osc").empty());
    EXPECT_TRUE(fake.Entries("midi").empty());

    fake.log.clear();
    FrameAt(6.5);
    EXPECT_EQ(fake.log,
              (std::vector<std::string>{"root-size 800x600", "osc 0 /x 0.250000", "osc 4 /x 0.500000", "midi note 64",
                                        "route event 2 key 81 at 0,0 p0", "root-size 800x600", "flush", "update 5.5"}));
}

// While no frame drains (the splash runs, or a message box is open and asks
// for frames), a flood fills an endpoint's queue only to its byte limit; the
// next normal frame dispatches what was kept and returns the memory.
struct HeldFrames
{
    const char* name;
    bool messageBox; // else the splash
    friend void PrintTo(const HeldFrames& h, std::ostream* os) { *os << h.name; }
};

class FrameDrainsHeld : public FrameDrains, public ::testing::WithParamInterface<HeldFrames>
{};

TEST_P(FrameDrainsHeld, FloodIsCappedInBytesAndItsMemoryReturned)
{
    Osc* osc = Osc::Get(3);
    long calls = 0;
    osc->AddHandler("/x", this, 1, [&](Osc*, const Xli::String&, const Xli::Value&) { ++calls; });
    // Large datagrams: the byte limit is reached long before the datagram limit.
    // "/x" ",fs" 1.0 and a string of 3999 letters (with its zero byte, 4000).
    const std::string datagram = std::string("/x\0\0,fs\0\x3f\x80\0\0", 12) + std::string(3999, 'p') + '\0';
    const std::uint64_t droppedBefore = osc->DroppedPackets();
    const long sent = long(Osc::MaxQueuedBytes / datagram.size()) + 50;
    auto flood = [&] {
        for (long i = 0; i < sent; ++i)
            osc->EnqueuePacket(datagram.data(), datagram.size());
        FrameAt(now + 0.1); // held: nothing is drained
    };

    struct BoxUi : ScriptedPlatformUi
    {
        std::function<void()> whileOpen;
        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override
        {
            whileOpen();
            return ScriptedPlatformUi::MessageBox(parent, title, text, kind);
        }
    } ui;
    ui.whileOpen = flood;
    ScopedPlatformUi installed(ui);
    if (GetParam().messageBox)
    {
        FrameAt(PassSplash());
        ui.QueueAnswer(0);
        MessageBox(nullptr, "t", "x", MessageBoxKind::Ok);
    }
    else
    {
        FrameAt(1.5);
        flood();
    }
    EXPECT_EQ(calls, 0);
    const long kept = long(sent - (osc->DroppedPackets() - droppedBefore));
    EXPECT_LT(kept, sent);
    EXPECT_GE(osc->ReservedQueueBytes(), std::size_t(kept) * datagram.size());
    EXPECT_LE(osc->ReservedQueueBytes(), 2 * Osc::MaxQueuedBytes);

    FrameAt(PassSplash() + 1.0);
    EXPECT_EQ(calls, kept);
    EXPECT_LE(osc->ReservedQueueBytes(), OscPacketQueue::KeepBytes);
}

INSTANTIATE_TEST_SUITE_P(Held, FrameDrainsHeld,
                         ::testing::Values(HeldFrames{"Splash", false}, HeldFrames{"MessageBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });
