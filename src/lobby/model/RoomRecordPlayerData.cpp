#include "lobby/model/RoomRecordPlayerData.h"

#include <algorithm>

#include "common/config/ResConfig.h"
#include "lobby/model/JsonText.h"

RoomRecordPlayerData::RoomRecordPlayerData(Json player, int index) : serverData_(std::move(player)), index_(index) {}

std::string RoomRecordPlayerData::getPlayerUid() const {
    return jsonFieldText(serverData_, "guid");
}
std::string RoomRecordPlayerData::getNickName() const {
    return jsonField<std::string>(serverData_, "nickname", "");
}

std::string RoomRecordPlayerData::getHead() const {
    return avatarOrDefaultHead(serverData_, ResConfig::COMMON_DEFAULT_HEAD);
}

std::string RoomRecordPlayerData::getHeadFrame() const {
    return jsonFieldText(serverData_, "avatarFrame");
}
double RoomRecordPlayerData::getTotalScore() const {
    return jsonField<double>(serverData_, "score", 0);
}
int RoomRecordPlayerData::getRank() const {
    return jsonField<int>(serverData_, "rank", index_);
}

void RoomRecordPlayerData::addResultLines(std::vector<RecordResultLine> lines) {
    results_.insert(results_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    std::stable_sort(results_.begin(), results_.end(),
                     [](const RecordResultLine& a, const RecordResultLine& b) { return a.order < b.order; });
}
