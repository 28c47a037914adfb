#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Json.h"
#include "core/event/EventCallbacks.h"
#include "core/util/Service.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Director;
}

// Decides where the player goes after every accepted login: back into a room still in play,
// into the home lobby after the run's first login, or back to the kind of lobby or match the
// last room came from. It follows the room pushes and replies to know the last room, and ends
// the connection when the app comes back after a long time in the background.
// One per director; main thread only.
class ReconnectController : public Service<ReconnectController> {
public:
    static constexpr const char* TAG = "ReconnectController";
    static constexpr const char* BACK_TIMEOVER_TEXT = "你离开游戏的时间太长了，游戏连接已断开";
    static constexpr const char* BACK_TIMEOVER_BUTTON = "登录游戏";
    // How long a playing-rooms request may stay unanswered before the player is led on.
    static constexpr float kPlayingRoomTimeout = 10.f;

    explicit ReconnectController(eng::Director& director);
    ~ReconnectController();
    ReconnectController(const ReconnectController&) = delete;
    ReconnectController& operator=(const ReconnectController&) = delete;

    // With a callback the reply goes to it alone (a failed or late reply as
    // {statusCode != 0, playingRooms []}); without one the player is routed.
    void checkPlayingRoom(EventCallbacks::Callback callback = {});
    void processPlayingRoom(const Json& reply, const std::string& requestId);
    void processRoomInit(const Json& reply);
    void processRoomSync(const Json& reply);
    void processRoomFinish(const Json& reply);
    void processLeaveRoom(const Json& reply, const std::string& requestId);

    bool isHasRoom() const { return curRoom_.has_value(); }
    bool isInGame() const;
    // The last known room, or nullptr.
    const Json* getCurRoom() const { return curRoom_ ? &*curRoom_ : nullptr; }

private:
    void onLoginSuccess(const Json& data);
    void onBackTimeOver();
    void onPlayingRoomTimeout(const std::string& requestId);
    // Routes as the reply's rooms say (an empty list for a failed reply).
    void route(const Json& playingRooms);
    void routeByLastRoom();
    // Gives a stashed callback token that forgets the current room once the lobby calls back.
    Json forgetRoomCallback();
    static const Json& roomOf(const Json& reply);
    static int stateOf(const Json& room);

    eng::Director& director_;
    std::optional<Json> curRoom_;
    bool firstLogin_ = false;
    std::set<std::string> ownRequests_;
    std::map<std::string, EventCallbacks::Callback> callbacks_;
    std::map<std::string, eng::TimerHandle> timeouts_;
};
