#include "lobby/controller/LobbyRoomController.h"

#include <stdexcept>

#include "club/config/ClubEventConfig.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEnums.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/model/JsonText.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/ClipboardUtils.h"

namespace {

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

Json pick(const Json& from, std::initializer_list<const char*> keys, Json into = Json::object()) {
    for (const char* key : keys) {
        if (from.is_object() && from.contains(key)) into[key] = from[key];
    }
    return into;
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

LobbyRoomController::LobbyRoomController(eng::Director& director) {
    if (director.findService<LobbyRoomController>()) throw std::logic_error("singleton mode");
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(CORE_NET_ERROR, [this](Json&) { closeDismissDialogs(); }),
              // The table scene of a started room takes the place of the waiting room.
              EventUtils::createEventCustomListener(CORE_SCENE_ENTER, [this](Json& e) {
                  const Json data = e.value("data", Json());
                  const std::string name = data.is_object() ? data.value("sceneName", std::string()) : std::string();
                  if (curRoom_ && !curRoom_->isCanLeave() && name.find("GameScene") != std::string::npos)
                      LobbyPanels::close("RoomPanel");
              })});
}

LobbyRoomController::~LobbyRoomController() {
    EventUtils::removeAllListeners(TAG);
}

void LobbyRoomController::gpsRun() {
    const int64_t now = TimeUtils::deviceTime();
    if (now <= lastLocationTime_) {
        log("too mush location times in one minites");
        return;
    }
    lastLocationTime_ = now;
    const int64_t token = EventCallbacks::getInstance().stash(
        [](const Json& answer) { LobbyRoomController::getInstance().onLocationAnswer(answer); });
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_ONCELOCATION, {{"callback", token}});
    log("start gps call time:" + TimeUtils::getServerTimeFormat());
}

void LobbyRoomController::onLocationAnswer(const Json& answer) {
    if (answer.is_null()) return;
    log("time:" + TimeUtils::getServerTimeFormat() + " gps fix received");
    if (auto location = locationFromAnswer(answer, NativeBridge::getInstance().platformName())) {
        sendSetLocation(*location);
    }
}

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
        return pick(location.value("coordinate", Json::object()), {"longitude", "latitude"}, record);
    }
    return fix;
}

void LobbyRoomController::sendSetLocation(const Json& location) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_setUserLocation, {{"location", location}});
}

void LobbyRoomController::processRoomLocation(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!curRoom_ || jsonFieldText(room, "code") != curRoom_->getRoomCode()) return;
    const Json players = room.value("players", Json());
    if (!players.is_array()) return;
    for (const Json& entry : players) {
        auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (player && entry.contains("location")) player->updateLocation(entry["location"]);
    }
    EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_LOCATION);
}

// ---- joining and the waiting room ----

bool LobbyRoomController::isCurrent(const Json& room) const {
    return curRoom_ && room.is_object() && jsonFieldText(room, "code") == curRoom_->getRoomCode();
}

void LobbyRoomController::processJoinRoomData(const Json& reply) {
    DisplayUtils::hideLoading();
    if (jsonField<int>(reply, "statusCode", 0) != 0) return;
    const Json& room = roomOf(reply);
    const bool privateRoom = room.is_object() && room.contains("config") &&
                             jsonField<int>(room, "type", 0) == LobbyEnums::RoomType::PRIVATE &&
                             jsonField<int>(room, "playingState", 0) != LobbyEnums::RoomState::CLOSED;
    if (!privateRoom) {
        curRoom_.reset();
        return;
    }
    if (isCurrent(room)) {
        curRoom_->updateServerData(room, true);
    } else {
        curRoom_ = std::make_unique<RoomData>(room, LoginController::getInstance().getCurUserID());
    }
    curRoom_->updateRuleTemp();
    if (curRoom_->isCanLeave()) openRoomPanel();
}

void LobbyRoomController::openRoomPanel() {
    if (!curRoom_) return;
    if (BasePanel* open = LobbyPanels::find("RoomPanel")) {
        if (auto* panel = dynamic_cast<RoomPanel*>(open)) panel->updateUI();
        return;
    }
    PanelManager::getInstance().createPanel(ROOM_PANEL);
}

void LobbyRoomController::enterRoom(int enterRoomType) {
    if (curRoom_) return openRoomPanel();
    EventUtils::dispatchEvent(enterRoomType == LobbyEnums::EnterRoomType::CREATE ? CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM
                                                                                 : CLUB_EVENT_OPEN_JOIN_ROOM);
}

void LobbyRoomController::readyGame(bool ready) {
    if (!curRoom_) return log(NO_ROOM_LOG);
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready,
                                         {{"code", curRoom_->getRoomCode()}, {"ready", ready}});
}

void LobbyRoomController::leaveRoom() {
    if (!curRoom_) {
        LobbyPanels::close("RoomPanel");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_leave, {{"code", curRoom_->getRoomCode()}});
}

void LobbyRoomController::backFromRoom() {
    if (!curRoom_) return closeRoomFromRoomLobby();
    if (!curRoom_->isCanLeave()) {
        DisplayUtils::showToast(STARTED_TEXT);
        return;
    }
    const RoomData::PlayerPtr me = curRoom_->getMyPlayer();
    if (me && !me->isCreator()) return leaveRoom();
    closeRoomFromRoomLobby();
}

void LobbyRoomController::copyRoomCode() {
    if (!curRoom_) return;
    ClipboardUtils::writeToClipboard(
        {{{"type", "text"}, {"text", curRoom_->getRoomCode()}}, [](const Json&, const Json&) {}});
    DisplayUtils::showToast(COPIED_TEXT);
}

void LobbyRoomController::kickPlayer(const std::string& userId) {
    if (!curRoom_) return log(NO_ROOM_LOG);
    const RoomData::PlayerPtr me = curRoom_->getMyPlayer();
    if (!me || !me->isCreator()) {
        DisplayUtils::showToast(NOT_CREATOR_TEXT);
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_kick,
                                         {{"code", curRoom_->getRoomCode()}, {"guid", userId}});
}

void LobbyRoomController::closeRoomFromRoomLobby() {
    LobbyPanels::close("RoomPanel");
}

void LobbyRoomController::openGameRoomGPS() {
    if (!curRoom_) {
        DisplayUtils::showToast(NO_GPS_ROOM_TEXT);
        return;
    }
    PanelManager::getInstance().createPanel(GPS_PANEL);
}

void LobbyRoomController::enterLobby(std::function<void()> callback, bool, bool keepPanel) {
    const int64_t token = EventCallbacks::getInstance().stash([callback = std::move(callback)](const Json&) {
        if (callback) callback();
        EventUtils::dispatchEvent(LobbyEventConfig::TASK_UPDATE_RED);
    });
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBY, {{"callback", token}, {"keepPanel", keepPanel}});
}

void LobbyRoomController::enterGoldLobby(std::function<void()> callback, bool, bool keepPanel, int gameId) {
    GoldLobbyController::getInstance().setSelectGameId(gameId);
    const int64_t token = EventCallbacks::getInstance().stash([callback = std::move(callback)](const Json&) {
        if (callback) callback();
        EventUtils::dispatchEvent(LobbyEventConfig::TASK_UPDATE_RED);
    });
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTER_GOLD_LOBBY,
                              {{"callback", token}, {"keepPanel", keepPanel}, {"gameId", gameId}});
}

// ---- seat pushes and replies ----

namespace {

Json guidRecord(const RoomData::PlayerPtr& player) {
    return {{"guid", player->getPlayerUid()}};
}

}  // namespace

void LobbyRoomController::processSitDown(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurrent(room)) return;
    Json joined = Json::array();
    for (const RoomData::PlayerPtr& player : curRoom_->joinPlayers(room)) joined.push_back(guidRecord(player));
    EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_JOIN, joined);
    if (BasePanel* panel = LobbyPanels::find("RoomPanel"); panel && panel->isActive()) {
        if (auto* view = dynamic_cast<RoomPanel*>(panel)) view->updateBtn();
    }
}

void LobbyRoomController::processReadyGame(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurrent(room) || !room.contains("players") || !room["players"].is_array()) return;
    DisplayUtils::hideLoading();
    for (const Json& entry : room["players"]) {
        const RoomData::PlayerPtr player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (!player) continue;
        player->setPlayerReady(jsonField<bool>(entry, "ready", false));
        EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_READY_STATUS, guidRecord(player));
    }
}

void LobbyRoomController::processOfflineGame(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurrent(room) || !room.contains("players") || !room["players"].is_array()) return;
    DisplayUtils::hideLoading();
    for (const Json& entry : room["players"]) {
        const RoomData::PlayerPtr player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (!player) continue;
        player->setPlayerOffline(jsonField<bool>(entry, "isOffline", false));
        EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_OFFLINE_STATUS, guidRecord(player));
    }
}

void LobbyRoomController::processLeaveRoom(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    const Json& room = roomOf(reply);
    if (isCurrent(room) && room.contains("players") && room["players"].is_array()) {
        std::vector<std::string> still;
        for (const Json& entry : room["players"]) still.push_back(jsonFieldText(entry, "guid"));
        std::vector<RoomData::PlayerPtr> gone;
        for (const RoomData::PlayerPtr& player : curRoom_->getPlayerList()) {
            if (std::find(still.begin(), still.end(), player->getPlayerUid()) == still.end()) gone.push_back(player);
        }
        bool selfGone = false;
        for (const RoomData::PlayerPtr& player : gone) {
            curRoom_->leavePlayers(player->getPlayerUid());
            selfGone = selfGone || player->isSelf();
            EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_LEAVE, guidRecord(player));
        }
        if (selfGone) closeRoomFromRoomLobby();
        return;
    }
    // The own leave answered without a room: the room is gone for this player.
    const int status = jsonField<int>(reply, "statusCode", -1);
    if (!requestId.empty() && !reply.contains("room") && (status == 0 || status == 1136) && curRoom_ &&
        curRoom_->isCanLeave()) {
        curRoom_.reset();
        closeRoomFromRoomLobby();
    }
}

void LobbyRoomController::processKickPlayer(const Json&) {
    DisplayUtils::hideLoading();
}

void LobbyRoomController::processRoomInit(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!curRoom_ && room.is_object() && jsonField<int>(room, "type", 0) == LobbyEnums::RoomType::PRIVATE) {
        curRoom_ = std::make_unique<RoomData>(room, LoginController::getInstance().getCurUserID());
    }
    if (!isCurrent(room)) return;
    const BaseScene* scene = SceneManager::getInstance().getRunScene();
    if ((!scene || scene->getClsName() != "LobbyScene") && curRoom_->isCanLeave()) LobbyPanels::close("RoomPanel");
    curRoom_->updateServerData(room, false);
}

// ---- the dismissal vote ----

void LobbyRoomController::voteDismiss(int voteType) {
    if (!curRoom_) return log(NO_ROOM_LOG);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_vote,
                                         {{"idea", voteType}, {"code", curRoom_->getRoomCode()}});
}

int64_t LobbyRoomController::getVoteLeftTime() const {
    return voteEndTime_ - TimeUtils::getServerTime();
}

void LobbyRoomController::processVote(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!isCurrent(room)) return;
    const Json vote = room.value("vote", Json());
    if (!vote.is_object()) return closeDismissDialogs();
    const Json voters = vote.value("players", Json::array());
    for (const Json& entry : voters.is_array() ? voters : Json::array()) {
        if (auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"))) player->updateVoteData(entry);
    }
    if (vote.contains("endTime") && vote["endTime"].is_number()) {
        voteEndTime_ = TimeUtils::fixToSecondTime(vote["endTime"].get<int64_t>());
    }
    const RoomData::PlayerPtr proponent = curRoom_->getPlayerByUid(jsonFieldText(vote, "proponent"));
    const RoomData::PlayerPtr me = curRoom_->getMyPlayer();
    if (proponent && proponent->isSelf()) {
        openVotePanel();
    } else if (me && me->getVoteType() == LobbyEnums::VoteType::THINKING) {
        if (!dismissPanel_.get() && proponent) openDismissAlert(proponent);
    } else if (auto* alert = dynamic_cast<DismissPanel*>(dismissPanel_.get())) {
        alert->destroy();
    }
    bool thinking = false;
    for (const RoomData::PlayerPtr& player : curRoom_->getPlayerList()) {
        thinking = thinking || player->getVoteType() == LobbyEnums::VoteType::THINKING;
    }
    if (!thinking) return closeDismissDialogs();
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->updateInfo();
}

void LobbyRoomController::openDismissAlert(const RoomData::PlayerPtr& proponent) {
    eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
    auto alert = std::make_unique<DismissPanel>(proponent, curRoom_->getGameApp());
    dismissPanel_ = alert->getRef();
    // Without the layer the dialog is built but not shown.
    if (layer) layer->addChild(std::move(alert));
}

void LobbyRoomController::openVotePanel() {
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) return panel->updateInfo();
    eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
    auto panel = std::make_unique<DismissVotePanel>(curRoom_->getOtherPlayers(), curRoom_->getGameApp());
    votePanel_ = panel->getRef();
    if (layer) layer->addChild(std::move(panel));
}

void LobbyRoomController::closeDismissDialogs() {
    if (auto* alert = dynamic_cast<DismissPanel*>(dismissPanel_.get())) alert->destroy();
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->destroy();
    dismissPanel_ = {};
    votePanel_ = {};
}
