/*
 * Sends the match area's requests and brings each reply back to the callback that was filed with
 * it. The send methods go through send, which files the callback in pending_ under the request id;
 * the process methods go through handOver, which claims it and calls it. The rated table request
 * takes a longer way: it raises a room check first and is sent only if the answer names no room in
 * play. The mask flag of a send method and that of its reply method belong together.
 */
#include "match/controller/MatchDataController.h"

#include <utility>

#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "match/model/base/GetMatchInfoRequestData.h"
#include "match/model/base/MatchFields.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

using G = GrpcDefines;
constexpr const char* kTag = "MatchData";

}  // namespace

MatchDataController::MatchDataController(eng::Director& director) : Service(director) {}

GetMatchInfoRequestData MatchDataController::createMatchInfoRequest() {
    return GetMatchInfoRequestData();
}

// `callback` arrives as either kind, since Pending converts from both. Whether the loading mask is
// shown is the caller's choice per request.
void MatchDataController::send(const CallDescriptor& descriptor, const Json& body, Pending callback, bool mask) {
    if (mask) DisplayUtils::showLoading();
    const std::optional<int64_t> id = MessageCenter::getInstance().sendTrackedMsg(&descriptor, body);
    if (!id) {
        // Nothing went out and nothing will come back: the caller's callback is never called.
        printLog(kTag, "%s was not sent", descriptor.k8sPath.c_str());
        return;
    }
    // The id is filed as text because replies carry it that way: 42 is filed under "42". A request
    // without a callback leaves no entry, and its reply is then dropped in claim.
    if (callback) pending_.insert_or_assign(std::to_string(*id), std::move(callback));
}

std::optional<MatchDataController::Pending> MatchDataController::claim(const std::string& requestId, bool mask) {
    // Comes before the lookup, so a reply that nobody waits for still takes the mask down.
    if (mask) DisplayUtils::hideLoading();
    const auto it = pending_.find(requestId);
    if (requestId.empty() || it == pending_.end()) return std::nullopt;
    // Moved out and erased before it is called. The callback may send a new request, which changes
    // pending_, and a second reply with the same id finds nothing.
    Pending callback = std::move(it->second);
    pending_.erase(it);
    return callback;
}

void MatchDataController::handOver(const Json& reply, const std::string& requestId, bool mask) {
    std::optional<Pending> callback = claim(requestId, mask);
    if (!callback) return;
    // Exactly one of the two functions is set: the constructors fill one, and send files no empty
    // callback. The other branch can therefore call without a test.
    if (callback->read) {
        tryCall(callback->read, reply);
    } else {
        tryCall(callback->take, Json(reply));  // a reply others still read: the keeper gets a copy
    }
}

void MatchDataController::handOver(Json&& reply, const std::string& requestId, bool mask) {
    std::optional<Pending> callback = claim(requestId, mask);
    if (!callback) return;
    if (callback->take) {
        // The callback may move parts out, so the reply must not be read after this call.
        tryCall(callback->take, std::move(reply));
    } else {
        tryCall(callback->read, reply);
    }
}

void MatchDataController::sendGetMatchInfo(const GetMatchInfoRequestData& builder, Callback callback) {
    send(G::match_getMatchInfo, builder.getData(), std::move(callback), true);
}

// Builds one of two forms. With joinType 1 and a scene id the body names the scene and no room.
// Otherwise it names matchRoomDataId, with joinType 0 when none was given; joinType 1 without a
// scene id keeps its 1 but still takes this second form.
Json MatchDataController::joinBody(const Json& room, const std::string& matchId, std::optional<int> joinType,
                                   const std::optional<std::string>& sceneId) {
    Json body{{"game", MatchFields::text(room, "game")},
              {"matchType", MatchFields::integer(room, "type", -1)},
              {"matchId", matchId}};
    if (joinType == 1 && sceneId) {
        body["joinType"] = 1;
        body["sceneId"] = *sceneId;
    } else {
        body["joinType"] = joinType.value_or(0);
        body["matchRoomDataId"] = MatchFields::id(room, "matchRoomDataId");
    }
    return body;
}

void MatchDataController::sendJoinGame(const Json& room, const std::string& matchId, std::optional<int> joinType,
                                       std::optional<std::string> sceneId, Callback callback) {
    // Built now, because `room` is the caller's and may be gone when the check answers.
    Json body = joinBody(room, matchId, joinType, sceneId);
    // The check answers later; the layer is looked up again then, as the director may be gone.
    const int64_t token = EventCallbacks::getInstance().stash(
        [body = std::move(body), callback = std::move(callback)](const Json& rooms) mutable {
            // Body and callback are moved out here, so the stashed function is good for one
            // answer.
            if (MatchDataController* self = MatchDataController::find())
                self->sendTable(rooms, std::move(body), std::move(callback));
        });
    // The request does not go out from here. The listener has to answer through the token with the
    // rooms in play, and only that leads to sendTable.
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CHECK_ROOM, {{"callback", token}});
}

void MatchDataController::sendTable(const Json& rooms, Json body, Callback callback) {
    const Json& playing = Record::list(rooms, "playingRooms");
    // One room in play is enough to stop the request. The first one is shown, and confirming the
    // alert syncs back to it.
    if (!playing.empty()) {
        DisplayUtils::hideLoading();
        // A copy, since the player may confirm long after `rooms` is gone.
        const Json code = Record::field(playing[0], "code");
        DisplayUtils::openAlert(
            formatString(IN_ROOM_TEXT, Record::asId(code).c_str()), "返回房间",
            [code] {
                MessageCenter::getInstance().sendMsg(&G::room_sync, {{"code", code}});
            },
            "取消");
        // No request was made, so the caller gets a reply built here. Its status 1013 lets the
        // caller treat this like a refusal from the server.
        if (callback) tryCall(callback, Json{{"statusCode", STATUS_IN_ROOM}});
        return;
    }
    send(G::gameDispatcher_joinMatchRoom, body, std::move(callback), true);
}

void MatchDataController::processJoinMatchRoom(const Json& reply, const std::string& requestId) {
    // The callback runs before any alert. If the id matches no request, as with a push, nothing is
    // called but the status is still handled below. The flag is false, so the mask is not touched
    // here.
    handOver(reply, requestId, false);
    const int status = MatchFields::integer(reply, "statusCode", 0);
    // A missing status counts as 0, which is success. The method then ends with the mask left as
    // it is; only a refusal hides it below.
    if (status == 0) return;
    DisplayUtils::hideLoading();
    // 1007 and 1111 share the text about no opponent. Another status is appended to the general
    // text, so 1005 ends it with "1005".
    DisplayUtils::openAlert(status == 1007 || status == 1111 ? std::string(NO_OPPONENT_TEXT)
                                                             : DISPATCH_FAILED_TEXT + std::to_string(status));
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_DISPATCH_ERROR);
}

void MatchDataController::processMatchInfo(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::sendGetMatchHallInfo(const Json& body, Callback callback) {
    send(G::ui_getMatchHall, body, std::move(callback), true);
}

void MatchDataController::processGetMatchHallInfo(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

// The timed hall refreshes these on its own; a mask would block the screen at every refresh.
void MatchDataController::sendGetMatchRoomDataExtends(const Json& body, TakingCallback callback) {
    // The false here matches the false in the reply method. With true there, each refresh would
    // take down a mask that another request had put up.
    send(G::match_getMatchRoomDataExtends, body, std::move(callback), false);
}

void MatchDataController::processGetMatchRoomDataExtends(Json&& reply, const std::string& requestId) {
    // Passed on as an rvalue so that a keeping callback can move the rooms out without copying
    // them.
    handOver(std::move(reply), requestId, false);
}

// This pair and those below all pass true on both sides. If the two flags of a pair differed, the
// mask would stay up or a mask shown by another call would be hidden.
void MatchDataController::sendGetMatchRoomDataExtend(const Json& body, Callback callback) {
    send(G::match_getMatchRoomDataExtend, body, std::move(callback), true);
}

void MatchDataController::processGetMatchRoomDataExtend(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::signUpMatch(const Json& body, Callback callback) {
    send(G::match_signUp, body, std::move(callback), true);
}

void MatchDataController::processSignUpMatch(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::quitMatch(const Json& body, Callback callback) {
    send(G::match_quitMatch, body, std::move(callback), true);
}

void MatchDataController::processQuitMatch(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::getPlayerProps(const Json& body, Callback callback) {
    send(G::match_getPlayerProps, body, std::move(callback), true);
}

void MatchDataController::processPlayerProps(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::getPlayingMutexMatchRoomDataExtend(const Json& body, Callback callback) {
    send(G::match_getPlayingMutexMatchRoomDataExtend, body, std::move(callback), true);
}

void MatchDataController::processPlayingMutexMatchRoomDataExtend(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}

void MatchDataController::getAvoidRelegation(const Json& body, Callback callback) {
    send(G::match_avoidRelegation, body, std::move(callback), true);
}

void MatchDataController::processAvoidRelegation(const Json& reply, const std::string& requestId) {
    handOver(reply, requestId, true);
}
