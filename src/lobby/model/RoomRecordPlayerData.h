#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

// One statistic line of a finished room's player: a label, the value as the record holds it
// (a count or named counts) and its place in the sorted list.
struct RecordResultLine {
    std::string name;
    Json counts;
    int order = 0;
};

class RoomRecordData;

// One player of a finished room (RoomRecordData builds it with its position in the record).
class RoomRecordPlayerData {
public:
    RoomRecordPlayerData(Json player, int index);

    const Json& serverData() const { return serverData_; }
    std::string getPlayerUid() const;
    std::string getNickName() const;
    std::string getHead() const;
    std::string getHeadFrame() const;
    double getTotalScore() const;
    // The record's rank, or the player's position in the record from 1.
    int getRank() const;
    bool isCreator() const { return creator_; }
    void setCreator(bool creator) { creator_ = creator; }
    bool isDismiss() const { return dismiss_; }
    void setDismiss(bool dismiss) { dismiss_ = dismiss; }

    // Appends lines and keeps the whole list sorted by order (equal orders keep their arrival).
    void addResultLines(std::vector<RecordResultLine> lines);
    // The lines; those of a record's player are worked out by the record on the first ask of
    // any of its players (only a shared result shows them, and a page files dozens of records).
    const std::vector<RecordResultLine>& getResultList() const;
    // The record this player belongs to, which outlives it.
    void setRecord(const RoomRecordData* record) { record_ = record; }

private:
    const RoomRecordData* record_ = nullptr;
    Json serverData_;
    int index_;
    bool creator_ = false;
    bool dismiss_ = false;
    std::vector<RecordResultLine> results_;
};
