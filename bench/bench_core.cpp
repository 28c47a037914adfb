#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "sdk/utils/banned_words.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// 1,000 tags on the bus, each listening to a name of its own; one of them also listens to
// the dispatched name. The bus lives on the director, so the listeners end with it.
void BM_DispatchOneListenerAmongThousandTags(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    for (int i = 0; i < 1000; ++i)
        EventUtils::registeEventListener("BENCH_TAG_" + std::to_string(i), "BENCH_OTHER_" + std::to_string(i),
                                         [](Json&) {});
    int calls = 0;
    EventUtils::registeEventListener("BENCH_TAG_500", "BENCH_TARGET", [&calls](Json&) { ++calls; });
    for (auto _ : state) EventUtils::dispatchEvent("BENCH_TARGET");
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_DispatchOneListenerAmongThousandTags);

// --- banned words: 5,000 words, a 60-byte text that holds none of them ---

constexpr int kWords = 5000;
constexpr uint32_t kFirstCjk = 0x4E00;

std::string cjk(uint32_t codePoint) {
    std::string s;
    s += static_cast<char>(0xE0 | (codePoint >> 12));
    s += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (codePoint & 0x3F));
    return s;
}

struct WordFixture {
    std::vector<std::string> words;
    std::string text;

    // The list walked from the start, one search per word: the answer the filter must give.
    const std::string* plainScan(const std::string& t) const {
        for (const auto& w : words)
            if (t.find(w) != std::string::npos) return &w;
        return nullptr;
    }
    void checkClean() const {
        if (text.size() != 60 || plainScan(text)) throw std::logic_error("bench text must be 60 clean bytes");
    }
};

// Words of two to four common characters; the text is drawn from the same characters.
WordFixture randomWords() {
    WordFixture f;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<uint32_t> ch(kFirstCjk, kFirstCjk + 2999);
    std::uniform_int_distribution<int> len(2, 4);
    for (int i = 0; i < kWords; ++i) {
        std::string w;
        for (int n = len(rng); n > 0; --n) w += cjk(ch(rng));
        f.words.push_back(w);
    }
    do {
        f.text.clear();
        for (int n = 0; n < 20; ++n) f.text += cjk(ch(rng));
    } while (f.plainScan(f.text));
    return f;
}

// Every word starts with the same two characters and ends in two of 5,000 others; the text
// repeats the first three characters of many words with a fourth that no word has.
WordFixture sharedFirstCharacters() {
    WordFixture f;
    const std::string lead = cjk(kFirstCjk) + cjk(kFirstCjk + 1);
    for (int i = 0; i < kWords; ++i)
        f.words.push_back(lead + cjk(kFirstCjk + 100 + i % 70) + cjk(kFirstCjk + 200 + i / 70));
    for (int n = 0; n < 5; ++n) f.text += lead + cjk(kFirstCjk + 100 + n) + cjk(kFirstCjk + 9000 + n);
    return f;
}

// Every word is the same 48-byte lead (sixteen equal characters) and a tail of its own; the
// text is that character twenty times, so its first 50 bytes and more almost match everywhere.
WordFixture longNearMatches() {
    WordFixture f;
    std::string lead;
    for (int n = 0; n < 16; ++n) lead += cjk(kFirstCjk);
    for (int i = 0; i < kWords; ++i)
        f.words.push_back(lead + cjk(kFirstCjk + 1 + i % 70) + cjk(kFirstCjk + 100 + i / 70));
    for (int n = 0; n < 20; ++n) f.text += cjk(kFirstCjk);
    return f;
}

// Mean wall time of one call over `rounds` calls, in microseconds.
double microsPerCall(const std::function<void()>& call, int rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) call();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

// Times the filter's check (goal: under 5 us) and reports how many times faster it is than
// the plain scan of the list, both timed the same way, as the counter x_plain_scan.
void runBannedWords(benchmark::State& state, const WordFixture& f) {
    f.checkClean();
    const banned_words filter(f.words);
    if (filter.check(f.text).has_value()) throw std::logic_error("the filter disagrees with the plain scan");
    for (auto _ : state) benchmark::DoNotOptimize(filter.check(f.text));

    const double check = microsPerCall([&] { benchmark::DoNotOptimize(filter.check(f.text)); }, 20000);
    const double plain = microsPerCall([&] { benchmark::DoNotOptimize(f.plainScan(f.text)); }, 200);
    state.counters["x_plain_scan"] = plain / check;
}

void BM_BannedWordsRandomWords(benchmark::State& state) {
    static const WordFixture f = randomWords();
    runBannedWords(state, f);
}
BENCHMARK(BM_BannedWordsRandomWords);

void BM_BannedWordsSharedFirstCharacters(benchmark::State& state) {
    static const WordFixture f = sharedFirstCharacters();
    runBannedWords(state, f);
}
BENCHMARK(BM_BannedWordsSharedFirstCharacters);

void BM_BannedWordsLongNearMatches(benchmark::State& state) {
    static const WordFixture f = longNearMatches();
    runBannedWords(state, f);
}
BENCHMARK(BM_BannedWordsLongNearMatches);

}  // namespace

BENCHMARK_MAIN();
