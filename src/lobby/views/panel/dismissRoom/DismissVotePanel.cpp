/*
 * Shows the proposer how the vote stands. Loading either writes the first player's clipped name
 * ("xq") or builds one list item per player, and then starts the shared countdown. The items are
 * kept as refs so that a later info update can reach them without owning them.
 */
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"

#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/views/panel/dismissRoom/DismissCountdown.h"
#include "lobby/views/panel/dismissRoom/DismissShade.h"
#include "lobby/views/panel/dismissRoom/DismissVoteItem.h"

// One or two items get wide margins, and three sit edge to edge after a left margin of 84. Other
// counts, zero included, take 84 for both values.
DismissVotePanel::Spacing DismissVotePanel::spacingFor(std::size_t otherPlayers) {
    switch (otherPlayers) {
        case 1:
            return {228, 228};
        case 2:
            return {104, 104};
        case 3:
            return {84, 0};
        default:
            return {84, 84};
    }
}

DismissVotePanel::DismissVotePanel(std::vector<std::shared_ptr<RoomPlayerData>> players, std::string gameType)
    : BaseNode("DismissVotePanel", gameType == "xq" ? XQ_LAYOUT_PATH : LAYOUT_PATH),
      _players(std::move(players)),
      optGameType(std::move(gameType)) {
    if (optGameType != "xq") DismissShade::addTo(*this);
}

void DismissVotePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (optGameType == "xq") {
        // This branch adds no items, so updateInfo has nothing to refresh in an "xq" game.
        auto* txt = dynamic_cast<eng::Label*>(root->getChildByName("txt"));
        if (txt && !_players.empty()) txt->setString(StringUtil::clipString(_players.front()->getNickName(), 5));
    } else if (auto* list = dynamic_cast<eng::ListView*>(root->getChildByName("list"))) {
        list->removeAllItems();
        const Spacing spacing = spacingFor(_players.size());
        list->setLeftPadding(spacing.leftMargin);
        list->setItemsMargin(spacing.itemsMargin);
        for (const auto& player : _players) {
            eng::Node& item = list->pushBackCustomItem(std::make_unique<DismissVoteItem>(player));
            _items.push_back(item.getRef());
        }
    }
    DismissCountdown::start(*this, root);
}

void DismissVotePanel::updateTime() {
    DismissCountdown::tick(*this, layout());
}

void DismissVotePanel::updateInfo() {
    for (const eng::NodeRef& ref : _items) {
        // The ref gives null for an item that is gone, and the cast then skips it.
        if (auto* item = dynamic_cast<DismissVoteItem*>(ref.get())) item->updateState();
    }
}
