#pragma once
// For the drawing benchmarks: CPU time of the whole process (every thread,
// the software rasteriser's workers included) across a benchmark's loop, as
// a per-iteration counter beside the wall and main-thread times. On a loaded
// machine it varies less than the wall time, and it tells the driver's
// workers' share of a frame.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace bench
{
    class ProcessCpu
    {
    public:
        ProcessCpu() : start_(Now()) {}

        // Sets "process_cpu_ms" to the process CPU time per iteration so far.
        void Report(benchmark::State& state) const
        {
            const double ms = (Now() - start_) * 1e3;
            state.counters["process_cpu_ms"] = state.iterations() ? ms / double(state.iterations()) : 0.0;
        }

    private:
        static double Now()
        {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
            return seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }

        double start_;
    };
}
