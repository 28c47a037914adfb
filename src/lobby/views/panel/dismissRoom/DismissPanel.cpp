/*
 * Asks a player to agree to or reject a room dismissal: each button sends its vote type to the
 * room controller, and the shared countdown runs on the same layout. The game type picks the
 * layout, and with it whether a shade is added and how the proposer's name is written.
 */
#include "lobby/views/panel/dismissRoom/DismissPanel.h"

#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/views/panel/dismissRoom/DismissCountdown.h"
#include "lobby/views/panel/dismissRoom/DismissShade.h"
#include "names/LobbyEnums.h"

DismissPanel::DismissPanel(std::shared_ptr<RoomPlayerData> proponent, std::string gameType)
    : BaseNode("DismissPanel", gameType == "xq" ? XQ_LAYOUT_PATH : LAYOUT_PATH),
      _data(std::move(proponent)),
      optGameType(std::move(gameType)) {
    if (optGameType != "xq") DismissShade::addTo(*this);
}

void DismissPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // Builds a click handler per vote type; the inner lambda copies `type`, as the parameter is
    // gone by the time of a click.
    auto vote = [](int type) { return [type] { LobbyRoomController::getInstance().voteDismiss(type); }; };
    if (eng::Node* no = root->getChildByName("btn_disagree"))
        NodeEx::addNodeClick(*no, vote(LobbyEnums::VoteType::DISAGREE));
    if (eng::Node* yes = root->getChildByName("btn_agree"))
        NodeEx::addNodeClick(*yes, vote(LobbyEnums::VoteType::AGREE));
    DismissCountdown::start(*this, root);
    if (auto* txt = dynamic_cast<eng::Label*>(root->getChildByName("txt")); txt && _data) {
        txt->setString(optGameType == "xq" ? StringUtil::clipString(_data->getNickName(), 5)
                                           : _data->getNickName() + " 申请解散房间。");
    }
}

void DismissPanel::updateTime() {
    DismissCountdown::tick(*this, layout());
}
