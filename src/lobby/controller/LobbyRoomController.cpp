#include "lobby/controller/LobbyRoomController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/ReconnectController.h"
#include "common/model/CurrentUser.h"
#include "common/model/RuleTemplateManager.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/Clipboard.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/model/JsonText.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/utils/code2uid.h"

namespace {

constexpr const char* kRoomPanel = "RoomPanel";
constexpr const char* kClubLobbyPanel = "ClubLobbyPanel";

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

void raise(const std::string& name, Json data = nullptr) {
    EventUtils::dispatchEvent(name, std::move(data));
}

std::string curUserId() {
    UserData* user = CurrentUser::get();
    return user ? user->getUserId() : std::string();
}

int statusOf(const Json& reply) {
    return jsonField<int>(reply, "statusCode", 0);
}

int stateOf(const Json& room) {
    return jsonField<int>(room, "playingState", LobbyEnums::RoomState::CLOSED);
}

// In play: a round is being played, or the room waits between two rounds.
bool isInPlay(const Json& room) {
    const int state = stateOf(room);
    return state > LobbyEnums::RoomState::WAIT ||
           (state == LobbyEnums::RoomState::WAIT && jsonField<int>(room, "round", 0) >= 1);
}

std::string runSceneName() {
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    return scene ? scene->getClsName() : "";
}

// The open panel of that class, unless it is closing.
BasePanel* openPanel(const std::string& clsName) {
    BasePanel* panel = PanelManager::getInstance().getPanel(clsName);
    return panel && !panel->isClosing() ? panel : nullptr;
}

void closePanel(const std::string& clsName) {
    if (openPanel(clsName)) PanelManager::getInstance().closePanel(clsName);
}

void createPanel(const std::string& modulePath, const Json& args = nullptr) {
    PanelManager::getInstance().createPanel(modulePath, {}, true, false, args);
}

bool hasClubTarget(const Json& club) {
    return club.is_object() && club.contains("clubId") && club.contains("playWayId");
}

void closeNotedPanels(const std::vector<std::string>& panels) {
    for (const std::string& index : panels) PanelManager::getInstance().closePanel(index);
}

// The room of a message is its `room` when it has one, else the message itself.
const Json& roomOf(const Json& reply) {
    if (reply.is_object() && reply.contains("room") && reply["room"].is_object()) return reply["room"];
    return reply;
}

}  // namespace

LobbyRoomController& LobbyRoomController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("LobbyRoomController needs a director");
    return director->service<LobbyRoomController>();
}

LobbyRoomController::LobbyRoomController(eng::Director& director) : director_(director) {
    if (director.findService<LobbyRoomController>()) throw std::logic_error("singleton mode");
}

LobbyRoomController::~LobbyRoomController() = default;

void LobbyRoomController::registerListeners() {
    auto on = [](const char* name, void (*fn)(const Json& data)) {
        return EventUtils::createEventCustomListener(name, [fn](Json& e) { fn(jsonValue(e, "data")); });
    };
    EventUtils::registeAllListeners(
        TAG, {
                 on(CMNEventConfig::CMN_EVT_LOGINSUCESS, [](const Json& d) { getInstance().onLoginSuccess(d); }),
                 on(LobbyEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC,
                    [](const Json& d) { getInstance().sendRoomSync(d.is_object() ? jsonValue(d, "code") : d); }),
                 on(CORE_SCENE_ENTER, [](const Json& d) { getInstance().onSceneEnter(d); }),
                 EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS,
                                                       [](Json& e) { getInstance().onCheckDismiss(e); }),
                 on(CORE_NET_ERROR, [](const Json&) { getInstance().onNetError(); }),
             });
}

Json LobbyRoomController::playerEventData(const RoomPlayerData& player) {
    return {{"guid", player.getPlayerUid()}, {"viewId", player.getViewId()}, {"player", player.serverData()}};
}

bool LobbyRoomController::isCurRoom(const Json& room) const {
    RoomData* own = getOwnRoom();
    return own && jsonFieldText(room, "code") == own->getRoomCode();
}

void LobbyRoomController::forgetRoom() {
    curRoom_.reset();
    removed_ = false;
}

// ---- joins and syncs ----

void LobbyRoomController::processJoinRoomData(const Json& reply, std::optional<bool> isSync,
                                              const std::string& requestId) {
    DisplayUtils::hideLoading();
    if (statusOf(reply) != 0) return;
    const Json& room = roomOf(reply);
    clubToReturn_ = nullptr;
    takeJoinedRoom(room);
    if (!isSync.value_or(false)) {
        if (curRoom_ && curRoom_->isCanLeave()) openWaitingRoom();
        return;
    }
    syncRoom(reply, room, requestId);
}

void LobbyRoomController::takeJoinedRoom(const Json& room) {
    const bool privateRoom = room.is_object() && room.contains("config") &&
                             jsonField<int>(room, "type", 0) == LobbyEnums::RoomType::PRIVATE &&
                             stateOf(room) != LobbyEnums::RoomState::CLOSED;
    if (!privateRoom) {
        forgetRoom();
        pendingDismiss_.reset();
        return;
    }
    if (isCurRoom(room)) {
        curRoom_->updateServerData(room, true);
        if (openPanel(kRoomPanel)) raise(LobbyEventConfig::ROOM_PANEL_UPDATE_UI);
        return;
    }
    // A room the player was removed from is replaced too, also by a new join of the same code.
    curRoom_ = std::make_unique<RoomData>(room, curUserId());
    removed_ = false;
    pendingDismiss_.reset();
}

void LobbyRoomController::syncRoom(const Json& reply, const Json& room, const std::string& requestId) {
    const std::string game = jsonFieldText(jsonValue(room, "config"), "game");
    const bool hasComeback = game == LobbyEnums::GameAppType::PHZ || game == LobbyEnums::GameAppType::TOSK;
    if (isInPlay(room)) {
        if (hasComeback) {
            comeback(phz::eventIdx::PHZ_EVENT_COMEBACK, reply);
        } else {
            enterLobby({}, true);
        }
        if (curRoom_) fetchRuleTemplate([] {});
        return;
    }
    if (stateOf(room) != LobbyEnums::RoomState::WAIT) return;
    if (firstLogin_) {
        enterLobby([] { getInstance().openWaitingRoom(); }, false);
        return;
    }
    const std::string scene = runSceneName();
    if ((scene == "LobbyScene" || scene == "GoldLobbyScene") && !ownSyncs_.count(requestId)) openWaitingRoom();
    raise(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
}

void LobbyRoomController::comeback(const std::string& event, const Json& reply) {
    const int64_t token = EventCallbacks::getInstance().stash([reply](const Json&) {
        LobbyRoomController& self = getInstance();
        self.processVote(reply);
        closePanel(kRoomPanel);
        raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
    });
    raise(event, {{"data", reply}, {"callback", token}});
}

void LobbyRoomController::fetchRuleTemplate(std::function<void()> then) {
    if (!curRoom_) return;
    RuleTemplateManager::get(
        curRoom_->getRuleTemplate(),
        [then = std::move(then)](const std::optional<Json>&) {
            LobbyRoomController& self = getInstance();
            if (!self.curRoom_) return;
            self.curRoom_->updateRuleTemp();
            then();
        },
        curRoom_->getRuleChannel(), curRoom_->getClubId().value_or(""));
}

// Steps of opening the waiting room: the rule template first, then the lobby with the panel.
void LobbyRoomController::openWaitingRoom() {
    fetchRuleTemplate([] { getInstance().enterLobby([] { getInstance().openRoomPanel(); }, false); });
}

void LobbyRoomController::openRoomPanel() {
    RoomData* room = getOwnRoom();
    if (!room) return;
    clubToReturn_ = jsonValue(room->serverData(), "clubInfo");
    createPanel(ROOM_PANEL, {{"code", room->getRoomCode()}});
}

void LobbyRoomController::sendRoomSync(const Json& code) {
    const std::optional<int64_t> id = MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", code}});
    if (id) ownSyncs_.insert(std::to_string(*id));
}

void LobbyRoomController::processRoomInit(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!getOwnRoom() && jsonField<int>(room, "type", 0) == LobbyEnums::RoomType::PRIVATE) {
        curRoom_ = std::make_unique<RoomData>(room, curUserId());
        removed_ = false;
    } else if (isCurRoom(room)) {
        if (runSceneName() != "LobbyScene" && curRoom_->isCanLeave()) {
            raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
            closePanel(kRoomPanel);
        }
        curRoom_->updateServerData(room, false);
    }
    PanelManager::getInstance().clearBackUpStack();
}

void LobbyRoomController::onSceneEnter(const Json& data) {
    const Json name = data.is_object() ? jsonValue(data, "sceneName") : Json();
    if (!name.is_string() || name.get<std::string>().find("GameScene") == std::string::npos) return;
    RoomData* room = getOwnRoom();
    if (!room || room->isCanLeave()) return;
    raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
    closePanel(kRoomPanel);
}

void LobbyRoomController::onLoginSuccess(const Json& data) {
    firstLogin_ = jsonField<bool>(data, "isFirst", false);
}

// ---- seat pushes ----

// A push about the current room's players: each one known changes and is told apart.
void LobbyRoomController::updatePushedPlayers(const Json& reply,
                                              const std::function<void(RoomPlayerData&, const Json&)>& update) {
    const Json& room = roomOf(reply);
    if (!isCurRoom(room) || !room.contains("players")) return;
    DisplayUtils::hideLoading();
    for (const Json& entry : room["players"]) {
        if (auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"))) update(*player, entry);
    }
}

void LobbyRoomController::processReadyGame(const Json& reply) {
    updatePushedPlayers(reply, [](RoomPlayerData& player, const Json& entry) {
        player.setPlayerReady(jsonField<bool>(entry, "ready", false));
        raise(LobbyEventConfig::PLAYER_READY_STATUS, playerEventData(player));
    });
}

void LobbyRoomController::processOfflineGame(const Json& reply) {
    updatePushedPlayers(reply, [](RoomPlayerData& player, const Json& entry) {
        player.setPlayerOffline(jsonField<bool>(entry, "isOffline", false));
        raise(LobbyEventConfig::PLAYER_OFFLINE_STATUS, playerEventData(player));
    });
}

void LobbyRoomController::processSitDown(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurRoom(room)) return;
    Json added = Json::array();
    for (const auto& player : curRoom_->joinPlayers(room)) added.push_back(playerEventData(*player));
    raise(LobbyEventConfig::PLAYER_JOIN, added);
    BasePanel* panel = openPanel(kRoomPanel);
    if (panel && panel->isActive()) raise(LobbyEventConfig::ROOM_PANEL_UPDATE_BTN);
}

// ---- leaving ----

void LobbyRoomController::processLeaveRoom(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    const Json& room = roomOf(reply);
    if (isCurRoom(room) && room.contains("players")) {
        tellLeftPlayers(room);
        return;
    }
    const int status = statusOf(room);
    const bool roomGone = status == 0 || status == 1136;
    if (!requestId.empty() && roomGone && !reply.contains("room") && getOwnRoom() && curRoom_->isCanLeave()) {
        finishOwnLeave();
    }
}

void LobbyRoomController::tellLeftPlayers(const Json& room) {
    std::set<std::string> staying;
    for (const Json& entry : room["players"]) staying.insert(jsonFieldText(entry, "guid"));
    std::vector<RoomData::PlayerPtr> gone;
    for (const auto& player : curRoom_->getPlayerList()) {
        if (!staying.count(player->getPlayerUid())) gone.push_back(player);
    }
    const bool ends = staying.empty() || room.contains("dismiss");
    const bool sysDismiss =
        jsonField<int>(jsonValue(room, "dismiss"), "type", 0) == LobbyEnums::DismissType::SYSDISMISS;
    bool selfGone = false;
    for (const auto& player : gone) {
        curRoom_->leavePlayers(player->getPlayerUid());
        raise(LobbyEventConfig::PLAYER_LEAVE, playerEventData(*player));
        if (player->isSelf()) {
            selfGone = true;
            if (!player->isCreator() && curRoom_->isCanLeave() && !ends) {
                DisplayUtils::openAlert(KICKED_TEXT, "确定", {}, {}, {}, true);
            }
        }
        if (!player->isCreator() && !ends) {
            raise(LobbyEventConfig::LOBBY_EVT_LEAVEROOM_NOT_CREATOR, curRoom_->serverData());
        }
    }
    if (ends) {
        raise(LobbyEventConfig::LOBBY_EVT_ROOMDISMISS, curRoom_->serverData());
        pendingDismiss_ = room;
    }
    if (selfGone) {
        clubToReturn_ = jsonValue(curRoom_->serverData(), "clubInfo");
        // The room stays for the dismissal check, but is no longer the player's.
        removed_ = true;
        closeRoomFromRoomLobby();
    }
    if (sysDismiss) processDismiss(room, true);
}

void LobbyRoomController::finishOwnLeave() {
    clubToReturn_ = jsonValue(curRoom_->serverData(), "clubInfo");
    auto me = curRoom_->getMyPlayer();
    if (me && !me->isCreator()) raise(LobbyEventConfig::LOBBY_EVT_LEAVEROOM_NOT_CREATOR, curRoom_->serverData());
    forgetRoom();
    closeRoomFromRoomLobby();
}

void LobbyRoomController::processRoomFinish(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurRoom(room)) return;
    if (curRoom_->isCanLeave()) closePanel(kRoomPanel);
    const bool final =
        room.contains("finalInfo") && room["finalInfo"].is_object() && room["finalInfo"].contains("roomInfo");
    if (final) {
        closeDismissAlert();
        closeVotePanel();
    }
    if (room.contains("dismiss")) {
        pendingDismiss_ = room;
    } else {
        pendingDismiss_.reset();
    }
    if (stateOf(room) == LobbyEnums::RoomState::GAMEOVER || final) {
        clubToReturn_ = jsonValue(curRoom_->serverData(), "clubInfo");
        lastFinished_ = curRoom_->serverData();
        forgetRoom();
    }
}

// ---- score sheet and other screens ----

void LobbyRoomController::sendGetGameRounds() {
    if (!curRoom_) {
        log("room data is nil");
        return;
    }
    if (curRoom_->getRecordId().empty()) {
        rounds_.clear();
        openRoomResultPanel();
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getRecordRounds, {{"recordId", curRoom_->getRecordId()}});
}

void LobbyRoomController::processGameRoundsResult(const Json& reply) {
    DisplayUtils::hideLoading();
    rounds_.clear();
    const Json list = reply.is_object() ? reply.value("rounds", Json::array()) : Json::array();
    if (list.is_array()) {
        for (const Json& round : list) rounds_.push_back(std::make_shared<RoomRoundData>(round, nullptr));
    }
    openRoomResultPanel();
}

void LobbyRoomController::openRoomResultPanel() {
    if (!curRoom_) {
        DisplayUtils::showToast("不在私人场中，无法查看战绩规则");
        return;
    }
    createPanel(RESULT_PANEL, {{"code", curRoom_->getRoomCode()}});
}

void LobbyRoomController::openGameRoomGPS() {
    if (!curRoom_) {
        DisplayUtils::showToast("不在私人场中，无法查看定位");
        return;
    }
    createPanel(GPS_PANEL, {{"code", curRoom_->getRoomCode()}});
}

void LobbyRoomController::openPlayBackRulePanel(const Json& data) {
    if (data.is_null()) return;
    const Json room = data.is_object() && data.contains("room") ? data["room"] : data;
    std::string viewer = jsonFieldText(data, "playGUid");
    if (viewer.empty()) viewer = curUserId();
    auto replayed = std::make_shared<RoomData>(room, viewer);
    DisplayUtils::showLoading();
    RuleTemplateManager::get(
        replayed->getRuleTemplate(),
        [replayed, viewer](const std::optional<Json>&) {
            DisplayUtils::hideLoading();
            replayed->updateRuleTemp();
            createPanel(PLAYBACK_RULE_PANEL, {{"room", replayed->serverData()},
                                              {"playGUid", viewer},
                                              {"ruleName", replayed->getRuleName()},
                                              {"paymentName", replayed->getPaymentName()}});
        },
        replayed->getRuleChannel(), replayed->getClubId().value_or(""));
}

void LobbyRoomController::readyGame(std::optional<bool> ready) {
    RoomData* room = getOwnRoom();
    if (!room) {
        log("room data is nil");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &GrpcDefines::room_ready, {{"code", jsonValue(room->serverData(), "code")}, {"ready", ready.value_or(false)}});
}

void LobbyRoomController::leaveRoom() {
    RoomData* room = getOwnRoom();
    if (!room) {
        closePanel(kRoomPanel);
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_leave, {{"code", jsonValue(room->serverData(), "code")}});
}

void LobbyRoomController::copyRoomCode() {
    RoomData* room = getOwnRoom();
    if (!room) return;
    director_.service<eng::Clipboard>().setText(room->getRoomCode());
    DisplayUtils::showToast("复制成功");
}

void LobbyRoomController::processEmojiError(const Json& reply) {
    const int status = statusOf(reply);
    if (status == 0) return;
    DisplayUtils::showToast(status == 1143 ? "发送太频繁，稍后再试一下！" : "表情发送失败！");
}

std::string LobbyRoomController::getRoomShareText() const {
    RoomData* room = getOwnRoom();
    if (!room) return "";
    std::string text = "房间号：" + room->getRoomCode();
    if (room->isClubRoom()) {
        text += "\n竞技馆：" + room->getClubName() + "(" + room->getClubId().value_or("") + ")";
    }
    std::string game = LobbyEnums::GameBaseAppName(room->getGameApp());
    if (game.empty()) game = "跑胡子";
    text += "\n游戏：" + game;
    text += "\n规则：" + room->getRuleName();
    text += "\n局数：" + std::to_string(room->getTotalRound());
    text += "\n模式：" + room->getPaymentName();
    return text;
}

// ---- waiting-room navigation ----

void LobbyRoomController::enterRoom(std::optional<int> type) {
    if (getOwnRoom()) {
        openRoomPanel();
        return;
    }
    raise(type == LobbyEnums::EnterRoomType::CREATE ? CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM : CLUB_EVENT_OPEN_JOIN_ROOM);
}

void LobbyRoomController::backFromRoom() {
    RoomData* room = getOwnRoom();
    if (!room) {
        closeRoomFromRoomLobby();
        return;
    }
    if (!room->isCanLeave()) {
        DisplayUtils::showToast("游戏已经开始，无法离开房间");
        return;
    }
    auto me = room->getMyPlayer();
    if (me && !me->isCreator()) {
        leaveRoom();
    } else {
        // The creator keeps the room open on the server.
        closeRoomFromRoomLobby();
    }
}

void LobbyRoomController::backUpClubInfo() {
    if (curRoom_) clubToReturn_ = jsonValue(curRoom_->serverData(), "clubInfo");
}

void LobbyRoomController::closeRoomFromRoomLobby() {
    if (returningToClub_) return;
    const Json club = std::exchange(clubToReturn_, Json());
    if (!hasClubTarget(club)) {
        closePanel(kRoomPanel);
        return;
    }
    if (openPanel(kClubLobbyPanel)) {
        closePanel(kRoomPanel);
        return;
    }
    setReturningToClub(true);
    requestEnterClub(club, [] {
        getInstance().setReturningToClub(false);
        closePanel(kRoomPanel);
    });
}

void LobbyRoomController::requestEnterClub(const Json& club, std::function<void()> onAnswer) {
    const int64_t token =
        EventCallbacks::getInstance().stash([onAnswer = std::move(onAnswer)](const Json&) { onAnswer(); });
    raise(CLUB_EVENT_REQUEST_ENTER_CLUB,
          {{"clubId", club["clubId"]}, {"playWayId", club["playWayId"]}, {"enterClubCallback", token}});
}

// While set, the waiting room's closes do not start a second return to the club. A club that
// never answers would keep it set for good, so it also clears after a while and on a lost
// connection.
void LobbyRoomController::setReturningToClub(bool on) {
    returningToClub_ = on;
    clubReturnTimer_ = {};
    if (on) {
        clubReturnTimer_ = director_.getScheduler().scheduleOnce([](float) { getInstance().setReturningToClub(false); },
                                                                 kClubReturnTimeout);
    }
}

// ---- lobby entries ----

Json LobbyRoomController::lobbyEntryCallback(Callback callback, bool isAuto) {
    return EventCallbacks::getInstance().stash([callback = std::move(callback), isAuto](const Json&) {
        LobbyRoomController& self = getInstance();
        if (self.firstLogin_ && isAuto) {
            self.firstLogin_ = false;
            raise(CMNEventConfig::CMN_EVT_FIRSTLOGIN);
        }
        if (callback) tryCall(callback);
        raise(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
        raise(LobbyEventConfig::TASK_UPDATE_RED);
    });
}

void LobbyRoomController::enterLobby(Callback callback, bool isAuto, bool keepPanel) {
    raise(LobbyEventConfig::LOBBY_EVT_ENTERLOBBY,
          {{"callback", lobbyEntryCallback(std::move(callback), isAuto)}, {"keepPanel", keepPanel}});
}

void LobbyRoomController::enterGoldLobby(Callback callback, bool isAuto, bool keepPanel, std::optional<int> gameId) {
    GoldLobbyController& gold = GoldLobbyController::getInstance();
    if (gameId) gold.setSelectGameId(*gameId);
    raise(LobbyEventConfig::LOBBY_EVT_ENTER_GOLD_LOBBY, {{"callback", lobbyEntryCallback(std::move(callback), isAuto)},
                                                         {"keepPanel", keepPanel},
                                                         {"gameId", gameId ? Json(*gameId) : Json()}});
}

void LobbyRoomController::enterLobbyAuto() {
    const int kind = PlatformManager::getInstance().getClientId();
    if (kind == PLT_CLIENT_RM_PLT_LOBBY || kind == PLT_CLIENT_RM_SIN_LOBBY) {
        enterLobby({}, true);
        return;
    }
    enterGoldLobby({}, true, false, GoldLobbyController::getInstance().getSelectGameId());
}

void LobbyRoomController::enterLobbyFromGame(const Json& event) {
    const Json data = jsonValue(event, "data");
    const Json token = data.is_object() ? jsonValue(data, "callback") : Json();
    Callback callback;
    if (EventCallbacks::getInstance().has(token)) callback = [token] { EventCallbacks::getInstance().call(token); };
    backUpClubInfo();
    const std::vector<std::string> noted = PanelManager::getInstance().getStackPanels();
    const Json club = std::exchange(clubToReturn_, Json());
    if (!ReconnectController::getInstance().isHasRoom() && hasClubTarget(club)) {
        if (!openPanel(kClubLobbyPanel)) {
            requestEnterClub(club, [noted, callback] {
                closeNotedPanels(noted);
                getInstance().enterLobby(callback, false, true);
            });
        }
    } else {
        enterLobby(
            [noted, callback] {
                closeNotedPanels(noted);
                if (callback) callback();
            },
            false, true);
    }
    forgetRoom();
    closeDismissAlert();
    closeVotePanel();
}

void LobbyRoomController::enterGoldLobbyFromGame(const Json& event) {
    const Json data = jsonValue(event, "data");
    const std::vector<std::string> noted = PanelManager::getInstance().getStackPanels();
    const Json id = data.is_object() ? jsonValue(data, "gameId") : Json();
    const int gameId = id.is_number_integer() ? id.get<int>() : GoldLobbyController::getInstance().getSelectGameId();
    const Json token = data.is_object() ? jsonValue(data, "callback") : Json();
    enterGoldLobby(
        [noted, token] {
            closeNotedPanels(noted);
            EventCallbacks::getInstance().call(token);
        },
        false, true, gameId);
}

// ---- dismissal votes ----

void LobbyRoomController::processVote(const Json& reply) {
    const Json& room = roomOf(reply);
    const Json vote = room.is_object() ? jsonValue(room, "vote") : Json();
    if (!isCurRoom(room) || !vote.is_object() || !vote.contains("players") || !vote["players"].is_array()) {
        closeDismissAlert();
        closeVotePanel();
        return;
    }
    bool complete = true;
    for (const Json& entry : vote["players"]) {
        auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (!player) continue;
        player->updateVoteData(entry);
        if (player->getVoteType() == LobbyEnums::VoteType::THINKING) complete = false;
    }
    if (vote.contains("endTime") && vote["endTime"].is_number()) {
        voteEndTime_ = TimeUtils::fixToSecondTime(vote["endTime"].get<int64_t>());
    }
    auto me = curRoom_->getMyPlayer();
    auto proposer = curRoom_->getPlayerByUid(jsonFieldText(vote, "proponent"));
    const std::string gameKey = curRoom_->getGameApp();
    if (me && proposer) {
        if (me == proposer) {
            openVotePanel(curRoom_->getOtherPlayers(), gameKey);
        } else if (me->getVoteType() == LobbyEnums::VoteType::THINKING) {
            openDismissAlert(proposer, gameKey);
        } else {
            closeDismissAlert();
        }
    }
    if (complete) {
        closeDismissAlert();
        closeVotePanel();
    } else {
        updateVotePanel();
    }
}

void LobbyRoomController::voteDismiss(int idea) {
    log("voteType:" + std::to_string(idea));
    if (!curRoom_) {
        log("room data is nil");
        closeDismissAlert();
        return;
    }
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_vote,
                                         {{"idea", idea}, {"code", jsonValue(curRoom_->serverData(), "code")}});
}

int64_t LobbyRoomController::getVoteLeftTime() const {
    return voteEndTime_ - TimeUtils::getServerTime();
}

// The two dialogs live on the exit-alert layer, outside the panel stack; one that closed itself
// (its countdown ran out) leaves its handle empty and counts as none.
void LobbyRoomController::openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey) {
    if (dismissAlert_.get()) return;
    auto alert = std::make_unique<DismissPanel>(proposer, gameKey);
    dismissAlert_ = alert->getRef();
    // Without the layer the dialog is built but not shown.
    if (eng::Node* layer = SceneManager::getInstance().getExitAlertNode()) layer->addChild(std::move(alert));
}

void LobbyRoomController::openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey) {
    if (votePanel_.get()) {
        updateVotePanel();
        return;
    }
    auto panel = std::make_unique<DismissVotePanel>(players, gameKey);
    votePanel_ = panel->getRef();
    if (eng::Node* layer = SceneManager::getInstance().getExitAlertNode()) layer->addChild(std::move(panel));
}

void LobbyRoomController::updateVotePanel() {
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->updateInfo();
}

void LobbyRoomController::closeDismissAlert() {
    if (auto* alert = dynamic_cast<DismissPanel*>(dismissAlert_.get())) alert->destroy();
    dismissAlert_ = {};
}

void LobbyRoomController::closeVotePanel() {
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->destroy();
    votePanel_ = {};
}

// ---- told dismissals ----

std::string LobbyRoomController::dismissText(const Json& dismiss, bool& forced) const {
    const int type = jsonField<int>(dismiss, "type", 0);
    forced = type == LobbyEnums::DismissType::CLUBDISMISS || type == LobbyEnums::DismissType::SYSDISMISS;
    if (type == LobbyEnums::DismissType::SYSDISMISS) return "房间已被系统解散";
    if (type != LobbyEnums::DismissType::CLUBDISMISS) return "房间已被解散";
    const std::optional<int64_t> uid = code2uid::guid2uid(jsonFieldText(dismiss, "proponent"));
    const std::optional<int64_t> code = uid ? code2uid::getInstance().getCodeByUid(*uid) : std::nullopt;
    return ClubLocalize::format("您当前房间已被${clubOwnerAlias}/管理员【" +
                                jsonField<std::string>(dismiss, "proponentNickname", "") + "（ID：" +
                                (code ? std::to_string(*code) : std::string()) +
                                "）】强制解散，如有疑问，请联系${clubOwnerAlias}。");
}

void LobbyRoomController::processDismiss(const Json& room, bool backToLobby) {
    const Json dismiss = room.is_object() ? jsonValue(room, "dismiss") : Json();
    if (!dismiss.is_object()) return;
    if (jsonFieldText(dismiss, "proponent") == curUserId()) return;
    bool forced = false;
    const std::string text = dismissText(dismiss, forced);
    if (forced || (curRoom_ && curRoom_->isCanLeave())) {
        DisplayUtils::openAlert(
            text, "确定",
            [backToLobby] {
                if (backToLobby) getInstance().enterLobbyAuto();
            },
            {}, {}, true);
        // Told once: a later check (the waiting room closing, the final result) does not tell it again.
        pendingDismiss_.reset();
    }
    forgetRoom();
}

void LobbyRoomController::onCheckDismiss(const Json& event) {
    const bool hasData = event.contains("data");
    const Json data = jsonValue(event, "data");
    const bool dataDismiss = data.is_object() && data.contains("dismiss");
    if (!pendingDismiss_ && !dataDismiss) return;
    const Json room = pendingDismiss_ ? *pendingDismiss_ : data["dismiss"];
    processDismiss(room, hasData);
    if (!dataDismiss) pendingDismiss_.reset();
}

void LobbyRoomController::onNetError() {
    closeDismissAlert();
    closeVotePanel();
    setReturningToClub(false);
}

// ---- kicking ----

void LobbyRoomController::kickPlayer(const RoomPlayerData& player) {
    RoomData* room = getOwnRoom();
    if (!room) return;
    auto me = room->getMyPlayer();
    if (!me || !me->isCreator()) {
        DisplayUtils::showToast("不是房主，无法踢人");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_kick, {{"code", jsonValue(room->serverData(), "code")},
                                                                   {"guid", jsonValue(player.serverData(), "guid")}});
}

void LobbyRoomController::processKickPlayer(const Json&) {
    DisplayUtils::hideLoading();
}

// ---- locations ----

void LobbyRoomController::gpsRun() {
    const int64_t now = TimeUtils::deviceTime();
    if (now <= lastLocationTime_) {
        log("too mush location times in one minites");
        return;
    }
    lastLocationTime_ = now;
    const int64_t token = EventCallbacks::getInstance().stash(
        [](const Json& answer) { LobbyRoomController::getInstance().onLocationAnswer(answer); });
    raise(CMNEventConfig::CMN_EVT_ONCELOCATION, {{"callback", token}});
    log("start gps call time:" + TimeUtils::getServerTimeFormat());
}

void LobbyRoomController::onLocationAnswer(const Json& answer) {
    if (answer.is_null()) return;
    log("time:" + TimeUtils::getServerTimeFormat() + " gps fix received");
    if (auto location = locationFromAnswer(answer, NativeBridge::getInstance().platformName())) {
        sendSetLocation(*location);
    }
}

namespace {

Json pick(const Json& from, std::initializer_list<const char*> keys, Json into = Json::object()) {
    for (const char* key : keys) {
        if (from.is_object() && from.contains(key)) into[key] = from[key];
    }
    return into;
}

}  // namespace

std::optional<Json> LobbyRoomController::locationFromAnswer(const Json& answer, const std::string& platform) {
    const Json& fix = answer.is_object() && answer.contains("didUpdate") ? answer["didUpdate"] : answer;
    if (!fix.is_object()) return std::nullopt;
    const auto address = {"province", "city", "district", "street"};
    if (platform == NativeBridge::PLATFORM_ANDROID) {
        if (!fix.contains("location")) return std::nullopt;
        return pick(fix["location"], {"province", "city", "district", "street", "altitude", "longitude", "latitude"});
    }
    if (platform == NativeBridge::PLATFORM_IOS) {
        if (!fix.contains("location") || !fix.contains("reGeocode")) return std::nullopt;
        const Json& location = fix["location"];
        Json record = pick(location, {"altitude"}, pick(fix["reGeocode"], address));
        return pick(jsonValue(location, "coordinate"), {"longitude", "latitude"}, record);
    }
    return fix;
}

void LobbyRoomController::sendSetLocation(const Json& location) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_setUserLocation, {{"location", location}});
}

void LobbyRoomController::processRoomLocation(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurRoom(room) || !room.contains("players") || !room["players"].is_array()) return;
    for (const Json& entry : room["players"]) {
        auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (player && entry.contains("location")) player->updateLocation(entry["location"]);
    }
    raise(LobbyEventConfig::PLAYER_LOCATION);
}
