/*
 * Turns the server's room records into one game record and into events for the table's views. A
 * room start and a comeback both check the record, load it into gameData_ and call enterGameScene,
 * whose ready step raises the events once the table scene runs. The push queue is paused at the
 * end of the start's events and runs again after the deal, after a comeback or when the scene
 * could not be entered. Pushes that wrap a room pass roomOfPush, which drops those of another
 * room.
 */
#include "phz/controller/PHZGameController.h"

#include <algorithm>

#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEventConfig.h"
#include "phz/PHZNamespace.h"
#include "phz/constant/EventIndex.h"
#include "phz/constant/PHZEnums.h"
#include "phz/controller/PHZMQController.h"
#include "phz/controller/PHZTingController.h"
#include "phz/views/bg/PHZGameBg.h"
#include "phz/views/scene/PHZGameScene.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;
constexpr float kSceneWatchInterval = 0.1f;

// A missing key, a JSON null and a record that is no object all give null, so callers have one
// test to make. The result points into `record`, which must outlive it unchanged.
const Json* field(const Json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

// What an event names a player record by: the views read the record itself from the game record.
Json playerRef(const PHZPlayerData* player) {
    // JSON null stands for no player, so an event can still go out, as onDangdiStart does when
    // there is no dealer.
    if (!player) return nullptr;
    Json ref = {{"guid", player->getGUid()}, {"agentId", player->getAgentId()}};
    if (player->getViewId()) ref["viewId"] = *player->getViewId();
    return ref;
}

Json gameRef(const PHZGameData& game) {
    return {{"code", game.getRoomCode()}};
}

void raise(const char* name, Json data = nullptr) {
    EventUtils::dispatchEvent(name, std::move(data));
}

// Null means the mode has no layer of its own: onSceneReady then adds none, and
// prepareRunningScene takes off the one shown.
const char* modeLayerPath(int mode) {
    namespace G = enums::GAME_TYPE;
    switch (mode) {
        case G::RATE:
            return "phz.views.gametable.ui.RateGameUI";
        case G::BATTLE:
            return "phz.views.gametable.ui.SirenGameUI";
        case G::TIME_MATCH:
            return "phz.views.gametable.ui.PHZTimeMatchGameUI";
        default:
            return nullptr;
    }
}

constexpr const char* kReplayUi = "phz.views.gametable.ui.PHZReplayGameUI";

// Can be null: the namespace makes this controller after the game controller and resets it before,
// so each use tests the pointer.
PHZTingController* tingCtl() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->tingCtl.get() : nullptr;
}

PHZMQController* mqCtl() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->mqCtl.get() : nullptr;
}

PHZGameScene* runningGameScene() {
    eng::Director* director = eng::Director::getInstance();
    SceneManager* scenes = director ? director->findService<SceneManager>() : nullptr;
    return scenes ? dynamic_cast<PHZGameScene*>(scenes->getRunScene()) : nullptr;
}

int64_t intOf(const Json* value, int64_t fallback) {
    // Integers only: a round sent as "3" or 3.0 gives the fallback, not 3.
    return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

int firstOr(const std::vector<int>& list, int fallback) {
    return list.empty() ? fallback : list.front();
}

}  // namespace

PHZGameController::PHZGameController() {
    init();
}

PHZGameController::~PHZGameController() {
    cancelShowDecisions();
    // The watch's callback captures this object, so it must not fire once the object is gone.
    if (entryWatch_) entryWatch_->stop();
}

void PHZGameController::init() {
    winUid_ = "-1";
    huType_ = -1;
    flyType_ = -1;
    huCards_.clear();
    // Has to be an object, not null: onMoCard reads "isHu" with value(), which throws on other
    // JSON types.
    settlementExt_ = Json::object();
    settlementData_ = nullptr;
    playingState_ = enums::RESULT_STATUS::BIG_RESULT;
    schShowDecision_.clear();
}

std::string PHZGameController::currentUserId() {
    return LoginController::getInstance().getCurUserID();
}

double PHZGameController::getTimeScale() const {
    const double scale = gameData_.getTimeScale();
    // A scale of 0 or below reads as 1.0, so callers get a positive number.
    return scale > 0 ? scale : 1.0;
}

// Stands before each load of a room into gameData_: a record that fails is logged with its reason
// and the caller returns with the old state untouched. `what` names the push in the log.
bool PHZGameController::acceptRoom(const Json& room, const char* what) const {
    std::string why;
    if (PHZGameData::checkRoom(room, &why)) return true;
    printError("[PHZGameController] %s dropped, its room record is unusable: %s", what, why.c_str());
    return false;
}

const Json* PHZGameController::roomOfPush(const Json& push) const {
    const Json* room = field(push, "room");
    // A push without "room" counts as the room record itself and passes with no test of its code.
    // A wrapped room must carry the code of the loaded room; a missing or different one gives
    // null. The result points into `push`.
    if (!room) return &push;
    const std::optional<int64_t> code = roomCodeOf(*room);
    if (!code || *code != gameData_.getRoomCode()) {
        printLog(TAG, "not phz game, i am out.");
        return nullptr;
    }
    return room;
}

void PHZGameController::setModeFrom(const Json& room) {
    const Json* config = field(room, "config");
    const Json* configType = config ? field(*config, "type") : nullptr;
    // Without an integer config type the mode stays as it was, while a missing room type counts as
    // 0.
    if (!configType || !configType->is_number_integer()) return;
    const Json* roomType = field(room, "type");
    const int type = roomType && roomType->is_number_integer() ? roomType->get<int>() : 0;
    gameData_.setGameType(enums::CONVERTO_GAME_TYPE(type, configType->get<int>()));
}

// ---- Room init -----------------------------------------------------------------------------

void PHZGameController::onRoomInit(const Json& push) {
    // Both forms are taken: the room under "room", or the push as the bare room record.
    const Json* wrapped = field(push, "room");
    const Json& room = wrapped ? *wrapped : push;
    const Json* config = field(room, "config");
    const Json* game = config ? field(*config, "game") : nullptr;
    // A room of another game ends here without a log line, before acceptRoom could report it as
    // unusable.
    if (!game || !game->is_string() || (*game != "phz" && *game != "tosk")) return;
    if (!acceptRoom(room, "room.init")) return;
    DisplayUtils::hideLoading();
    setModeFrom(room);
    gameData_.processGameData(room, currentUserId(), false);
    // Stays false until onSendCardComplete, or until a comeback, which shows the hand without a
    // deal.
    gameData_.setSendCardEnd(false);
    if (const Json* cards = field(room, "cards"); cards && cards->is_array())
        gameData_.setCardCount(static_cast<int>(cards->size()));
    // The record is loaded before this call because entering reads the mode and the replay flag
    // from it. The events wait inside the step, since views of a scene not yet up could not hear
    // them.
    enterGameScene([this] {
        PanelManager::getInstance().closeAllPanel();
        cancelShowDecisions();
        printLog(TAG, "cur game type:%d >>", gameData_.getGameType());
        raiseRoomInitEvents();
        // Holds the pushes that follow the start, so that no move is shown before the deal is
        // over; onSendCardComplete lets them go.
        if (PHZMQController* mq = mqCtl()) mq->pause();
    });
}

void PHZGameController::raiseRoomInitEvents() {
    raise(E::EVENT_SENDINFO, gameRef(gameData_));
    raise(E::EVENT_UPDATE_DEALER);
    raise(E::EVENT_SENDHANDCARD, playerRef(gameData_.getMyPlayer()));
    raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    raise(E::EVENT_UPDATE_CURROUND);
    raise(E::EVENT_UPDATE_SCORE, gameRef(gameData_));
    handCardBoxes();
}

void PHZGameController::handCardBoxes() {
    // Starts at view 2 and skips a view without a player: in a room for 3 the views 2 and 3 are
    // looked up, and an empty seat raises nothing.
    for (int view = 2; view <= gameData_.getPlayerNum(); ++view) {
        if (PHZPlayerData* player = gameData_.getPlayerByViewId(view))
            raise(E::EVENT_UPDATE_HANDCARDBOX, playerRef(player));
    }
}

void PHZGameController::onSendCardComplete() {
    // Set before the queue runs, so that the first push it hands out already finds the deal ended.
    gameData_.setSendCardEnd(true);
    if (PHZMQController* mq = mqCtl()) mq->run();
    printLog(TAG, "onSendCardComplete >>>>>>>>>>>>>");
}

void PHZGameController::onDangDiComplete() {
    printLog(TAG, "onDangDiComplete >>>>>>>>>>>>>");
    if (PHZTingController* ting = tingCtl()) ting->checkTing(false);
}

// ---- Comeback ------------------------------------------------------------------------------

void PHZGameController::onComeback(const Json& event) {
    // The reply lies two levels down: the event's "data" holds {data, callback}, and that inner
    // "data" is the room or wraps it. With no reply the room becomes an empty object, which is
    // left to acceptRoom to judge.
    const Json* payload = field(event, "data");
    const Json* reply = payload ? field(*payload, "data") : nullptr;
    const Json* wrapped = reply ? field(*reply, "room") : nullptr;
    const Json room = wrapped ? *wrapped : (reply ? *reply : Json::object());
    const Json token = payload ? payload->value("callback", Json()) : Json();
    std::function<void()> callback;
    // A token that is no longer registered leaves the callback empty, and the ready step then
    // skips it.
    if (EventCallbacks::getInstance().has(token)) callback = [token] { EventCallbacks::getInstance().call(token); };
    if (!acceptRoom(room, "room.sync")) return;

    setModeFrom(room);
    PHZPlayerData* self = gameData_.getMyPlayer();
    // The own hand's size has to be noted before processGameData loads the new record, because it
    // is compared below with the size the server sends.
    const std::size_t noted = self && self->getCardSetData() ? self->getCardSetData()->getOriginalCards().size() : 0;
    const Json* config = field(room, "config");
    // True when the reply is for the very round already loaded. Round 3 of 8 on both sides of one
    // room gives true; if the server has gone on to round 4 it is false, and the hand is redrawn
    // by force.
    const bool same = gameData_.isGetRoomData() && config && field(*config, "type") &&
                      roomCodeOf(room) == gameData_.getRoomCode() &&
                      intOf(field(room, "round"), 0) == gameData_.getCurRound() &&
                      intOf(field(*config, "totalRound"), 0) == gameData_.getTotalRound();
    printLog(TAG, "is comback handle: %s", same ? "true" : "false");
    gameData_.processGameData(room, currentUserId(), same);

    bool forceHand = !same;
    // Looked up again after the load, so that no player pointer from before it is used.
    self = gameData_.getMyPlayer();
    for (const Json& entry : room.at("players")) {
        if (!self || guidText(entry.value("guid", Json())) != self->getGUid()) continue;
        const std::vector<int> cards = cardValues(field(entry, "cards"));
        // Within a known round the sizes decide: with 14 cards noted and 13 sent, the hand is
        // replaced and its redraw forced; with 14 and 14 it is left as it is.
        if (cards.size() == noted) continue;
        printLog(TAG, "handcard diff in comeback. %zu<->%zu >>", cards.size(), noted);
        self->getCardSetData()->updateCards(cards);
        forceHand = true;
    }
    // The room and the callback are captured by value, as the step may run after a scene switch,
    // when the event is gone. The callback runs before the table is redrawn.
    enterGameScene([this, room, forceHand, callback] {
        if (callback) tryCall(callback);
        finishComeback(room, forceHand);
    });
}

void PHZGameController::finishComeback(const Json& room, bool forceHand) {
    PanelManager::getInstance().closeAllPanel();
    // Actions still running belong to the state before the break and would draw over the restored
    // table.
    cancelShowDecisions();
    if (PHZTingController* ting = tingCtl()) {
        ting->checkTing(false);
        ting->closeNotHu();
    }
    const int state = static_cast<int>(intOf(field(room, "playingState"), 0));
    printLog(TAG, "isgame status:%d , roomend:%d >>", state, enums::ROOM_STATUS::ROOMEND);
    // The room ended in the meantime: the player gets the alert, and neither the table's events
    // nor the queue are started.
    if (state == enums::ROOM_STATUS::ROOMEND) {
        openBackLobbyAlert();
        return;
    }
    raiseComebackEvents(room, forceHand);
    processLastFixedDecisions(room);
    // Last, so that the held pushes build on the restored table and its last move.
    if (PHZMQController* mq = mqCtl()) mq->run();
    printLog(TAG, "comback finish.");
}

void PHZGameController::raiseComebackEvents(const Json& room, bool forceHand) {
    raise(E::EVENT_SENDINFO, gameRef(gameData_));
    gameData_.setSendCardEnd(true);
    // The bare room serves as its own push here; the call drops offers made before the break.
    onPlayerObserve(room);
    raise(E::EVENT_UPDATE_DEALER);
    if (PHZPlayerData* self = gameData_.getMyPlayer()) {
        raise(E::EVENT_UPDATECARD, {{"cardSetData", playerRef(self)}, {"fouceUpdate", forceHand}});
        raise(E::EVENT_TUOGUAN, {{"player", playerRef(self)}});
    }
    if (const Json* cards = field(room, "cards"); cards && cards->is_array()) {
        gameData_.setCardCount(static_cast<int>(cards->size()));
        raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    }
    raise(E::EVENT_UPDATE_CURROUND);
    raise(E::EVENT_UPDATE_SCORE, gameRef(gameData_));
}

void PHZGameController::processLastFixedDecisions(const Json& record) {
    const Json* wrapped = field(record, "room");
    const Json& room = wrapped ? *wrapped : record;
    std::vector<Decision> all;
    // The last move is found across all seats: their lists are joined, sorted and searched from
    // the newest back.
    if (const Json* players = field(room, "players"); players && players->is_array()) {
        for (const Json& p : *players) {
            const Json* fixed = field(p, "fixedDecisions");
            if (!fixed || !fixed->is_array()) continue;
            for (const Json& d : *fixed) all.push_back(Decision::fromJson(d));
        }
    }
    if (all.empty()) return;
    // The lists are joined seat after seat, so the ids must bring back the order of play; equal
    // ids keep the order in which they were read.
    std::stable_sort(all.begin(), all.end(), [](const Decision& a, const Decision& b) { return a.id < b.id; });
    // Cards laid on the desk are no turn of their own: the decision before them is shown.
    auto newest = all.rbegin();
    while (newest->type == D::LCARDSTODES && std::next(newest) != all.rend()) ++newest;
    // With id 7 a MOCARD, 8 a PUTCARD and 9 an LCARDSTODES, the search has stopped at 8 and the
    // played card is shown. If there are LCARDSTODES alone it stops at the oldest, and nothing is
    // shown.
    switch (newest->type) {
        case D::MOCARD:
            // No animation, as the draw is already past, and no lowering of the count, which
            // raiseComebackEvents has taken from the room's own cards.
            onMoCard(*newest, true, false);
            break;
        case D::PUTCARD:
            onDoPlayCard(*newest, true);
            break;
        case D::DANGDI_START:
            onDangdiStart(*newest);
            break;
        default:
            break;
    }
}

// ---- Single decisions ---------------------------------------------------------------------

void PHZGameController::onMoCard(const Decision& decision, bool hideAni, bool lowerCount) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    if (lowerCount) {
        gameData_.setCardCount(gameData_.getCardCount() - 1);
        raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    }
    int card = firstOr(decision.cards, 0);
    // Another seat's draw goes out as 0, which is no card value, if its first subtype is not
    // SWEEP_PASS and no win is noted. The player's own draw of 7 stays 7, and so does another's
    // when the subtypes are empty.
    const bool hidden = !player->getIsSelf() && !decision.subTypes.empty() &&
                        decision.subTypes.front() != D::SWEEP_PASS && !settlementExt_.value("isHu", false);
    if (hidden) card = 0;
    raise(E::EVENT_MOCARD, {{"player", playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
}

void PHZGameController::onDoPlayCard(const Decision& decision, bool hideAni) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    // The card comes from cards, else from keyCards, else it is 0: empty cards with keyCards {12}
    // give 12.
    const int card = firstOr(decision.cards, firstOr(decision.keyCards, 0));
    raise(E::EVENT_DOPLAYCARD, {{"player", playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
    if (PHZTingController* ting = tingCtl()) ting->checkNotHu(card);
}

void PHZGameController::onDangdiStart(const Decision& decision) {
    // With no key card the one set earlier stays, and the event below sends that.
    if (!decision.keyCards.empty()) gameData_.setDangDiCard(decision.keyCards.front());
    gameData_.setCardCount(gameData_.getCardCount() - 1);
    raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    // There may be no dealer; the event then carries null in that place.
    const std::optional<std::string>& dealer = gameData_.getDealerGUid();
    raise(E::EVENT_DANGDI_START, {{"player", playerRef(gameData_.getMyPlayer())},
                                  {"dealer", playerRef(dealer ? gameData_.getPlayerByGUid(*dealer) : nullptr)},
                                  {"cardVal", gameData_.getDangDiCard()}});
}

// ---- Seats ---------------------------------------------------------------------------------

void PHZGameController::onSitDown(const Json& push) {
    const Json* room = roomOfPush(push);
    if (!room || !field(*room, "players")) return;
    if (!acceptRoom(*room, "room_sitDown")) return;
    // The event takes a list even for one player; it is empty when joinPlayers adds nobody.
    Json added = Json::array();
    for (PHZPlayerData* player : gameData_.joinPlayers(*room)) added.push_back(playerRef(player));
    raise(E::EVENT_JOINROOM, std::move(added));
}

// ---- Pushes of the decision flow and the round end -------------------------------------------

void PHZGameController::onPlayerObserve(const Json& push) {
    // Before the first load there is no room code to compare a push with.
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "not room data.");
        return;
    }
    DisplayUtils::hideLoading();
    if (!roomOfPush(push)) return;
    // From here requirePlayCard finds no offer and sends nothing.
    offerMap_.clear();
    ownOffers_.clear();
}

void PHZGameController::onPlayerDecisionData(const Json& push) {
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "not room data.");
        return;
    }
    ownOffers_.clear();
    // Stricter than roomOfPush, which would take a push without "room" for the room itself.
    if (!field(push, "room")) {
        printLog(TAG, "data.room is empty.");
        return;
    }
    if (!roomOfPush(push)) return;
    DisplayUtils::hideLoading();
}

void PHZGameController::onSettlementNewMatch(const Json& push) {
    // The whole push is kept, not just its room, in place of the null set by init().
    if (roomOfPush(push)) settlementData_ = push;
}

void PHZGameController::onCancelTrusteeship(const Json& push) {
    (void)roomOfPush(push);
}

void PHZGameController::onDisconnect(const Json& push) {
    (void)roomOfPush(push);
}

void PHZGameController::onEmoji(const Json& push) {
    (void)roomOfPush(push);
}

void PHZGameController::onLocation(const Json& push) {
    (void)roomOfPush(push);
}

void PHZGameController::cancelShowDecisions() {
    printLog(TAG, "abort all runing show decisions action[%zu].", schShowDecision_.size());
    // Each handle is stopped before the list is emptied, since the list is what this class reaches
    // the actions by. A second call finds nothing to do.
    for (eng::ActionHandle& h : schShowDecision_) h.stop();
    schShowDecision_.clear();
}

// ---- Table scene ---------------------------------------------------------------------------

bool PHZGameController::isGameSceneRunning() const {
    return runningGameScene() != nullptr;
}

void PHZGameController::enterGameScene(ReadyCallback ready) {
    // On a running table the ready step is called before this method returns; otherwise it is
    // stored and called later from onSceneReady. Callers must be right in both cases, so gameData_
    // has to be loaded before the call.
    if (isGameSceneRunning()) {
        prepareRunningScene();
        ready();
        return;
    }
    // A newer entry replaces one still waiting: its ready step is the one that counts.
    const bool waiting = entry_.has_value();
    if (!waiting) entry_.emplace();
    entry_->ready = std::move(ready);
    if (!waiting) requestScene();
}

// The scene manager drops a request while another switch is under way and gives no word when a
// switch fails; the watch asks again once it is free, so the queue never waits for a ready step
// that cannot come.
void PHZGameController::requestScene() {
    SceneManager& scenes = SceneManager::getInstance();
    // A busy manager costs no attempt: the watch is set all the same and comes back here when the
    // manager is free.
    if (!scenes.isPreparing()) {
        entry_->requested = true;
        ++entry_->attempts;
        scenes.enterScene(PHZGameScene::MODULE_PATH, PHZGameBg::MODULE_PATH, true, false, [](BaseScene*, BaseScene*) {
            // The namespace is looked up again because the switch may end after this controller
            // was destroyed.
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->onSceneReady();
        });
    }
    // If the switch calls back before enterScene returns, onSceneReady has already emptied entry_
    // and no watch is needed.
    if (entry_ && !entryWatch_)
        entryWatch_ = ScheduleUtils::getInstance().schedule([this] { watchSceneEntry(); }, kSceneWatchInterval);
}

void PHZGameController::watchSceneEntry() {
    // Also ends the watch after an entry was given up: that tick leaves the watch running, and the
    // next one finds no entry and stops it here.
    if (!entry_) {
        if (entryWatch_) entryWatch_->stop();
        entryWatch_.reset();
        return;
    }
    if (SceneManager::getInstance().isPreparing()) return;
    // The manager is free yet the entry is still waiting, so the last switch brought no table. At
    // the limit of attempts the ready step is dropped uncalled, and the queue is run so that a
    // pause does not hold the pushes for good.
    if (entry_->requested && entry_->attempts >= SCENE_ENTRY_ATTEMPTS) {
        printError("[PHZGameController] the table scene could not be entered; the pushes go on without it");
        entry_.reset();
        if (PHZMQController* mq = mqCtl()) mq->run();
        return;
    }
    if (entry_->requested) printLog(TAG, "table scene not entered, asking again");
    requestScene();
}

void PHZGameController::onSceneReady() {
    if (entryWatch_) entryWatch_->stop();
    entryWatch_.reset();
    // Nobody is waiting any more, for instance when a scene comes up after its entry was given up.
    if (!entry_) return;
    // The step is moved out and the entry emptied before it runs, so a step that asks for the
    // scene again starts a fresh entry.
    ReadyCallback ready = std::move(entry_->ready);
    entry_.reset();
    PanelManager::getInstance().closeAllPanel();
    if (PHZGameScene* scene = runningGameScene()) {
        scene->settlmentOut();
        // The layers are added before the ready step, so that they are there when its events are
        // raised.
        if (const char* layer = modeLayerPath(gameData_.getGameMode().value_or(0))) scene->addUILayer(layer);
        if (gameData_.getIsReplay()) scene->addReplayUI(kReplayUi);
    }
    if (ready) ready();
}

void PHZGameController::prepareRunningScene() {
    PHZGameScene* scene = runningGameScene();
    if (!scene) return;
    const char* layer = modeLayerPath(gameData_.getGameMode().value_or(0));
    const std::optional<std::string> shown = scene->getUILayerClsName();
    // A layer that already fits the mode stays with what it shows; one of another class is
    // cleared, and the new mode's layer, if it has one, takes its place.
    if (shown && (!layer || *shown != ViewRegistry::className(layer))) {
        scene->clearUILayer();
        if (layer) scene->addUILayer(layer);
    }
    // Taken off even when a replay follows, so that the replay's controls are not put on twice.
    scene->removeReplayUI();
    if (gameData_.getIsReplay()) scene->addReplayUI(kReplayUi);
}

// ---- Leaving -------------------------------------------------------------------------------

void PHZGameController::openBackLobbyAlert() {
    if (!isGameSceneRunning()) return;
    DisplayUtils::openAlert(
        "游戏已结束", "返回大厅",
        [] {
            // The player may answer much later, so the controller is looked up then instead of
            // being captured.
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->enterLobby();
        },
        {}, {}, true);
}

void PHZGameController::enterLobby() {
    raise(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY);
}

void PHZGameController::resetGame() {
    if (PHZTingController* ting = tingCtl()) ting->resetTing();
}

// A copy of an offered decision with its empty lists left out, as the server takes it.
Json PHZGameController::decisionToSend(const Json& offered) {
    Json out = Json::object();
    if (!offered.is_object()) return out;
    // An offer {id: 5, cards: [], keyCards: [3]} becomes {id: 5, keyCards: [3]}. Nulls are kept,
    // and an offer that is no object gives {}.
    for (auto it = offered.begin(); it != offered.end(); ++it) {
        if (it->is_array() && it->empty()) continue;
        out[it.key()] = *it;
    }
    return out;
}

void PHZGameController::requirePlayCard(int cardVal) {
    auto offer = offerMap_.find(D::PUTCARD);
    // A card is sent only against an offer to play one, since the decision is built from that
    // offer's own fields.
    if (offer == offerMap_.end()) return;
    Json decision = decisionToSend(offer->second);
    decision["type"] = D::PUTCARD;
    // Set after the copy, so the chosen card replaces whatever list the offer had, or adds one
    // where an empty list was left out.
    decision["cards"] = Json::array({cardVal});
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::room_make,
                                               {{"code", gameData_.getRoomCode()}, {"decision", decision}});
}

}  // namespace phz
