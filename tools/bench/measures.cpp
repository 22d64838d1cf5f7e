/*
 * Counts allocations, reads memory use and gathers frame times for the benchmarks. Replaced global
 * allocation operators raise one process-wide counter, which is read before and after a measured
 * frame. Each frame's wall time is stored and passed to the benchmark library, while allocations
 * and processor time are summed. The report turns these into counters once the frames are done.
 */
#include "bench/measures.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <numeric>

namespace {

// Initialised before any code runs, so allocations made by the constructors of other globals count
// too.
std::atomic<uint64_t> allocations;

} // namespace

// AddressSanitizer replaces these operators itself, so under it nothing is counted.
#if !__has_feature(address_sanitizer)

namespace {

void* Allocate(std::size_t size, std::size_t alignment) {
    // Relaxed order is enough, since the counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes may yield null from malloc, which would look like a lack of memory.
    size = std::max<std::size_t>(size, 1);
    // Plain new passes alignment 0 and so takes malloc. The other branch rounds the size up to a
    // multiple of the alignment: 100 bytes at 64 become 128.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return memory ? memory : throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
// Memory from either branch above is released with free, so all forms of delete do the same.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif

namespace bench {

namespace {

constexpr double Megabyte = 1 << 20;

/// Spent by this thread: unlike the wall clock, it does not count the waits of a loaded machine.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The second field is the resident size in pages: 25600 pages of 4096 bytes give 100
    // megabytes. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, hence the factor.
    return static_cast<double>(usage.ru_maxrss) * 1024 / Megabyte;
}

// The wall clock starts last and stops first, so the other readings stay out of its time. The
// frame is stored only after the allocations are read, because growing the vector may allocate.
// Allocations from all threads count, but processor time only from this one.
void FrameTimes::Measure(benchmark::State& state, const std::function<void()>& frame) {
    const uint64_t before = Allocations();
    const double cpuStart = ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _cpuSeconds += ThreadSeconds() - cpuStart;
    _allocations += Allocations() - before;
    Add(state, seconds);
}

void FrameTimes::Add(benchmark::State& state, double seconds) {
    _seconds.push_back(seconds);
    state.SetIterationTime(seconds);
}

void FrameTimes::Report(benchmark::State& state) const {
    if (_seconds.empty())
        return;
    // Sorts a copy, which leaves the frames in the order they were measured.
    std::vector<double> sorted = _seconds;
    std::ranges::sort(sorted);
    // Of 600 frames this picks index 594; of 5 it picks index 4, the slowest.
    const size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    state.counters["p99_ms"] = sorted[p99] * 1000;
    state.counters["max_ms"] = sorted.back() * 1000;
    state.counters["allocs"] = static_cast<double>(_allocations) / static_cast<double>(sorted.size());
    // Stays zero when times came only from outside, and then the counter is left out.
    if (_cpuSeconds > 0)
        state.counters["cpu_ms"] = _cpuSeconds * 1000 / static_cast<double>(sorted.size());
    // The peak belongs to the whole process, so it includes benchmarks that ran earlier.
    state.counters["peak_mb"] = PeakMegabytes();
}

} // namespace bench
