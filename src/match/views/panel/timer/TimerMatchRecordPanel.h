#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The final record screen of a timed match: the record node over a dark mask. The back key is
// off while it is open; its own back button leads to the hall, or to the gold lobby when no hall
// opens.
class TimerMatchRecordPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchRecordPanel";

    // {input, matchRoomDataId, record}.
    explicit TimerMatchRecordPanel(const Json& args);
    ~TimerMatchRecordPanel() override;
    static void registerClass();

protected:
    void onDestroy() override;
};
