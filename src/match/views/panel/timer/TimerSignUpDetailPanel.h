#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class TimerMatchRoomData;

// The details of a timed match in three tabs: its rank awards, its rules and the player's own
// history in it, which can be shared as a record picture. Main thread only.
class TimerSignUpDetailPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerSignUpDetailPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_detail_panel";
    static constexpr const char* NOTHING_TO_SHARE = "没有可以分享的战绩";
    static constexpr float AWARD_GAP = 5;

    // {matchRoomDataId}.
    explicit TimerSignUpDetailPanel(const Json& args);
    static void registerClass();

    void onSelected(int tab);
    void initPanel();
    // The runs of the history line: won at least once, else the best place.
    static Json historyRuns(int wins, int bestRank);

protected:
    void onLoad() override;

private:
    TimerMatchRoomData* room() const;
    void initRewards(TimerMatchRoomData& room);
    void initHistory(const TimerMatchRoomData& room);
    void share();

    std::string matchRoomDataId_;
};
