#include "match/model/base/MatchBaseData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

MatchBaseData::MatchBaseData(Json record, const RoomFactory& makeRoom) : record_(std::move(record)) {
    int index = 1;
    for (const Json& room : MatchFields::list(record_, "matchRooms")) {
        std::unique_ptr<MatchBaseRoomData> made =
            makeRoom ? makeRoom(room, index) : std::make_unique<MatchBaseRoomData>(room, index);
        ++index;
        byId_[made->getMatchRoomDataId()] = made.get();
        rooms_.push_back(std::move(made));
    }
    processDefaultMatch();
}

std::string MatchBaseData::getMatchId() const {
    return MatchFields::id(record_, "_id");
}

MatchBaseRoomData* MatchBaseData::getMatchRoom(const std::string& matchRoomDataId) const {
    const auto it = byId_.find(matchRoomDataId);
    return it == byId_.end() ? nullptr : it->second;
}

std::string MatchBaseData::getName() const {
    return MatchFields::text(record_, "name");
}

int MatchBaseData::getOnlineNum() {
    if (record_.is_object() && record_.contains("onlinePlayerCount") &&
        MatchFields::integer(record_, "onlinePlayerCount") == 0) {
        int sum = 0;
        for (const auto& room : rooms_) sum += room->getOnlineNum();
        record_["onlinePlayerCount"] = sum;
    }
    return MatchFields::integer(record_, "onlinePlayerCount", 0);
}

void MatchBaseData::processDefaultMatch() {
    default_ = rooms_.empty() ? nullptr : rooms_.front().get();
}
