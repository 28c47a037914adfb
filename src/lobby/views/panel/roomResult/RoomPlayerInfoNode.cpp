/*
 * Builds the score table under the layout's fixed slots for four columns. On load the room's
 * maximum player number decides how many columns are visible, and that count goes to the totals,
 * the heads and the rows alike. Each of them moves its own nodes by the same offsets, which keeps
 * a player's head, total and scores in one line. Players are matched to columns by their place in
 * the room's list, and rounds to rows by their place in the fetched rounds.
 */
#include "lobby/views/panel/roomResult/RoomPlayerInfoNode.h"

#include <cmath>

#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/model/RoomData.h"
#include "lobby/model/RoomPlayerData.h"
#include "lobby/model/RoomRoundData.h"
#include "lobby/views/common/LobbyPicture.h"
#include "lobby/views/panel/roomResult/RoomResultPlayerItem.h"
#include "lobby/views/panel/roomResult/RoomResultScoreItem.h"

namespace {

const eng::Color3B kWinColour{239, 67, 67};
const eng::Color3B kLoseColour{41, 168, 131};

// Whole numbers are written without a decimal part, and the bound keeps the cast within long long.
// Other values come from std::to_string with six decimals and lose the trailing zeros: 12.5 goes
// from "12.500000" to "12.5".
std::string numberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

RoomPlayerInfoNode::RoomPlayerInfoNode(std::shared_ptr<const RoomData> room, Rounds rounds)
    : BaseNode("RoomPlayerInfoNode", LAYOUT_PATH), room_(std::move(room)), rounds_(std::move(rounds)) {}

// With two columns the offsets are 130 and 180, with three they are 60, 80 and 100. Any other
// count leaves the nodes where the layout put them.
float RoomPlayerInfoNode::columnOffset(int columns, int column) {
    float base = 0, step = 0;
    if (columns == 2) base = 130, step = 50;
    if (columns == 3) base = 60, step = 20;
    return base + static_cast<float>(column - 1) * step;
}

void RoomPlayerInfoNode::shiftColumn(eng::Node& node, int columns, int column) {
    // The move is relative to the present position, so a second call on the same node would shift
    // it twice.
    node.setPositionX(node.getPositionX() + columnOffset(columns, column));
}

std::vector<double> RoomPlayerInfoNode::totals(const RoomData& room, const Rounds& rounds) {
    const auto& players = room.getPlayerList();
    // One sum per entry of the player list, in its order. A null player keeps its place with a
    // total of 0, so later columns don't slide.
    std::vector<double> sums(players.size(), 0.0);
    for (const auto& round : rounds) {
        if (!round) continue;
        for (size_t j = 0; j < players.size(); ++j) {
            const Json score = players[j] ? round->getScoreByUid(players[j]->getPlayerUid()) : Json("error");
            // The round answers "error" for a player it has no score of: that counts as nothing.
            if (score.is_number()) sums[j] += score.get<double>();
        }
    }
    return sums;
}

void RoomPlayerInfoNode::onLoad() {
    eng::Node* root = layout();
    if (!root || !room_) return;
    const int columns = room_->getMaxPlayerNum();
    showTotals(*root, columns);
    showHeads(*root, columns);
    fillRows(*root, columns);
}

void RoomPlayerInfoNode::showTotals(eng::Node& root, int columns) {
    const std::vector<double> sums = totals(*room_, rounds_);
    for (int i = 1; i <= 4; ++i) {
        auto* label = dynamic_cast<eng::Label*>(root.getChildByName("total_" + std::to_string(i)));
        if (!label) continue;
        // Labels beyond the column count are hidden but stay in the layout.
        label->setVisible(i <= columns);
        shiftColumn(*label, columns, i);
        // An open seat has no sum, so its column keeps the laid-out text.
        if (i > static_cast<int>(sums.size())) continue;
        const double total = sums[i - 1];
        label->setString(numberText(total));
        // Only a total above zero gets the winning colour; exactly zero is painted like a loss.
        LobbyPicture::paint(*label, total > 0 ? kWinColour : kLoseColour);
    }
}

void RoomPlayerInfoNode::showHeads(eng::Node& root, int columns) {
    const auto& players = room_->getPlayerList();
    for (int i = 1; i <= 4; ++i) {
        eng::Node* slot = root.getChildByName("player_" + std::to_string(i));
        if (!slot) continue;
        slot->setVisible(i <= columns);
        shiftColumn(*slot, columns, i);
        if (i > static_cast<int>(players.size()) || !players[i - 1]) continue;
        // Whatever the layout placed in the slot goes before the real head is added; an empty seat
        // skips this and keeps it.
        slot->removeAllChildren();
        auto head = std::make_unique<RoomResultPlayerItem>(players[i - 1]);
        head->setPosition({slot->getContentSize().width / 2, slot->getContentSize().height / 2});
        slot->addChild(std::move(head), 0, "head");
    }
}

void RoomPlayerInfoNode::fillRows(eng::Node& root, int columns) {
    auto* list = dynamic_cast<eng::ListView*>(root.getChildByName("list"));
    if (!list) return;
    list->removeAllItems();
    list->setItemsMargin(1);
    const auto& players = room_->getPlayerList();
    // Rows run to the room's full round count, not to the number of rounds fetched. With 8 rounds
    // and 3 fetched, rows 4 to 8 get a null round and show only their number.
    for (int row = 1; row <= room_->getTotalRound(); ++row) {
        std::shared_ptr<const RoomRoundData> round;
        if (row <= static_cast<int>(rounds_.size())) round = rounds_[row - 1];
        list->pushBackCustomItem(std::make_unique<RoomResultScoreItem>(round, row, columns, players));
    }
}
