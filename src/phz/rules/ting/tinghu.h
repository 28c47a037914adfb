#pragma once

#include "phz/rules/ting/TingEntry.h"
#include "phz/rules/ting/TingSolution.h"
#include "phz/rules/ting/TingSolver.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace phz {

// The ready-hand (ting) search of the own player: the cards that would complete the hand into a
// win worth at least the room's line, with the best hu-xi, the hu type and the scoring patterns
// of each. An instance is one working context; keep one and call it on the main thread, one call
// at a time. Front groups are read as ascending copies; the caller's lists are left alone.
class tinghu {
public:
    tinghu() = default;
    tinghu(const tinghu&) = delete;
    tinghu& operator=(const tinghu&) = delete;
    ~tinghu();
    struct Input {
        std::vector<int> hand;   // hand cards, plus the cards of groups laid by LCARDSTODES
        CardGroups frontGroups;  // desk groups other than sweeps
        CardGroups backGroups;   // sweep groups: three or four equal cards
        int line = 0;            // huCountLine of the room
        std::vector<MingTangConfig> patterns;
    };

    // Entries in descending order of hu-xi (equal hu-xi: ascending ting card); empty when there is
    // none, when the hand is complete without another card, or when the cards are not a hand
    // (a value outside 1..20 in the hand or a group, more than four of one value, or so many
    // fours and threes that a split could earn over 120 hu-xi, some forty cards). A value the
    // player already holds four times, in the hand and all own desk groups (eaten runs included),
    // is never a ting card: no copy of it is left to come. The search settles each entry's card
    // and hu-xi; its winning hand, hu type and patterns are built when the caller first asks.
    std::vector<TingEntry> checkTing(const Input& in);
    // For each value the player may discard, the entries left after that discard. The discarded
    // card still counts as held: it leaves for the table and cannot come back as the ting card.
    std::map<int, std::vector<TingEntry>> checkTingForPutCard(const Input& in);

    // Developer aid: logs the value as an indented tree and turns the search's trace lines on for
    // the rest of the run. The game itself never calls it.
    static void showTable(const nlohmann::json& value);
    static bool tracing();

    // The allocation-free part of both calls, for measurements: the best hu-xi per ting card
    // (index 0: the hand is complete) after discarding `discard` (0: no discard).
    bool prepare(const Input& in);
    TingSolver::Best solveRaw(int discard);

private:
    // The counts of the hand, the front triples and fours and the sweeps, and the values of the
    // front triples and fours; false when the cards are not a hand.
    static bool countHeld(const Input& in, TingSolver::Counts& counts, std::array<bool, 21>& frontKan);
    // withDiscard: the discards (bit 1 << v) that may leave a ting card, all others surely leave
    // none; without: 0 when the hand as it is surely has none.
    static std::uint32_t mayLeaveTing(const Input& in, bool withDiscard);
    std::vector<TingEntry> entriesOf(const Input& in, int discard, const TingSolver::Counts& counts);
    void askForSolution(const Input& in) const;
    void openSolution(const Input& in);
    static void markExhausted(TingDesk& desk);
    static void trace(const TingSolver::Counts& counts, const std::vector<TingEntry>& entries);

    // Shared with the entries of the current call, which build their hands on its memo as long as
    // no later call has started.
    std::shared_ptr<TingSolver> solver_ = std::make_shared<TingSolver>();
    TingDesk desk_;
    // What the current call leaves for its entries; set up with the first entry, so a call that
    // finds none allocates nothing.
    // Counted as TingSolution::share says; the searcher is one of its holders.
    TingSolution* solution_ = nullptr;
    TingSolution::Patterns patterns_;  // those of the last call that found an entry
    bool solutionReady_ = false;       // solution_ belongs to the current call
};

}  // namespace phz
