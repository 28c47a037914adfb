#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

struct CallDescriptor;

// The club's handler group on the message center: its sends and the one-shot callbacks that
// wait for their replies, filed by the descriptor's `url` and the request id. One per
// director; main thread only.
class ClubMessage : public Service<ClubMessage> {
public:
    static constexpr const char* GROUP = "club";
    static constexpr int CLUB_APP_ID = 2;
    static constexpr int CLUB_GAME_TYPE = 0;

    using Callback = std::function<void(const Json& reply)>;

    void store(const std::string& url, const std::string& requestId, Callback callback);
    // Takes the callback out before it runs, so a reset from inside it cannot pull the
    // table from under the call; gives whether one was stored.
    bool runAndRemove(const std::string& url, const std::string& requestId, const Json& reply);
    void reset() { pending_.clear(); }
    std::size_t pendingCount() const;

private:
    std::map<std::string, std::map<std::string, Callback>> pending_;
};

// Sends with `appId` and `gameType` set where the request lacks them; the reply reaches
// only the fixed handlers.
void clubSendMsg(const CallDescriptor& descriptor, const Json& data = nullptr, const std::string& netName = "",
                 std::optional<int> action = std::nullopt);
// Sends the data as it stands; the callback is filed under the request id and runs once with
// the reply. Without a connection nothing is filed and the callback never runs.
void clubSendWithCallback(const CallDescriptor& descriptor, const Json& data, ClubMessage::Callback callback);
void clubResetCallbackCache();
// Files the descriptor in the group "club": every reply or push first runs the pending
// callback of its request id, then the fixed handler when one is given.
void CLUB_WATCHER_REGISTER(const CallDescriptor& descriptor, std::function<void(const Json&)> handler = {});
void CLUB_RECV_CALLBACK(const std::string& url, const std::string& requestId, const Json& reply);
