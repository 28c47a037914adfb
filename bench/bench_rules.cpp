// Timings of the rules core as a turn of play meets it. The ting search runs once per turn, long
// after its tables and the hand were last touched, so every timed call here starts with cold
// caches: a buffer larger than the last-level cache is swept before each call, outside the timed
// region. Sets: random 21-card deals, adversarial shapes, hands beside a desk four, and a fixed set
// of the slowest hands a search found; every hand is one that play can produce (kPutPhaseCards).
// The brute-force partition reference is timed the same way on the same hands. Goals of the put
// phase, on every set: median under 20 us, slowest single call under 300 us, and at least 50 times
// faster than the reference per hand at the 5th percentile (counter speedup_p5). The reference
// finds the best hu-xi of each ting card; so does the search, which builds an entry's winning hand
// and patterns only when asked (BM_PutPhaseWithPatternsCold times the put phase with all of them).

#include "CacheSweep.h"
#include "phz/rules/BruteForceTing.h"
#include "phz/rules/RandomDeal.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/rules/ting/tinghu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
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

// The most cards a hand and its own desk hold together when the player is to discard. A player
// is dealt 20 cards (the dealer 21); a desk group is made of hand cards and at most one card
// drawn or taken from the table (a four: a desk triple and one such card), and every take is
// followed by a discard. So the hand and the desk never hold more than 21 cards at the discard,
// and 20 after it; a set that breaks this would time hands that play never meets.
constexpr std::size_t kPutPhaseCards = 21;

std::size_t deskCards(const Deal& d) {
    std::size_t n = 0;
    for (const auto* side : {&d.front, &d.back}) {
        for (const auto& g : *side) n += g.size();
    }
    return n;
}

// Hand and desk within the bound, no value more than four times.
bool canOccur(const Deal& d) {
    std::array<int, 21> held{};
    for (int c : d.hand) ++held[static_cast<std::size_t>(c)];
    for (const auto* side : {&d.front, &d.back}) {
        for (const auto& g : *side) {
            for (int c : g) ++held[static_cast<std::size_t>(c)];
        }
    }
    return d.hand.size() + deskCards(d) <= kPutPhaseCards &&
           std::all_of(held.begin(), held.end(), [](int n) { return n <= 4; });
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

// Hands beside a desk four (an open-gest or a sweep-all group), half of them with a triple on the
// other side of the desk too: a four forces the pair, and a triple adds a group the search forms
// again. The hand is what the desk leaves of the 21 cards.
std::vector<Deal> deskFourDeals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Deal> out;
    for (int i = 0; i < n; ++i) {
        auto cards = deck(rng);
        std::array<int, 21> used{};
        Deal d;
        d.line = 10;
        const int a = cards[0];
        const bool fourInFront = i % 4 < 2;
        (fourInFront ? d.front : d.back).push_back({a, a, a, a});
        used[static_cast<std::size_t>(a)] = 4;
        if (i % 2 == 0) {
            const int c = cards[1] == a ? (a % 20) + 1 : cards[1];
            (fourInFront ? d.back : d.front).push_back({c, c, c});
            used[static_cast<std::size_t>(c)] = 3;
        }
        const std::size_t handSize = kPutPhaseCards - deskCards(d);
        for (int c : cards) {
            if (d.hand.size() == handSize) break;
            if (used[static_cast<std::size_t>(c)] < 4) {
                ++used[static_cast<std::size_t>(c)];
                d.hand.push_back(c);
            }
        }
        out.push_back(d);
    }
    return out;
}

// The slowest put-phase hands a search found among hands play can produce: random hands with no
// desk, a desk triple, a desk four, a four and a triple, or a four beside an eaten run, the hand
// filling the desk up to 21 cards; each improved by changing one hand card at a time (or the line)
// while the search got slower, the slowest kept (measured warm, fastest of 25 runs). Fixed here so
// that the set stays the same.
const std::vector<Deal>& slowestFound() {
    static const std::vector<Deal> all = {
        {{16, 14, 10, 15, 15, 8, 6, 3, 5, 14, 16, 5, 20, 9, 20, 7, 4, 6}, {}, {{3, 3, 3}}, 8},
        {{16, 13, 4, 8, 3, 13, 15, 7, 4, 5, 5, 17, 17, 7, 6, 14, 9}, {}, {{20, 20, 20, 20}}, 9},
        {{9, 10, 19, 19, 3, 19, 5, 6, 16, 2, 7, 17, 5, 15, 7, 19, 16, 17, 15, 4, 8}, {}, {}, 10},
        {{16, 14, 14, 7, 13, 8, 12, 4, 3, 3, 6, 5, 2, 16, 9, 12, 4}, {{18, 18, 18, 18}}, {}, 2},
        {{5, 12, 3, 14, 18, 8, 17, 13, 2, 17, 15, 4, 19, 12, 4, 3, 20, 15}, {}, {{8, 8, 8}}, 6},
        {{14, 9, 19, 17, 8, 17, 18, 20, 15, 16, 7, 8, 9, 13, 12, 7, 18}, {}, {{4, 4, 4, 4}}, 9},
        {{6, 18, 9, 3, 19, 8, 19, 6, 16, 18, 16, 3, 10, 7, 10, 20, 3, 17, 7, 3, 17}, {}, {}, 8},
        {{10, 18, 19, 6, 16, 8, 5, 9, 3, 20, 18, 19, 8, 9, 2, 20, 7, 4}, {{16, 16, 16}}, {}, 2},
        {{15, 8, 16, 14, 7, 13, 12, 7, 18, 19, 15, 5, 5, 8, 9, 9, 17, 6}, {{6, 6, 6}}, {}, 4},
        {{4, 13, 20, 19, 2, 17, 16, 7, 7, 5, 3, 2, 15, 8, 12, 17, 10, 18, 9, 12, 14}, {}, {}, 0},
        {{17, 11, 12, 20, 6, 7, 19, 18, 6, 7, 11, 11, 14, 17, 16, 8, 8, 16, 15, 11, 13}, {}, {}, 10},
        {{2, 10, 12, 16, 8, 14, 3, 7, 3, 13, 5, 9, 4, 14, 13, 4, 6, 12}, {{16, 16, 16}}, {}, 8},
        {{17, 3, 12, 14, 7, 13, 2, 4, 2, 3, 12, 9, 7, 13, 13, 16, 13, 10, 15, 4, 8}, {}, {}, 8},
        {{10, 19, 6, 18, 9, 16, 5, 8, 16, 7, 6, 7, 17, 17, 19, 4, 3, 8}, {{10, 10, 10}}, {}, 4},
        {{6, 7, 4, 17, 3, 2, 12, 13, 15, 16, 14, 5, 5, 6, 12, 18, 17, 2}, {{18, 18, 18}}, {}, 1},
        {{4, 5, 6, 16, 16, 15, 5, 18, 4, 13, 14, 7, 18, 3, 6, 3, 8}, {}, {{17, 17, 17, 17}}, 5},
        {{5, 12, 18, 11, 2, 3, 7, 11, 12, 15, 1, 16, 5, 17, 6, 4, 15}, {{20, 20, 20, 20}}, {}, 3},
        {{10, 6, 17, 15, 15, 11, 10, 14, 5, 7, 5, 13, 12, 17, 10, 16, 14, 10, 4, 6, 4}, {}, {}, 2},
        {{20, 10, 20, 10, 6, 18, 17, 5, 7, 15, 7, 16, 6, 16, 5, 19, 17}, {{12, 12, 12, 12}}, {}, 9},
        {{8, 14, 6, 4, 7, 4, 19, 18, 17, 16, 17, 9, 15, 19, 16, 18, 6}, {{2, 2, 2, 2}}, {}, 5},
        {{5, 13, 1, 14, 12, 14, 20, 7, 4, 2, 6, 4, 8, 10, 12, 3, 20, 13}, {}, {{1, 1, 1}}, 2},
        {{5, 14, 3, 6, 16, 6, 15, 4, 7, 13, 16, 8, 8, 17, 7, 18, 17}, {}, {{10, 10, 10, 10}}, 9},
        {{9, 14, 4, 11, 6, 8, 11, 19, 6, 16, 15, 6, 18, 19, 9, 17, 6, 8, 4, 18, 1}, {}, {}, 5},
        {{6, 13, 4, 16, 18, 8, 15, 2, 3, 8, 3, 14, 4, 18, 7, 17, 14, 5}, {}, {{2, 2, 2}}, 5},
        {{9, 5, 16, 15, 18, 17, 20, 6, 12, 19, 9, 6, 9, 4, 14, 17, 5, 13, 9, 4, 15}, {}, {}, 2},
        {{8, 20, 18, 7, 6, 16, 18, 16, 19, 12, 19, 17, 10, 6, 9, 17, 10, 15}, {{12, 12, 12}}, {}, 2},
        {{13, 3, 4, 5, 3, 4, 19, 1, 19, 6, 14, 2, 11, 6, 16, 11, 15, 19, 5, 13, 19}, {}, {}, 11},
        {{4, 18, 5, 6, 12, 10, 13, 20, 15, 4, 16, 14, 2, 7, 3, 3, 6, 5, 17, 20, 19}, {}, {}, 0},
        {{14, 7, 20, 10, 1, 15, 11, 7, 20, 13, 18, 19, 1, 17, 17, 16, 12}, {{2, 2, 2, 2}}, {}, 2},
        {{19, 12, 16, 10, 2, 13, 19, 7, 17, 8, 10, 20, 20, 14, 19, 19, 9, 2, 12, 7, 15}, {}, {}, 7},
        {{6, 13, 8, 14, 8, 20, 10, 19, 13, 13, 19, 14, 7, 9, 9, 5, 4, 18, 10, 18, 13}, {}, {}, 7},
        {{11, 15, 3, 9, 16, 2, 8, 10, 14, 6, 11, 12, 7, 10, 20, 1, 4, 7, 13, 5, 17}, {}, {}, 0},
        {{15, 9, 8, 19, 8, 18, 1, 10, 10, 11, 1, 14, 17, 16, 4, 9, 4}, {}, {{12, 12, 12, 12}}, 9},
        {{8, 2, 7, 12, 14, 17, 2, 20, 9, 13, 13, 4, 3, 14, 12, 3, 17, 10}, {}, {{20, 20, 20}}, 0},
        {{15, 10, 20, 18, 13, 12, 15, 13, 10, 3, 17, 4, 19, 7, 2, 15, 5, 6, 20, 12, 15}, {}, {}, 4},
        {{16, 20, 5, 6, 7, 2, 15, 9, 20, 8, 1, 19, 19, 10, 17, 5, 3, 18, 9, 10, 15}, {}, {}, 0},
        {{19, 13, 11, 3, 8, 1, 19, 4, 18, 12, 12, 5, 13, 19, 6, 3, 7, 1, 18, 2, 19}, {}, {}, 4},
        {{14, 18, 9, 7, 8, 6, 15, 17, 15, 4, 19, 6, 5, 16, 14, 4, 5}, {}, {{3, 3, 3, 3}}, 0},
        {{3, 17, 17, 2, 12, 18, 12, 3, 8, 14, 15, 17, 13, 4, 16, 14, 4, 2, 17, 13, 18}, {}, {}, 4},
        {{7, 17, 14, 12, 13, 18, 20, 7, 5, 3, 15, 19, 2, 2, 3, 16, 17, 13}, {}, {{5, 5, 5}}, 4},
    };
    return all;
}

constexpr int kSetCount = 4;
const char* kSetNames[kSetCount] = {"random", "adversarial", "desk_fours", "slowest_found"};

// A set holding a hand that play cannot produce stops the run: its figures would mean nothing.
const std::vector<Deal>& checked(const std::vector<Deal>& deals, const char* name) {
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (!canOccur(deals[i])) {
            std::fprintf(stderr, "set %s: hand %zu cannot occur in play\n", name, i);
            std::abort();
        }
    }
    return deals;
}

const std::vector<Deal>& dealSet(int which) {
    static const std::vector<Deal> sets[kSetCount] = {
        checked(randomDeals(200, 1), kSetNames[0]), checked(adversarialDeals(200, 2), kSetNames[1]),
        checked(deskFourDeals(200, 3), kSetNames[2]), checked(slowestFound(), kSetNames[3])};
    return sets[which];
}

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

// Context switches of this thread so far: a call during which one happened measured the
// machine's other work as well; it is counted and kept apart from the slowest clean call.
long switches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The value below which the given share of the samples lie.
double percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Cold single calls: every call of every round, and per hand the median of its rounds.
struct ColdSamples {
    std::vector<double> clean;  // calls with no context switch
    std::vector<std::vector<double>> rounds;
    double slowestRaw = 0;
    long interrupted = 0;

    explicit ColdSamples(std::size_t hands) : rounds(hands) {}
    std::vector<double> perHand() const {
        std::vector<double> out;
        for (const auto& r : rounds) out.push_back(percentile(r, 0.5));
        return out;
    }
};

// Times fn on each hand once per round, the caches swept before every call.
template <class Fn>
void timeCold(std::size_t hands, int rounds, ColdSamples& s, Fn&& fn) {
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < hands; ++i) {
            bench::sweep().run();
            const long before = switches();
            const auto t0 = Clock::now();
            fn(i);
            const auto t1 = Clock::now();
            const double us = micros(t1 - t0);
            s.rounds[i].push_back(us);
            s.slowestRaw = std::max(s.slowestRaw, us);
            if (switches() == before) {
                s.clean.push_back(us);
            } else {
                ++s.interrupted;
            }
        }
    }
}

void reportCold(benchmark::State& state, const ColdSamples& s) {
    state.counters["median_us"] = percentile(s.clean, 0.5);
    state.counters["p95_us"] = percentile(s.clean, 0.95);
    state.counters["slowest_us"] = s.clean.empty() ? 0 : *std::max_element(s.clean.begin(), s.clean.end());
    state.counters["slowest_raw_us"] = s.slowestRaw;
    state.counters["interrupted"] = static_cast<double>(s.interrupted);
}

// The fast search and the reference on the same hands, both cold; the per-hand speed-up is the
// reference's median round over the fast search's.
void reportSpeedup(benchmark::State& state, const ColdSamples& fast, const ColdSamples& reference) {
    const auto f = fast.perHand();
    const auto r = reference.perHand();
    std::vector<double> ratio;
    for (std::size_t i = 0; i < f.size(); ++i) ratio.push_back(r[i] / f[i]);
    state.counters["ref_median_us"] = percentile(reference.clean, 0.5);
    state.counters["speedup_p5"] = percentile(ratio, 0.05);
    state.counters["speedup_median"] = percentile(ratio, 0.5);
}

constexpr int kRounds = 3;

// Times the fast search and the reference the same cold way on every hand of the set.
template <class Fast, class Reference>
void timeAgainstReference(benchmark::State& state, const std::vector<Deal>& deals, Fast fast, Reference reference) {
    state.SetLabel(kSetNames[state.range(0)]);
    std::vector<phz::tinghu::Input> inputs;
    for (const auto& d : deals) inputs.push_back(inputOf(d));
    phz::tinghu search;
    ColdSamples fastSamples(deals.size());
    ColdSamples referenceSamples(deals.size());
    for (auto _ : state) {
        timeCold(deals.size(), kRounds, fastSamples,
                 [&](std::size_t i) { benchmark::DoNotOptimize(fast(search, inputs[i])); });
        timeCold(deals.size(), kRounds, referenceSamples,
                 [&](std::size_t i) { benchmark::DoNotOptimize(reference(deals[i])); });
    }
    reportCold(state, fastSamples);
    reportSpeedup(state, fastSamples, referenceSamples);
}

// The put phase: the player is to play from the hand of the set.
void BM_PutPhaseCold(benchmark::State& state) {
    timeAgainstReference(
        state, dealSet(static_cast<int>(state.range(0))),
        [](phz::tinghu& search, const phz::tinghu::Input& in) { return search.checkTingForPutCard(in); },
        [](const Deal& d) { return phz::reference::bruteForcePutPhase(d.hand, d.front, d.back, d.line); });
}

// The least a cold call can cost on this machine: a call that only reads its input (every hand
// card and desk group) and returns, timed the same way, and the speed-up over the reference such
// a call would reach at the 5th percentile (here the counter speedup_p5). No search can do better
// than this figure; where it lies under the goal, the goal is out of reach of any search here.
[[gnu::noinline]] int touchInput(const phz::tinghu::Input& in) {
    int sum = in.line;
    for (int c : in.hand) sum += c;
    for (const auto* side : {&in.frontGroups, &in.backGroups}) {
        for (const auto& g : *side) {
            for (int c : g) sum += c;
        }
    }
    return sum;
}

void BM_PutPhaseFloorCold(benchmark::State& state) {
    timeAgainstReference(
        state, dealSet(static_cast<int>(state.range(0))),
        [](phz::tinghu&, const phz::tinghu::Input& in) { return touchInput(in); },
        [](const Deal& d) { return phz::reference::bruteForcePutPhase(d.hand, d.front, d.back, d.line); });
}

// The same with the answer of the hand made and freed, as the search returns it (a discard per
// map entry, default entries as many as it has): the floor of a call that must hand back what
// the search found, whatever the search costs. Its speedup_p5 is the most any search can reach.
using AnswerShape = std::array<std::uint8_t, 21>;  // entries per discard

[[gnu::noinline]] std::size_t madeAnswer(const phz::tinghu::Input& in, const AnswerShape& shape) {
    std::map<int, std::vector<phz::TingEntry>> out;
    const int touched = touchInput(in);
    for (int v = 1; v <= 20; ++v) {
        if (shape[static_cast<std::size_t>(v)] != 0) out[v].resize(shape[static_cast<std::size_t>(v)]);
    }
    return out.size() + static_cast<std::size_t>(touched & 1);
}

void BM_PutPhaseAnswerFloorCold(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    std::vector<phz::tinghu::Input> inputs;
    std::vector<AnswerShape> shapes;
    phz::tinghu search;
    for (const auto& d : deals) {
        inputs.push_back(inputOf(d));
        AnswerShape shape{};
        for (const auto& [discard, entries] : search.checkTingForPutCard(inputs.back())) {
            shape[static_cast<std::size_t>(discard)] = static_cast<std::uint8_t>(entries.size());
        }
        shapes.push_back(shape);
    }
    ColdSamples fastSamples(deals.size());
    ColdSamples referenceSamples(deals.size());
    for (auto _ : state) {
        timeCold(deals.size(), kRounds, fastSamples,
                 [&](std::size_t i) { benchmark::DoNotOptimize(madeAnswer(inputs[i], shapes[i])); });
        timeCold(deals.size(), kRounds, referenceSamples, [&](std::size_t i) {
            const auto& d = deals[i];
            benchmark::DoNotOptimize(phz::reference::bruteForcePutPhase(d.hand, d.front, d.back, d.line));
        });
    }
    reportCold(state, fastSamples);
    reportSpeedup(state, fastSamples, referenceSamples);
}

// The put phase as the ranking of the discards meets it: the search, then the scoring patterns of
// every entry (each discard's fan count), which build the winning hands the search leaves unbuilt.
void BM_PutPhaseWithPatternsCold(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    std::vector<phz::tinghu::Input> inputs;
    for (const auto& d : deals) inputs.push_back(inputOf(d));
    phz::tinghu search;
    ColdSamples samples(deals.size());
    for (auto _ : state) {
        timeCold(deals.size(), kRounds, samples, [&](std::size_t i) {
            int fan = 0;
            for (const auto& [discard, entries] : search.checkTingForPutCard(inputs[i])) {
                for (const auto& e : entries) {
                    for (const auto& m : e.mingTangs()) fan += m.score;
                }
            }
            benchmark::DoNotOptimize(fan);
        });
    }
    reportCold(state, samples);
}

// The check after a play: the same hands less one card.
void BM_CheckTingCold(benchmark::State& state) {
    auto deals = dealSet(static_cast<int>(state.range(0)));
    for (auto& d : deals) d.hand.pop_back();
    timeAgainstReference(
        state, deals, [](phz::tinghu& search, const phz::tinghu::Input& in) { return search.checkTing(in); },
        [](const Deal& d) { return phz::reference::bruteForceTing(d.hand, d.front, d.back, d.line); });
}

// The arrangement of a dealt hand into columns, once per deal.
void BM_UpdateCardsCold(benchmark::State& state) {
    const auto& deals = dealSet(static_cast<int>(state.range(0)));
    state.SetLabel(kSetNames[state.range(0)]);
    phz::PHZCardSetData model;
    ColdSamples samples(deals.size());
    for (auto _ : state) {
        timeCold(deals.size(), kRounds, samples, [&](std::size_t i) {
            model.updateCards(deals[i].hand);
            benchmark::DoNotOptimize(model.getCardList().data());
        });
    }
    reportCold(state, samples);
}

// Heap allocations inside the split search itself (zero), and per whole put-phase call, where
// the returned entries are made (their winning hands are not built here).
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

BENCHMARK(BM_PutPhaseCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PutPhaseFloorCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PutPhaseAnswerFloorCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PutPhaseWithPatternsCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CheckTingCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpdateCardsCold)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SearchAllocations)->DenseRange(0, kSetCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
