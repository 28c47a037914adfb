#pragma once

#include "phz/rules/ting/TingEntry.h"
#include "phz/rules/ting/TingSolver.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace phz {

// The desk of one ready-hand search as the split search sees it, worked out once per call.
struct TingDesk {
    TingSolver::Counts counts{};
    std::array<bool, 21> frontKan{};  // values of front triples and fours
    std::array<bool, 21> back{};      // first values of the sweeps
    // Values of which the player holds all four: no copy is left to come.
    std::array<bool, 21> exhausted{};
    int frontHuXi = 0;
    CardGroups front;  // ascending copies of the front groups
    int line = 0;
};

// What one search call leaves for its entries: the desk, and per discard the counts searched and
// the ting cards found. The winning hands of a discard are built on the first ask for any of
// them, all at once, by walking the memo of the searcher that found the cards while it still
// holds this call's states, and by a searcher of its own once that one has moved on to another
// call. Main thread only: the first ask fills the hands in place.
class TingSolution {
public:
    // The scoring patterns of a room, shared by the solutions of every call that plays them.
    using Patterns = std::shared_ptr<const std::vector<MingTangConfig>>;

    // `search` is the searcher of the call, in the call it is running now.
    TingSolution(const TingDesk& desk, const CardGroups& backGroups, Patterns patterns,
                 std::shared_ptr<TingSolver> search);
    ~TingSolution();
    TingSolution(const TingSolution&) = delete;
    TingSolution& operator=(const TingSolution&) = delete;

    // Starts over for another call, as if made anew, keeping the memory: only for a solution that
    // no entry holds any more. A search from cold pays for every line it writes or frees, and the
    // copy of the desk fits in place.
    void reset(const TingDesk& desk, const CardGroups& backGroups, Patterns patterns,
               std::shared_ptr<TingSolver> search);

    // The entries of a call and its searcher hold a solution by a plain count, no atomic one:
    // like the search, solutions live on the main thread. share adds a holder and returns the
    // solution (null stays null); drop removes one and deletes the solution with the last.
    // A solution is made with new and held from then on only this way.
    static TingSolution* share(TingSolution* solution) {
        if (solution) ++solution->holders_;
        return solution;
    }
    static void drop(TingSolution* solution) {
        if (solution && --solution->holders_ == 0) delete solution;
    }
    int holders() const { return holders_; }
    // A solution holding one hand already known, and that hand.
    static TingSolution* known(TingHand hand);
    const TingHand& knownHand() const { return discards_[0].hands.front(); }

    // discard 0: the hand as it is; `tings` has the bit (1 << t) of every ting card t.
    void addDiscard(int discard, const TingSolver::Counts& counts, std::uint32_t tings);
    // The winning hand of a ting card of a discard given before, or nothing.
    const TingHand* hand(int discard, int tingCard);

private:
    TingSolution() = default;

    struct Discard {
        TingSolver::Counts counts{};
        std::uint32_t tings = 0;
        bool built = false;
        std::vector<TingHand> hands;  // ascending ting card
    };

    void build(Discard& d);
    TingHand handOf(const TingSolver::Path& path, int tingCard) const;

    TingDesk desk_;
    CardGroups backGroups_;
    Patterns patterns_;
    std::array<Discard, 21> discards_{};
    std::uint32_t added_ = 0;  // bit (1 << discard) of every discard given since the last reset
    TingSolver& solver();

    std::shared_ptr<TingSolver> search_;
    std::uint64_t searchGeneration_ = 0;
    std::unique_ptr<TingSolver> own_;
    bool ownBegun_ = false;  // own_ has begun on this desk
    std::unique_ptr<TingSolver::Paths> paths_;
    int holders_ = 0;
};

}  // namespace phz
