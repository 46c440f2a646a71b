/*
 * Stores GPU events and validation errors in memory under one mutex, and sends log text to a
 * replaceable sink. Events are kept just while recording is enabled, errors regardless of it.
 * Readers get copies, so a later record or clear does not disturb them.
 */
#include "platform/gpu/Trace.h"

#include <atomic>
#include <cstdio>

namespace gpu
{
    void Trace::setEnabled(bool on)
    {
        std::lock_guard lock(mutex_);
        enabled_ = on;
    }

    void Trace::record(std::string kind, std::string label, std::vector<int64_t> values)
    {
        if (!enabled_)
            return;
        std::lock_guard lock(mutex_);
        events_.push_back({std::move(kind), std::move(label), std::move(values)});
    }

    void Trace::validationError(const std::string& message)
    {
        {
            // The lock ends before Log runs: the mutex is not recursive, so a sink that reads this
            // trace would otherwise deadlock.
            std::lock_guard lock(mutex_);
            errors_.push_back(message);
        }
        Log("GPU validation: " + message);
    }

    std::vector<TraceEvent> Trace::events() const
    {
        std::lock_guard lock(mutex_);
        return events_;
    }

    std::vector<TraceEvent> Trace::events(const std::string& kind) const
    {
        std::lock_guard lock(mutex_);
        std::vector<TraceEvent> out;
        for (const auto& e : events_)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }

    std::vector<std::string> Trace::errors() const
    {
        std::lock_guard lock(mutex_);
        return errors_;
    }

    // Leaves the enabled state as it was.
    void Trace::clear()
    {
        std::lock_guard lock(mutex_);
        events_.clear();
        errors_.clear();
    }

    namespace
    {
        void StderrSink(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }
        // Atomic, so the sink can be swapped while another thread logs.
        std::atomic<void (*)(const std::string&)> logSink{&StderrSink};
    }

    void SetLogSink(void (*sink)(const std::string& message)) { logSink = sink ? sink : &StderrSink; }

    void Log(const std::string& message) { logSink.load()(message); }
}
