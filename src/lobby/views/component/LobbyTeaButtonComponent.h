#pragma once

#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Vec2.h"
#include "lobby/views/component/LobbyComponent.h"

// The club button of the lobby: the default club's name, the switch-club button, and the way
// into the club once the club list has arrived; the switch button opens the club list.
class LobbyTeaButtonComponent : public LobbyComponent {
public:
    static constexpr const char* LOADING_TEXT = "数据加载中";
    static constexpr const char* NO_CLUB_TEXT = "尚未创建${clubAlias}";
    static constexpr float NAME_SHIFT = 40.f;
    static constexpr const char* CLUB_LIST_PANEL = "club.views.panels.ClubClubListInLobbyPanel";

    static void run(LobbySceneBase& lobby);
    explicit LobbyTeaButtonComponent(LobbySceneBase& lobby);

    void onLoad() override;
    void onDestroy() override;
    void init();

private:
    bool clubListReady() const;
    void openClubList();
    std::string tag() const;

    eng::NodeRef btnTea, clubName, btnChangeClub;
    eng::Vec2 origin;
};
