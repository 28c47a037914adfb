#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "match/model/timer/TimerRoundConfigItemData.h"

// The round plan of a timed match (`roundConfig`): its rounds numbered from 1 in list order,
// read in place from the record that holds the plan.
class TimerRoundConfigData {
public:
    TimerRoundConfigData() = default;
    explicit TimerRoundConfigData(const std::shared_ptr<const Json>& plan);

    // The round of that number; nothing for no number or one outside the plan.
    const TimerRoundConfigItemData* getRoundConfigByIndex(std::optional<int> index) const;
    int getRoundMaxIndex() const { return static_cast<int>(items_.size()); }
    const std::vector<TimerRoundConfigItemData>& getRoundConfigItem() const { return items_; }

private:
    std::vector<TimerRoundConfigItemData> items_;
};
