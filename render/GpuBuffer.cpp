#include "render/GpuBuffer.h"

#include "render/GpuDevice.h"
#include "render/RenderContext.h"

#include <chrono>

namespace Vantel
{
    GpuBuffer::GpuBuffer(int backendId, uint64_t length)
        : GpuBuffer(backendId, GetGpuDevice().newBuffer(size_t(length), gpu::StorageMode::Managed))
    {}

    GpuBuffer::GpuBuffer(int backendId, std::shared_ptr<gpu::Buffer> buffer)
        : length_(buffer ? buffer->length() : 0), buffer_(std::move(buffer)), backendId_(backendId)
    {
        Map();
    }

    GpuBuffer::~GpuBuffer()
    {
        // Under the mutex even when idle: a completion handler that has just
        // cleared the flag may still hold it.
        std::unique_lock lock(mutex_);
        idle_.wait_for(lock, std::chrono::seconds(5000), [this] { return !inFlight_.load(); });
    }

    void GpuBuffer::Map()
    {
        WaitUntilIdle();
        contents_ = buffer_ ? buffer_->contents() : nullptr;
    }

    void GpuBuffer::Unmap()
    {
        if (!contents_)
            return;
        buffer_->didModifyRange(0, size_t(length_));
        contents_ = nullptr;
    }

    void GpuBuffer::WaitUntilIdle()
    {
        if (!inFlight_.load())
            return;
        // The predicate is checked under the mutex the handler clears it
        // under, so a completion between the check above and the wait is not missed.
        std::unique_lock lock(mutex_);
        idle_.wait_for(lock, std::chrono::seconds(5000), [this] { return !inFlight_.load(); });
    }

    void GpuBuffer::CommitWithFence(RenderContext& context)
    {
        auto cb = context.GetBlitCommandBuffer();
        if (!cb)
            return;
        inFlight_.exchange(true);
        cb->addCompletedHandler([this] { OnCompleted(); });
        context.CommitBlitCommands();
    }

    void GpuBuffer::OnCompleted()
    {
        std::lock_guard lock(mutex_);
        inFlight_.exchange(false);
        // Every waiter: the main thread and a receive thread may both wait to map.
        idle_.notify_all();
    }
}
