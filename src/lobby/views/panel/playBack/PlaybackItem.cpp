/*
 * Shows one round of a room record: room, game, end time, replay code, round number and up to four
 * players with their scores. The constructor wires the buttons once and then calls updateInfo,
 * which can be called again to show another round. The button handlers read record_ and round_ at
 * the tap, so they follow the latest update. Playing goes to LobbyRecordController, while sharing
 * is sent out as an event.
 */
#include "lobby/views/panel/playBack/PlaybackItem.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/model/RoomRoundData.h"
#include "lobby/views/common/LobbyPicture.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

const eng::Color3B kWinColour{239, 67, 67};
const eng::Color3B kLoseColour{41, 168, 131};
constexpr int kNameChars = 6;

eng::Label* labelOf(eng::Node& root, const std::string& name) {
    return dynamic_cast<eng::Label*>(root.getChildByName(name));
}

void setText(eng::Node& root, const char* name, const std::string& text) {
    if (eng::Label* label = labelOf(root, name)) label->setString(text);
}

// Null and the empty string mean no replay; any other value, even the number 0, counts as an id.
bool hasReplayId(const Json& id) {
    return !(id.is_null() || (id.is_string() && id.get<std::string>().empty()));
}

}  // namespace

PlaybackItem::PlaybackItem(std::shared_ptr<const RoomRecordData> record, const RoomRoundData& round)
    : BaseNode("PlaybackItem", LAYOUT_PATH) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) wireButtons(*root);
    updateInfo(std::move(record), round);
}

void PlaybackItem::wireButtons(eng::Node& root) {
    if (eng::Node* button = root.getChildByName("btn_play")) {
        NodeEx::addNodeClick(*button, [this] {
            if (round_) LobbyRecordController::getInstance().sendReplayGame(round_->getReplayId());
        });
    }
    if (eng::Node* button = root.getChildByName("btn_share")) {
        NodeEx::addNodeClick(*button, [this] {
            if (!round_ || !record_) return;
            EventUtils::dispatchEvent(
                LobbyEventConfig::LOBBY_EVT_SHARE,
                {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_REPLAY},
                 {"data", {{"record", record_->serverData()}, {"replayId", round_->getReplayId()}}}});
        });
    }
}

void PlaybackItem::updateInfo(std::shared_ptr<const RoomRecordData> record, const RoomRoundData& round) {
    record_ = std::move(record);
    // Just the address is kept, and the buttons use it later, so the round must live until the
    // next update or the end of this item. The record is held by shared ownership instead.
    round_ = &round;
    eng::Node* root = layout();
    if (!root || !record_) return;
    setText(*root, "room", "房间号：" + record_->getRoomCode());
    const std::string game = LobbyEnums::GameAppName(record_->getGame());
    setText(*root, "game", game.empty() ? "未定义" : game);
    setText(*root, "overTime", round.getEndTimeDes());
    setText(*root, "code", hasReplayId(round.getReplayId()) ? round.getReplayIdDes() : "回放码：为空");
    setText(*root, "round", std::to_string(round.getRound()) + "/" + std::to_string(record_->getTotalRound()) + "局");
    bindPlayers(*root);
}

void PlaybackItem::bindPlayers(eng::Node& root) {
    const auto& players = record_->getPlayers();
    // Player data that isn't an array counts as nobody, which hides all four scores.
    const int inRound = round_->getPlayers().is_array() ? static_cast<int>(round_->getPlayers().size()) : 0;
    for (int i = 1; i <= 4; ++i) {
        // Labels count from 1 and the vector from 0; an empty entry in the vector is passed over.
        const bool recorded = i <= static_cast<int>(players.size()) && players[i - 1];
        if (eng::Label* score = labelOf(root, "score_" + std::to_string(i))) {
            // Scores follow the round's player count and names the record's. With four recorded
            // players and three in the round, four names show but three scores.
            score->setVisible(i <= inRound);
            if (recorded && i <= inRound) {
                // A player without a score in this round reads "error", coloured as no win.
                const Json value = round_->getScoreByUid(players[i - 1]->getPlayerUid());
                // A score of 0, or one that comes as text, takes the losing colour.
                const bool win = value.is_number() && value.get<double>() > 0;
                // Text is set as it is, because dump would put quotation marks around it; a number
                // such as -12 is written by dump.
                score->setString(value.is_string() ? value.get<std::string>() : value.dump());
                LobbyPicture::paint(*score, win ? kWinColour : kLoseColour);
            }
        }
        if (eng::Label* name = labelOf(root, "name_" + std::to_string(i))) {
            name->setVisible(i <= static_cast<int>(players.size()));
            if (recorded) name->setString(StringUtil::clipString(players[i - 1]->getNickName(), kNameChars));
        }
    }
}
