#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The pre-match notice over an idle screen, on the exit-alert layer above every panel and
// across scene changes: the seconds until the start, a way into the match and a close button.
// It removes itself once the start has come. The controller holds the one instance.
class TimerMatchNoticeInfreePanel : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchNoticeInfreePanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_warninfree_panel";

    explicit TimerMatchNoticeInfreePanel(const Json& notice);
    static void registerClass();

private:
    void onEnterShown();
    void tick();
    void enter();

    std::string name_;
    std::string matchRoomDataId_;
    int64_t start_;
};
