#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// How to come by each sign-up fee of a room. Main thread only.
class TimerMatchCostHelpPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchCostHelpPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_costhelp_panel";
    static constexpr float ITEM_GAP = 10;

    // {matchRoomDataId}: the room whose sign-up fees it explains.
    explicit TimerMatchCostHelpPanel(const Json& args);
    static void registerClass();

protected:
    void onLoad() override;

private:
    std::string matchRoomDataId_;
};
