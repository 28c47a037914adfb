#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Microseconds each call of `fn` took, one entry a call.
template <class F>
std::vector<double> timeEach(std::size_t calls, F&& fn) {
    std::vector<double> us;
    us.reserve(calls);
    for (std::size_t i = 0; i < calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return us;
}

// The value below which `fraction` of the samples lie (0.5: the median); 0 for none.
inline double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    const auto k = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(k), samples.end());
    return samples[k];
}

// This thread's processor time so far, in microseconds: on a loaded machine a call's wall time
// also holds the time its thread waited for a core.
inline double threadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

// The row's own figure as a counter: the processor time of one iteration (shown in seconds
// with their prefix, as 1.6ms).
inline benchmark::Counter cpuPerIteration(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench
