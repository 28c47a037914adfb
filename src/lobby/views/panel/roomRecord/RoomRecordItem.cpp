/*
 * Shows one finished room as a list row and forwards its buttons. The constructor wires the
 * buttons once and then calls `updateInfo`, which the list's bind callback calls again whenever
 * the row is given another record. The shared `record_` links the two halves: labels and player
 * cells are filled from it, and the click handlers read it when they run.
 */
#include "lobby/views/panel/roomRecord/RoomRecordItem.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/views/panel/roomRecord/RoomRecordPlayer.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

void setText(eng::Node& root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root.getChildByName(name))) label->setString(text);
}

}  // namespace

RoomRecordItem::RoomRecordItem(std::shared_ptr<const RoomRecordData> record) : BaseNode("RoomRecordItem", LAYOUT_PATH) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) wireButtons(*root);
    updateInfo(std::move(record));
}

void RoomRecordItem::wireButtons(eng::Node& root) {
    // The handler captures the row and not the record, so after reuse it opens the rounds of the
    // record now shown.
    if (eng::Node* button = root.getChildByName("btn_playback")) {
        NodeEx::addNodeClick(*button, [this] { LobbyRecordController::getInstance().openPlaybackPanel(record_); });
    }
    if (eng::Node* button = root.getChildByName("btn_shareImg"))
        NodeEx::addNodeClick(*button, [this] { share(LobbyEnums::ShareFuncType::SHARE_RECORD_IMG); });
    if (eng::Node* button = root.getChildByName("btn_shareText"))
        NodeEx::addNodeClick(*button, [this] { share(LobbyEnums::ShareFuncType::SHARE_RECORD_TEXT); });
}

void RoomRecordItem::share(int shareFuncType) const {
    // Without a record there is nothing to share, so no event goes out.
    if (!record_) return;
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE,
                              {{"shareFuncType", shareFuncType}, {"data", record_->serverData()}});
}

void RoomRecordItem::updateInfo(std::shared_ptr<const RoomRecordData> record) {
    // Stored ahead of the layout check, so the buttons and `getRecord` follow the new record in
    // any case.
    record_ = std::move(record);
    eng::Node* root = layout();
    if (!root || !record_) return;
    setText(*root, "room", record_->getRoomCode());
    const std::string game = LobbyEnums::GameAppName(record_->getGame());
    // A game without a known name is shown as "未定义" instead of a blank label.
    setText(*root, "game", game.empty() ? "未定义" : game);
    // Current round over total: 3 of 8 gives "3/8局".
    setText(*root, "round",
            std::to_string(record_->getCurRound()) + "/" + std::to_string(record_->getTotalRound()) + "局");
    setText(*root, "overTime", record_->getEndTimeDes());
    bindPlayers(*root);
}

// Walks the four fixed slots `player_1` to `player_4`. With three players the first three slots
// are shown and the fourth is hidden, which matters because the reused row may have shown four
// before. Players beyond the fourth get no cell.
void RoomRecordItem::bindPlayers(eng::Node& root) {
    const auto& players = record_->getPlayers();
    for (int i = 1; i <= 4; ++i) {
        eng::Node* slot = root.getChildByName("player_" + std::to_string(i));
        if (!slot) continue;
        slot->setVisible(i <= static_cast<int>(players.size()));
        // The size test has to stand first: it keeps `players[i - 1]` from being read past the
        // end.
        if (i > static_cast<int>(players.size()) || !players[i - 1]) continue;
        // A cell left from an earlier record is found by its name and rebound, so cells do not
        // pile up in a slot as rows are reused.
        if (auto* cell = dynamic_cast<RoomRecordPlayer*>(slot->getChildByName("player"))) {
            cell->updateInfo(*players[i - 1]);
            continue;
        }
        auto cell = std::make_unique<RoomRecordPlayer>(*players[i - 1]);
        // Placed at the middle of the slot, whose size is taken from the layout.
        cell->setPosition({slot->getContentSize().width / 2, slot->getContentSize().height / 2});
        slot->addChild(std::move(cell), 0, "player");
    }
}
