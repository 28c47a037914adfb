#include "match/model/timer/TimerRoundConfigData.h"

#include "match/model/base/MatchFields.h"

TimerRoundConfigData::TimerRoundConfigData(const Json& record) {
    int index = 1;
    for (const Json& item : MatchFields::list(record, "items")) items_.emplace_back(item, index++);
}

const TimerRoundConfigItemData* TimerRoundConfigData::getRoundConfigByIndex(std::optional<int> index) const {
    if (!index || *index < 1 || *index > getRoundMaxIndex()) return nullptr;
    return &items_[static_cast<std::size_t>(*index - 1)];
}
