/*
 * Fills one player cell, both on construction and when a reused row rebinds it. `updateInfo` looks
 * up each layout child by name and skips those that are absent, so the parts do not depend on each
 * other. Two helpers turn numbers into display values: one prints the score without needless
 * zeros, the other picks the badge picture.
 */
#include "lobby/views/panel/roomRecord/RoomRecordPlayer.h"

#include <cmath>

#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/views/common/LobbyHead.h"
#include "lobby/views/common/LobbyPicture.h"

namespace {

const eng::Color3B kWinColour{239, 67, 67};
const eng::Color3B kLoseColour{41, 168, 131};

std::string scoreText(double score) {
    // Whole scores print without a decimal point, 12.0 as "12". The 1e15 bound keeps the cast well
    // inside the range of `long long`.
    if (score == std::floor(score) && std::fabs(score) < 1e15) return std::to_string(static_cast<long long>(score));
    std::string text = std::to_string(score);
    // `std::to_string` writes six decimals, so 2.5 arrives as "2.500000" and is cut after its last
    // digit that is not zero, giving "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

RoomRecordPlayer::RoomRecordPlayer(const RoomRecordPlayerData& player) : BaseNode("RoomRecordPlayer", LAYOUT_PATH) {
    updateInfo(player);
}

std::string RoomRecordPlayer::rankPicture(int rank) {
    // The picture numbers sit three above the rank: rank 1 uses "4.png" and rank 4 "7.png".
    if (rank < 1 || rank > 4) return "";
    return "lobby/panel/roomRecord/" + std::to_string(rank + 3) + ".png";
}

void RoomRecordPlayer::updateInfo(const RoomRecordPlayerData& player) {
    eng::Node* root = layout();
    if (!root) return;
    bindHead(*root, player);
    // Both marks are set either way, not just switched on, because the cell may have shown another
    // player before.
    if (eng::Node* mark = root->getChildByName("dismiss")) mark->setVisible(player.isDismiss());
    if (eng::Node* mark = root->getChildByName("creator")) mark->setVisible(player.isCreator());
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name")))
        name->setString(StringUtil::clipString(player.getNickName(), NAME_CHARS));
    if (auto* score = dynamic_cast<eng::Label*>(root->getChildByName("score"))) {
        const double total = player.getTotalScore();
        score->setString(scoreText(total));
        LobbyPicture::paint(*score, total > 0 ? kWinColour : kLoseColour);
    }
    // Any other rank leaves the badge as it was.
    if (const std::string badge = rankPicture(player.getRank()); !badge.empty())
        LobbyPicture::set(root->getChildByName("rank"), badge);
}

void RoomRecordPlayer::bindHead(eng::Node& root, const RoomRecordPlayerData& player) {
    if (eng::Node* head = root.getChildByName("head")) LobbyHead::fill(*head, player.getHead(), "", HEAD_SIZE, 0);
}
