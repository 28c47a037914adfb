#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "sdk/utils/banned_words.h"

namespace {

// 1,000 tags on the bus, each listening to a name of its own; one of them also listens to
// the dispatched name.
void BM_DispatchOneListenerAmongThousandTags(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i)
        EventUtils::registeEventListener("BENCH_TAG_" + std::to_string(i), "BENCH_OTHER_" + std::to_string(i),
                                         [](Json&) {});
    int calls = 0;
    EventUtils::registeEventListener("BENCH_TAG_500", "BENCH_TARGET", [&calls](Json&) { ++calls; });
    for (auto _ : state) EventUtils::dispatchEvent("BENCH_TARGET");
    benchmark::DoNotOptimize(calls);
    for (int i = 0; i < 1000; ++i) EventUtils::removeAllListeners("BENCH_TAG_" + std::to_string(i));
}
BENCHMARK(BM_DispatchOneListenerAmongThousandTags);

std::string cjk(uint32_t codePoint) {
    std::string s;
    s += static_cast<char>(0xE0 | (codePoint >> 12));
    s += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (codePoint & 0x3F));
    return s;
}

// Words of two to four common CJK characters, and a 60-byte text (twenty characters) drawn
// from the same characters that holds none of them.
struct WordFixture {
    std::vector<std::string> words;
    std::string text;

    WordFixture() {
        std::mt19937 rng(2024);
        std::uniform_int_distribution<uint32_t> ch(0x4E00, 0x4E00 + 2999);
        std::uniform_int_distribution<int> len(2, 4);
        for (int i = 0; i < 5000; ++i) {
            std::string w;
            for (int n = len(rng); n > 0; --n) w += cjk(ch(rng));
            words.push_back(w);
        }
        do {
            text.clear();
            for (int n = 0; n < 20; ++n) text += cjk(ch(rng));
        } while (plainScan(text));
    }

    // The list walked from the start, one search per word: the reference answer.
    const std::string* plainScan(const std::string& t) const {
        for (const auto& w : words)
            if (t.find(w) != std::string::npos) return &w;
        return nullptr;
    }
};

const WordFixture& fixture() {
    static const WordFixture f;
    return f;
}

void BM_BannedWordsIndexedNoMatch(benchmark::State& state) {
    const banned_words filter(fixture().words);
    const std::string& text = fixture().text;
    for (auto _ : state) benchmark::DoNotOptimize(filter.check(text));
}
BENCHMARK(BM_BannedWordsIndexedNoMatch);

void BM_BannedWordsPlainScanNoMatch(benchmark::State& state) {
    const std::string& text = fixture().text;
    for (auto _ : state) benchmark::DoNotOptimize(fixture().plainScan(text));
}
BENCHMARK(BM_BannedWordsPlainScanNoMatch);

}  // namespace

BENCHMARK_MAIN();
