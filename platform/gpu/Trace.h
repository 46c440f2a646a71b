#pragma once

// An optional recorder of what the drawing code asked of the GPU: command
// buffers, passes, pipelines, draws, scissors, blits, presents. Tests read
// it to check sequences without looking at pixels. It also collects the
// misuse that validation finds.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace gpu
{
    struct TraceEvent
    {
        std::string kind;  // "commandBuffer", "commit", "completed", "beginPass", "endPass", "pipeline",
                           // "draw", "viewport", "scissor", "bytes", "blitCopy", "optimize", "present",
                           // "blendColor", "texture"
        std::string label; // label, stage or primitive, depending on the kind
        std::vector<int64_t> values;
    };

    class Trace
    {
    public:
        void setEnabled(bool on);
        bool enabled() const { return enabled_; }
        void record(std::string kind, std::string label = {}, std::vector<int64_t> values = {});
        void validationError(const std::string& message);

        std::vector<TraceEvent> events() const;
        std::vector<std::string> errors() const;
        // Events of one kind, in order.
        std::vector<TraceEvent> events(const std::string& kind) const;
        void clear();

    private:
        mutable std::mutex mutex_;
        bool enabled_ = false;
        std::vector<TraceEvent> events_;
        std::vector<std::string> errors_;
    };

    // Where GPU errors are written (the system log); stderr unless replaced.
    void SetLogSink(void (*sink)(const std::string& message));
    void Log(const std::string& message);
}
