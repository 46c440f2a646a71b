/*
 * Receives video on one thread per source and passes the frames to the drawing thread through a
 * small pool of GPU buffers. A buffer goes from free_ to ready_ when TakeFrame has filled it,
 * becomes current_ when a draw uploads it to the texture, and returns to free_ at a later draw or
 * a flush. mutex_ guards these lists and the time of the last draw, and wake_ ends the thread's
 * waits. At the end, a map of plain pointers lets widgets with the same name and bandwidth share a
 * source, which works only if they acquire and release it through the functions there.
 */
#include "controls/NDISource.h"

#include "core/FrameClock.h"
#include "platform/video/FrameCopy.h"
#include "render/RenderContext.h"
#include "render/RenderTypes.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace Vantel::Editable
{
    using namespace std::chrono_literals;

    namespace
    {
        constexpr auto CreateRetry = 500ms;
        constexpr auto ConnectionRetry = 200ms;
        constexpr auto DrawWait = 500ms;
        // Also bounds how long Stop waits for a thread that is inside a capture, since running_ is
        // read only between steps.
        constexpr uint32_t CaptureTimeoutMs = 1500;
        constexpr int PixelFormatBGRA8Unorm = 80;
    }

    NDISource::NDISource(std::string fullName, int bandwidth)
        : name_(std::move(fullName)), bandwidth_(bandwidth), backend_(video::GetBackend())
    {
        // Started in the body, when all the members the loop uses have been built.
        StartThread();
    }

    NDISource::~NDISource()
    {
        // The thread uses the members, so it has to end before they are destroyed.
        Stop();
        // Buffers and the texture go with the members, on this (the main) thread.
    }

    void NDISource::StartThread()
    {
        if (thread_.joinable())
            return;
        // Set before the thread exists; otherwise the loop could read false and end at once.
        running_.store(true);
        thread_ = std::thread([this] { ReceiveLoop(); });
    }

    void NDISource::RequestStop()
    {
        {
            // Changing the flag under the mutex keeps a waiter from testing it, missing the
            // notification and then sleeping for its full time.
            std::lock_guard lock(mutex_);
            running_.store(false);
        }
        wake_.notify_all();
    }

    void NDISource::Stop()
    {
        // Can be called again: once joined, the thread is no longer joinable. It must not run on
        // the receive thread, which cannot join itself.
        RequestStop();
        if (thread_.joinable())
            thread_.join();
        thread_ = std::thread();
    }

    void NDISource::Pause(std::chrono::milliseconds time)
    {
        std::unique_lock lock(mutex_);
        // The predicate ends the pause early on a stop and ignores wake-ups caused by draws.
        wake_.wait_for(lock, time, [this] { return !running_.load(); });
    }

    bool NDISource::WaitForDraw()
    {
        std::unique_lock lock(mutex_);
        auto drawn = [this] { return FrameClock::Now() - lastDrawn_ < DrawnWindow; };
        wake_.wait_for(lock, DrawWait, [&] { return drawn() || !running_.load(); });
        // Tested again because the wait also ends on a timeout or a stop. False sends the loop
        // round to check the connection, so a source nobody draws captures nothing.
        return running_.load() && drawn();
    }

    void NDISource::ReceiveLoop()
    {
        // Created, used and destroyed on the receive thread alone.
        std::unique_ptr<video::Receiver> receiver;
        while (running_.load())
        {
            if (!receiver)
            {
                receiver = backend_ ? backend_->Create(bandwidth_) : nullptr;
                if (!receiver)
                {
                    connected_.store(false);
                    Pause(CreateRetry);
                    continue;
                }
                receiver->Connect(name_);
            }
            if (receiver->Connections() == 0)
            {
                connected_.store(false);
                FlushFrames();
                Pause(ConnectionRetry);
                // Counted again after the pause, so a connection made within those 200 ms goes
                // straight on to the capture.
                if (receiver->Connections() == 0)
                {
                    FlushFrames();
                    connected_.store(false);
                    continue;
                }
            }
            if (!WaitForDraw())
                continue;
            connected_.store(true);
            video::FrameView frame;
            if (receiver->Capture(frame, CaptureTimeoutMs) == video::Captured::Video)
            {
                TakeFrame(frame);
                // TakeFrame has finished copying when it returns, so the receiver can have the
                // picture back. Only a video capture is released.
                receiver->Release();
            }
        }
    }

    void NDISource::TakeFrame(const video::FrameView& frame)
    {
        // Checked before anything reads the picture; an unusable frame is
        // only released.
        const uint64_t bytes = video::UsableFrameBytes(frame);
        if (bytes == 0)
            return;
        std::unique_lock lock(mutex_);
        // Stored even if no buffer fits. The first frame finds both lists empty and is dropped,
        // but its size lets the next draw create the pool.
        frameSize_.store(bytes);
        Shared<GpuBuffer> buffer;
        if (!free_.empty() && free_.front()->GetLength() >= bytes)
        {
            buffer = free_.front();
            free_.erase(free_.begin());
        }
        else if (!ready_.empty() && ready_.front().buffer->GetLength() >= bytes)
        {
            // The pool is used up: the oldest queued frame gives way.
            buffer = ready_.front().buffer;
            ready_.pop_front();
        }
        if (!buffer)
            return;
        auto* contents = static_cast<uint8_t*>(buffer->GetContents());
        if (!contents)
        {
            // Put back so that the pool does not lose the buffer; only the frame is dropped.
            free_.push_back(buffer);
            return;
        }
        // The buffer is in no list now: the copy needs no lock.
        lock.unlock();
        video::CopyFrame(frame, contents);
        lock.lock();
        // The time is a placeholder until AdvanceFrame stamps the draw that shows the frame.
        // Adding at the back keeps the oldest frame in front.
        ready_.push_back({buffer, frame.width, frame.height, 0.0});
    }

    void NDISource::FlushFrames()
    {
        std::lock_guard lock(mutex_);
        for (NDIFrame& f : ready_)
        {
            f.buffer->Map();
            free_.push_back(f.buffer);
        }
        ready_.clear();
        // Runs on the receive thread, so it only hides the texture; the object itself is left to
        // the main thread.
        hasTexture_.store(false);
        if (current_)
        {
            current_->buffer->Map();
            free_.push_back(current_->buffer);
            current_.reset();
        }
    }

    NDISource::Fetched NDISource::FetchFrame(RenderContext& context)
    {
        const double now = FrameClock::Now();
        {
            std::lock_guard lock(mutex_);
            lastDrawn_ = now;
            wake_.notify_one();
            // A second widget on this source in the same frame takes nothing.
            if (!current_ || current_->time != now)
                AdvanceFrame(context, now);
        }
        // The pointer is borrowed: the texture still belongs to the source.
        return {hasTexture_.load() ? texture_.Get() : nullptr, connected_.load()};
    }

    // The caller holds mutex_.
    void NDISource::AdvanceFrame(RenderContext& context, double now)
    {
        if (current_)
        {
            // Unmapped below for the upload, so it is mapped again before TakeFrame can write to
            // it.
            current_->buffer->Map();
            free_.push_back(current_->buffer);
            current_.reset();
        }
        const uint64_t size = frameSize_.load();
        // After a change of frame size this drops the old free buffers. Queued frames of the old
        // size are still shown, and their buffers go here once they are back in free_.
        std::erase_if(free_, [size](const Shared<GpuBuffer>& b) { return b->GetLength() != size; });
        if (size > 0)
        {
            while (free_.size() + ready_.size() < PoolSize)
                free_.push_back(New<GpuBuffer>(GetRenderBackendId(), size));
            if (!ready_.empty())
            {
                current_ = ready_.front();
                ready_.pop_front();
                current_->time = now;
            }
        }
        // With nothing queued, the texture and hasTexture_ stay as they are, so the last picture
        // remains visible.
        if (!current_)
            return;
        const int w = current_->width, h = current_->height;
        if (!texture_ || texture_->GetWidth() != w || texture_->GetHeight() != h)
            texture_ = New<GLTexture>(1);
        current_->buffer->Unmap();
        texture_->CopyFromBuffer(context, PixelFormatBGRA8Unorm, w, h, *current_->buffer);
        current_->buffer->CommitWithFence(context);
        hasTexture_.store(true);
    }

    // ---- The map of sources ----

    namespace
    {
        struct SourceKey
        {
            std::string name;
            int bandwidth = 0;
            bool operator==(const SourceKey&) const = default;
        };

        struct SourceKeyHash
        {
            size_t operator()(const SourceKey& k) const
            {
                // The same name at 0 and at 100 gives two keys, and so two sources with a thread
                // each.
                return std::hash<std::string>()(k.name) + size_t(k.bandwidth);
            }
        };

        // The map holds no reference: every widget using a source holds one.
        std::unordered_map<SourceKey, NDISource*, SourceKeyHash>& NDISourceMap()
        {
            static std::unordered_map<SourceKey, NDISource*, SourceKeyHash> map;
            return map;
        }
    }

    Shared<NDISource> AcquireNDISource(const std::string& fullName, int bandwidth)
    {
        auto& map = NDISourceMap();
        const SourceKey key{fullName, bandwidth};
        if (auto it = map.find(key); it != map.end())
            return Shared<NDISource>(it->second);
        Shared<NDISource> source = New<NDISource>(fullName, bandwidth);
        map[key] = source.Get();
        return source;
    }

    void ReleaseNDISource(Shared<NDISource>& source)
    {
        if (!source)
            return;
        // Key and count are read before the reset, which may destroy the source and its name. A
        // count of 1 means this reference is the last.
        const SourceKey key{source->GetName(), source->GetBandwidth()};
        const bool last = source->GetRefCount() == 1;
        source.Reset();
        if (last)
            NDISourceMap().erase(key);
    }

    size_t CountNDISources() { return NDISourceMap().size(); }

    void ReleaseAllNDISources()
    {
        // All wake at once, so shutdown waits for about one capture at most.
        for (auto& [key, source] : NDISourceMap())
            source->RequestStop();
        // Only the threads end here. The map keeps its entries until the widgets release their
        // sources, and the destructor's own Stop then finds nothing to join.
        for (auto& [key, source] : NDISourceMap())
            source->Stop();
    }
}
