/*
 * Finds the ways to eat an offered card by recursive search. find adds the card to the hand
 * counts, windowsOf lists the candidate partner pairs, and search tries each one, recursing with
 * reduced counts while copies of the offered value remain. find admits at most two held copies, so
 * the recursion is at most three levels deep.
 */
#include "phz/rules/model/EatCardSearch.h"

#include "phz/rules/ToskRule.h"
#include "phz/rules/model/HandArrangement.h"

namespace phz {
namespace {

using Counts = EatCardSearch::Counts;

// The partner pairs, then the two mixed windows {twin, c} and {twin, twin}.
std::vector<HandArrangement::Pair> windowsOf(int c) {
    const auto runs = HandArrangement::neighbours(c);
    std::vector<HandArrangement::Pair> windows(runs.begin(), runs.end());
    const int twin = ToskRule::twinOf(c);
    windows.push_back({twin, c});
    windows.push_back({twin, twin});
    return windows;
}

bool usable(int c, int a, int b, const Counts& counts) {
    if (counts[c] < 1) return false;
    Counts claimed{};
    claimed[c] = 1;
    for (int v : {a, b}) {
        // A value held three times is not broken up; the offered value is exempt, as its count
        // includes the offered card.
        if (v != c && counts[v] >= 3) return false;
        if (counts[v] <= claimed[v]) return false;
        ++claimed[v];
    }
    return true;
}

std::vector<EatOption> search(int c, const std::vector<HandArrangement::Pair>& windows, const Counts& counts) {
    std::vector<EatOption> result;
    for (const auto& [a, b] : windows) {
        if (!usable(c, a, b, counts)) continue;
        EatOption option{{c, a, b}, {}};
        Counts rest = counts;
        --rest[c];
        --rest[a];
        --rest[b];
        // Offered 3 with 1 2 3 4 5 in hand: 1 2 leaves a 3 that 4 5 completes, while 2 4 leaves
        // one that nothing completes, so that option is dropped.
        if (rest[c] > 0) {
            option.xiahuo = search(c, windows, rest);
            if (option.xiahuo.empty()) continue;
        }
        result.push_back(std::move(option));
    }
    return result;
}

}  // namespace

std::vector<EatOption> EatCardSearch::find(int card, const Counts& counts) {
    if (card < 1 || card > 20 || counts[card] >= 3) return {};
    Counts withOffered = counts;
    ++withOffered[card];
    return search(card, windowsOf(card), withOffered);
}

}  // namespace phz
