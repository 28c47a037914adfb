/*
 * Reports the moments of a gold table to the match area as events and opens the gold result panel.
 * The start, coin and settlement hooks test the game type first and do nothing on other tables,
 * while the lobby, next-round and rule actions dispatch without that test. The final result stays
 * in result_, so the panel and later readers get the same record. Apart from that, a card-box
 * request brings a hand as JSON text, which is decoded and drawn into a node found by its path.
 */
#include "phz/round/controller/PHZRateController.h"

#include "common/config/CMNEventConfig.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/JsonText.h"
#include "core/view/BaseNode.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "names/MatchEventConfig.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

namespace M = MatchEventConfig;

// Read from the game data on each call and not cached, because the same controller serves every
// room and the type is set anew when a room is entered.
bool PHZRateController::isRate() const {
    return game_.getGameData().getGameType() == enums::GAME_TYPE::RATE;
}

void PHZRateController::openGameStart() {
    if (!isRate()) return;
    EventUtils::dispatchEvent(M::MATCH_EVT_OPEN_RATE_GAME_START,
                              {{"callback", EventCallbacks::getInstance().stash([](const Json&) {})}});
    EventUtils::dispatchEvent(M::MATCH_EVT_DISPLAY_TASK);
}

void PHZRateController::openGameCoin() {
    if (!isRate()) return;
    EventUtils::dispatchEvent(M::MATCH_EVT_SIGHUP_SHOW, {{"data", game_.getGameData().getRateRoomInfo()}});
}

void PHZRateController::onSettlment() {
    if (!isRate()) return;
    EventUtils::dispatchEvent(M::MATCH_EVT_IS_TASK_FINISH);
}

void PHZRateController::openRateResultView(const Json& push, int flyType) {
    // The push may wrap its room or be the room itself; both end up under "room" in result_.
    // Building result_ copies the JSON, so the pointer into push is not needed after the next
    // statement.
    const Json* room = push.is_object() && push.contains("room") ? &push["room"] : &push;
    result_ = {{"room", *room}, {"myGUid", game_.getGameData().getSelfGUid()}, {"flyType", flyType}};
    PanelManager::getInstance().createPanel(RESULT_PANEL, {}, true, false, result_);
}

void PHZRateController::enterRateLobby() {
    EventUtils::dispatchEvent(CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME,
                              {{"data", game_.getGameData().getRateRoomInfo()}});
}

void PHZRateController::nextRound() {
    EventUtils::dispatchEvent(M::MATCH_EVT_AGAIN_RATE_GAME, {{"data", game_.getGameData().getRateRoomInfo()}});
}

void PHZRateController::openGoldRule() {
    EventUtils::dispatchEvent(M::MATCH_EVT_OPEN_RATE_RULE, {{"data", game_.getGameData().getRateRoomInfo()}});
}

// Looks from the running scene first and falls back to the game's scene only when that finds
// nothing. Gives nullptr if neither holds the path or neither scene exists.
eng::Node* PHZRateController::findFromScenes(const std::string& path) {
    eng::Node* root = eng::Director::getInstance() ? eng::Director::getInstance()->getRunningScene() : nullptr;
    if (eng::Node* found = root ? root->getChildByPath(path) : nullptr) return found;
    BaseScene* game = SceneManager::getInstance().getRunScene();
    return game ? game->getChildByPath(path) : nullptr;
}

void PHZRateController::onShowCardBox(const Json& event) {
    const Json data = event.value("data", Json::object());
    const Json text = data.is_object() ? data.value("data", Json()) : Json();
    const Json hand = text.is_string() ? JsonText::parse(text.get<std::string>()) : Json();
    // A request whose data is not an object leaves hand null and returns here, so the parent
    // lookup below can rely on data being an object.
    if (hand.is_discarded() || !hand.is_object()) {
        printLog("PHZRateController", "card box data does not read, nothing shown.");
        return;
    }
    // The path names a node from the running scene's root, where dialogs stand beside the scene
    // layer, or from the game's scene in that layer, as the table's own views name theirs.
    const Json parentPath = data.value("parent", Json());
    eng::Node* parent = parentPath.is_string() ? findFromScenes(parentPath.get<std::string>()) : nullptr;
    if (!parent) {
        printLog("PHZRateController", "card box has no parent to draw into.");
        return;
    }
    if (std::unique_ptr<BaseNode> box = ViewRegistry::createNode(CARD_BOX, {{"data", hand}}))
        parent->addChild(std::move(box));
}

}  // namespace phz
