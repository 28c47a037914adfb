/*
 * Matches replies to the callbacks of their requests by url and request id, on top of
 * MessageCenter. `clubSendWithCallback` stores a callback under the id its send returned, and a
 * handler set up by `CLUB_WATCHER_REGISTER` passes each reply on to have that callback taken out
 * and run. A url therefore needs a watcher, or another caller of `CLUB_RECV_CALLBACK`, for its
 * callbacks to run.
 */
#include "club/message/ClubMessage.h"

#include <stdexcept>

#include "core/Global.h"
#include "core/message/CallDescriptor.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

void ClubMessage::store(const std::string& url, const std::string& requestId, Callback callback) {
    if (!callback) return;
    pending_[url][requestId] = std::move(callback);
}

bool ClubMessage::runAndRemove(const std::string& url, const std::string& requestId, const Json& reply) {
    auto byUrl = pending_.find(url);
    if (byUrl == pending_.end()) return false;
    auto it = byUrl->second.find(requestId);
    if (it == byUrl->second.end()) return false;
    // The callback is moved out and its entry erased before it runs, so it can send and store new
    // requests without disturbing an iterator in use, and a second reply with the same id finds
    // nothing.
    Callback callback = std::move(it->second);
    byUrl->second.erase(it);
    if (byUrl->second.empty()) pending_.erase(byUrl);
    tryCall(callback, reply);
    return true;
}

std::size_t ClubMessage::pendingCount() const {
    std::size_t n = 0;
    for (const auto& [url, byId] : pending_) n += byId.size();
    return n;
}

void clubSendMsg(const CallDescriptor& descriptor, const Json& data, const std::string& netName,
                 std::optional<int> action) {
    Json body = data.is_object() ? data : Json::object();
    // Values the caller supplied are kept; only absent ones are filled in.
    if (!body.contains("appId")) body["appId"] = ClubMessage::CLUB_APP_ID;
    if (!body.contains("gameType")) body["gameType"] = ClubMessage::CLUB_GAME_TYPE;
    (void)MessageCenter::getInstance().sendMsg(&descriptor, body, netName, action);
}

void clubSendWithCallback(const CallDescriptor& descriptor, const Json& data, ClubMessage::Callback callback) {
    const std::optional<int64_t> id = MessageCenter::getInstance().sendMsg(&descriptor, data);
    // Without an id no reply could be matched, so the callback is dropped without running.
    if (!id) return;
    ClubMessage::getInstance().store(descriptor.url, std::to_string(*id), std::move(callback));
}

void clubResetCallbackCache() {
    ClubMessage::getInstance().reset();
}

void CLUB_RECV_CALLBACK(const std::string& url, const std::string& requestId, const Json& reply) {
    // A push carries no request id and so never meets a callback.
    if (requestId.empty()) return;
    ClubMessage::getInstance().runAndRemove(url, requestId, reply);
}

void CLUB_WATCHER_REGISTER(const CallDescriptor& descriptor, std::function<void(const Json&)> handler) {
    MessageCenter::getInstance().registerHandler(
        ClubMessage::GROUP, &descriptor,
        [url = descriptor.url, handler = std::move(handler)](int, const Json& reply, const Json&,
                                                             const std::string& requestId) {
            // The request's own callback runs before the general handler, which thus sees any
            // state the callback has changed.
            CLUB_RECV_CALLBACK(url, requestId, reply);
            if (handler) tryCall(handler, reply);
        });
}
