/*
 * Keeps the player it is given until the layout has loaded, then writes the clipped nickname and
 * has LobbyHead draw the picture and frame.
 */
#include "lobby/views/panel/roomResult/RoomResultPlayerItem.h"

#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/views/common/LobbyHead.h"

RoomResultPlayerItem::RoomResultPlayerItem(std::shared_ptr<RoomPlayerData> player)
    : BaseNode("RoomResultPlayerItem", LAYOUT_PATH), player_(std::move(player)) {}

void RoomResultPlayerItem::onLoad() {
    eng::Node* root = layout();
    // Without a player the laid-out name and head stay as they are.
    if (!root || !player_) return;
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name")))
        name->setString(StringUtil::clipString(player_->getNickName(), NAME_CHARS));
    if (eng::Node* head = root->getChildByName("head"))
        LobbyHead::fill(*head, player_->getHead(), player_->getHeadFrame(), HEAD_SIZE, FRAME_SIZE);
}
