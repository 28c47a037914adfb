/*
 * Adapts the loaded layout once to the client's main game id: PDK swaps the backdrop and shows its
 * own figure, PHZ shows the mascot, and with another id both stay hidden over the layout's own
 * backdrop.
 */
#include "lobby/views/bg/GoldLobbyBg.h"

#include "lobby/views/common/LobbyPicture.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

GoldLobbyBg::GoldLobbyBg() : BaseScene("GoldLobbyBg", LAYOUT_PATH) {}

void GoldLobbyBg::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    const int mainGame = PlatformManager::getInstance().getClientMainGameId();
    if (mainGame == PLT_CLIENT_GAME_ID_PDK)
        LobbyPicture::set(root->getChildByName("lobby_bg"), "lobby/bg/lobby_bg3.png");
    if (eng::Node* mascot = root->getChildByName("effect_pangzi"))
        mascot->setVisible(mainGame == PLT_CLIENT_GAME_ID_PHZ);
    if (eng::Node* figure = root->getChildByName("pdk")) figure->setVisible(mainGame == PLT_CLIENT_GAME_ID_PDK);
}
