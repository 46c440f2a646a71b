/*
 * Limits frames in two independent ways: a count of frames in flight, guarded by the shared
 * Flight's mutex, and a start-time cap, guarded by mutex_. BeginFrame takes a slot and the
 * completion handler gives it back from whichever thread it runs on.
 */
#include "shell/FramePacer.h"

#include <algorithm>

namespace Vantel
{
    void FramePacer::BeginFrame()
    {
        Flight& f = *flight_;
        std::unique_lock lock(f.mutex);
        f.released.wait(lock, [&f] { return f.inFlight < MaxFramesInFlight; });
        ++f.inFlight;
        f.most = std::max(f.most, f.inFlight);
    }

    std::function<void()> FramePacer::CompletionHandler() const
    {
        // Captures the shared Flight rather than this, which keeps the mutex and counter alive for
        // late handlers.
        return [flight = flight_] { flight->Completed(); };
    }

    void FramePacer::Flight::Completed()
    {
        {
            std::lock_guard lock(mutex);
            if (inFlight > 0)
                --inFlight;
        }
        released.notify_one();
    }

    int FramePacer::FramesInFlight() const
    {
        std::lock_guard lock(flight_->mutex);
        return flight_->inFlight;
    }

    int FramePacer::MostFramesInFlight() const
    {
        std::lock_guard lock(flight_->mutex);
        return flight_->most;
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
        // No earlier start to measure from, so the first frame never waits.
        if (!started_)
            return Clock::duration::zero();
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / MaxFramesPerSecond));
        // At 60 a second the period is about 16.7 ms: asked 10 ms after the last start it returns
        // about 6.7 ms, asked after 20 ms it returns zero.
        const auto next = lastStart_ + period;
        return next > now ? next - now : Clock::duration::zero();
    }
}
