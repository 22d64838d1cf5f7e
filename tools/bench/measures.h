#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

/// Calls of `operator new` since the start of the process; none under AddressSanitizer.
uint64_t Allocations();
/// Megabytes of memory that the process holds now, and the most that it ever held.
double ResidentMegabytes();
double PeakMegabytes();

/// The measured frames of one benchmark, each of them one iteration.
class FrameTimes {
public:
    /// Runs `frame`, and takes its time, its allocations and the time that this thread spent in it as the iteration's.
    void Measure(benchmark::State& state, const std::function<void()>& frame);
    /// Takes a time measured elsewhere, in seconds.
    void Add(benchmark::State& state, double seconds);
    /// Sets the counters `p99_ms`, `max_ms`, `allocs` (a frame), `cpu_ms` (a frame, when measured) and `peak_mb`.
    void Report(benchmark::State& state) const;

private:
    std::vector<double> _seconds;
    uint64_t _allocations = 0;
    double _cpuSeconds = 0;
};

} // namespace bench
