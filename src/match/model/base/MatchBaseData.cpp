/*
 * Builds a match's rooms from one shared record and indexes them by id, then picks the default
 * room. Rooms hold pointers into that record, so its `matchRooms` list must not change after
 * construction.
 */
#include "match/model/base/MatchBaseData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

MatchBaseData::MatchBaseData(Json record, const RoomFactory& makeRoom)
    : record_(std::make_shared<Json>(std::move(record))) {
    int index = 1;
    const Json& rooms = MatchFields::list(*record_, "matchRooms");
    rooms_.reserve(rooms.size());
    for (const Json& room : rooms) {
        // Shares ownership of the whole record while pointing at one room in it.
        std::shared_ptr<const Json> part(record_, &room);
        std::unique_ptr<MatchBaseRoomData> made =
            makeRoom ? makeRoom(std::move(part), index) : std::make_unique<MatchBaseRoomData>(std::move(part), index);
        ++index;
        // With a repeated id the later room wins in the map, while both stay in `rooms_`.
        byId_[made->getMatchRoomDataId()] = made.get();
        rooms_.push_back(std::move(made));
    }
    processDefaultMatch();
}

std::string MatchBaseData::getMatchId() const {
    return MatchFields::id(*record_, "_id");
}

MatchBaseRoomData* MatchBaseData::getMatchRoom(const std::string& matchRoomDataId) const {
    const auto it = byId_.find(matchRoomDataId);
    return it == byId_.end() ? nullptr : it->second;
}

std::string MatchBaseData::getName() const {
    return MatchFields::text(*record_, "name");
}

int MatchBaseData::getOnlineNum() {
    Json& record = *record_;
    // A record without the field skips the sum and gives 0. With a 0 from the server and rooms of
    // 3 and 5, the sum 8 is stored, and later calls return it without adding again.
    if (record.is_object() && record.contains("onlinePlayerCount") &&
        MatchFields::integer(record, "onlinePlayerCount") == 0) {
        int sum = 0;
        for (const auto& room : rooms_) sum += room->getOnlineNum();
        record["onlinePlayerCount"] = sum;
    }
    return MatchFields::integer(record, "onlinePlayerCount", 0);
}

void MatchBaseData::processDefaultMatch() {
    default_ = rooms_.empty() ? nullptr : rooms_.front().get();
}
