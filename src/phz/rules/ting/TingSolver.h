#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace phz {

// The split search behind the ready-hand check. Every card of the count array (hand cards plus
// the re-formed desk triples and fours) is split into groups, the smallest value first, and one
// wildcard stands for the card still to come. Instead of listing every split it keeps, for each
// reached state, the best hu-xi of the rest of the hand (per value of the wildcard while it is
// free), so equal states met through different splits or different discards are solved once.
//
// One solver is one working context: its tables are allocated when it is made and reused by
// every later call, so a search makes no heap allocation. Not for use by two threads at once.
class TingSolver {
public:
    using Counts = std::array<std::int8_t, 21>;  // slot 0 unused; values 1..20
    // Best group hu-xi over accepted splits: [0] with the wildcard left free (the hand is
    // complete without another card), [t] with the wildcard standing for t; kNone when none.
    using Best = std::array<std::int16_t, 21>;
    static constexpr std::int16_t kNone = -1;
    static constexpr int kMaxGroupCards = 4;
    static constexpr int kMaxGroups = 48;

    // One group of a split as taken: `cards` hold 0 where the wildcard stands, `replaced` the value
    // it stands for (0 when the group does not use it).
    struct Group {
        std::array<std::int8_t, kMaxGroupCards> cards{};
        std::int8_t size = 0;
        std::int8_t replaced = 0;
        std::int8_t huXi = 0;
    };
    struct Path {
        std::array<Group, kMaxGroups> groups{};
        int count = 0;
    };

    TingSolver();
    ~TingSolver();
    TingSolver(const TingSolver&) = delete;
    TingSolver& operator=(const TingSolver&) = delete;

    // Starts a new call: forgets every earlier state. frontKan marks the values of the front desk
    // triples and fours, which earn the hu-xi of a peng or an open-gest.
    void begin(const std::array<bool, 21>& frontKan);
    // Counts of 5 or more of one value have no split, and counts whose huXiCeiling is above
    // kMaxHuXi are more than the rows hold (far more cards than a player can hold): the caller
    // rejects both before.
    static constexpr int kMaxHuXi = 120;
    Best solve(const Counts& counts);
    // At least the best group hu-xi of any split of `counts` and the wildcard: the fours and
    // threes as they must be formed, every special sequence the cards held once or twice could
    // make, and the most one wildcard adds to a group. Told from the counts alone, so a hand far
    // below the line costs no solve. A discard of a card held once or twice never raises it.
    int huXiCeiling(const Counts& counts) const;
    static constexpr std::size_t kValues = 21;
    using Paths = std::array<Path, kValues>;
    // One split of the best hu-xi for each wildcard value t whose bit (1 << t) is set in `wanted`
    // (t = 0: the wildcard left free), into out[t]. The first pattern in search order that
    // reaches the best is taken at every step, so the choice is stable; values that take the
    // same first groups share their walk. The bits of the values that have a split.
    std::uint32_t bestPaths(const Counts& counts, std::uint32_t wanted, Paths& out);

    // The values (bit 1 << v) held once or twice whose discard may leave a hand that one more
    // card completes; every other discard surely leaves none. Told from the counts alone, so a
    // hand far from ready skips the searches of most or all of its discards.
    static std::uint32_t hopefulDiscards(const Counts& counts);

    // The discards of `discards` (bit 1 << v) that may leave a hand one more card completes into
    // any split at all, whatever its hu-xi; every other one surely leaves none. `discards` 0: the
    // hand as it is, answered as 1 when it may be so completed, else 0. The discard is searched as
    // one more move at the anchor, so one walk answers for every discard. It keeps only a small
    // table on the stack and gives up past a fixed number of states, or of discards found,
    // answering every discard still open, so it stays cheap from cold. Most hands far from ready
    // end here, and most with one or two ready discards keep only those to search. frontKan as
    // for begin (the answer does not depend on it); it needs no begin and reads nothing of a
    // solver, so a call that ends here touches only its own data.
    static std::uint32_t mayBeReady(const Counts& counts, const std::array<bool, 21>& frontKan, std::uint32_t discards);

    // Counts the calls to begin: a memo is only valid for the call that filled it.
    std::uint64_t generation() const { return generation_; }
    // States solved since begin (for measurements).
    std::uint64_t statesSolved() const { return statesSolved_; }

private:
    struct Tables;

    // Best as the search keeps it: one byte a lane, the hu-xi plus 128 (below 128: no split),
    // padded to a whole number of vector registers. A split never earns 128 hu-xi, nor does a
    // dead lane climb to 128 on the way up, so the best of several rows is a plain maximum and
    // a row of the memo takes fewer lines.
    using Row = std::array<std::uint8_t, 24>;
    // A move at the anchor: the state it leads to, its group's hu-xi and the value the wildcard
    // stands for in it (0: the group takes only cards).
    struct Move {
        std::uint64_t next;
        std::int8_t huXi;
        std::int8_t replaced;
    };
    static constexpr int kMaxMoves = 12;
    using Moves = std::array<Move, kMaxMoves>;

    // frontKan: as given to begin; it decides only the hu-xi of the moves.
    template <class Step>
    static void forEachUsedMove(std::uint64_t key, const std::array<bool, 21>& frontKan, Step&& step);
    template <class Real, class Wild>
    static void expandFree(std::uint64_t key, const std::array<bool, 21>& frontKan, Real&& real, Wild&& wild);
    // The moves listed once, in search order, for the walks (the one that builds the answer and
    // the one before any search): a call runs with its code no longer cached, and a walk step
    // inlined at every pattern costs more missed lines than the list. The solve itself keeps its
    // steps inline, where they are small.
    static int usedMoves(std::uint64_t key, const std::array<bool, 21>& frontKan, Moves& out);
    static int freeMoves(std::uint64_t key, const std::array<bool, 21>& frontKan, Moves& out);
    // What the early walk may still spend (states to visit, discards to find), and the states
    // past the discard it found dead, which other splits reach again: a small table on the
    // caller's stack, of which only a few lines are cleared.
    struct Walk {
        static constexpr int kDeadBits = 7;
        int states;
        int finds;
        std::array<std::uint8_t, std::size_t{1} << kDeadBits> deadSet{};
        std::array<std::uint64_t, std::size_t{1} << kDeadBits> dead;  // read only where deadSet
    };
    static std::uint32_t reaches(std::uint64_t key, const std::array<bool, 21>& frontKan, bool wildcardFree,
                                 std::uint32_t discards, Walk& walk);
    std::int16_t solveUsed(std::uint64_t key);
    std::int16_t expandUsed(std::uint64_t key);
    void solveFree(std::uint64_t key, Row& out);

    std::uint32_t walkFree(std::uint64_t key, const Row& row, std::uint32_t open, Paths& out);
    bool walkUsed(std::uint64_t key, int remaining);
    void push(const Group& g);
    void keep(Path& out) const;

    std::unique_ptr<Tables> tables_;
    Path walk_;  // the groups of the walk so far
    std::array<bool, 21> frontKan_{};
    std::uint64_t statesSolved_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace phz
