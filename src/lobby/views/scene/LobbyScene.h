#pragma once

#include "lobby/views/scene/LobbySceneBase.h"

// The home screen of the private-room side: the player's head, name and code with the binding
// shortcuts, the held gold and score, create, join and club, the bottom bar, the top-right
// buttons and the switch to the gold lobby. Always shown over LobbyBg. Main thread only.
class LobbyScene : public LobbySceneBase {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.scene.LobbyScene";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_scene";
    static constexpr float ENTER_SECONDS = 0.17f;
    static constexpr int NAME_CHARS = 12;

    LobbyScene();

    void updateHead();
    void updateCount();
    void updateUserInfo();
    void enterAnimation();
    void setTeaRedVisible(bool visible);
    void setMailRedVisible(bool visible);
    void setTaskRedVisible(bool visible);
    void setActivityRedVisible(bool visible);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void initUI();
    void addEventListener();
    void checkBtnRedStatus();
};
