/*
 * Splits card counts into groups and finds the highest huXi total, with at most one wildcard
 * standing in for a card. The search covers the lowest value left: it tries each pattern there
 * through apply, solves the rest and takes the move back with undo. solveFree runs while the
 * wildcard is unspent and turns to solveUsed once a group has consumed it; both remember their
 * results in stamped tables. bestPath replays those results to name the groups. The stored scores
 * depend on the front flags, so begin must run before a hand with other flags is solved.
 */
#include "phz/controller/ting/TingSolver.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace phz {
namespace {

// The patterns tried at the anchor, in search order.
enum Pattern : int {
  kDuo,        // a a a a
  kKan,        // a a a
  kShun,       // a-2 a-1 a
  kShun1,      // a-1 a a+1
  kShun2,      // a a+1 a+2
  k12_17_20,   // 12 17 20, when a is one of them
  k2_7_10,     // 2 7 10, when a is one of them
  kDa,         // a twin twin
  kDa1,        // a a twin
  kDui,        // a a
  kPatternCount,
};

// Twenty values at three bits each fill the low 60 bits, and a count of up to 4 fits its field.
// unit(3) is 1 << 6, so one 1 and two 3s give the key 1 + 128 = 129.
constexpr int kBits = 3;
constexpr std::uint64_t kCountMask = (std::uint64_t{1} << 60) - 1;
constexpr std::uint64_t kPairBit = std::uint64_t{1} << 60;
constexpr std::uint64_t kFourBit = std::uint64_t{1} << 61;

constexpr std::uint64_t unit(int v) { return std::uint64_t{1} << (kBits * (v - 1)); }
// Maps a value to its partner in the other half: 3 to 13 and 13 to 3.
constexpr int twin(int v) { return v > 10 ? v - 10 : v + 10; }
// Both ends must lie in the same half, so 9 10 11 is no run.
constexpr bool sameSizeRun(int first, int last) { return first >= 1 && last <= 20 && (first > 10) == (last > 10); }
// A finished split holds a pair exactly when it holds a four: four 5s with two 9s pass, while four
// 5s alone or a pair alone do not.
constexpr bool accepted(std::uint64_t key) {
  const bool pair = (key & kPairBit) != 0;
  const bool four = (key & kFourBit) != 0;
  return pair == four;
}

constexpr int kGBits = 16;
constexpr int kFBits = 14;
constexpr int kMaxProbe = 24;

std::size_t slotOf(std::uint64_t key, int bits) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

TingSolver::Best noneBest() {
  TingSolver::Best b;
  b.fill(TingSolver::kNone);
  return b;
}

}  // namespace

struct TingSolver::State {
  Counts counts{};
  std::uint64_t key = 0;  // counts in 3-bit fields, then the pair and four flags
};

struct TingSolver::Applied {
  std::array<std::int8_t, kMaxGroupCards> values{};
  std::array<bool, kMaxGroupCards> taken{};
  std::int8_t size = 0;
  std::int8_t replaced = 0;
  std::int8_t huXi = 0;
  std::uint64_t oldKey = 0;
};

// Open-addressing memo tables; a slot belongs to the current call when its stamp matches.
struct TingSolver::Tables {
  struct GSlot {
    std::uint64_t key = 0;
    std::uint32_t stamp = 0;
    std::int16_t value = 0;
  };
  struct FSlot {
    std::uint64_t key = 0;
    std::uint32_t stamp = 0;
    Best value{};
  };
  std::vector<GSlot> used = std::vector<GSlot>(std::size_t{1} << kGBits);
  std::vector<FSlot> free = std::vector<FSlot>(std::size_t{1} << kFBits);
  std::uint32_t stamp = 0;

  // Linear probing. No slot is emptied during a call, so the first one with another stamp shows
  // that the key is not stored further on; it is handed back with hit false as the place to write.
  template <class Slot>
  static Slot* find(std::vector<Slot>& table, int bits, std::uint64_t key, std::uint32_t stamp, bool& hit) {
    const std::size_t mask = table.size() - 1;
    std::size_t i = slotOf(key, bits);
    for (int probe = 0; probe < kMaxProbe; ++probe, i = (i + 1) & mask) {
      Slot& s = table[i];
      if (s.stamp != stamp) {
        hit = false;
        return &s;
      }
      if (s.key == key) {
        hit = true;
        return &s;
      }
    }
    hit = false;
    return nullptr;  // crowded: solve without remembering
  }

  void nextCall() {
    // After a wrap to 0 old stamps could match again, so all are cleared. Counting restarts at 1
    // because 0 marks a slot that was never used.
    if (++stamp == 0) {
      for (auto& s : used) s.stamp = 0;
      for (auto& s : free) s.stamp = 0;
      stamp = 1;
    }
  }
};

TingSolver::TingSolver() : tables_(std::make_unique<Tables>()) {}
TingSolver::~TingSolver() = default;

// All solves after one begin share the memo, whatever their counts, because the key holds the full
// counts and both flags.
void TingSolver::begin(const std::array<bool, 21>& frontKan) {
  frontKan_ = frontKan;
  tables_->nextCall();
  statesSolved_ = 0;
}

// Tries one pattern on the lowest value left. On success the cards are off the state and the
// record holds what undo needs; on failure the state is as it was. The wildcard fills at most one
// place, so each successful move removes a real card and the recursion ends.
bool TingSolver::apply(int pattern, State& s, bool wildcardFree, Applied& a) const {
  const int anchor = std::countr_zero(s.key & kCountMask) / kBits + 1;
  const bool big = anchor > 10;
  int n = 3;
  auto& v = a.values;
  switch (pattern) {
    case kDuo: v = {static_cast<std::int8_t>(anchor), 0, 0, 0}; v.fill(static_cast<std::int8_t>(anchor)); n = 4; break;
    case kKan: v.fill(static_cast<std::int8_t>(anchor)); break;
    case kShun: if (!sameSizeRun(anchor - 2, anchor)) return false; v = {static_cast<std::int8_t>(anchor - 2), static_cast<std::int8_t>(anchor - 1), static_cast<std::int8_t>(anchor), 0}; break;
    // No card below the anchor is left, so this run can only be had with the wildcard as its
    // lowest card.
    case kShun1: if (!sameSizeRun(anchor - 1, anchor + 1)) return false; v = {static_cast<std::int8_t>(anchor - 1), static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(anchor + 1), 0}; break;
    case kShun2: if (!sameSizeRun(anchor, anchor + 2)) return false; v = {static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(anchor + 1), static_cast<std::int8_t>(anchor + 2), 0}; break;
    case k12_17_20: if (anchor != 12 && anchor != 17 && anchor != 20) return false; v = {12, 17, 20, 0}; break;
    case k2_7_10: if (anchor != 2 && anchor != 7 && anchor != 10) return false; v = {2, 7, 10, 0}; break;
    case kDa: v = {static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(twin(anchor)), static_cast<std::int8_t>(twin(anchor)), 0}; break;
    case kDa1: v = {static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(twin(anchor)), 0}; break;
    case kDui:
      if ((s.key & kPairBit) != 0) return false;  // at most one pair
      v = {static_cast<std::int8_t>(anchor), static_cast<std::int8_t>(anchor), 0, 0};
      n = 2;
      break;
    default: return false;
  }
  a.size = static_cast<std::int8_t>(n);
  a.replaced = 0;
  a.oldKey = s.key;
  const bool allOfAnchor = pattern == kDuo || pattern == kKan;
  for (int i = 0; i < n; ++i) {
    const int value = v[static_cast<std::size_t>(i)];
    const int c = s.counts[static_cast<std::size_t>(value)];
    // Three equal cards are never split, and four only form a four.
    const bool takeable = c == 1 || c == 2 || (c == 3 && allOfAnchor) || (c == 4 && pattern == kDuo);
    a.taken[static_cast<std::size_t>(i)] = takeable;
    if (takeable) {
      --s.counts[static_cast<std::size_t>(value)];
      s.key -= unit(value);
    } else if (wildcardFree && a.replaced == 0) {
      // A value held three times also ends up here when a run wants it: with 1 2 2 2 3, the run 1
      // 2 3 spends the wildcard as a fourth 2 and leaves the triple whole.
      a.replaced = static_cast<std::int8_t>(value);
    } else {
      for (int j = 0; j < i; ++j) {
        if (a.taken[static_cast<std::size_t>(j)]) ++s.counts[static_cast<std::size_t>(v[static_cast<std::size_t>(j)])];
      }
      s.key = a.oldKey;
      return false;
    }
  }
  if (pattern == kDui) s.key |= kPairBit;
  if (pattern == kDuo) s.key |= kFourBit;
  // A triple or four whose value is flagged in frontKan_ scores less: a big triple gives 3 instead
  // of 6, a small one 1 instead of 3.
  switch (pattern) {
    case kDuo: a.huXi = static_cast<std::int8_t>(frontKan_[static_cast<std::size_t>(anchor)] ? (big ? 9 : 6) : (big ? 12 : 9)); break;
    case kKan: a.huXi = static_cast<std::int8_t>(frontKan_[static_cast<std::size_t>(anchor)] ? (big ? 3 : 1) : (big ? 6 : 3)); break;
    // Only a run that opens its half scores: 1 2 3 gives 3, 11 12 13 gives 6, and 2 3 4 gives
    // nothing.
    case kShun: case kShun1: case kShun2: a.huXi = static_cast<std::int8_t>(v[0] == 1 ? 3 : v[0] == 11 ? 6 : 0); break;
    case k12_17_20: a.huXi = 6; break;
    case k2_7_10: a.huXi = 3; break;
    default: a.huXi = 0; break;
  }
  return true;
}

// Moves have to be undone in reverse order, since oldKey is the whole key, flags included, from
// just before this one.
void TingSolver::undo(State& s, const Applied& a) {
  for (int i = 0; i < a.size; ++i) {
    if (a.taken[static_cast<std::size_t>(i)]) ++s.counts[static_cast<std::size_t>(a.values[static_cast<std::size_t>(i)])];
  }
  s.key = a.oldKey;
}

// Best total once the wildcard is spent, or kNone if the cards cannot be split. The flags belong
// to the key because the same cards may be solvable after a four and not without one.
std::int16_t TingSolver::solveUsed(State& s) {
  if ((s.key & kCountMask) == 0) return accepted(s.key) ? 0 : kNone;
  bool hit = false;
  auto* slot = Tables::find(tables_->used, kGBits, s.key, tables_->stamp, hit);
  if (hit) return slot->value;
  ++statesSolved_;
  std::int16_t best = kNone;
  Applied a;
  for (int p = 0; p < kPatternCount; ++p) {
    if (!apply(p, s, false, a)) continue;
    const std::int16_t rest = solveUsed(s);
    undo(s, a);
    if (rest != kNone) best = std::max<std::int16_t>(best, static_cast<std::int16_t>(rest + a.huXi));
  }
  if (slot != nullptr) {
    // The slot may have been taken by a deeper state meanwhile; look again before writing.
    slot = Tables::find(tables_->used, kGBits, s.key, tables_->stamp, hit);
    if (slot != nullptr) *slot = {s.key, tables_->stamp, best};
  }
  return best;
}

// out[t] is the best total with the wildcard as t, and out[0] the best without it. For a single 2
// and a single 7, the pattern 2 7 10 lacks its 10 and leaves nothing over, so out[10] becomes 3
// and the other entries stay kNone.
void TingSolver::solveFree(State& s, Best& out) {
  out = noneBest();
  if ((s.key & kCountMask) == 0) {
    // An unspent wildcard cannot form a group by itself, so only index 0 can be reached here.
    if (accepted(s.key)) out[0] = 0;
    return;
  }
  bool hit = false;
  auto* slot = Tables::find(tables_->free, kFBits, s.key, tables_->stamp, hit);
  if (hit) {
    out = slot->value;
    return;
  }
  ++statesSolved_;
  Applied a;
  Best child;
  for (int p = 0; p < kPatternCount; ++p) {
    if (!apply(p, s, true, a)) continue;
    if (a.replaced != 0) {
      const std::int16_t rest = solveUsed(s);
      if (rest != kNone) {
        auto& o = out[static_cast<std::size_t>(a.replaced)];
        o = std::max<std::int16_t>(o, static_cast<std::int16_t>(rest + a.huXi));
      }
    } else {
      solveFree(s, child);
      // This group used no wildcard, so its huXi is added to every index the rest can reach.
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (child[i] != kNone) out[i] = std::max<std::int16_t>(out[i], static_cast<std::int16_t>(child[i] + a.huXi));
      }
    }
    undo(s, a);
  }
  slot = Tables::find(tables_->free, kFBits, s.key, tables_->stamp, hit);
  if (slot != nullptr) *slot = {s.key, tables_->stamp, out};
}

namespace {

TingSolver::Group groupOf(const std::array<std::int8_t, 4>& values, const std::array<bool, 4>& taken, int size,
                          int replaced, int huXi) {
  TingSolver::Group g;
  g.size = static_cast<std::int8_t>(size);
  g.replaced = static_cast<std::int8_t>(replaced);
  g.huXi = static_cast<std::int8_t>(huXi);
  // A 0 marks the place the wildcard fills; the card itself is in replaced.
  for (int i = 0; i < size; ++i) g.cards[static_cast<std::size_t>(i)] = taken[static_cast<std::size_t>(i)] ? values[static_cast<std::size_t>(i)] : 0;
  return g;
}

}  // namespace

TingSolver::Best TingSolver::solve(const Counts& counts) {
  State s;
  s.counts = counts;
  for (int v = 1; v <= 20; ++v) s.key += unit(v) * static_cast<std::uint64_t>(counts[static_cast<std::size_t>(v)]);
  Best out;
  solveFree(s, out);
  return out;
}

// Walks from the full hand to the empty one, keeping the huXi still to be reached in remaining.
// For four 5s and one 9 with wildcard 9 and no front flags, the total is 9: the four takes all of
// it, and the pair of 9s follows with 0.
bool TingSolver::bestPath(const Counts& counts, int wildcard, Path& out) {
  out.count = 0;
  if (wildcard < 0 || wildcard > 20) return false;
  State s;
  s.counts = counts;
  for (int v = 1; v <= 20; ++v) s.key += unit(v) * static_cast<std::uint64_t>(counts[static_cast<std::size_t>(v)]);
  Best root;
  solveFree(s, root);
  int remaining = root[static_cast<std::size_t>(wildcard)];
  if (remaining == kNone) return false;
  bool wildcardFree = true;
  Applied a;
  Best child;
  while ((s.key & kCountMask) != 0 && out.count < kMaxGroups) {
    bool chosen = false;
    // The first pattern that keeps the best total is taken, so the enum order settles ties.
    for (int p = 0; p < kPatternCount && !chosen; ++p) {
      if (!apply(p, s, wildcardFree, a)) continue;
      int rest = kNone;
      if (!wildcardFree || a.replaced != 0) {
        // A group filled by a card other than the one asked for is passed over.
        if (a.replaced == 0 || a.replaced == wildcard) rest = solveUsed(s);
      } else {
        solveFree(s, child);
        rest = child[static_cast<std::size_t>(wildcard)];
      }
      // The chosen move is not undone; the next round goes on from the smaller state.
      if (rest != kNone && rest + a.huXi == remaining) {
        chosen = true;
        remaining = rest;
        if (a.replaced != 0) wildcardFree = false;
        out.groups[static_cast<std::size_t>(out.count++)] = groupOf(a.values, a.taken, a.size, a.replaced, a.huXi);
      } else {
        undo(s, a);
      }
    }
    if (!chosen) return false;
  }
  return (s.key & kCountMask) == 0;
}

}  // namespace phz
