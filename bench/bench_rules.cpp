// Timings of the rules core on 21-card hands: the put-phase ting search on random deals,
// adversarial hands and hands with desk fours, the plain ting check and the hand arrangement,
// each beside the brute-force partition reference on the same hands. Counters report the median
// and worst single call, the speed-up over the reference and the heap allocations made inside
// the search.

#include "phz/controller/ting/tinghu.h"
#include "phz/model/PHZCardSetData.h"
#include "phz/rules/BruteForceTing.h"
#include "phz/rules/RandomDeal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <new>
#include <random>

#include <sys/resource.h>

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Counting replacements of the global allocation functions. GCC pairs the inlined malloc and free
// below with the new and delete expressions of the callers and warns about a mismatch that is not
// there: both sides are these two functions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using phz::reference::Deal;
using Clock = std::chrono::steady_clock;

std::vector<int> deck(std::mt19937& rng) {
    std::vector<int> cards;
    for (int v = 1; v <= 20; ++v) cards.insert(cards.end(), 4, v);
    std::shuffle(cards.begin(), cards.end(), rng);
    return cards;
}

std::vector<Deal> randomDeals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Deal> out;
    for (int i = 0; i < n; ++i) {
        auto cards = deck(rng);
        cards.resize(21);
        out.push_back({cards, {}, {}, 10});
    }
    return out;
}

// Pair-heavy, twin-heavy and long-run hands: the shapes with the most splits.
std::vector<Deal> adversarialDeals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Deal> out;
    for (int i = 0; i < n; ++i) {
        std::vector<int> h;
        switch (i % 4) {
            case 0: {  // 1..10 twice plus one, in either size
                const int base = pick(0, 1) * 10;
                for (int v = 1; v <= 10; ++v) h.insert(h.end(), 2, base + v);
                h.push_back(pick(1, 20));
                break;
            }
            case 1: {  // ten pairs plus one
                std::vector<int> values(20);
                for (int v = 1; v <= 20; ++v) values[static_cast<std::size_t>(v - 1)] = v;
                std::shuffle(values.begin(), values.end(), rng);
                for (int k = 0; k < 10; ++k) h.insert(h.end(), 2, values[static_cast<std::size_t>(k)]);
                h.push_back(values[10]);
                break;
            }
            case 2: {  // twins: small and big of the same numbers
                const int start = pick(1, 4);
                for (int v = start; v < start + 5; ++v) {
                    h.insert(h.end(), 2, v);
                    h.insert(h.end(), 2, v + 10);
                }
                h.push_back(pick(1, 20));
                break;
            }
            default: {  // a run through both sizes plus pairs
                for (int v = 1; v <= 10; ++v) {
                    h.push_back(v);
                    h.push_back(v + 10);
                }
                h.push_back(pick(1, 20));
                break;
            }
        }
        out.push_back({h, {}, {}, pick(0, 15)});
    }
    return out;
}

// Hands beside desk fours (open-gest and sweep-all groups) and a triple, which force the pair.
std::vector<Deal> deskFourDeals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Deal> out;
    for (int i = 0; i < n; ++i) {
        auto cards = deck(rng);
        std::array<int, 21> used{};
        Deal d;
        d.line = 10;
        const int a = cards[0];
        const int b = cards[1] == a ? (a % 20) + 1 : cards[1];
        d.front.push_back({a, a, a, a});
        d.back.push_back({b, b, b, b});
        used[static_cast<std::size_t>(a)] = used[static_cast<std::size_t>(b)] = 4;
        if (i % 2 == 0) {
            const int c = (b % 20) + 1 == a ? (a % 20) + 1 : (b % 20) + 1;
            if (used[static_cast<std::size_t>(c)] == 0) {
                d.front.push_back({c, c, c});
                used[static_cast<std::size_t>(c)] = 3;
            }
        }
        for (int c : cards) {
            if (d.hand.size() == 21) break;
            if (used[static_cast<std::size_t>(c)] < 4) {
                ++used[static_cast<std::size_t>(c)];
                d.hand.push_back(c);
            }
        }
        out.push_back(d);
    }
    return out;
}

const std::vector<Deal>& dealSet(int which) {
    static const std::vector<Deal> sets[3] = {randomDeals(400, 1), adversarialDeals(400, 2), deskFourDeals(400, 3)};
    return sets[which];
}
const char* kSetNames[3] = {"random", "adversarial", "desk_fours"};

// The scoring patterns of a typical room, so that the entries are evaluated as in play.
const std::vector<phz::MingTangConfig>& patterns() {
    static const std::vector<phz::MingTangConfig> all = {
        {1, "天胡", 6, false},    {2, "地胡", 6, false},    {3, "点胡", 4, false},    {4, "红胡", 2, true},
        {5, "乌胡", 6, false},    {6, "对对胡", 6, false},  {7, "大字胡", 6, false},  {8, "小字胡", 8, false},
        {9, "海底胡", 6, false},  {10, "听胡", 6, false},   {11, "项项息", 3, false}, {12, "印", 2, true},
        {13, "耍猴", 8, false},   {14, "黄番", 2, true},    {15, "大团圆", 8, false}, {16, "七行息", 8, false},
        {17, "假行行", 4, false}, {18, "四七红", 3, false}, {19, "背靠背", 8, false}, {20, "夹红", 4, false},
        {21, "红对胡", 6, false}, {22, "乌对胡", 8, false}, {23, "夹红对", 8, false}, {24, "红乌", 4, false}};
    return all;
}

phz::tinghu::Input inputOf(const Deal& d) {
    return {d.hand, phz::toCardGroups(d.front), phz::toCardGroups(d.back), d.line, patterns()};
}

// Context switches of this thread so far: a sample during which one happened measured the
// machine's other work as well, so it is kept out of the worst case (and counted).
long switches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double meanOf(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// Per hand, the fastest of its rounds is its cost (the other rounds also measured whatever else
// the machine did); the raw samples are kept beside it.
struct Samples {
    std::vector<double> raw;
    std::vector<double> perHand;
    long interrupted = 0;
    void add(std::size_t hand, Clock::duration d, bool clean) {
        const double v = micros(d);
        raw.push_back(v);
        if (perHand.size() <= hand) perHand.resize(hand + 1, 1e300);
        perHand[hand] = std::min(perHand[hand], v);
        interrupted += clean ? 0 : 1;
    }
};

template <class Fn>
void timeEach(benchmark::State& state, const std::vector<Deal>& deals, Samples& samples, Fn&& fn) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < deals.size(); ++i) {
            const long before = switches();
            const auto t0 = Clock::now();
            fn(deals[i]);
            const auto t1 = Clock::now();
            samples.add(i, t1 - t0, switches() == before);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(deals.size()));
}

void report(benchmark::State& state, const Samples& s) {
    state.counters["median_us"] = medianOf(s.perHand);
    state.counters["worst_us"] = s.perHand.empty() ? 0 : *std::max_element(s.perHand.begin(), s.perHand.end());
    state.counters["mean_us"] = meanOf(s.perHand);
    state.counters["median_raw_us"] = medianOf(s.raw);
    state.counters["worst_raw_us"] = s.raw.empty() ? 0 : *std::max_element(s.raw.begin(), s.raw.end());
    state.counters["interrupted"] = static_cast<double>(s.interrupted);
}

void BM_PutPhase(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    phz::tinghu search;
    Samples samples;
    timeEach(state, deals, samples,
             [&](const Deal& d) { benchmark::DoNotOptimize(search.checkTingForPutCard(inputOf(d))); });
    report(state, samples);
}

void BM_CheckTing(benchmark::State& state) {
    auto deals = dealSet(static_cast<int>(state.range(0)));
    for (auto& d : deals) d.hand.pop_back();  // the hand after a play: 20 cards
    state.SetLabel(kSetNames[state.range(0)]);
    phz::tinghu search;
    Samples samples;
    timeEach(state, deals, samples, [&](const Deal& d) { benchmark::DoNotOptimize(search.checkTing(inputOf(d))); });
    report(state, samples);
}

void BM_UpdateCards(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    phz::PHZCardSetData model;
    Samples samples;
    timeEach(state, deals, samples, [&](const Deal& d) {
        model.updateCards(d.hand);
        benchmark::DoNotOptimize(model.getCardList().data());
    });
    report(state, samples);
}

// The reference on the first hands of a set, with the fast search timed on the same hands.
void BM_PutPhaseReference(benchmark::State& state) {
    const auto& all = dealSet(static_cast<int>(state.range(0)));
    const std::vector<Deal> deals(all.begin(), all.begin() + 200);
    state.SetLabel(kSetNames[state.range(0)]);
    Samples reference;
    timeEach(state, deals, reference, [&](const Deal& d) {
        benchmark::DoNotOptimize(phz::reference::bruteForcePutPhase(d.hand, d.front, d.back, d.line));
    });
    phz::tinghu search;
    Samples fast;
    for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < deals.size(); ++i) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(search.checkTingForPutCard(inputOf(deals[i])));
            fast.add(i, Clock::now() - t0, true);
        }
    }
    report(state, reference);
    state.counters["fast_mean_us"] = meanOf(fast.perHand);
    state.counters["speedup_mean"] = meanOf(reference.perHand) / meanOf(fast.perHand);
    state.counters["speedup_median"] = medianOf(reference.perHand) / medianOf(fast.perHand);
}

// Heap allocations inside the split search itself (zero), and per whole put-phase call, where
// the returned entries are built.
void BM_SearchAllocations(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    phz::tinghu search;
    long inSearch = 0;
    long perCall = 0;
    long calls = 0;
    for (auto _ : state) {
        for (const auto& d : deals) {
            const auto in = inputOf(d);
            search.prepare(in);
            const long before = gAllocations.load();
            for (int v = 1; v <= 20; ++v) benchmark::DoNotOptimize(search.solveRaw(v));
            inSearch += gAllocations.load() - before;
            const long beforeCall = gAllocations.load();
            benchmark::DoNotOptimize(search.checkTingForPutCard(in));
            perCall += gAllocations.load() - beforeCall;
            ++calls;
        }
    }
    state.counters["allocs_in_search"] = static_cast<double>(inSearch);
    state.counters["allocs_per_call"] = static_cast<double>(perCall) / static_cast<double>(calls);
}

BENCHMARK(BM_PutPhase)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_CheckTing)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_UpdateCards)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_PutPhaseReference)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SearchAllocations)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
