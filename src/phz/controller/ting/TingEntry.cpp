/*
 * Builds ting entries that hold either a finished winning hand or a shared solution to look it up
 * in, and writes them as JSON. Readers go through hand(), which hides that difference, so toJson
 * gives both kinds the same shape.
 */
#include "phz/controller/ting/TingEntry.h"

#include "phz/controller/ting/ColdStart.h"
#include "phz/controller/ting/TingSolution.h"

namespace phz {

void to_json(nlohmann::json& out, const CardGroup& group) {
    out = group.toVector();
}

MingTangConfig MingTangConfig::fromJson(const nlohmann::json& item) {
    MingTangConfig c;
    if (!item.is_object()) return c;
    if (auto it = item.find("type"); it != item.end() && it->is_number_integer()) c.type = it->get<int>();
    if (auto it = item.find("name"); it != item.end() && it->is_string()) c.name = it->get<std::string>();
    // A float is not taken for an integer: a baseScore of 2.0 leaves the default in place.
    if (auto it = item.find("baseScore"); it != item.end() && it->is_number_integer()) c.baseScore = it->get<int>();
    if (auto it = item.find("accumulate"); it != item.end() && it->is_boolean()) c.accumulate = it->get<bool>();
    return c;
}

PHZ_TING_SEARCH_CODE TingEntry::TingEntry(int card, int hu, std::shared_ptr<TingSolution> solution, int discard)
    : tingCard(card), huXi(hu), solution_(std::move(solution)), discard_(discard) {}

TingEntry::TingEntry(int card, int hu, TingHand hand)
    : tingCard(card), huXi(hu), known_(std::make_shared<const TingHand>(std::move(hand))) {}

// The finished hand comes first, then the solution's hand for this discard and card. If neither
// gives one, a shared default hand is returned, so the reference stays valid.
const TingHand& TingEntry::hand() const {
    if (known_) return *known_;
    if (solution_) {
        if (const TingHand* h = solution_->hand(discard_, tingCard)) return *h;
    }
    static const TingHand none;
    return none;
}

nlohmann::json TingEntry::toJson() const {
    const TingHand& h = hand();
    // Made an array up front, so a hand without patterns is written as [] and not as null.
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
    // The key is absent when no value is set.
    if (h.changeHuXi) out["changeHuXi"] = *h.changeHuXi;
    return out;
}

}  // namespace phz
