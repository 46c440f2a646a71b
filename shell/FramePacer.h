#pragma once

// Frame pacing of the desktop front end: at most a fixed number of frames in
// flight on the GPU (a frame counts from its start until its render command
// buffer's completion handler ran), and a cap on the frame rate, since a
// display without vertical sync (Xvfb, some drivers) would otherwise run
// frames as fast as the CPU allows.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Vantel
{
    class FramePacer
    {
    public:
        using Clock = std::chrono::steady_clock;

        static constexpr int MaxFramesInFlight = 3;
        static constexpr double MaxFramesPerSecond = 60.0;

        // Waits until fewer than MaxFramesInFlight frames are in flight, then
        // counts one more. Completion may come from any thread.
        void BeginFrame();
        // A completion handler for a frame's command buffer: it reports the
        // completion of one frame's GPU work, and may run after the pacer is
        // gone (the GPU finishes frames on a thread of its own). A completion
        // without a frame in flight is ignored.
        std::function<void()> CompletionHandler() const;
        int FramesInFlight() const;
        // The most frames ever in flight at once.
        int MostFramesInFlight() const;

        // Records that a frame started at `now`.
        void MarkFrameStart(Clock::time_point now);
        // How long to wait from `now` before the next frame may start so that
        // frames start at most MaxFramesPerSecond times a second; zero when
        // it may start at once.
        Clock::duration DelayBeforeNextFrame(Clock::time_point now) const;

    private:
        // Shared with the handlers of frames still in flight.
        struct Flight
        {
            std::mutex mutex;
            std::condition_variable released;
            int inFlight = 0;
            int most = 0;
            void Completed();
        };
        std::shared_ptr<Flight> flight_ = std::make_shared<Flight>();

        mutable std::mutex mutex_;
        bool started_ = false;
        Clock::time_point lastStart_{};
    };
}
