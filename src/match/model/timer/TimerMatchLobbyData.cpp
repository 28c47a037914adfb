/*
 * Wraps one lobby record and, for a hall, keeps pointers to the items it contains. initContain
 * fills the two lists from a map that must already hold the items; before that both are empty. The
 * list getters then filter by time window on each call and leave the stored lists alone.
 */
#include "match/model/timer/TimerMatchLobbyData.h"

#include "core/util/TimeUtils.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

TimerMatchLobbyData::TimerMatchLobbyData(Json record) : record_(std::move(record)) {}

void TimerMatchLobbyData::initContain(const ItemMap& items) {
    // Clearing first lets this run again without listing an item twice.
    adList_.clear();
    matchList_.clear();
    for (const Json& id : MatchFields::list(record_, "contain")) {
        const auto it = items.find(Record::asId(id));
        // A slot holding a null pointer is skipped as well, since the item's type is read next.
        // The pointers stored do not own the items.
        if (it == items.end() || !it->second) continue;
        (it->second->getType() == "banner" ? adList_ : matchList_).push_back(it->second.get());
    }
}

std::vector<const TimerMatchLobbyData*> TimerMatchLobbyData::effective(
    const std::vector<const TimerMatchLobbyData*>& list) {
    std::vector<const TimerMatchLobbyData*> out;
    // The stored order is kept, so the result follows `contain`.
    for (const TimerMatchLobbyData* item : list)
        if (item->isEffective()) out.push_back(item);
    return out;
}

std::vector<const TimerMatchLobbyData*> TimerMatchLobbyData::getAdList() const {
    return effective(adList_);
}

std::vector<const TimerMatchLobbyData*> TimerMatchLobbyData::getMatchList() const {
    return effective(matchList_);
}

bool TimerMatchLobbyData::isEffective() const {
    // The dates go in as optionals, not through getStartTime and getEndTime, where an absent date
    // would already have become 0.
    return TimeUtils::isEffectiveTime(Record::toInt64(Record::field(record_, "startDate")),
                                      Record::toInt64(Record::field(record_, "endDate")));
}

std::string TimerMatchLobbyData::getId() const {
    return MatchFields::id(record_, "_id");
}

std::string TimerMatchLobbyData::getType() const {
    return MatchFields::text(record_, "type");
}

std::string TimerMatchLobbyData::getMatchName() const {
    return MatchFields::text(record_, "name");
}

int64_t TimerMatchLobbyData::getStartTime() const {
    return MatchFields::int64(record_, "startDate");
}

int64_t TimerMatchLobbyData::getEndTime() const {
    return MatchFields::int64(record_, "endDate");
}

std::optional<std::string> TimerMatchLobbyData::getMatchRoomId() const {
    const Json* room = Record::find(record_, "matchRoom");
    if (!room) return std::nullopt;
    return Record::toId(Record::field(*room, "_id"));
}

std::optional<std::string> TimerMatchLobbyData::getBackgroundUrl() const {
    // Read through Record and not MatchFields, so the caller gets nullopt and not an empty text
    // when nothing can be read, and no line is logged.
    return Record::toText(Record::field(record_, "backgroundUrl"));
}

std::optional<std::string> TimerMatchLobbyData::getWebUrl() const {
    // An absent `web` becomes the shared empty object, so the inner lookup needs no null test of
    // its own.
    return Record::toText(Record::field(MatchFields::object(record_, "web"), "url"));
}

std::optional<int> TimerMatchLobbyData::getWebType() const {
    return Record::toInt(Record::field(MatchFields::object(record_, "web"), "browser"));
}
