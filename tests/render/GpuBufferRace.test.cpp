// A fenced buffer's completion racing with a thread that starts to wait for
// it: whichever comes first, the waiter returns. A wait that checked the flag,
// then slept without checking again under the lock, would miss a completion
// landing in between and sleep for its whole timeout.

#include "tests/render/CommandQueueSupport.h"

#include "render/GpuBuffer.h"
#include "render/RenderContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace
{
    using namespace Vantel;
    using namespace std::chrono_literals;
}

TEST(GpuBufferRace, ACompletionRacingTheStartOfAWaitIsNeverMissed)
{
    auto queue = std::make_shared<GpuFake::FakeQueue>();
    RenderContext context;
    context.SetCommandQueue(queue);
    GpuBuffer buffer(2, std::make_shared<GpuFake::FakeBuffer>(16));
    int missed = 0;
    for (int round = 0; round < 3000 && missed == 0; ++round)
    {
        buffer.Unmap();
        buffer.CommitWithFence(context);
        ASSERT_FALSE(queue->made.empty());
        auto cb = queue->made.back();
        ASSERT_TRUE(cb);
        ASSERT_TRUE(buffer.IsInFlight());
        std::promise<void> go;
        std::shared_future<void> start = go.get_future().share();
        std::thread gpu([&, cb] {
            start.wait();
            cb->fire();
        });
        auto waiter = std::async(std::launch::async, [&] {
            start.wait();
            buffer.Map();
        });
        go.set_value();
        if (waiter.wait_for(2s) != std::future_status::ready)
        {
            ++missed;
            cb->fire(); // wakes the sleeper so the round can end
        }
        gpu.join();
        waiter.get();
        context.GetBlitCommandBuffer(); // the next fenced commit gets a new command buffer
        EXPECT_FALSE(buffer.IsInFlight());
    }
    EXPECT_EQ(missed, 0) << "a waiter slept through the completion";
}
