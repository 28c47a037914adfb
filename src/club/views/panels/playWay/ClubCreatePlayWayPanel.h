#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// "新建楼层": the name of a new floor of the club, sent trimmed; the server judges the name and
// the floor limit and answers with its message. The controller closes it once the floor is
// made. Only its close button closes it otherwise. One at a time; main thread only.
class ClubCreatePlayWayPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubCreatePlayWayPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_create_play_way";
    static constexpr const char* EXPLAIN =
        "单个${clubAlias}最多可设置%d个${playWayAlias}, 每个${playWayAlias}可设置不同玩法规则.";
    static constexpr int NAME_LENGTH = 20;

    explicit ClubCreatePlayWayPanel(const Json& club);
    static void registerClass();

    void create();

protected:
    void onLoad() override;

private:
    Json club_;
};
