#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

struct CallDescriptor;
class GetMatchInfoRequestData;

namespace eng {
class Director;
}

// The match area's requests: sends each on the stream and hands its reply to the callback that
// came with it, paired by the request id the stream gives (also to a request kept for its
// resend while the stream was down, whose reply carries the id it was kept under). Shows the
// loading mask around the calls that make the player wait, and guards the rated table request
// with the check for a room still in play. One per director, main thread only.
class MatchDataController : public Service<MatchDataController> {
public:
    using Callback = std::function<void(const Json& reply)>;
    // A callback that keeps (moves out) parts of the reply.
    using TakingCallback = std::function<void(Json&& reply)>;

    static constexpr int STATUS_IN_ROOM = 1013;
    static constexpr const char* IN_ROOM_TEXT = "您已在房间%s中，请先解散房间再进行其他操作";
    static constexpr const char* NO_OPPONENT_TEXT = "暂无对手可匹配";
    static constexpr const char* DISPATCH_FAILED_TEXT = "请求配桌失败：";

    explicit MatchDataController(eng::Director& director);

    static GetMatchInfoRequestData createMatchInfoRequest();

    void sendGetMatchInfo(const GetMatchInfoRequestData& builder, Callback callback);
    // The rated table request, after the check for a room in play. `joinType` 1 with a scene id
    // is the quick start in the match's default room.
    void sendJoinGame(const Json& room, const std::string& matchId, std::optional<int> joinType,
                      std::optional<std::string> sceneId, Callback callback);
    void sendGetMatchHallInfo(const Json& body, Callback callback);
    // The rooms of the reply are large and kept whole: the callback gets the reply to keep.
    void sendGetMatchRoomDataExtends(const Json& body, TakingCallback callback);
    void sendGetMatchRoomDataExtend(const Json& body, Callback callback);
    void signUpMatch(const Json& body, Callback callback);
    void quitMatch(const Json& body, Callback callback);
    void getPlayerProps(const Json& body, Callback callback);
    void getPlayingMutexMatchRoomDataExtend(const Json& body, Callback callback);
    void getAvoidRelegation(const Json& body, Callback callback);

    void processMatchInfo(const Json& reply, const std::string& requestId);
    // The table reply and any "gameDispatcher.joinRoom" push: a refusal is alerted and closes the
    // rated waiting screen.
    void processJoinMatchRoom(const Json& reply, const std::string& requestId);
    void processGetMatchHallInfo(const Json& reply, const std::string& requestId);
    void processGetMatchRoomDataExtends(Json&& reply, const std::string& requestId);
    void processGetMatchRoomDataExtend(const Json& reply, const std::string& requestId);
    void processSignUpMatch(const Json& reply, const std::string& requestId);
    void processQuitMatch(const Json& reply, const std::string& requestId);
    void processPlayerProps(const Json& reply, const std::string& requestId);
    void processPlayingMutexMatchRoomDataExtend(const Json& reply, const std::string& requestId);
    void processAvoidRelegation(const Json& reply, const std::string& requestId);

    std::size_t pendingCount() const { return pending_.size(); }

private:
    // A request's callback: one that reads the reply or one that keeps it.
    struct Pending {
        Pending(Callback r) : read(std::move(r)) {}
        Pending(TakingCallback t) : take(std::move(t)) {}
        explicit operator bool() const { return read || take; }
        Callback read;
        TakingCallback take;
    };

    void send(const CallDescriptor& descriptor, const Json& body, Pending callback, bool mask);
    // Hides the mask when the request showed it, then hands the reply to its callback, once.
    void handOver(const Json& reply, const std::string& requestId, bool mask);
    void handOver(Json&& reply, const std::string& requestId, bool mask);
    std::optional<Pending> claim(const std::string& requestId, bool mask);
    // The table request once the room check answered with the rooms in play.
    void sendTable(const Json& rooms, Json body, Callback callback);
    static Json joinBody(const Json& room, const std::string& matchId, std::optional<int> joinType,
                         const std::optional<std::string>& sceneId);

    std::map<std::string, Pending> pending_;
};
