#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The box naming the match that clashes with a sign-up, with a way to its own sign-up screen.
class TimerMatchMsgBoxPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchMsgBoxPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_messbox_panel";
    static constexpr float PAIR_GAP = 15;

    // {matchRoomDataId, record}: the clashing match's run.
    explicit TimerMatchMsgBoxPanel(const Json& args);
    static void registerClass();

protected:
    void onLoad() override;

private:
    void check();

    std::string matchRoomDataId_;
    std::string name_;
    int64_t startTime_;
};
