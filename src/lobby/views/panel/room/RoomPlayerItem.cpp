/*
 * Fills one seat's layout from its player and shows or hides the marks on it. onLoad sets
 * everything once, and the update methods then read the player's state again whenever the seat's
 * owner calls them. A mark missing from the layout is skipped.
 */
#include "lobby/views/panel/room/RoomPlayerItem.h"

#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/views/common/LobbyHead.h"

RoomPlayerItem::RoomPlayerItem(std::shared_ptr<RoomPlayerData> player, bool isCreator, bool isInGame)
    : BaseNode("RoomPlayerItem", LAYOUT_PATH), _data(std::move(player)), _isCreator(isCreator), _isInGame(isInGame) {}

eng::Node* RoomPlayerItem::mark(const char* name) const {
    return layout() ? layout()->getChildByName(name) : nullptr;
}

void RoomPlayerItem::onLoad() {
    // Without a player no text is set and no click is wired.
    if (!_data) return;
    if (auto* name = dynamic_cast<eng::Label*>(mark("name"))) name->setString(_data->getNickName());
    if (eng::Node* kill = mark("kill")) {
        // Only the room's creator sees this, on other players' seats and before play starts.
        kill->setVisible(!_data->isSelf() && _isCreator && !_isInGame);
        // The click holds its own share of the player, so the object is still there when it is
        // passed on.
        NodeEx::addNodeClick(*kill, [player = _data] { LobbyRoomController::getInstance().kickPlayer(*player); });
    }
    if (eng::Node* head = mark("head")) LobbyHead::fill(*head, _data->getHead(), _data->getHeadFrame(), 122.f, 168.36f);
    updateReady();
    updateOffline();
    setVoiceVisible(false);
    if (eng::Node* location = mark("location")) {
        NodeEx::addNodeClick(*location, [] { LobbyRoomController::getInstance().gpsRun(); });
    }
    updateLocation();
}

eng::Vec2 RoomPlayerItem::getVoiceWorldPos() const {
    const eng::Node* voice = mark("voice");
    // A node's position is relative to its parent, so the parent does the conversion. Without a
    // voice mark the result is the zero vector.
    return voice && voice->getParent() ? voice->getParent()->convertToWorldSpace(voice->getPosition()) : eng::Vec2{};
}

void RoomPlayerItem::updateReady() {
    if (eng::Node* ready = mark("ready")) ready->setVisible(_data && _data->isReady() && !_isInGame);
}

void RoomPlayerItem::updateOffline() {
    if (eng::Node* offline = mark("offline")) offline->setVisible(_data && _data->isOffline());
}

void RoomPlayerItem::setVoiceVisible(bool visible) {
    if (eng::Node* voice = mark("voice")) voice->setVisible(visible);
}

void RoomPlayerItem::updateLocation() {
    // The mark means that another player has no location; the local player's own seat does not
    // show it.
    if (eng::Node* location = mark("location")) location->setVisible(_data && !_data->isLocation() && !_data->isSelf());
}
