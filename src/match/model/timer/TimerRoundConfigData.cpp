/*
 * Builds the numbered rounds of a plan and looks them up by number.
 */
#include "match/model/timer/TimerRoundConfigData.h"

#include "match/model/base/MatchFields.h"

TimerRoundConfigData::TimerRoundConfigData(const std::shared_ptr<const Json>& plan) {
    int index = 1;
    const Json& items = MatchFields::list(*plan, "items");
    items_.reserve(items.size());
    // Each round's pointer aims at its own element but shares ownership of the whole plan, so the
    // elements stay alive as long as a round does.
    for (const Json& item : items) items_.emplace_back(std::shared_ptr<const Json>(plan, &item), index++);
}

const TimerRoundConfigItemData* TimerRoundConfigData::getRoundConfigByIndex(std::optional<int> index) const {
    // In a plan of 3 rounds, 1 gives items_[0] and 3 gives items_[2], while 0 and 4 give null.
    if (!index || *index < 1 || *index > getRoundMaxIndex()) return nullptr;
    return &items_[static_cast<std::size_t>(*index - 1)];
}
