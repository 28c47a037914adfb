#include "phz/rules/ting/TingSolver.h"

#include "phz/rules/ting/ColdStart.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace phz {
namespace {

// A state is one 64-bit key: the count of value v (0 to 4) in the 3-bit field starting at bit
// 3 * (v - 1), then a flag for the pair and one for a four taken so far.
constexpr int kBits = 3;
constexpr std::uint64_t kCountMask = (std::uint64_t{1} << 60) - 1;
constexpr std::uint64_t kPairBit = std::uint64_t{1} << 60;
constexpr std::uint64_t kFourBit = std::uint64_t{1} << 61;

constexpr std::uint64_t unit(int v) {
    return std::uint64_t{1} << (kBits * (v - 1));
}
constexpr int twin(int v) {
    return v > 10 ? v - 10 : v + 10;
}
constexpr bool sameSizeRun(int first, int last) {
    return first >= 1 && last <= 20 && (first > 10) == (last > 10);
}
constexpr bool accepted(std::uint64_t key) {
    const bool pair = (key & kPairBit) != 0;
    const bool four = (key & kFourBit) != 0;
    return pair == four;
}

constexpr int kMaxProbe = 24;

// Inside the search "no split" is a value so negative that adding the hu-xi of every group on
// the way up keeps it negative, so the best of several results is a plain maximum.
constexpr std::int16_t kDead = -16384;

// A lane of a Row: the hu-xi plus kAlive; every value below kAlive means no split.
constexpr std::uint8_t kAlive = 128;
constexpr bool alive(std::uint8_t lane) {
    return lane >= kAlive;
}

// Bit 0 of the 3-bit field of every value, and of the values whose groups are tested alike.
constexpr std::uint64_t fieldBits(std::initializer_list<int> values) {
    std::uint64_t m = 0;
    for (int v : values) m |= unit(v);
    return m;
}
constexpr std::uint64_t kLowBits = fieldBits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
constexpr std::uint64_t kRedSmall = fieldBits({2, 7, 10});
constexpr std::uint64_t kRedBig = fieldBits({12, 17, 20});

constexpr bool twoOrMore(std::uint64_t bits) {
    return (bits & (bits - 1)) != 0;
}

// At least n bits set, for small n. std::popcount is a library call on the base instruction set,
// in code of its own that a call from cold has to fetch.
constexpr bool atLeast(std::uint64_t bits, int n) {
    for (int i = 1; i < n && bits != 0; ++i) bits &= bits - 1;
    return bits != 0;
}

// The fields of single cards that cannot complete a group of three from the cards present: no
// two run partners in their size, not the other two of 2-7-10 or 12-17-20, no twin held twice.
// Without the wildcard such a card has no group at all; the wildcard can rescue the cards of one
// group only.
[[gnu::always_inline]] inline std::uint64_t unsupportedSingles(std::uint64_t key) {
    const std::uint64_t x = key & kCountMask;
    const std::uint64_t present = (x | (x >> 1) | (x >> 2)) & kLowBits;
    const std::uint64_t single = x & ~(x >> 1) & ~(x >> 2) & kLowBits;
    const std::uint64_t pairs = (x >> 1) & ~x & ~(x >> 2) & kLowBits;
    const std::uint64_t below1 = (present << kBits) & ~fieldBits({11});
    const std::uint64_t below2 = (present << (2 * kBits)) & ~fieldBits({11, 12});
    const std::uint64_t above1 = (present >> kBits) & ~fieldBits({10});
    const std::uint64_t above2 = (present >> (2 * kBits)) & ~fieldBits({9, 10});
    std::uint64_t supported = (below2 & below1) | (below1 & above1) | (above1 & above2);
    supported |= (pairs << 30) | (pairs >> 30);
    if ((present & kRedSmall) == kRedSmall) supported |= kRedSmall;
    if ((present & kRedBig) == kRedBig) supported |= kRedBig;
    return single & ~supported & kLowBits;
}

// Two cards the wildcard can still bring into one group: a run within their size, two of 2-7-10
// or of 12-17-20, or twins.
constexpr bool shareAGroup(std::uint64_t bits) {
    if ((bits & ~kRedSmall) == 0 || (bits & ~kRedBig) == 0) return true;
    const int lo = std::countr_zero(bits) / kBits + 1;
    const int hi = (63 - std::countl_zero(bits)) / kBits + 1;
    return hi == lo + 10 || (hi - lo <= 2 && (lo > 10) == (hi > 10));
}

// A split is accepted with no pair and no four, or with one pair and a four. A pair taken while
// no value is held three times or more can never be joined by a four (the wildcard makes one
// only out of three equal cards), and a four taken while no value is held exactly twice finds
// its pair only through the wildcard.
[[gnu::always_inline]] inline bool cannotBalance(std::uint64_t key, bool wildcardFree) {
    const bool pair = (key & kPairBit) != 0;
    const bool four = (key & kFourBit) != 0;
    if (pair == four) return false;
    const std::uint64_t x = key & kCountMask;
    if (pair) return ((((x >> 1) & x) | (x >> 2)) & kLowBits) == 0;
    const std::uint64_t twos = (x >> 1) & ~x & ~(x >> 2) & kLowBits;
    return twos == 0 && !wildcardFree;
}

// The fields of single cards that no other card could join: no neighbour within two in their
// size, no twin, no partner of 2-7-10 or 12-17-20. Such a card can only end up in a pair with the
// wildcard, so one of them is the most a state can still place.
[[gnu::always_inline]] inline std::uint64_t isolatedSingles(std::uint64_t key) {
    const std::uint64_t x = key & kCountMask;
    const std::uint64_t present = (x | (x >> 1) | (x >> 2)) & kLowBits;
    const std::uint64_t single = x & ~(x >> 1) & ~(x >> 2) & kLowBits;
    std::uint64_t reach = (present << 30) | (present >> 30);
    // A run never crosses from 10 to 11.
    reach |= (present << kBits) & ~fieldBits({11});
    reach |= (present << (2 * kBits)) & ~fieldBits({11, 12});
    reach |= (present >> kBits) & ~fieldBits({10});
    reach |= (present >> (2 * kBits)) & ~fieldBits({9, 10});
    if (twoOrMore(present & kRedSmall)) reach |= kRedSmall;
    if (twoOrMore(present & kRedBig)) reach |= kRedBig;
    return single & ~reach & kLowBits;
}

// A memo that needs no clearing between calls. The states of a call are appended to a list in
// the order they are solved, and a small open-addressing index points into the list; an index
// slot belongs to this call when it points below the list's length at a state that names that
// slot as its own, so a new call only sets the length to zero. A call touches the index (fetched
// whole at its start) and the head of the list, never the cold rest of a large table.
template <class Value, int kIndexBits, std::size_t kCapacity>
class Memo {
public:
    void clear() {
        size_ = 0;
        // The call starts long after the last one: ask for every line of the index now, all at
        // once, rather than wait for each on the first state that lands there.
        const auto* bytes = reinterpret_cast<const char*>(index_.data());
        for (std::size_t at = 0; at < sizeof(index_); at += kLine) __builtin_prefetch(bytes + at, 1);
        // The list is written in order: its first lines are asked for at once, each later one a few
        // states before it is reached.
        for (std::size_t at = 0; at < kAhead; at += kLine) __builtin_prefetch(listBytes() + at, 1);
    }

    const Value* find(std::uint64_t key) const {
        for (std::size_t i = home(key), probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & kMask) {
            if (!taken(i)) return nullptr;
            const Entry& e = entries_[index_[i]];
            if (e.key == key) return &e.value;
        }
        return nullptr;
    }

    // Only for a key that find did not return: a state never reaches itself again.
    void store(std::uint64_t key, const Value& value) {
        if (size_ == kCapacity) return;  // full: the rest of the call solves without remembering
        for (std::size_t i = home(key), probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & kMask) {
            if (taken(i)) continue;
            index_[i] = static_cast<std::uint16_t>(size_);
            entries_[size_++] = {key, static_cast<std::uint16_t>(i), value};
            if (const std::size_t ahead = size_ * sizeof(Entry) + kAhead; ahead < kCapacity * sizeof(Entry)) {
                __builtin_prefetch(listBytes() + ahead, 1);
            }
            return;
        }
    }

private:
    static constexpr std::size_t kMask = (std::size_t{1} << kIndexBits) - 1;
    static_assert(kCapacity <= 0xFFFF && kMask <= 0xFFFF);

    struct Entry {
        std::uint64_t key;
        std::uint16_t slot;
        Value value;
    };

    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kAhead = 8 * kLine;
    const char* listBytes() const { return reinterpret_cast<const char*>(entries_.data()); }

    static std::size_t home(std::uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
    }
    bool taken(std::size_t i) const { return index_[i] < size_ && entries_[index_[i]].slot == i; }

    std::array<std::uint16_t, kMask + 1> index_{};
    std::vector<Entry> entries_ = std::vector<Entry>(kCapacity);
    std::size_t size_ = 0;
};

}  // namespace

// A put phase solves a few hundred states at most; a hand of hidden or repeated shapes that
// solves more is still exact, only slower.
struct TingSolver::Tables {
    Memo<std::int16_t, 10, 1024> used;
    Memo<Row, 9, 512> free;
};

namespace {

int countIn(std::uint64_t key, int v) {
    return v < 1 || v > 20 ? 0 : static_cast<int>((key >> (kBits * (v - 1))) & 7);
}

// Outside a three or four of its own value a card is taken only when held once or twice.
bool takeableOnce(std::uint64_t key, int v) {
    const int n = countIn(key, v);
    return n == 1 || n == 2;
}

// The smallest value held, how often, and what a four or three of it earns: less when it
// re-forms a peng or open-gest of the front desk.
struct Anchor {
    int value;
    int count;
    bool big;
    int duoHuXi;
    int kanHuXi;

    Anchor(std::uint64_t key, const std::array<bool, 21>& frontKan)
        : value(std::countr_zero(key & kCountMask) / kBits + 1), count(countIn(key, value)), big(value > 10) {
        const bool front = frontKan[static_cast<std::size_t>(value)];
        duoHuXi = front ? (big ? 9 : 6) : (big ? 12 : 9);
        kanHuXi = front ? (big ? 3 : 1) : (big ? 6 : 3);
    }
};

}  // namespace

TingSolver::TingSolver() : tables_(std::make_unique<Tables>()) {}
TingSolver::~TingSolver() = default;

PHZ_TING_SEARCH_CODE void TingSolver::begin(const std::array<bool, 21>& frontKan) {
    frontKan_ = frontKan;
    tables_->used.clear();
    tables_->free.clear();
    statesSolved_ = 0;
    ++generation_;
}

PHZ_TING_SEARCH_CODE std::int16_t TingSolver::solveUsed(std::uint64_t key) {
    if ((key & kCountMask) == 0) return accepted(key) ? 0 : kDead;
    // A state met again is answered by the memo before the dead-end tests: they cost more than
    // the lookup, whose index is fetched whole at the start of the call.
    if (const auto* known = tables_->used.find(key)) return *known;
    if (cannotBalance(key, false) || unsupportedSingles(key) != 0) return kDead;
    ++statesSolved_;
    const std::int16_t best = expandUsed(key);
    tables_->used.store(key, best);
    return best;
}

// The moves at the anchor once the wildcard is spent: the anchor's count alone decides which
// patterns can take their cards. `step` receives the state each move leads to and its hu-xi.
// Both expansions are inlined into each caller: an instantiation of its own would be placed with
// the other template code, outside the section of its caller, and a call from cold would fetch it
// line by line.
template <class Step>
[[gnu::always_inline]] PHZ_TING_EARLY_CODE inline void TingSolver::forEachUsedMove(std::uint64_t key,
                                                                                   const std::array<bool, 21>& frontKan,
                                                                                   Step&& step) {
    const Anchor anchor(key, frontKan);
    const int a = anchor.value;
    const int c = anchor.count;
    const bool big = anchor.big;
    const auto one = [&](int v) { return takeableOnce(key, v); };
    if (c == 4) step((key - 4 * unit(a)) | kFourBit, anchor.duoHuXi);
    if (c == 3) step(key - 3 * unit(a), anchor.kanHuXi);
    if (c >= 3) return;  // three or four equal cards are never split
    if (a % 10 >= 1 && a % 10 <= 8 && one(a + 1) && one(a + 2)) {
        step(key - unit(a) - unit(a + 1) - unit(a + 2), a == 1 ? 3 : a == 11 ? 6 : 0);
    }
    if ((a == 2 || a == 12) && one(a + 5) && one(a + 8)) step(key - unit(a) - unit(a + 5) - unit(a + 8), big ? 6 : 3);
    if (!big) {
        const int t = countIn(key, a + 10);
        if (t == 2) step(key - unit(a) - 2 * unit(a + 10), 0);
        if (c == 2 && (t == 1 || t == 2)) step(key - 2 * unit(a) - unit(a + 10), 0);
    }
    if (c == 2 && (key & kPairBit) == 0) step((key - 2 * unit(a)) | kPairBit, 0);
}

PHZ_TING_EARLY_CODE int TingSolver::usedMoves(std::uint64_t key, const std::array<bool, 21>& frontKan, Moves& out) {
    int n = 0;
    forEachUsedMove(key, frontKan, [&](std::uint64_t next, int huXi) {
        out[static_cast<std::size_t>(n++)] = {next, static_cast<std::int8_t>(huXi), 0};
    });
    return n;
}

PHZ_TING_SEARCH_CODE std::int16_t TingSolver::expandUsed(std::uint64_t key) {
    std::int16_t best = kDead;
    forEachUsedMove(key, frontKan_, [&](std::uint64_t next, int huXi) {
        best = std::max(best, static_cast<std::int16_t>(solveUsed(next) + huXi));
    });
    return best;
}

// The moves at the anchor while the wildcard is free, in the order the patterns are tried: four,
// three, the runs through the anchor, 2-7-10 or 12-17-20, the two mixed groups with the twin,
// the pair. A wanted value is taken when held once or twice (three equal cards only by the
// three or four of their value); one value that cannot be taken is filled by the wildcard.
// `real` receives the moves that take only cards, `wild` those that use the wildcard.
template <class Real, class Wild>
[[gnu::always_inline]] PHZ_TING_EARLY_CODE inline void TingSolver::expandFree(std::uint64_t key,
                                                                              const std::array<bool, 21>& frontKan,
                                                                              Real&& real, Wild&& wild) {
    const Anchor anchor(key, frontKan);
    const int a = anchor.value;
    const int c = anchor.count;
    const bool big = anchor.big;
    const auto takeable = [&](int v) { return takeableOnce(key, v); };
    // Distinct values wanted once each: all taken, or one left to the wildcard.
    const auto distinct = [&](std::initializer_list<int> values, int huXi) {
        std::uint64_t next = key;
        int missing = 0;
        int missingCount = 0;
        for (int v : values) {
            if (takeable(v)) {
                next -= unit(v);
            } else {
                missing = v;
                ++missingCount;
            }
        }
        if (missingCount == 0) real(next, huXi);
        if (missingCount == 1) wild(next, huXi, missing);
    };
    if (c == 4) real((key - 4 * unit(a)) | kFourBit, anchor.duoHuXi);
    if (c == 3) wild((key - 3 * unit(a)) | kFourBit, anchor.duoHuXi, a);
    if (c == 3) real(key - 3 * unit(a), anchor.kanHuXi);
    if (c == 2) wild(key - 2 * unit(a), anchor.kanHuXi, a);
    if (sameSizeRun(a - 1, a + 1) && takeable(a) && takeable(a + 1)) {
        wild(key - unit(a) - unit(a + 1), a - 1 == 1 ? 3 : a - 1 == 11 ? 6 : 0, a - 1);
    }
    if (sameSizeRun(a, a + 2)) distinct({a, a + 1, a + 2}, a == 1 ? 3 : a == 11 ? 6 : 0);
    if (a == 12 || a == 17 || a == 20 || a == 2 || a == 7 || a == 10) {
        const int base = big ? 10 : 0;
        distinct({base + 2, base + 7, base + 10}, big ? 6 : 3);
    }
    const int tw = twin(a);
    const int ct = countIn(key, tw);
    // a, twin, twin; an anchor held three or four times lends its place to the wildcard
    if (takeable(a)) {
        if (ct == 2) real(key - unit(a) - 2 * unit(tw), 0);
        if (ct == 1) wild(key - unit(a) - unit(tw), 0, tw);
    } else if (ct == 2) {
        wild(key - 2 * unit(tw), 0, a);
    }
    // a, a, twin
    if (c == 2 && takeable(tw)) real(key - 2 * unit(a) - unit(tw), 0);
    if (c == 2 && !takeable(tw)) wild(key - 2 * unit(a), 0, tw);
    if (c == 1 && takeable(tw)) wild(key - unit(a) - unit(tw), 0, a);
    if ((key & kPairBit) == 0) {
        if (c == 2) real((key - 2 * unit(a)) | kPairBit, 0);
        if (c == 1) wild((key - unit(a)) | kPairBit, 0, a);
    }
}

PHZ_TING_SEARCH_CODE void TingSolver::solveFree(std::uint64_t key, Row& out) {
    out.fill(0);
    if ((key & kCountMask) == 0) {
        if (accepted(key)) out[0] = kAlive;
        return;
    }
    // The dead ends are told from the key alone, before the memo is read: most states of a hand
    // with no ting end here, and a cold call pays for every line of the memo it reads. The
    // cheapest test goes first.
    if (cannotBalance(key, true)) return;
    const std::uint64_t isolated = isolatedSingles(key);
    if (twoOrMore(isolated)) return;
    const std::uint64_t unsupported = unsupportedSingles(key);
    if (twoOrMore(unsupported) && (twoOrMore(unsupported & (unsupported - 1)) || !shareAGroup(unsupported))) return;
    if (const auto* known = tables_->free.find(key)) {
        out = *known;
        return;
    }
    if (isolated != 0) {
        // Nothing can join that card but the wildcard, as its pair.
        const int v = std::countr_zero(isolated) / kBits + 1;
        if ((key & kPairBit) == 0) {
            const std::int16_t rest = solveUsed((key - unit(v)) | kPairBit);
            if (rest >= 0) out[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(kAlive + rest);
        }
        return;
    }
    ++statesSolved_;
    Row child;
    expandFree(
        key, frontKan_,
        [&](std::uint64_t next, int huXi) {
            solveFree(next, child);
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] = std::max<std::uint8_t>(out[i], static_cast<std::uint8_t>(child[i] + huXi));
            }
        },
        [&](std::uint64_t next, int huXi, int replaced) {
            const std::int16_t rest = solveUsed(next);
            auto& o = out[static_cast<std::size_t>(replaced)];
            if (rest >= 0) o = std::max<std::uint8_t>(o, static_cast<std::uint8_t>(kAlive + rest + huXi));
        });
    tables_->free.store(key, out);
}

PHZ_TING_EARLY_CODE int TingSolver::freeMoves(std::uint64_t key, const std::array<bool, 21>& frontKan, Moves& out) {
    int n = 0;
    expandFree(
        key, frontKan,
        [&](std::uint64_t next, int huXi) {
            out[static_cast<std::size_t>(n++)] = {next, static_cast<std::int8_t>(huXi), 0};
        },
        [&](std::uint64_t next, int huXi, int replaced) {
            out[static_cast<std::size_t>(n++)] = {next, static_cast<std::int8_t>(huXi),
                                                  static_cast<std::int8_t>(replaced)};
        });
    return n;
}

namespace {

PHZ_TING_EARLY_CODE std::uint64_t keyOf(const TingSolver::Counts& counts) {
    std::uint64_t key = 0;
    for (int v = 1; v <= 20; ++v) key += unit(v) * static_cast<std::uint64_t>(counts[static_cast<std::size_t>(v)]);
    return key;
}

}  // namespace

namespace {

// The values whose fields are set in `fields` (bit 0 of each 3-bit field), as bits 1 << v.
PHZ_TING_EARLY_CODE std::uint32_t valuesOf(std::uint64_t fields) {
    std::uint32_t values = 0;
    for (; fields != 0; fields &= fields - 1) values |= 1u << (std::countr_zero(fields) / kBits + 1);
    return values;
}

}  // namespace

// A discard takes one card away, which never gives another card a group it lacked, and the
// wildcard rescues one isolated card, or the cards of one group, at most. So with two isolated
// singles only the discard of one of them can help, with three none can; likewise with three
// singles that no group of the cards present takes, and with four.
PHZ_TING_EARLY_CODE std::uint32_t TingSolver::hopefulDiscards(const Counts& counts) {
    const std::uint64_t key = keyOf(counts);
    const std::uint64_t x = key & kCountMask;
    std::uint32_t hopeful = valuesOf((x ^ (x >> 1)) & ~(x >> 2) & kLowBits);  // held once or twice
    const std::uint64_t isolated = isolatedSingles(key);
    const std::uint64_t unsupported = unsupportedSingles(key);
    if (atLeast(isolated, 3) || atLeast(unsupported, 4)) return 0;
    if (atLeast(isolated, 2)) hopeful &= valuesOf(isolated);
    if (atLeast(unsupported, 3)) hopeful &= valuesOf(unsupported);
    return hopeful;
}

PHZ_TING_SEARCH_CODE int TingSolver::huXiCeiling(const Counts& counts) const {
    // The most the wildcard adds: a fourth card to a three (at most 9 - 3 or 12 - 6), a third to
    // a pair (at most 6), or the missing card of a special sequence (at most 6).
    constexpr int kWildcardMost = 6;
    // Threes and fours are rare: the loop only tests for them, and the few found are scored apart.
    int fixed = 0;
    for (int v = 1; v <= 20; ++v) {
        const int n = counts[static_cast<std::size_t>(v)];
        if (n < 3) continue;
        const bool big = v > 10;
        const bool front = frontKan_[static_cast<std::size_t>(v)];
        fixed += n == 4 ? (front ? (big ? 9 : 6) : (big ? 12 : 9)) : (front ? (big ? 3 : 1) : (big ? 6 : 3));
    }
    // The cards of a value held once or twice.
    const auto loose = [&](int v) {
        const int n = counts[static_cast<std::size_t>(v)];
        return n <= 2 ? n : 0;
    };
    const auto runs = [&](int a, int b, int c) { return std::min({loose(a), loose(b), loose(c)}); };
    // A card of 2 or 12 counted in both its sequences only raises the ceiling.
    const int sequences = 3 * runs(1, 2, 3) + 3 * runs(2, 7, 10) + 6 * runs(11, 12, 13) + 6 * runs(12, 17, 20);
    return fixed + sequences + kWildcardMost;
}

namespace {

// States the walk of mayBeReady visits before it gives up and leaves the answer to the search:
// enough for nearly every hand with no ting card.
constexpr int kReachStates = 300;
// Discards found before the walk stops and names every one still open: a hand with that many is
// one the searches are there for, and each further one would cost the walk a few dozen states.
// Two keeps the hands with one ready discard searching that one alone.
constexpr int kReachFinds = 2;

}  // namespace

PHZ_TING_EARLY_CODE std::uint32_t TingSolver::mayBeReady(const Counts& counts, const std::array<bool, 21>& frontKan,
                                                         std::uint32_t discards) {
    Walk walk;  // its dead ends are set as found
    walk.states = kReachStates;
    walk.finds = kReachFinds;
    return reaches(keyOf(counts), frontKan, true, discards, walk);
}

// While a discard is pending (`discards` not 0) the counts hold one card more than the hand will:
// every group the hand could form is still open, and one more single card may be the one that
// goes, so the dead-end tests allow one card more. A discard found is not looked for again.
PHZ_TING_EARLY_CODE std::uint32_t TingSolver::reaches(std::uint64_t key, const std::array<bool, 21>& frontKan,
                                                      bool wildcardFree, std::uint32_t discards, Walk& walk) {
    constexpr std::uint32_t kSplits = 1;  // the answer with no discard pending
    const bool pending = discards != 0;
    if ((key & kCountMask) == 0) return accepted(key) && !wildcardFree && !pending ? kSplits : 0;
    // Past the discard the answer depends on the state alone; the wildcard takes the top bit.
    const std::uint64_t state = key | (wildcardFree ? std::uint64_t{1} << 63 : 0);
    const auto slot = static_cast<std::size_t>((state * 0x9E3779B97F4A7C15ull) >> (64 - Walk::kDeadBits));
    if (!pending && walk.deadSet[slot] != 0 && walk.dead[slot] == state) return 0;
    if (--walk.states < 0) return pending ? discards : kSplits;
    if (cannotBalance(key, wildcardFree)) return 0;
    const std::uint64_t unsupported = unsupportedSingles(key);
    if (wildcardFree) {
        const std::uint64_t isolated = isolatedSingles(key);
        if (atLeast(isolated, pending ? 3 : 2) || atLeast(unsupported, pending ? 4 : 3)) return 0;
    } else if (atLeast(unsupported, pending ? 2 : 1)) {
        return 0;
    }
    std::uint32_t found = 0;
    const int anchor = std::countr_zero(key & kCountMask) / kBits + 1;
    if (pending && ((discards >> anchor) & 1) != 0 && takeableOnce(key, anchor) &&
        reaches(key - unit(anchor), frontKan, wildcardFree, 0, walk) != 0) {
        found = 1u << anchor;
        if (--walk.finds == 0) walk.states = 0;
    }
    const std::uint32_t wanted = pending ? discards : kSplits;
    const auto onward = [&](std::uint64_t next, bool free) {
        const std::uint32_t open = wanted & ~found;
        if (open != 0) found |= reaches(next, frontKan, free, pending ? open : 0, walk);
    };
    Moves moves;
    const int n = wildcardFree ? freeMoves(key, frontKan, moves) : usedMoves(key, frontKan, moves);
    for (int m = 0; m < n && (wanted & ~found) != 0; ++m) {
        const Move& move = moves[static_cast<std::size_t>(m)];
        const bool stillFree = wildcardFree && move.replaced == 0;
        onward(move.next, stillFree);
        if (!stillFree || !pending) continue;
        // A card of a value that may still go is taken while it is held, where the hand without
        // it would have the wildcard stand for it: that split is walked too, the wildcard
        // standing for that card of the group and the card left for its discard at its anchor.
        const std::uint64_t taken = (key & kCountMask) - (move.next & kCountMask);
        for (std::uint64_t fields = (taken | (taken >> 1)) & kLowBits; fields != 0; fields &= fields - 1) {
            const int v = std::countr_zero(fields) / kBits + 1;
            if (v != anchor && ((discards >> v) & 1) != 0) onward(move.next + unit(v), false);
        }
    }
    // Nothing found means every move was walked to its end: a proof, kept for the next visit.
    if (!pending && found == 0) {
        walk.deadSet[slot] = 1;
        walk.dead[slot] = state;
    }
    return found;
}

PHZ_TING_SEARCH_CODE TingSolver::Best TingSolver::solve(const Counts& counts) {
    Row row;
    solveFree(keyOf(counts), row);
    Best out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = alive(row[i]) ? static_cast<std::int16_t>(row[i] - kAlive) : kNone;
    return out;
}

namespace {

// The group a move formed: the cards it took (ascending) and the wildcard, which goes after the
// cards of its own value so that a completed three or four reads "ting, ting, 0".
TingSolver::Group groupOf(std::uint64_t key, std::uint64_t next, int replaced, int huXi) {
    TingSolver::Group g;
    g.replaced = static_cast<std::int8_t>(replaced);
    g.huXi = static_cast<std::int8_t>(huXi);
    auto put = [&](int v) { g.cards[static_cast<std::size_t>(g.size++)] = static_cast<std::int8_t>(v); };
    // The taken cards are the fields that differ, visited from the smallest value up (a move only
    // takes cards, so the fields subtract without borrowing).
    std::uint64_t taken = (key - next) & kCountMask;
    bool wildcardPut = replaced == 0;
    while (taken != 0) {
        const int shift = std::countr_zero(taken) / kBits * kBits;
        const int v = shift / kBits + 1;
        if (!wildcardPut && replaced < v) {
            put(0);
            wildcardPut = true;
        }
        for (auto n = (taken >> shift) & 7; n > 0; --n) put(v);
        taken &= ~(std::uint64_t{7} << shift);
        if (!wildcardPut && replaced == v) {
            put(0);
            wildcardPut = true;
        }
    }
    if (!wildcardPut) put(0);
    return g;
}

}  // namespace

std::uint32_t TingSolver::bestPaths(const Counts& counts, std::uint32_t wanted, Paths& out) {
    const std::uint64_t key = keyOf(counts);
    Row row;
    solveFree(key, row);
    std::uint32_t reachable = 0;
    for (std::size_t t = 0; t < kValues; ++t) {
        if (((wanted >> t) & 1) != 0 && alive(row[t])) reachable |= 1u << t;
    }
    walk_.count = 0;
    return walkFree(key, row, reachable, out);
}

void TingSolver::push(const Group& g) {
    walk_.groups[static_cast<std::size_t>(walk_.count++)] = g;
}

void TingSolver::keep(Path& out) const {
    out.count = walk_.count;
    std::copy(walk_.groups.begin(), walk_.groups.begin() + walk_.count, out.groups.begin());
}

// The walk down the memo while the wildcard is free, for every wildcard value of `open` at once:
// `row` is the best of this state, and each value follows the first move, in search order, whose
// own best plus its hu-xi reaches it. Values that agree on a move share the walk below it.
std::uint32_t TingSolver::walkFree(std::uint64_t key, const Row& row, std::uint32_t open, Paths& out) {
    if ((key & kCountMask) == 0) {
        if ((open & 1) == 0) return 0;
        keep(out[0]);
        return 1;
    }
    if (walk_.count >= kMaxGroups) return 0;
    std::uint32_t found = 0;
    Row child;
    const int depth = walk_.count;
    Moves moves;
    const int n = freeMoves(key, frontKan_, moves);
    for (int m = 0; m < n && open != 0; ++m) {
        const Move& move = moves[static_cast<std::size_t>(m)];
        if (move.replaced == 0) {
            solveFree(move.next, child);
            std::uint32_t here = 0;
            for (std::uint32_t bits = open; bits != 0; bits &= bits - 1) {
                const auto t = static_cast<std::size_t>(std::countr_zero(bits));
                if (alive(child[t]) && child[t] + move.huXi == row[t]) here |= 1u << t;
            }
            if (here == 0) continue;
            open &= ~here;
            push(groupOf(key, move.next, 0, move.huXi));
            found |= walkFree(move.next, child, here, out);
        } else {
            const std::uint32_t bit = 1u << move.replaced;
            if ((open & bit) == 0) continue;
            const int rest = solveUsed(move.next);
            if (rest < 0 || kAlive + rest + move.huXi != row[static_cast<std::size_t>(move.replaced)]) continue;
            open &= ~bit;
            push(groupOf(key, move.next, move.replaced, move.huXi));
            if (walkUsed(move.next, rest)) {
                keep(out[static_cast<std::size_t>(move.replaced)]);
                found |= bit;
            }
        }
        walk_.count = depth;
    }
    return found;
}

// The rest of the walk once the wildcard is spent: one split of `remaining` hu-xi.
bool TingSolver::walkUsed(std::uint64_t key, int remaining) {
    while ((key & kCountMask) != 0 && walk_.count < kMaxGroups) {
        Moves moves;
        const int n = usedMoves(key, frontKan_, moves);
        int m = 0;
        int rest = kDead;
        for (; m < n; ++m) {
            rest = solveUsed(moves[static_cast<std::size_t>(m)].next);
            if (rest >= 0 && rest + moves[static_cast<std::size_t>(m)].huXi == remaining) break;
        }
        if (m == n) return false;
        const Move& chosen = moves[static_cast<std::size_t>(m)];
        push(groupOf(key, chosen.next, 0, chosen.huXi));
        remaining = rest;
        key = chosen.next;
    }
    return (key & kCountMask) == 0;
}

}  // namespace phz
