#include "match/model/timer/TimerRoundConfigItemData.h"

#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

TimerRoundConfigItemData::TimerRoundConfigItemData(std::shared_ptr<const Json> record, int index)
    : record_(std::move(record)), index_(index) {
    // A later condition of a kind overrides an earlier one; the time and count limits end a
    // round on the server without showing anywhere.
    for (const Json& end : MatchFields::list(*record_, "endRoundConditions"))
        if (Record::integer(end, "type") == MatchEnums::roundEndConditionType::ALLLIMITROUND)
            allRound_ = Record::toInt(Record::field(end, "value"));
    for (const Json& next : MatchFields::list(*record_, "nextRoundConditions")) {
        const std::string id = Record::id(next, "_id");
        if (id == "rank") nextCount_ = Record::integer(next, "value");
        if (id == "rankAtTable") rankAtTable_ = true;
    }
}

std::optional<int> TimerRoundConfigItemData::getStage() const {
    return Record::toInt(Record::field(*record_, "stage"));
}

std::optional<int> TimerRoundConfigItemData::getType() const {
    return Record::toInt(Record::field(*record_, "type"));
}

int TimerRoundConfigItemData::getMinPlayerCount() const {
    return MatchFields::integer(*record_, "minPlayerCount");
}
