#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The pre-match notice over a busy screen: how long until the match starts (or, once started,
// how long the player has to come), with a way to quit before the start. It closes after 5 s;
// touches pass through to the screen below.
class TimerMatchNoticeInGamePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchNoticeInGamePanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_warningame_panel";
    static constexpr float SHOW_SECONDS = 5;

    // A pre-match notice: {matchRoom {name, matchRoomDataId}, offsetSeconds, allowLateTime}.
    explicit TimerMatchNoticeInGamePanel(const Json& notice);
    static void registerClass();

protected:
    void onLoad() override;

private:
    void showText();
    void quit();

    std::string name_;
    std::string matchRoomDataId_;
    bool started_;
    int64_t allowLate_;
    int64_t start_;
};
