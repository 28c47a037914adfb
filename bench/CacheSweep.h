#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

namespace bench {

// The last-level cache a core of this machine uses, in bytes; 32 MB when the system does not say.
// (The C library's figure adds up the caches of every core complex, of which a core uses one.)
inline std::size_t lastLevelCache() {
    std::ifstream in("/sys/devices/system/cpu/cpu0/cache/index3/size");
    std::size_t kib = 0;
    return in >> kib ? kib << 10 : std::size_t{32} << 20;
}

// Evicts every cache level: reads one word of each line of a buffer twice the last-level cache
// (at least 64 MB), so the next call finds neither its code, its data nor its tables cached.
class CacheSweep {
public:
    CacheSweep() : lines_(std::max(std::size_t{64} << 20, 2 * lastLevelCache()) / sizeof(Line)) {}
    void run() {
        std::uint64_t sum = 0;
        for (const auto& l : lines_) sum += l.word[0];
        benchmark::DoNotOptimize(sum);
    }

private:
    struct alignas(64) Line {
        std::uint64_t word[8] = {};
    };
    std::vector<Line> lines_;
};

inline CacheSweep& sweep() {
    static CacheSweep s;
    return s;
}

}  // namespace bench
