#pragma once

#include "core/Json.h"
#include "lobby/views/scene/LobbySceneBase.h"

// The home screen of the coin-gold side: the selected game's rated and timed matches with the
// online count, the held coin gold and V币, the binding shortcuts and the gold transfer, the
// game picker and the way to the private-room lobby. Always shown over GoldLobbyBg.
class GoldLobbyScene : public LobbySceneBase {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.scene.GoldLobbyScene";
    // The layout's name ends in a blank, and the file is named so.
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_gold_lobby_scene ";
    static constexpr const char* GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK = "GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK";
    static constexpr float ENTER_SECONDS = 0.17f;

    GoldLobbyScene();

    void updateHead();
    void updateCount();
    void updateUserInfo();
    void updateRateNum(const Json& data);
    void refushUI();
    void replaceGameIcon();
    void enterAnimation(const Json& callback = nullptr);
    void setMailRedVisible(bool visible);
    void setTaskRedVisible(bool visible);
    void setActivityRedVisible(bool visible);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void initUI();
    void addEventListener();
    void initMoreGameTip();
    bool review() const;
};
