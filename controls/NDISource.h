#pragma once

// One network video source, shared by every video widget that shows it at
// the same bandwidth. A receive thread connects to the source, waits while
// no widget showing it has been drawn within the last second, captures
// frames and copies each into a buffer of a small pool; the widget's draw
// takes the oldest queued frame and has it copied into a BGRA texture.
// Buffers live in exactly one place: the free list, the ready queue or the
// current frame. The receive thread never waits for the main thread.

#include "core/Object.h"
#include "platform/video/VideoBackend.h"
#include "render/GLTexture.h"
#include "render/GpuBuffer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantel
{
    class RenderContext;
}

namespace Vantel::Editable
{
    class NDISource : public Object
    {
    public:
        // Frames kept between the free list and the ready queue.
        static constexpr size_t PoolSize = 4;
        // A source captures only this long after a draw of one of its widgets.
        static constexpr double DrawnWindow = 1.0;

        // Starts the receive thread on the back end sources use now.
        NDISource(std::string fullName, int bandwidth);
        // Stops the thread, then destroys every buffer and the texture.
        ~NDISource() override;

        // Starts the receive thread unless one exists.
        void StartThread();
        // Asks the thread to end and wakes it, without waiting.
        void RequestStop();
        // RequestStop, then joins the thread.
        void Stop();

        struct Fetched
        {
            GLTexture* texture = nullptr; // the picture, none before the first frame
            bool connected = false;
        };
        // Main thread, from a widget's draw: stamps the draw time and takes
        // the oldest queued frame into the texture (once per frame time).
        Fetched FetchFrame(RenderContext& context);

        const std::string& GetName() const { return name_; }
        int GetBandwidth() const { return bandwidth_; }

    private:
        struct NDIFrame
        {
            Shared<GpuBuffer> buffer;
            int32_t width = 0;
            int32_t height = 0;
            double time = 0.0; // the frame time it was taken at; 0 while queued
        };

        void ReceiveLoop();
        // Waits up to the time unless stopped first.
        void Pause(std::chrono::milliseconds time);
        // Waits (at most 500 ms) for a draw within the last second; whether there was one.
        bool WaitForDraw();
        // Copies a usable frame into a pooled buffer and queues it.
        void TakeFrame(const video::FrameView& frame);
        // Every queued frame and the current one back to the free buffers.
        void FlushFrames();
        // FetchFrame's steps after the same-frame check, under the lock.
        void AdvanceFrame(RenderContext& context, double now);

        const std::string name_;
        const int bandwidth_;
        const std::shared_ptr<video::Backend> backend_;

        std::mutex mutex_;
        std::condition_variable wake_;
        std::deque<NDIFrame> ready_;
        std::vector<Shared<GpuBuffer>> free_;
        std::optional<NDIFrame> current_;
        double lastDrawn_ = 0.0;

        std::atomic<uint64_t> frameSize_{0};
        std::atomic<bool> hasTexture_{false};
        std::atomic<bool> connected_{false};
        std::atomic<bool> running_{true};
        Shared<GLTexture> texture_; // main thread only
        std::thread thread_;
    };

    // The sources in use, by full name and bandwidth (main thread). Acquire
    // retains the source found, or creates one (starting its thread) and
    // enters it; Release drops the reference and erases the entry when that
    // destroyed the source.
    Shared<NDISource> AcquireNDISource(const std::string& fullName, int bandwidth);
    void ReleaseNDISource(Shared<NDISource>& source);
    // Number of entries (tests).
    size_t CountNDISources();

    // At shutdown: stops every source, waking each, then joins every thread.
    // The widgets keep their references and release them as usual later.
    void ReleaseAllNDISources();
}
