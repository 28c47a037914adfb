#include "lobby/views/panel/share/ShareRoomResultClipNode.h"

#include "engine/draw/Label.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/views/panel/share/SharePlayItem.h"
#include "names/LobbyEnums.h"

ShareRoomResultClipNode::ShareRoomResultClipNode(std::shared_ptr<const RoomRecordData> record)
    : BaseNode("ShareRoomResultClipNode", LAYOUT_PATH), _data(std::move(record)) {
    init();
}

float ShareRoomResultClipNode::spacingFor(std::size_t players) {
    switch (players) {
        case 2:
            return 100.f;
        case 3:
            return 50.f;
        case 4:
            return 10.f;
        default:
            return 0.f;
    }
}

float ShareRoomResultClipNode::cardX(std::size_t i, std::size_t players) {
    const float s = spacingFor(players);
    const float row = static_cast<float>(players) * CARD_WIDTH + static_cast<float>(players - 1) * s;
    return -row / 2 + CARD_WIDTH / 2 + static_cast<float>(i) * (CARD_WIDTH + s);
}

void ShareRoomResultClipNode::init() {
    eng::Node* root = layout();
    if (!root || !_data) return;
    auto set = [root](const char* path, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(root->getChildByPath(path))) label->setString(text);
    };
    set("top/room", _data->getRoomCode());
    const std::string game = LobbyEnums::GameAppName(_data->getGame());
    set("top/game", game.empty() ? "未定义" : game);
    set("top/round", std::to_string(_data->getCurRound()) + "/" + std::to_string(_data->getTotalRound()) + "局");
    set("time", _data->getEndTimeDes());
    set("top/pay", _data->getPaymentName());
    eng::Node* holder = root->getChildByName("node");
    if (!holder) return;
    const auto& players = _data->getPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto& card = holder->addChild(std::make_unique<SharePlayItem>(*players[i]));
        card.setPosition({cardX(i, players.size()), 0});
    }
}
