#include "common/controller/ReconnectController.h"

#include <stdexcept>
#include <utility>

#include "common/config/CMNEnums.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {}  // namespace

ReconnectController::ReconnectController(eng::Director& director) : Service(director), director_(director) {
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(CMNEventConfig::CMN_EVT_LOGINSUCESS,
                                                    [this](Json& e) { onLoginSuccess(e.value("data", Json())); }),
              EventUtils::createEventCustomListener(CORE_BACK_TIMEOVER, [this](Json&) { onBackTimeOver(); })});
}

ReconnectController::~ReconnectController() {
    EventUtils::removeAllListeners(TAG);
}

const Json& ReconnectController::roomOf(const Json& reply) {
    if (reply.is_object()) {
        const auto it = reply.find("room");
        if (it != reply.end() && it->is_object()) return *it;
    }
    return reply;
}

int ReconnectController::stateOf(const Json& room) {
    return Record::integer(room, "playingState", CMNEnums::RoomState::CLOSED);
}

bool ReconnectController::isInGame() const {
    return curRoom_ && stateOf(*curRoom_) > CMNEnums::RoomState::WAIT;
}

void ReconnectController::onLoginSuccess(const Json& data) {
    checkPlayingRoom();
    firstLogin_ = data.is_object() && data.value("isFirst", false) == true;
}

void ReconnectController::onBackTimeOver() {
    if (PlatformManager::getInstance().isWinDebug()) return;
    MessageCenter::getInstance().stopAllNetClient();
    DisplayUtils::openAlert(
        BACK_TIMEOVER_TEXT, BACK_TIMEOVER_BUTTON, [] { DeviceManager::restartGame(); }, {}, {}, true);
}

void ReconnectController::checkPlayingRoom(EventCallbacks::Callback callback) {
    DisplayUtils::showLoading();
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getPlayingRooms, Json::object());
    if (!id) {
        // Not sent: the stream is down; the next login asks again.
        printLog(TAG, "playing rooms not asked: the stream is down");
        return;
    }
    const std::string requestId = std::to_string(*id);
    ownRequests_.insert(requestId);
    if (callback) callbacks_[requestId] = std::move(callback);
    // A reply that never comes must not leave the player on the start scene under the mask.
    timeouts_[requestId] = director_.getScheduler().scheduleOnce(
        [this, requestId](float) { onPlayingRoomTimeout(requestId); }, kPlayingRoomTimeout);
}

void ReconnectController::onPlayingRoomTimeout(const std::string& requestId) {
    printLog(TAG, "playing rooms unanswered; leading on");
    processPlayingRoom(Json{{"statusCode", -1}, {"playingRooms", Json::array()}}, requestId);
}

void ReconnectController::processPlayingRoom(const Json& reply, const std::string& requestId) {
    if (!ownRequests_.erase(requestId)) return;
    timeouts_.erase(requestId);
    const bool ok = Record::integer(reply, "statusCode", -1) == 0;
    if (auto it = callbacks_.find(requestId); it != callbacks_.end()) {
        EventCallbacks::Callback callback = std::move(it->second);
        callbacks_.erase(it);
        tryCall(callback, reply);
        return;
    }
    if (!ok) {
        // A refused answer leads on as if no room were in play.
        DisplayUtils::hideLoading();
        return route(Json::array());
    }
    const Json rooms = reply.value("playingRooms", Json::array());
    route(rooms.is_array() ? rooms : Json::array());
}

void ReconnectController::route(const Json& playingRooms) {
    if (!playingRooms.empty()) {
        const Json& first = playingRooms[0];
        EventUtils::dispatchEvent(CMNEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC,
                                  {{"code", first.is_object() ? first.value("code", Json()) : Json()}});
        return;
    }
    if (firstLogin_) {
        EventUtils::dispatchEvent(CMNEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO);
        return;
    }
    routeByLastRoom();
}

Json ReconnectController::forgetRoomCallback() {
    return EventCallbacks::getInstance().stash([&director = director_](const Json&) {
        if (auto* self = director.findService<ReconnectController>()) self->curRoom_.reset();
    });
}

void ReconnectController::routeByLastRoom() {
    if (!curRoom_) {
        printLog("定时赛", "没有历史房间数据这里也请求一波定时赛重回状态");
        EventUtils::dispatchEvent(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
        return;
    }
    const Json& room = *curRoom_;
    const int type = Record::integer(room, "type");
    const int matchType = Record::integer(Record::object(room, "config"), "type");
    if (type == CMNEnums::RoomType::PRIVATE) {
        EventUtils::dispatchEvent(CMNEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY, {{"callback", forgetRoomCallback()}});
    } else if (type == CMNEnums::RoomType::MIX && matchType == CMNEnums::MatchType::GOLD) {
        EventUtils::dispatchEvent(CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME,
                                  {{"data", room.value("rateRoomInfo", Json())}, {"callback", forgetRoomCallback()}});
    } else if (type == CMNEnums::RoomType::MATCH && matchType == CMNEnums::MatchType::TIMER) {
        EventUtils::dispatchEvent(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
    }
}

void ReconnectController::processRoomInit(const Json& reply) {
    const Json& room = roomOf(reply);
    if (room.is_object()) curRoom_ = room;
}

void ReconnectController::processRoomSync(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!room.is_object() || !room.contains("playingState")) return;
    if (stateOf(room) != CMNEnums::RoomState::GAMEOVER) curRoom_ = room;
}

void ReconnectController::processRoomFinish(const Json& reply) {
    const Json& room = roomOf(reply);
    const Json finalInfo = room.is_object() ? room.value("finalInfo", Json()) : Json();
    const bool over = stateOf(room) == CMNEnums::RoomState::GAMEOVER ||
                      (finalInfo.is_object() && finalInfo.contains("roomInfo") && !finalInfo["roomInfo"].is_null());
    if (over) curRoom_.reset();
}

void ReconnectController::processLeaveRoom(const Json& reply, const std::string&) {
    const Json& room = roomOf(reply);
    if (!room.is_object()) return;
    if (room.contains("dismiss") && !room["dismiss"].is_null() && isInGame())
        EventUtils::dispatchEvent(CMNEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS, {{"dismiss", room}});
    const auto players = room.find("players");
    if (players != room.end() && players->is_array()) {
        const std::string me = LoginController::getInstance().getCurUserID();
        bool stillIn = false;
        for (const Json& player : *players) {
            stillIn = stillIn || (!me.empty() && Record::id(player, "guid") == me);
        }
        if (!stillIn) curRoom_.reset();
        return;
    }
    if (curRoom_ && stateOf(*curRoom_) <= CMNEnums::RoomState::WAIT) curRoom_.reset();
}
