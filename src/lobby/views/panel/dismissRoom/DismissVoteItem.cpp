/*
 * Fills one list row with a player's clipped name, head and vote picture. Loading sets the fixed
 * parts once and ends in the same state update that the owning panel calls later, which reads the
 * vote anew from the shared player object.
 */
#include "lobby/views/panel/dismissRoom/DismissVoteItem.h"

#include <string>

#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/views/common/LobbyHead.h"
#include "lobby/views/common/LobbyPicture.h"
#include "names/LobbyEnums.h"

DismissVoteItem::DismissVoteItem(std::shared_ptr<RoomPlayerData> player)
    : BaseNode("DismissVoteItem", LAYOUT_PATH), _data(std::move(player)) {
    // A list item is as large as the layout's one row.
    if (eng::Node* row = layout() ? layout()->getChildByName("item") : nullptr) setContentSize(row->getContentSize());
}

const char* DismissVoteItem::statePicture(int voteType) {
    switch (voteType) {
        // A waiver shows the same picture as an agreement.
        case LobbyEnums::VoteType::AGREE:
        case LobbyEnums::VoteType::WAIVER:
            return "lobby/panel/dismissRoom/2.png";
        case LobbyEnums::VoteType::DISAGREE:
            return "lobby/panel/dismissRoom/3.png";
        default:
            return "lobby/panel/dismissRoom/1.png";
    }
}

void DismissVoteItem::onLoad() {
    eng::Node* row = layout() ? layout()->getChildByName("item") : nullptr;
    // Without the row or the player, the item keeps what the layout shows.
    if (!row || !_data) return;
    if (auto* name = dynamic_cast<eng::Label*>(row->getChildByName("name"))) {
        name->setString(StringUtil::clipString(_data->getNickName(), 6));
    }
    if (eng::Node* head = row->getChildByName("head")) {
        LobbyHead::fill(*head, _data->getHead(), _data->getHeadFrame(), 116.f, 160.08f);
    }
    updateState();
}

void DismissVoteItem::updateState() {
    eng::Node* row = layout() ? layout()->getChildByName("item") : nullptr;
    if (!row || !_data) return;
    LobbyPicture::set(row->getChildByName("state"), statePicture(_data->getVoteType()));
    for (const char* mark : {"icon1", "icon2"}) {
        if (eng::Node* icon = row->getChildByName(mark)) {
            // The mark's name must equal "icon" plus the vote type: type 1 shows icon1 and hides
            // icon2, and a type other than 1 or 2 hides both.
            icon->setVisible(std::string(mark) == "icon" + std::to_string(_data->getVoteType()));
        }
    }
}
