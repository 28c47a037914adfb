#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The banner at the table when a round of a timed match starts: its stage and how the round is
// played. It pops in, holds, shrinks away and closes after 5 s; touches pass through.
class TimerMatchStartTipPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchStartTipPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_starttip_panel";
    static constexpr float SHOW_SECONDS = 5;

    // {index, item}: the round's place from 1 and its configuration record; both may be absent.
    explicit TimerMatchStartTipPanel(const Json& args);
    static void registerClass();

    static std::string stageText(int stage);
    // The round line by round type; nothing for a RANK round (the layout's text stays).
    static std::optional<std::string> roundText(int type, int index, int hands);

protected:
    void onLoad() override;

private:
    Json args_;
};
