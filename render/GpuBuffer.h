#pragma once

// Memory shared between the CPU and the GPU through which video frames reach
// a texture: the producer writes into the mapped buffer, the GPU copies it
// into a texture on the frame's blit command buffer, and that buffer's
// completion tells the CPU when the memory may be written again.

#include "core/Object.h"
#include "platform/gpu/Device.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Vantel
{
    class RenderContext;

    class GpuBuffer : public Object
    {
    public:
        // A managed buffer of that length from the GPU device, then Map.
        GpuBuffer(int backendId, uint64_t length);
        // The same over a buffer made elsewhere.
        GpuBuffer(int backendId, std::shared_ptr<gpu::Buffer> buffer);
        // Waits until the GPU no longer reads the buffer.
        ~GpuBuffer() override;

        // WaitUntilIdle, then exposes the CPU address.
        void Map();
        // When mapped, reports bytes 0 to length as modified; then unmapped.
        void Unmap();
        // Returns at once when not in flight; otherwise waits until the GPU
        // completes the copy (at most 5000 seconds).
        void WaitUntilIdle();
        // Marks the buffer in flight, adds the completion handler to the
        // context's blit command buffer and commits that buffer at once.
        void CommitWithFence(RenderContext& context);
        // The completion handler: runs on the GPU's completion thread.
        void OnCompleted();

        void* GetContents() const { return contents_; }
        uint64_t GetLength() const { return length_; }
        bool IsInFlight() const { return inFlight_.load(); }
        int GetBackendId() const { return backendId_; }
        const std::shared_ptr<gpu::Buffer>& GetBuffer() const { return buffer_; }

    private:
        uint64_t length_ = 0;
        std::shared_ptr<gpu::Buffer> buffer_;
        std::mutex mutex_;
        std::condition_variable idle_;
        std::atomic<bool> inFlight_{false};
        void* contents_ = nullptr;
        int backendId_ = 0;
    };
}
