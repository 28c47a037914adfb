#include "lobby/model/RoomRecordPlayerData.h"

#include <algorithm>

#include "lobby/model/RoomPlayerData.h"
#include "record/Record.h"

RoomRecordPlayerData::RoomRecordPlayerData(Json player, int index) : serverData_(std::move(player)), index_(index) {}

std::string RoomRecordPlayerData::getPlayerUid() const {
    return Record::id(serverData_, "guid");
}
std::string RoomRecordPlayerData::getNickName() const {
    return Record::text(serverData_, "nickname");
}

std::string RoomRecordPlayerData::getHead() const {
    return RoomPlayerData::headOf(serverData_);
}

std::string RoomRecordPlayerData::getHeadFrame() const {
    return Record::id(serverData_, "avatarFrame");
}
double RoomRecordPlayerData::getTotalScore() const {
    return Record::number(serverData_, "score");
}
int RoomRecordPlayerData::getRank() const {
    return Record::integer(serverData_, "rank", index_);
}

void RoomRecordPlayerData::addResultLines(std::vector<RecordResultLine> lines) {
    results_.insert(results_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    std::stable_sort(results_.begin(), results_.end(),
                     [](const RecordResultLine& a, const RecordResultLine& b) { return a.order < b.order; });
}
