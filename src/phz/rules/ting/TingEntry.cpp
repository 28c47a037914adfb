/*
 * Carries one ting card with its hu-xi and a share in the solution that holds the details. When
 * hand() is asked, discard_ decides the route: kKnown reads the solution's ready-made hand,
 * another value is looked up together with the ting card. Copies take a share of their own, moves
 * hand theirs over, and the destructor and assignments drop the one held before.
 */
#include "phz/rules/ting/TingEntry.h"

#include "phz/rules/ting/ColdStart.h"
#include "phz/rules/ting/TingSolution.h"
#include "record/Record.h"

#include <utility>

namespace phz {

// nlohmann finds this by argument-dependent lookup, so it has to stay in the namespace of
// CardGroup.
void to_json(nlohmann::json& out, const CardGroup& group) {
    out = group.toVector();
}

MingTangConfig MingTangConfig::fromJson(const nlohmann::json& item) {
    MingTangConfig c;
    c.type = Record::integer(item, "type", c.type);
    c.name = Record::text(item, "name", c.name);
    c.baseScore = Record::integer(item, "baseScore", c.baseScore);
    c.accumulate = Record::boolean(item, "accumulate", c.accumulate);
    return c;
}

PHZ_TING_SEARCH_CODE TingEntry::TingEntry(int card, int hu, TingSolution* solution, int discard)
    : tingCard(card), huXi(hu), solution_(TingSolution::share(solution)), discard_(discard) {}

TingEntry::TingEntry(int card, int hu, TingHand hand)
    : tingCard(card),
      huXi(hu),
      solution_(TingSolution::share(TingSolution::known(std::move(hand)))),
      discard_(kKnown) {}

TingEntry::TingEntry(const TingEntry& other)
    : tingCard(other.tingCard),
      huXi(other.huXi),
      solution_(TingSolution::share(other.solution_)),
      discard_(other.discard_) {}

TingEntry::TingEntry(TingEntry&& other) noexcept
    : tingCard(other.tingCard),
      huXi(other.huXi),
      solution_(std::exchange(other.solution_, nullptr)),
      discard_(other.discard_) {}

TingEntry& TingEntry::operator=(const TingEntry& other) {
    if (this != &other) {
        TingSolution* kept = TingSolution::share(other.solution_);
        TingSolution::drop(solution_);
        solution_ = kept;
        tingCard = other.tingCard;
        huXi = other.huXi;
        discard_ = other.discard_;
    }
    return *this;
}

TingEntry& TingEntry::operator=(TingEntry&& other) noexcept {
    // Without this test a self-move would drop the share and then store the same pointer again.
    if (this != &other) {
        TingSolution::drop(solution_);
        solution_ = std::exchange(other.solution_, nullptr);
        tingCard = other.tingCard;
        huXi = other.huXi;
        discard_ = other.discard_;
    }
    return *this;
}

TingEntry::~TingEntry() {
    TingSolution::drop(solution_);
}

const TingHand& TingEntry::hand() const {
    if (solution_ && discard_ == kKnown) return solution_->knownHand();
    if (solution_) {
        // The lookup may yield null; the entry then answers the empty hand below, as one without a
        // solution does, so callers get a valid reference either way.
        if (const TingHand* h = solution_->hand(discard_, tingCard)) return *h;
    }
    static const TingHand none;
    return none;
}

nlohmann::json TingEntry::toJson() const {
    const TingHand& h = hand();
    nlohmann::json patterns = nlohmann::json::array();
    for (const auto& m : h.mingTangs) patterns.push_back({{"score", m.score}, {"name", m.name}});
    nlohmann::json out = {
        {"tingCard", tingCard},
        {"huXi", huXi},
        {"huType", h.huType},
        {"mingTangs", std::move(patterns)},
        {"cards",
         {{"handCards", h.cards.handCards},
          {"deskFrontCards", h.cards.deskFrontCards},
          {"deskBackCards", h.cards.deskBackCards}}},
    };
    // The key appears only when the hand has a value for it, so readers must allow for its
    // absence.
    if (h.changeHuXi) out["changeHuXi"] = *h.changeHuXi;
    return out;
}

}  // namespace phz
