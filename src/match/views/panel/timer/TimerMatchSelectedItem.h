#pragma once

#include <optional>
#include <string>

#include "core/view/BaseNode.h"

class TimerMatchLobbyData;

// One entry of a timed-match hall: a match (its name, its room's player count and start time,
// refreshed on MATCH_EVT_TIMER_UPDATE_PEOPLENUM) or a sub-hall, which opens its own view. It
// copies what it shows from the entry record, so a hall reloaded meanwhile leaves it sound.
class TimerMatchSelectedItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_matchitem";
    static constexpr const char* OPEN_OTHER_TIMER = "OPEN_OTHER_TIMER";

    explicit TimerMatchSelectedItem(const TimerMatchLobbyData& entry);
    ~TimerMatchSelectedItem() override;

    void updateInfo();

private:
    void onTap() const;

    std::string tag_;
    std::string id_;
    bool isHall_;
    std::optional<std::string> matchRoomId_;
};
