#include "shell/FramePacer.h"

#include <algorithm>

namespace Vantel
{
    FramePacer::~FramePacer()
    {
        // Bounded as the GPU layer's own waits are: a frame begun but never
        // committed never completes.
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return inFlight_ == 0; });
    }

    void FramePacer::BeginFrame()
    {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return inFlight_ < MaxFramesInFlight; });
        ++inFlight_;
        most_ = std::max(most_, inFlight_);
    }

    void FramePacer::FrameCompleted()
    {
        {
            std::lock_guard lock(mutex_);
            if (inFlight_ > 0)
                --inFlight_;
            // Under the lock: the pacer may go as soon as the last frame is out.
            released_.notify_all();
        }
    }

    int FramePacer::FramesInFlight() const
    {
        std::lock_guard lock(mutex_);
        return inFlight_;
    }

    int FramePacer::MostFramesInFlight() const
    {
        std::lock_guard lock(mutex_);
        return most_;
    }

    void FramePacer::MarkFrameStart(Clock::time_point now)
    {
        std::lock_guard lock(mutex_);
        started_ = true;
        lastStart_ = now;
    }

    FramePacer::Clock::duration FramePacer::DelayBeforeNextFrame(Clock::time_point now) const
    {
        std::lock_guard lock(mutex_);
        if (!started_)
            return Clock::duration::zero();
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / MaxFramesPerSecond));
        const auto next = lastStart_ + period;
        return next > now ? next - now : Clock::duration::zero();
    }
}
