#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class ListView;
}

// "选择规则": the saved rule sets of a floor, each with its "开局" button, which opens a new
// desk of that rule set on the floor. Built once from {club, playWay}; rule sets changed while
// it is open show the next time it opens. It stays open after a start: the lobby's room
// hand-over decides what comes next. One at a time; main thread only.
class ClubLobbyRuleListStartPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubLobbyRuleListStartPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_rule_start";
    static constexpr float LIST_MARGIN_Y = 10;
    static constexpr float LIST_MARGIN_LEFT = 6;
    static constexpr float ROW_GAP = 4;

    explicit ClubLobbyRuleListStartPanel(const Json& params);
    static void registerClass();

    eng::ListView* listView() const;

protected:
    void onLoad() override;

private:
    void buildRows();

    Json club_;
    Json playWay_;
    Json customConfigs_;
};
