/*
 * Shows one round as a row of up to four cells. The row takes its size in the constructor and its
 * texts on load, when each cell is moved by RoomPlayerInfoNode's column offsets to stand under the
 * matching head.
 */
#include "lobby/views/panel/roomResult/RoomResultScoreItem.h"

#include "core/view/ListItemExtend.h"
#include "engine/draw/Label.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/model/RoomRoundData.h"
#include "lobby/views/panel/roomResult/RoomPlayerInfoNode.h"

namespace {

// A string is shown as it stands and an integer as its digits; anything else is written as Json,
// so 2.5 gives "2.5".
std::string scoreText(const Json& score) {
    if (score.is_string()) return score.get<std::string>();
    if (score.is_number_integer()) return std::to_string(score.get<long long>());
    return score.dump();
}

}  // namespace

RoomResultScoreItem::RoomResultScoreItem(std::shared_ptr<const RoomRoundData> round, int index, int maxPlayers,
                                         Players players)
    : BaseNode("RoomResultScoreItem", LAYOUT_PATH),
      round_(std::move(round)),
      index_(index),
      maxPlayers_(maxPlayers),
      players_(std::move(players)) {
    setContentSize({WIDTH, HEIGHT});
}

void RoomResultScoreItem::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    ListItemExtend::extend(*this, ListItemExtend::VERTICAL);
    // Exactly one background shows: back1 on odd rows, beginning with row 1, and back0 on even
    // ones.
    if (eng::Node* back = root->getChildByName("back0")) back->setVisible(index_ % 2 == 0);
    if (eng::Node* back = root->getChildByName("back1")) back->setVisible(index_ % 2 != 0);
    if (auto* game = dynamic_cast<eng::Label*>(root->getChildByName("game"))) game->setString(std::to_string(index_));
    for (int i = 1; i <= 4; ++i) {
        auto* cell = dynamic_cast<eng::Label*>(root->getChildByName("score_" + std::to_string(i)));
        if (!cell) continue;
        cell->setVisible(i <= maxPlayers_);
        RoomPlayerInfoNode::shiftColumn(*cell, maxPlayers_, i);
        // A score needs a round, a list entry for this column and a player in it. If one is
        // missing, the cell is blanked so that no laid-out text remains.
        const bool played = round_ && i <= static_cast<int>(players_.size()) && players_[i - 1];
        cell->setString(played ? scoreText(round_->getScoreByUid(players_[i - 1]->getPlayerUid())) : "");
    }
}
