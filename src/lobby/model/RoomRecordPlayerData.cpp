/*
 * Presents one finished-room player from its own copy of the record entry and holds its statistic
 * lines. Reading the lines first calls back into the room record, which fills its players through
 * addResultLines.
 */
#include "lobby/model/RoomRecordPlayerData.h"

#include <algorithm>
#include <iterator>

#include "lobby/model/RoomPlayerData.h"
#include "lobby/model/RoomRecordData.h"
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
    // A third player without a rank in the record gets 3.
    return Record::integer(serverData_, "rank", index_);
}

const std::vector<RecordResultLine>& RoomRecordPlayerData::getResultList() const {
    // A player with no record simply returns the lines added to it directly. The result refers to
    // the held list, whose content a later addResultLines replaces.
    if (record_) record_->buildStatistics();
    return results_;
}

void RoomRecordPlayerData::addResultLines(std::vector<RecordResultLine> lines) {
    // The held lines are in order already: the few new ones are sorted alone, then both are
    // merged, each line moved once; that is the order a stable sort of them all gives.
    auto byOrder = [](const RecordResultLine& a, const RecordResultLine& b) { return a.order < b.order; };
    // An insertion sort that swaps only on a strictly smaller order, so equal lines keep their
    // places: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3.
    for (size_t i = 1; i < lines.size(); ++i) {
        for (size_t j = i; j > 0 && byOrder(lines[j], lines[j - 1]); --j) std::swap(lines[j], lines[j - 1]);
    }
    std::vector<RecordResultLine> merged;
    merged.reserve(results_.size() + lines.size());
    // On equal orders std::merge takes from the first range, so lines already held stay ahead of
    // new ones.
    std::merge(std::make_move_iterator(results_.begin()), std::make_move_iterator(results_.end()),
               std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()), std::back_inserter(merged),
               byOrder);
    results_ = std::move(merged);
}
