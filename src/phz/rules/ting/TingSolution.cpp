/*
 * Turns the bare ting cards of a search into full winning hands, once one is asked for. A call
 * fills the solution through reset and then addDiscard, which only store input. The first ask for
 * a discard builds its hands together: a searcher gives the best split of each ting card, the
 * groups are placed in hand or desk, and the patterns are scored over the finished list. Later
 * asks read the stored hands.
 */
#include "phz/rules/ting/TingSolution.h"

#include "phz/rules/ting/ColdStart.h"
#include "phz/rules/ting/mingtang.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>

namespace phz {
namespace {

int countOf(const CardGroups& groups, int card) {
    int n = 0;
    for (const auto& g : groups) n += static_cast<int>(std::count(g.begin(), g.end(), card));
    return n;
}

bool holdsThreeOf(const CardGroups& groups, int card) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const CardGroup& g) { return g.size() == 3 && g.allEqual() && g.front() == card; });
}

// A re-formed four replaces, in the desk copy, the triple or four of its value that it grew from;
// an eaten run that merely starts with that value stays as it is.
void replaceKan(CardGroups& groups, const CardGroup& four) {
    for (auto& g : groups) {
        if ((g.size() == 3 || g.size() == 4) && g.allEqual() && g.front() == four.front()) g = four;
    }
}

std::string huTypeOf(const TingHand& h, int huXi, int line) {
    if (h.changeHuXi) {
        const int change = *h.changeHuXi;
        if ((change > 3 && huXi - 3 < line) || (change == 3 && huXi - 2 < line)) return "only_zimo";
        return "normal";
    }
    const int t = h.tingCard;
    // The last test counts across groups: a pair of the card and one more in a run also make
    // three.
    if (holdsThreeOf(h.cards.deskBackCards, t) || holdsThreeOf(h.cards.handCards, t) ||
        countOf(h.cards.handCards, t) >= 3) {
        return "only_not_zimo";
    }
    return "normal";
}

}  // namespace

PHZ_TING_SEARCH_CODE TingSolution::TingSolution(const TingDesk& desk, const CardGroups& backGroups, Patterns patterns,
                                                std::shared_ptr<TingSolver> search) {
    reset(desk, backGroups, std::move(patterns), std::move(search));
}
TingSolution::~TingSolution() = default;

// The added_ bit of slot 0 stays unset, so hand() returns null here and knownHand reads the hand.
// The holder count starts at 0; the caller must share the result.
TingSolution* TingSolution::known(TingHand hand) {
    auto* solution = new TingSolution();
    solution->discards_[0].hands.push_back(std::move(hand));
    return solution;
}

PHZ_TING_SEARCH_CODE void TingSolution::reset(const TingDesk& desk, const CardGroups& backGroups, Patterns patterns,
                                              std::shared_ptr<TingSolver> search) {
    desk_ = desk;
    backGroups_ = backGroups;
    patterns_ = std::move(patterns);
    for (std::uint32_t bits = added_; bits != 0; bits &= bits - 1) {
        auto& d = discards_[static_cast<std::size_t>(std::countr_zero(bits))];
        d.built = false;
        d.hands.clear();
    }
    added_ = 0;
    search_ = std::move(search);
    // Reads the member, as the parameter is empty after the move.
    searchGeneration_ = search_ ? search_->generation() : 0;
    ownBegun_ = false;
}

PHZ_TING_SEARCH_CODE void TingSolution::addDiscard(int discard, const TingSolver::Counts& counts, std::uint32_t tings) {
    if (discard < 0 || discard > 20) return;
    auto& d = discards_[static_cast<std::size_t>(discard)];
    d.counts = counts;
    d.tings = tings;
    d.built = false;
    // Pointers that hand() gave out for this discard end here.
    d.hands.clear();
    added_ |= 1u << discard;
}

const TingHand* TingSolution::hand(int discard, int tingCard) {
    if (discard < 0 || discard > 20 || ((added_ >> discard) & 1) == 0) return nullptr;
    auto& d = discards_[static_cast<std::size_t>(discard)];
    if (!d.built) build(d);
    const auto it =
        std::find_if(d.hands.begin(), d.hands.end(), [&](const TingHand& h) { return h.tingCard == tingCard; });
    return it == d.hands.end() ? nullptr : &*it;
}

void TingSolution::build(Discard& d) {
    d.built = true;
    if (d.tings == 0) return;
    if (!paths_) paths_ = std::make_unique<TingSolver::Paths>();
    // paths_ is reused between discards, so a path whose bit is not in found may be left from an
    // earlier one.
    const std::uint32_t found = solver().bestPaths(d.counts, d.tings, *paths_);
    for (int t = 1; t <= 20; ++t) {
        if (((found >> t) & 1) != 0) d.hands.push_back(handOf((*paths_)[static_cast<std::size_t>(t)], t));
    }
    if (patterns_) mingtang::checkMingtang(d.hands, *patterns_);
}

TingSolver& TingSolution::solver() {
    // begin() empties the memo and takes another desk's front values, so a changed generation
    // rules this searcher out.
    if (search_ && search_->generation() == searchGeneration_) return *search_;
    search_.reset();
    // One searcher for every discard still to build: the states they share are solved once.
    if (!own_) own_ = std::make_unique<TingSolver>();
    if (!ownBegun_) {
        own_->begin(desk_.frontKan);
        ownBegun_ = true;
    }
    return *own_;
}

TingHand TingSolution::handOf(const TingSolver::Path& path, int tingCard) const {
    TingHand h;
    h.tingCard = tingCard;
    h.cards.deskFrontCards = desk_.front;
    h.cards.deskBackCards = backGroups_;
    h.cards.handCards.reserve(static_cast<std::size_t>(path.count));
    int huXi = desk_.frontHuXi;
    for (int i = 0; i < path.count; ++i) {
        const auto& g = path.groups[static_cast<std::size_t>(i)];
        huXi += g.huXi;
        std::array<int, CardGroup::kCapacity> taken{};
        std::copy(g.cards.begin(), g.cards.begin() + g.size, taken.begin());
        CardGroup cards(std::span<const int>(taken.data(), static_cast<std::size_t>(g.size)));
        if (g.replaced != 0) {
            // A pair of 5 completed by ting card 5 arrives as 5, 5, 0: changeHuXi becomes the
            // group's 3 and the 0 turns into 5. This test must see the cards before the 0 is
            // replaced, and allEqual below must see them after.
            if (g.size >= 3 && cards[0] == tingCard && cards[1] == tingCard &&
                !desk_.frontKan[static_cast<std::size_t>(tingCard)]) {
                h.changeHuXi = g.huXi;
            }
            *(std::find(std::make_reverse_iterator(cards.end()), std::make_reverse_iterator(cards.begin()), 0)) =
                tingCard;
        }
        const bool equal = cards.allEqual();
        const auto value = static_cast<std::size_t>(cards.front());
        // A three already on the desk is not added to the hand, or it would show twice; a four
        // takes its place there.
        const bool desk = equal && cards.size() >= 3 && (desk_.back[value] || desk_.frontKan[value]);
        if (!desk) {
            h.cards.handCards.push_back(cards);
        } else if (cards.size() == 4) {
            if (desk_.back[value]) replaceKan(h.cards.deskBackCards, cards);
            if (desk_.frontKan[value]) replaceKan(h.cards.deskFrontCards, cards);
        }
    }
    h.huType = huTypeOf(h, huXi, desk_.line);
    return h;
}

}  // namespace phz
