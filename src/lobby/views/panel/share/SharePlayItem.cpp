/*
 * Draws one player's line of a shared room result. The player's rank picks the layout at
 * construction, and init fills it at once, so the player is only read there and not kept. First
 * place has its own layout and text colour.
 */
#include "lobby/views/panel/share/SharePlayItem.h"

#include <algorithm>

#include "core/Global.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/views/common/LobbyHead.h"
#include "lobby/views/common/LobbyPicture.h"
#include "lobby/views/panel/share/ShareTextItem.h"

SharePlayItem::SharePlayItem(const RoomRecordPlayerData& player)
    : BaseNode("SharePlayItem", player.getRank() == 1 ? WIN_LAYOUT_PATH : LAYOUT_PATH) {
    init(player);
}

std::string SharePlayItem::scoreText(double score) {
    // The %g format drops needless decimals: 12.0 gives "+12" and 2.5 gives "+2.5". Zero has no
    // sign, and a negative score brings its own.
    const std::string plain = formatString("%g", score);
    return score > 0 ? "+" + plain : plain;
}

std::string SharePlayItem::rankPicture(int rank) {
    // Ranks 1 to 4 map to pictures 5.png to 8.png. Any other rank gives an empty path, and init
    // then leaves the rank node alone.
    if (rank < 1 || rank > 4) return "";
    return "lobby/panel/gameResult/" + std::to_string(rank + 4) + ".png";
}

eng::Color3B SharePlayItem::textColor(bool winner) {
    return winner ? eng::Color3B{141, 106, 60} : eng::Color3B{56, 91, 103};
}

void SharePlayItem::init(const RoomRecordPlayerData& player) {
    eng::Node* root = layout();
    if (!root) return;
    const bool winner = player.getRank() == 1;
    if (eng::Node* head = root->getChildByName("head")) {
        LobbyHead::fill(*head, player.getHead(), player.getHeadFrame(), 56.f, 77.28f);
    }
    if (eng::Node* mark = root->getChildByName("dismiss")) mark->setVisible(player.isDismiss());
    if (eng::Node* mark = root->getChildByName("creator")) mark->setVisible(player.isCreator());
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name"))) {
        name->setString(StringUtil::clipString(player.getNickName(), 5));
    }
    if (auto* score = dynamic_cast<eng::Label*>(root->getChildByName("score"))) {
        score->setString(scoreText(player.getTotalScore()));
    }
    if (const std::string picture = rankPicture(player.getRank()); !picture.empty()) {
        LobbyPicture::set(root->getChildByName("rank"), picture);
    }
    eng::Node* list = root->getChildByName("list");
    if (!list) return;
    const auto& lines = player.getResultList();
    // Lines past MAX_LINES are dropped, so the item's height needn't grow with the result.
    const int n = std::min<int>(MAX_LINES, static_cast<int>(lines.size()));
    ShareTextItem* last = nullptr;
    for (int i = 0; i < n; ++i) {
        auto& item = list->addChild(std::make_unique<ShareTextItem>(lines[i], textColor(winner)));
        // Lines run downwards in steps of 42 from the top: the first is at y = 84, the second at
        // 42, the third at 0.
        item.setPosition({list->getContentSize().width / 2, 126.f - 42.f * static_cast<float>(i + 1)});
        last = &item;
    }
    // Only the last line shown loses its line; with no results there is none to change.
    if (last) last->hideLine();
}
