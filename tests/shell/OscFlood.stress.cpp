// Four senders flood one endpoint over real UDP for 60 seconds while the
// frame routine runs headless, with a two-second stall in the middle (a
// message box: no frame drains). Frames keep coming, memory stays bounded,
// the datagrams the full queue refused are counted, and messages keep
// arriving after the stall.

#include "tests/shell/AppSupport.h"

#include "shell/AppBindings.h"

#include "tests/messaging/NetSupport.h"

#include "messaging/Osc.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace Vantel;
using namespace Vantel::Testing;
using namespace NetHelpers;

namespace
{
    using Clock = std::chrono::steady_clock;
    constexpr double FloodSeconds = 60.0;
    constexpr double StallAt = 20.0, StallSeconds = 2.0;

    size_t ResidentBytes()
    {
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0, resident = 0;
        statm >> pages >> resident;
        return resident * size_t(sysconf(_SC_PAGESIZE));
    }

    // "/x" with one float argument.
    const std::string Datagram = std::string("/x\0\0,f\0\0", 8) + std::string("\x3f\x00\x00\x00", 4);

    class OscFlood : public AppFixture
    {
    protected:
        SubsystemServices system; // the real endpoints and MIDI engine

        void TearDown() override
        {
            Osc::Get(0)->RemoveHandler("/x", this, 1);
            Osc::Get(0)->Connect({});
            AppFixture::TearDown();
        }
    };
}

TEST_F(OscFlood, FramesKeepComingAndMemoryStaysBounded)
{
    app.services.system = &system;
    App::Init(app); // the resources the start-up's text renderer loads from
    StartUp();
    double t = PassSplash();
    FrameAt(t);
    Osc* endpoint = Osc::Get(0);
    const int port = FreePort();
    endpoint->Connect({"127.0.0.1", FreePort(), port, false});
    ASSERT_EQ(endpoint->GetErrorState().flags, 0);
    std::atomic<uint64_t> received{0};
    endpoint->AddHandler("/x", this, 1, [&](Osc*, const Xli::String&, const Xli::Value&) { ++received; });

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> sent{0};
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s)
        senders.emplace_back([&] {
            // About 64,000 datagrams a second each: a flood the queue cannot
            // hold through the stall, at a cost the test machine can bear.
            UdpPeer peer;
            while (!stop.load(std::memory_order_relaxed))
            {
                for (int i = 0; i < 64; ++i)
                    sent += peer.SendTo(port, Datagram);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });

    const size_t baseline = ResidentBytes();
    size_t highest = baseline;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::vector<int> framesPerSecond(int(FloodSeconds) + 1, 0);
    uint64_t receivedBeforeStall = 0, receivedAfterStall = 0;
    bool stalled = false;
    while (elapsed() < FloodSeconds)
    {
        if (!stalled && elapsed() >= StallAt)
        {
            receivedBeforeStall = received;
            std::this_thread::sleep_for(std::chrono::duration<double>(StallSeconds));
            stalled = true;
        }
        t += 1.0 / 60;
        FrameAt(t);
        ++framesPerSecond[size_t(elapsed())];
        highest = std::max(highest, ResidentBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
    }
    receivedAfterStall = received - receivedBeforeStall;
    stop = true;
    for (auto& s : senders)
        s.join();

    std::printf("sent %llu, dispatched %llu, dropped by the full queue %llu; RSS %zu -> %zu MB\n",
                (unsigned long long)sent.load(), (unsigned long long)received.load(),
                (unsigned long long)endpoint->DroppedPackets(), baseline >> 20, highest >> 20);
    for (int second = 0; second < int(FloodSeconds); ++second)
    {
        const bool inStall = second >= int(StallAt) && second <= int(StallAt + StallSeconds);
        if (!inStall)
        {
            EXPECT_GE(framesPerSecond[size_t(second)], 20) << "second " << second;
        }
    }
    EXPECT_GT(endpoint->DroppedPackets(), 0u) << "the stall never filled the queue";
    EXPECT_GT(receivedAfterStall, receivedBeforeStall / 4) << "messages stopped arriving";
    // Two full queues' worth (the one being drained and the one filling) and slack.
    EXPECT_LT(highest - baseline, 2 * Osc::MaxQueuedBytes + (64u << 20));
}
