// A fenced buffer's completion racing with a thread that starts to wait for
// it: whichever comes first, the waiter returns. A wait that checked the flag,
// then slept without checking again under the lock, would miss a completion
// landing in between and sleep for its whole timeout.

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

    struct HostBuffer : gpu::Buffer
    {
        size_t length() const override { return sizeof(bytes); }
        void* contents() override { return bytes; }
        void didModifyRange(size_t, size_t) override {}
        unsigned char bytes[16] = {};
    };

    struct HeldCommandBuffer : gpu::CommandBuffer
    {
        void setLabel(const std::string& l) override { name = l; }
        const std::string& label() const override { return name; }
        std::shared_ptr<gpu::RenderCommandEncoder> renderCommandEncoder(const gpu::RenderPassDescriptor&) override
        {
            return nullptr;
        }
        std::shared_ptr<gpu::BlitCommandEncoder> blitCommandEncoder() override { return nullptr; }
        void addCompletedHandler(std::function<void()> h) override { handlers.push_back(std::move(h)); }
        void presentDrawable(std::shared_ptr<gpu::Drawable>) override {}
        void commit() override {}
        void waitUntilCompleted() override {}
        gpu::CommandBufferStatus status() const override { return gpu::CommandBufferStatus::Committed; }
        void fire()
        {
            for (auto& h : handlers)
                h();
        }
        std::string name;
        std::vector<std::function<void()>> handlers;
    };

    struct Queue : gpu::CommandQueue
    {
        std::shared_ptr<gpu::CommandBuffer> commandBuffer() override
        {
            last = std::make_shared<HeldCommandBuffer>();
            return last;
        }
        std::shared_ptr<HeldCommandBuffer> last;
    };
}

TEST(GpuBufferRace, ACompletionRacingTheStartOfAWaitIsNeverMissed)
{
    auto queue = std::make_shared<Queue>();
    RenderContext context;
    context.SetCommandQueue(queue);
    GpuBuffer buffer(2, std::make_shared<HostBuffer>());
    int missed = 0;
    for (int round = 0; round < 3000 && missed == 0; ++round)
    {
        buffer.Unmap();
        buffer.CommitWithFence(context);
        auto cb = queue->last;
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
