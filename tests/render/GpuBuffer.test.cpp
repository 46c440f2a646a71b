// Fenced GPU buffers against a command buffer whose completion the test
// fires from another thread.

#include "tests/render/CommandQueueSupport.h"

#include "render/GpuBuffer.h"
#include "render/RenderContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace
{
    using namespace Vantel;
    using namespace std::chrono_literals;

    using GpuFake::FakeBuffer;
    using GpuFake::FakeCommandBuffer;
    using GpuFake::FakeQueue;

    // The fake queue lists its command buffers in the order they were made, so made[0] belongs to
    // a test's first fenced commit. A copy stays in flight until the test calls fire() on that
    // command buffer.
    class GpuBufferTest : public ::testing::Test
    {
    protected:
        void SetUp() override { context.SetCommandQueue(queue); }
        std::shared_ptr<FakeQueue> queue = std::make_shared<FakeQueue>();
        RenderContext context;
    };

    TEST_F(GpuBufferTest, MappedAtOnceAndUnmapReportsOneRange)
    {
        auto raw = std::make_shared<FakeBuffer>(64);
        GpuBuffer buffer(2, raw);
        EXPECT_EQ(buffer.GetContents(), raw->contents());
        EXPECT_EQ(buffer.GetLength(), 64u);
        EXPECT_EQ(buffer.GetBackendId(), 2);
        buffer.Unmap();
        // The second call must not report the range again: the count of modifications stays at 1.
        buffer.Unmap();
        EXPECT_EQ(raw->modifications, 1);
        EXPECT_EQ(raw->lastRange, (std::pair<size_t, size_t>{0, 64}));
        EXPECT_EQ(buffer.GetContents(), nullptr);
    }

    TEST_F(GpuBufferTest, MapWaitsForTheCompletionFromAnotherThread)
    {
        auto raw = std::make_shared<FakeBuffer>(16);
        GpuBuffer buffer(2, raw);
        buffer.Unmap();
        buffer.CommitWithFence(context);
        ASSERT_EQ(queue->made.size(), 1u);
        auto cb = queue->made[0];
        EXPECT_TRUE(cb->committed);
        EXPECT_EQ(cb->name, "BlitCommandBuffer");
        EXPECT_TRUE(buffer.IsInFlight());

        std::atomic<bool> mapped{false};
        // Map blocks its caller, so it runs on a thread of its own while the test watches the
        // future.
        auto waiter = std::async(std::launch::async, [&] {
            buffer.Map();
            mapped = true;
        });
        // The waiter must not get through before the completion.
        EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
        // The 50 ms timeout above showed that the waiter is blocked. The 10 s below is only an
        // upper limit, used up when the wake-up fails.
        std::thread gpu([&] { cb->fire(); });
        EXPECT_EQ(waiter.wait_for(10s), std::future_status::ready);
        gpu.join();
        EXPECT_TRUE(mapped);
        EXPECT_FALSE(buffer.IsInFlight());
        EXPECT_EQ(buffer.GetContents(), raw->contents());

        // The next blit use starts a new command buffer.
        context.GetBlitCommandBuffer();
        EXPECT_EQ(queue->made.size(), 2u);
    }

    // One completion has to release both threads. If it woke only one, the other future would not
    // be ready in time. A thread that begins waiting after the completion finds the buffer idle
    // and returns as well.
    TEST_F(GpuBufferTest, TwoWaitersAreBothWoken)
    {
        GpuBuffer buffer(2, std::make_shared<FakeBuffer>(16));
        buffer.CommitWithFence(context);
        auto a = std::async(std::launch::async, [&] { buffer.WaitUntilIdle(); });
        auto b = std::async(std::launch::async, [&] { buffer.WaitUntilIdle(); });
        EXPECT_EQ(a.wait_for(20ms), std::future_status::timeout);
        std::thread gpu([&] { queue->made[0]->fire(); });
        EXPECT_EQ(a.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(b.wait_for(10s), std::future_status::ready);
        gpu.join();
    }

    TEST_F(GpuBufferTest, DestructionWaitsForTheCopyInFlight)
    {
        auto buffer = std::make_unique<GpuBuffer>(2, std::make_shared<FakeBuffer>(16));
        buffer->CommitWithFence(context);
        std::atomic<bool> fired{false};
        // Returns the flag as it stood once the destructor was through. A destructor that did not
        // wait would make the future ready too early and return false.
        auto destroyer = std::async(std::launch::async, [&] {
            buffer.reset();
            return fired.load();
        });
        EXPECT_EQ(destroyer.wait_for(50ms), std::future_status::timeout);
        // Set before fire(), so a destroyer released by the completion is certain to read true.
        fired = true;
        queue->made[0]->fire();
        ASSERT_EQ(destroyer.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(destroyer.get());
    }
}
