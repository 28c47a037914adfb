/*
 * Keeps the player's current private room in one shared holder and routes room messages, user
 * actions and engine events to six sections that work on that holder. What it handles itself is
 * the end of a room, the round list behind the score sheet, and small panels, toasts and share
 * texts built from the room. The sections are built once with the controller and passed to one
 * another by reference, so their creation order matters. Event listeners look the controller up
 * again for each event. The score sheet runs in two steps: a request shows the loading indicator,
 * and its reply hides it, refills the rounds and opens the panel.
 */
#include "lobby/controller/LobbyRoomController.h"

#include <stdexcept>

#include "common/config/CMNEventConfig.h"
#include "common/model/RuleTemplateManager.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/Clipboard.h"
#include "lobby/controller/LobbyRoomDismissal.h"
#include "lobby/controller/LobbyRoomEntries.h"
#include "lobby/controller/LobbyRoomJoins.h"
#include "lobby/controller/LobbyRoomLeaving.h"
#include "lobby/controller/LobbyRoomLocations.h"
#include "lobby/controller/LobbyRoomSeats.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

using namespace lobby::room;

// The order is binding: a section is dereferenced here to be passed on, so it must already exist.
// Joins, for example, takes leaving, dismissal and entries and therefore comes last. The members
// are declared in the same order after `room_`, so destruction runs backwards and a section goes
// before those it was given and before the shared room.
LobbyRoomController::LobbyRoomController(eng::Director& director) : Service(director), director_(director) {
    dismissal_ = std::make_unique<LobbyRoomDismissal>(room_);
    locations_ = std::make_unique<LobbyRoomLocations>(room_);
    leaving_ = std::make_unique<LobbyRoomLeaving>(director_, room_, *dismissal_);
    entries_ = std::make_unique<LobbyRoomEntries>(room_, *leaving_, *dismissal_);
    seats_ = std::make_unique<LobbyRoomSeats>(room_);
    joins_ = std::make_unique<LobbyRoomJoins>(room_, *leaving_, *dismissal_, *entries_);
}

// Defined here and not in the header because the header only forward declares the sections, and
// destroying a `unique_ptr` needs the complete type.
LobbyRoomController::~LobbyRoomController() = default;

// Static, and its handlers capture no controller: each calls `getInstance()` when its event fires.
// Capturing lambdas would not compile with `on`, which takes a plain function pointer.
void LobbyRoomController::registerListeners() {
    auto on = [](const char* name, void (*fn)(const Json& data)) {
        return EventUtils::createEventCustomListener(name, [fn](Json& e) { fn(Record::field(e, "data")); });
    };
    // Handlers made with `on` receive just the event's `data` field, while the dismissal check
    // gets the whole mutable event. A sync request may carry either an object or the bare code:
    // {code: 123456} and 123456 both reach `sendRoomSync` as 123456.
    EventUtils::registeAllListeners(
        TAG,
        {
            on(CMNEventConfig::CMN_EVT_LOGINSUCESS, [](const Json& d) { getInstance().entries_->onLoginSuccess(d); }),
            on(LobbyEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC,
               [](const Json& d) { getInstance().sendRoomSync(d.is_object() ? Record::field(d, "code") : d); }),
            on(CORE_SCENE_ENTER, [](const Json& d) { getInstance().joins_->onSceneEnter(d); }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS,
                                                  [](Json& e) { getInstance().dismissal_->onCheckDismiss(e); }),
            on(CORE_NET_ERROR, [](const Json&) { getInstance().onNetError(); }),
        });
}

Json LobbyRoomController::playerEventData(const RoomPlayerData& player) {
    return {{"guid", player.getPlayerUid()}, {"viewId", player.getViewId()}, {"player", player.serverData()}};
}

// Reached through the network error listener. It does not itself touch `room_`, `rounds_` or
// `lastFinished_`.
void LobbyRoomController::onNetError() {
    dismissal_->closeDialogs();
    leaving_->setReturningToClub(false);
}

// ---- joins and the waiting room's seats ----

void LobbyRoomController::processJoinRoomData(const Json& reply, std::optional<bool> isSync,
                                              const std::string& requestId) {
    // The optionals are forwarded untouched here and in `enterRoom` and `readyGame`, so the
    // section can still tell "not given" from false or zero.
    joins_->processJoinRoomData(reply, isSync, requestId);
}

void LobbyRoomController::processRoomInit(const Json& reply) {
    joins_->processRoomInit(reply);
}

void LobbyRoomController::sendRoomSync(const Json& code) {
    joins_->sendRoomSync(code);
}

void LobbyRoomController::enterRoom(std::optional<int> type) {
    joins_->enterRoom(type);
}

void LobbyRoomController::openRoomPanel() {
    joins_->openRoomPanel();
}

void LobbyRoomController::processReadyGame(const Json& reply) {
    seats_->processReadyGame(reply);
}

void LobbyRoomController::processOfflineGame(const Json& reply) {
    seats_->processOfflineGame(reply);
}

void LobbyRoomController::processSitDown(const Json& reply) {
    seats_->processSitDown(reply);
}

void LobbyRoomController::readyGame(std::optional<bool> ready) {
    seats_->readyGame(ready);
}

// ---- leaving ----

void LobbyRoomController::processLeaveRoom(const Json& reply, const std::string& requestId) {
    leaving_->processLeaveRoom(reply, requestId);
}

void LobbyRoomController::leaveRoom() {
    leaving_->leaveRoom();
}

void LobbyRoomController::backFromRoom() {
    leaving_->backFromRoom();
}

void LobbyRoomController::closeRoomFromRoomLobby() {
    leaving_->closeRoomFromRoomLobby();
}

void LobbyRoomController::backUpClubInfo() {
    leaving_->backUpClubInfo();
}

bool LobbyRoomController::isReturningToClub() const {
    return leaving_->isReturningToClub();
}

// ---- the room's end ----

void LobbyRoomController::processRoomFinish(const Json& reply) {
    const Json& room = roomOf(reply);
    // A finish message for another room changes nothing. The dereference below relies on
    // `isCurrent` being true only while a current room is held.
    if (!room_.isCurrent(room)) return;
    RoomData& current = *room_.get();
    if (current.isCanLeave()) closePanel(kRoomPanel);
    // `finalInfo.roomInfo` marks the message as the room's last one, whatever its state field
    // says.
    const bool final = Record::find(Record::object(room, "finalInfo"), "roomInfo") != nullptr;
    if (final) dismissal_->closeDialogs();
    // Each finish message settles the pending dismissal anew: one without a `dismiss` entry clears
    // what an earlier one noted.
    if (Record::find(room, "dismiss")) {
        dismissal_->notePending(room);
    } else {
        dismissal_->clearPending();
    }
    // Either sign is enough to end the room. A message with `dismiss` but neither GAMEOVER nor
    // `finalInfo.roomInfo` leaves the room current, with the dismissal noted.
    if (stateOf(room) == LobbyEnums::RoomState::GAMEOVER || final) {
        // The club and the backup are both read from `current`, so they must be taken before
        // `forget()`; the reference must not be used after it.
        leaving_->keepClubOf(current);
        lastFinished_ = current.serverData();
        room_.forget();
    }
}

// ---- score sheet and other screens ----

void LobbyRoomController::sendGetGameRounds() {
    RoomData* room = room_.get();
    if (!room) {
        log("room data is nil");
        return;
    }
    // Without a record id there is nothing to ask for. The old rounds are cleared first so that
    // the sheet does not show those of an earlier request.
    if (room->getRecordId().empty()) {
        rounds_.clear();
        openRoomResultPanel();
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getRecordRounds, {{"recordId", room->getRecordId()}});
}

void LobbyRoomController::processGameRoundsResult(const Json& reply) {
    DisplayUtils::hideLoading();
    // The panel is given just the room code, so `rounds_` has to be replaced before it opens. A
    // reply with no rounds still opens it, over an empty list.
    rounds_.clear();
    for (const Json& round : Record::list(reply, "rounds"))
        rounds_.push_back(std::make_shared<RoomRoundData>(round, nullptr));
    openRoomResultPanel();
}

void LobbyRoomController::openRoomResultPanel() {
    // Looked up again because the room may have gone between request and reply; the player then
    // gets a toast, though `rounds_` is already refilled.
    RoomData* room = room_.get();
    if (!room) {
        DisplayUtils::showToast("不在私人场中，无法查看战绩规则");
        return;
    }
    createPanel(RESULT_PANEL, {{"code", room->getRoomCode()}});
}

void LobbyRoomController::openGameRoomGPS() {
    RoomData* room = room_.get();
    if (!room) {
        DisplayUtils::showToast("不在私人场中，无法查看定位");
        return;
    }
    createPanel(GPS_PANEL, {{"code", room->getRoomCode()}});
}

void LobbyRoomController::openPlayBackRulePanel(const Json& data) {
    if (data.is_null()) return;
    // Accepts either a wrapper {room, playGUid} or the bare room record. The viewer is read from
    // the outer object in both cases and falls back to the local player.
    const Json* wrapped = Record::find(data, "room");
    const Json& room = wrapped ? *wrapped : data;
    std::string viewer = Record::id(data, "playGUid");
    if (viewer.empty()) viewer = CurrentRoom::selfId();
    // A temporary room that never becomes the current one. The callback's captured pointer keeps
    // it alive until the rule template arrives.
    auto replayed = std::make_shared<RoomData>(room, viewer);
    // Shown before the request, so that a callback run at once would still hide it afterwards.
    DisplayUtils::showLoading();
    RuleTemplateManager::get(
        replayed->getRuleTemplate(),
        [replayed, viewer](const std::optional<Json>&) {
            DisplayUtils::hideLoading();
            // Must precede the reads of the rule and payment names below. The callback ignores its
            // argument, so the panel opens even when no template was delivered.
            replayed->updateRuleTemp();
            createPanel(PLAYBACK_RULE_PANEL, {{"room", replayed->serverData()},
                                              {"playGUid", viewer},
                                              {"ruleName", replayed->getRuleName()},
                                              {"paymentName", replayed->getPaymentName()}});
        },
        replayed->getRuleChannel(), replayed->getClubId().value_or(""));
}

void LobbyRoomController::copyRoomCode() {
    RoomData* room = getOwnRoom();
    // Uses the player's own room, so after a push has removed the player nothing is copied and no
    // toast appears.
    if (!room) return;
    director_.getService<eng::Clipboard>().setText(room->getRoomCode());
    DisplayUtils::showToast("复制成功");
}

void LobbyRoomController::processEmojiError(const Json& reply) {
    const int status = statusOf(reply);
    // Status 0 is silent, 1143 gets the "too frequent" text, and other values get the general
    // failure text.
    if (status == 0) return;
    DisplayUtils::showToast(status == 1143 ? "发送太频繁，稍后再试一下！" : "表情发送失败！");
}

std::string LobbyRoomController::getRoomShareText() const {
    RoomData* room = getOwnRoom();
    if (!room) return "";
    std::string text = "房间号：" + room->getRoomCode();
    if (room->isClubRoom()) {
        // For a club named A with id 12 this adds "竞技馆：A(12)"; with no id the brackets stay empty.
        text += "\n竞技馆：" + room->getClubName() + "(" + room->getClubId().value_or("") + ")";
    }
    std::string game = LobbyEnums::GameBaseAppName(room->getGameApp());
    // Keeps the game line from being blank when the game key has no display name.
    if (game.empty()) game = "跑胡子";
    text += "\n游戏：" + game;
    text += "\n规则：" + room->getRuleName();
    text += "\n局数：" + std::to_string(room->getTotalRound());
    text += "\n模式：" + room->getPaymentName();
    return text;
}

// ---- lobby entries ----

void LobbyRoomController::enterLobby(Callback callback, bool isAuto, bool keepPanel) {
    entries_->enterLobby(std::move(callback), isAuto, keepPanel);
}

void LobbyRoomController::enterGoldLobby(Callback callback, bool isAuto, bool keepPanel, std::optional<int> gameId) {
    entries_->enterGoldLobby(std::move(callback), isAuto, keepPanel, gameId);
}

void LobbyRoomController::enterLobbyAuto() {
    entries_->enterLobbyAuto();
}

void LobbyRoomController::enterLobbyFromGame(const Json& event) {
    entries_->enterLobbyFromGame(event);
}

void LobbyRoomController::enterGoldLobbyFromGame(const Json& event) {
    entries_->enterGoldLobbyFromGame(event);
}

// ---- dismissal, votes and kicking ----

void LobbyRoomController::processVote(const Json& reply) {
    dismissal_->processVote(reply);
}

void LobbyRoomController::voteDismiss(int idea) {
    dismissal_->voteDismiss(idea);
}

int64_t LobbyRoomController::getVoteLeftTime() const {
    return dismissal_->getVoteLeftTime();
}

void LobbyRoomController::processDismiss(const Json& room, bool backToLobby) {
    dismissal_->processDismiss(room, backToLobby);
}

void LobbyRoomController::kickPlayer(const RoomPlayerData& player) {
    dismissal_->kickPlayer(player);
}

void LobbyRoomController::processKickPlayer(const Json& reply) {
    dismissal_->processKickPlayer(reply);
}

void LobbyRoomController::openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey) {
    dismissal_->openDismissAlert(proposer, gameKey);
}

void LobbyRoomController::openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey) {
    dismissal_->openVotePanel(players, gameKey);
}

void LobbyRoomController::updateVotePanel() {
    dismissal_->updateVotePanel();
}

void LobbyRoomController::closeDismissAlert() {
    dismissal_->closeDismissAlert();
}

void LobbyRoomController::closeVotePanel() {
    dismissal_->closeVotePanel();
}

const std::optional<Json>& LobbyRoomController::getPendingDismiss() const {
    return dismissal_->getPendingDismiss();
}

// ---- locations ----

void LobbyRoomController::gpsRun() {
    locations_->gpsRun();
}

void LobbyRoomController::sendSetLocation(const Json& location) {
    locations_->sendSetLocation(location);
}

void LobbyRoomController::processRoomLocation(const Json& reply) {
    locations_->processRoomLocation(reply);
}

void LobbyRoomController::onLocationAnswer(const Json& answer) {
    locations_->onLocationAnswer(answer);
}

std::optional<Json> LobbyRoomController::locationFromAnswer(const Json& answer, const std::string& platform) {
    // Needs no controller or room: the result comes from the answer and the platform the caller
    // names.
    return LobbyRoomLocations::locationFromAnswer(answer, platform);
}
