// Frame pacing: frames in flight and the frame-rate cap.

#include "shell/FramePacer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <thread>

using namespace Vantel;
using namespace std::chrono_literals;

namespace
{
    TEST(FramePacer, NeverMoreThanThreeFramesInFlight)
    {
        FramePacer pacer;
        std::atomic<int> started{0};
        std::atomic<bool> done{false};
        // The GPU finishes frames on another thread, slower than they start.
        const auto completed = pacer.CompletionHandler();
        std::thread gpu([&] {
            int finished = 0;
            while (finished < 50)
            {
                if (pacer.FramesInFlight() > 0)
                {
                    std::this_thread::sleep_for(1ms);
                    completed();
                    ++finished;
                }
                else if (done)
                    break;
                else
                    std::this_thread::yield();
            }
        });
        for (int i = 0; i < 50; ++i)
        {
            pacer.BeginFrame();
            ++started;
            EXPECT_LE(pacer.FramesInFlight(), FramePacer::MaxFramesInFlight);
        }
        done = true;
        gpu.join();
        EXPECT_EQ(started, 50);
        EXPECT_EQ(pacer.MostFramesInFlight(), FramePacer::MaxFramesInFlight);
    }

    TEST(FramePacer, CompletionWithoutAFrameInFlightIsIgnored)
    {
        FramePacer pacer;
        pacer.CompletionHandler()();
        EXPECT_EQ(pacer.FramesInFlight(), 0);
        pacer.BeginFrame();
        EXPECT_EQ(pacer.FramesInFlight(), 1);
    }

    // The GPU reports a frame on a thread of its own, possibly after the
    // front end, and its pacer, are gone.
    TEST(FramePacer, AFramesCompletionHandlerCountsItAndMayOutliveThePacer)
    {
        std::function<void()> late;
        {
            FramePacer pacer;
            pacer.BeginFrame();
            pacer.BeginFrame();
            auto handler = pacer.CompletionHandler();
            std::thread gpu(handler);
            gpu.join();
            EXPECT_EQ(pacer.FramesInFlight(), 1);
            late = pacer.CompletionHandler();
        }
        late();
    }

    TEST(FramePacer, CapsFrameStartsAtSixtyASecond)
    {
        FramePacer pacer;
        const auto t0 = FramePacer::Clock::time_point{} + 100s;
        EXPECT_EQ(pacer.DelayBeforeNextFrame(t0), FramePacer::Clock::duration::zero());
        pacer.MarkFrameStart(t0);
        const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(1.0s / 60.0);
        EXPECT_EQ(pacer.DelayBeforeNextFrame(t0), period);
        EXPECT_EQ(pacer.DelayBeforeNextFrame(t0 + 10ms), period - 10ms);
        EXPECT_EQ(pacer.DelayBeforeNextFrame(t0 + period), FramePacer::Clock::duration::zero());
        EXPECT_EQ(pacer.DelayBeforeNextFrame(t0 + 1s), FramePacer::Clock::duration::zero());
    }
}
