/*
 * Wraps one entry of the score list and reads its fields on demand, checking types so that a
 * missing or mistyped field falls back instead of failing.
 */
#include "phz/views/result/PHZSirenResultItemData.h"

#include "record/Record.h"

namespace phz {

PHZSirenResultItemData::PHZSirenResultItemData(Json entry, std::shared_ptr<const PHZPlayerData> playerInfo,
                                               double baseScore)
    : entry_(entry.is_object() ? std::move(entry) : Json::object()),
      playerInfo_(std::move(playerInfo)),
      baseScore_(baseScore) {}

// A finalScore of 12 with a base score of 0.5 gives 6; a missing or non-numeric one gives 0.
double PHZSirenResultItemData::getScore() const {
    auto it = entry_.find("finalScore");
    const double score = it != entry_.end() && it->is_number() ? it->get<double>() : 0;
    return score * baseScore_;
}

// Folds an absent field into 0; use countOf where absent and 0 must differ.
int PHZSirenResultItemData::count(const char* key) const {
    return countOf(key).value_or(0);
}

std::optional<int> PHZSirenResultItemData::countOf(const char* key) const {
    auto it = entry_.find(key);
    if (it == entry_.end() || !it->is_number()) return std::nullopt;
    return it->get<int>();
}

// Returns a copy, so changing the list does not touch the entry.
Json PHZSirenResultItemData::getMingTangs() const {
    auto it = entry_.find("mingtangs");
    return it != entry_.end() && it->is_array() ? *it : Json::array();
}

std::string PHZSirenResultItemData::getGUid() const {
    return Record::id(entry_, "guid");
}

}  // namespace phz
