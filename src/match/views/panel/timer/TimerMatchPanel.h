#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

// The timed-match hall: the player's coin gold and V币 with their shop buttons, the hall's own
// view and, on "OPEN_OTHER_TIMER", one sub-hall view in its place; the back button first
// closes an open sub-hall and only then leaves the hall. Main thread only.
class TimerMatchPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_scene";

    // {hall}: the hall key; the hall's record is the controller's.
    explicit TimerMatchPanel(const Json& args);
    static void registerClass();

    void updateCount();
    void openOtherPanel(const std::string& subHallId);
    void closeOtherPanel();
    bool hasOtherPanel() const { return static_cast<bool>(otherPanel); }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void onBack();

    std::string hall_;
    eng::NodeRef selectedMainPanel;
    eng::NodeRef otherPanel;
};
