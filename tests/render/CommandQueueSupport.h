#pragma once
// A command queue in host memory for tests of fenced buffers: its command
// buffers keep their completion handlers until the test fires them, from
// whichever thread it likes.

#include "platform/gpu/Device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GpuFake
{
    struct FakeBuffer : gpu::Buffer
    {
        explicit FakeBuffer(size_t n) : memory(n) {}
        size_t length() const override { return memory.size(); }
        void* contents() override { return memory.data(); }
        void didModifyRange(size_t offset, size_t length) override
        {
            ++modifications;
            lastRange = {offset, length};
        }
        std::vector<uint8_t> memory;
        int modifications = 0;
        std::pair<size_t, size_t> lastRange;
    };

    // Keeps its completion handlers until the test fires them.
    struct FakeCommandBuffer : gpu::CommandBuffer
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
        void commit() override { committed = true; }
        void waitUntilCompleted() override {}
        gpu::CommandBufferStatus status() const override
        {
            return committed ? gpu::CommandBufferStatus::Committed : gpu::CommandBufferStatus::NotEnqueued;
        }
        void fire()
        {
            for (auto& h : handlers)
                h();
        }
        std::string name;
        std::vector<std::function<void()>> handlers;
        bool committed = false;
    };

    // Hands out fake command buffers and keeps every one it made.
    struct FakeQueue : gpu::CommandQueue
    {
        std::shared_ptr<gpu::CommandBuffer> commandBuffer() override
        {
            made.push_back(std::make_shared<FakeCommandBuffer>());
            return made.back();
        }
        std::vector<std::shared_ptr<FakeCommandBuffer>> made;
    };
}
