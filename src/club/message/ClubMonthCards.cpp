/*
 * Works on month-card records held as Json and keeps no state between calls. Dropping and
 * filtering build new lists from copies, while sorting and filling in the duration change what
 * they are handed. A card counts as new only when its `isNew` is 1, and that choice steers both
 * the order and the duration.
 */
#include "club/message/ClubMonthCards.h"

#include <algorithm>

#include "club/config/ClubConsts.h"
#include "club/model/Club.h"
#include "record/Record.h"

namespace {

bool isNew(const Json& card) {
    return Record::integer(card, "isNew") == 1;
}

}  // namespace

bool ClubMonthCards::clubIsMonthCardType(int64_t itemId) {
    // Both ends belong to the range.
    return itemId >= clubConsts::PRIMARY_MONTH_CARD_ID && itemId <= clubConsts::SENIOR_EXPERIENCE_MONTH_CARD_ID;
}

Json ClubMonthCards::dropEnded(const Json& cards, int64_t nowMs) {
    Json kept = Json::array();
    if (!cards.is_array()) return kept;
    for (const Json& card : cards) {
        if (!card.is_object()) continue;
        const auto expire = Record::toInt64(Record::field(card, "expireTime"));
        // A card that ends exactly at `nowMs` is already dropped.
        if (!expire || *expire <= nowMs) continue;
        Json copy = card;
        copy["expireTime"] = *expire;
        kept.push_back(std::move(copy));
    }
    return kept;
}

Json ClubMonthCards::clubFilterMonthCardsWithClub(const Json& cards, const Club* club) {
    if (!club) return cards;
    const int64_t members = Record::toInt64(club->get("nowMember", 0)).value_or(0);
    Json kept = Json::array();
    for (const Json& card : cards) {
        // With 120 members, a card for 120 stays and one for 100 goes.
        if (Record::int64(card, "maxMembers") >= members) kept.push_back(card);
    }
    return kept;
}

Json& ClubMonthCards::clubSortMonthCards(Json& cards) {
    if (!cards.is_array()) return cards;
    std::stable_sort(cards.begin(), cards.end(), [](const Json& a, const Json& b) {
        if (isNew(a) != isNew(b)) return !isNew(a);
        // Both cards share the same `isNew` from here on, so testing one is enough.
        if (!isNew(a)) return Record::int64(a, "expireTime") < Record::int64(b, "expireTime");
        if (Record::int64(a, "level") != Record::int64(b, "level"))
            return Record::int64(a, "level") < Record::int64(b, "level");
        return Record::int64(a, "keepDuration") < Record::int64(b, "keepDuration");
    });
    return cards;
}

void ClubMonthCards::applyKeepDuration(Json& card, const Json* conf) {
    if (!isNew(card) || !conf || !conf->is_object()) return;
    const auto hours = Record::toInt64(Record::field(*conf, "keepDuration"));
    // 24 hours become 86400000 milliseconds.
    if (hours) card["keepDuration"] = *hours * 3600 * 1000;
}
