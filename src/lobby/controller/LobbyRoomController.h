#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "engine/core/NodeRef.h"
#include "lobby/model/RoomData.h"

namespace eng {
class Director;
}

// The lobby's side of private rooms: the current room, its waiting room, its seat changes, its
// dismissal vote and the players' locations in it. Seat events carry {guid} of the player (a
// join the list of them), which the screens look up in the current room.
// One per director (reached through getInstance), main thread only.
class LobbyRoomController {
public:
    static LobbyRoomController& getInstance();
    explicit LobbyRoomController(eng::Director& director);
    ~LobbyRoomController();

    static constexpr const char* TAG = "LobbyRoomController";
    static constexpr const char* ROOM_PANEL = "lobby.views.panel.room.RoomPanel";
    static constexpr const char* GPS_PANEL = "lobby.views.panel.room.GameRoomGPSPanel";
    static constexpr const char* NO_ROOM_LOG = "room data is nil";
    static constexpr const char* NOT_CREATOR_TEXT = "不是房主，无法踢人";
    static constexpr const char* STARTED_TEXT = "游戏已经开始，无法离开房间";
    static constexpr const char* COPIED_TEXT = "复制成功";
    static constexpr const char* NO_GPS_ROOM_TEXT = "不在私人场中，无法查看定位";

    RoomData* getCurRoom() const { return curRoom_.get(); }
    void setCurRoom(std::unique_ptr<RoomData> room) { curRoom_ = std::move(room); }

    // Asks the location service for one fix, at most once per clock second.
    void gpsRun();
    void sendSetLocation(const Json& location);
    // `room_location`: the players of the current room get their new locations.
    void processRoomLocation(const Json& reply);
    // The location service's answer; a fix found in it is reported to the server. The answer
    // is not logged: the log file may be uploaded and a fix is private.
    void onLocationAnswer(const Json& answer);
    // The location record in an answer of the location service on that platform, or none
    // when the answer lacks the needed parts.
    static std::optional<Json> locationFromAnswer(const Json& answer, const std::string& platform);

    // --- joining and the waiting room ---
    // A join or create answer handed over by the club: a waiting private room becomes the
    // current room and its waiting room opens.
    void processJoinRoomData(const Json& reply);
    void openRoomPanel();
    void enterRoom(int enterRoomType);
    void readyGame(bool ready);
    void leaveRoom();
    void backFromRoom();
    void copyRoomCode();
    void kickPlayer(const std::string& userId);
    void closeRoomFromRoomLobby();
    void openGameRoomGPS();
    // The home lobbies; the callback runs once the lobby is shown.
    void enterLobby(std::function<void()> callback = {}, bool isAuto = false, bool keepPanel = false);
    void enterGoldLobby(std::function<void()> callback, bool isAuto, bool keepPanel, int gameId);

    // --- seat pushes and replies ---
    void processSitDown(const Json& reply);
    void processReadyGame(const Json& reply);
    void processOfflineGame(const Json& reply);
    void processLeaveRoom(const Json& reply, const std::string& requestId);
    void processKickPlayer(const Json& reply);
    void processRoomInit(const Json& reply);

    // --- the dismissal vote ---
    void voteDismiss(int voteType);
    // Seconds from the server's clock to the vote's end.
    int64_t getVoteLeftTime() const;
    void processVote(const Json& reply);
    void closeDismissDialogs();

private:
    bool isCurrent(const Json& room) const;
    void openDismissAlert(const RoomData::PlayerPtr& proponent);
    void openVotePanel();

    std::unique_ptr<RoomData> curRoom_;
    int64_t voteEndTime_ = 0;
    eng::NodeRef dismissPanel_;
    eng::NodeRef votePanel_;
    int64_t lastLocationTime_ = 0;
};
