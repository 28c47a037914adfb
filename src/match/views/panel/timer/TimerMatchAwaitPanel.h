#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "match/controller/TimerPanelUpdates.h"

// The screen that waits for a timed-match table: the match's name, the players still in it and
// a cycling tip over three entrance animations. The back key is off while it is open.
class TimerMatchAwaitPanel : public BasePanel, public TimerPanelUpdates {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchAwaitPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_matching_panel";
    static constexpr const char* TIP = "比赛分组配桌中，请稍后";

    // A matching notice: {matchRoom {name}, playerCount}.
    explicit TimerMatchAwaitPanel(const Json& notice);
    ~TimerMatchAwaitPanel() override;
    static void registerClass();

    void updateOnlineCount(int playerCount) override;
    int finishedEntrances() const { return entrances_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void playEntrances();

    Json notice_;
    int entrances_ = 0;
};
