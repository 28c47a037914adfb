#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/model/RoomData.h"
#include "lobby/model/RoomRoundData.h"

namespace eng {
class Director;
}
class LobbyRoomDismissal;
class LobbyRoomEntries;
class LobbyRoomJoins;
class LobbyRoomLeaving;
class LobbyRoomLocations;
class LobbyRoomSeats;

// The lobby's owner of the private room the player is in: turns the room messages into changes
// of the current room and into events for the waiting-room screens, opens the waiting room, the
// distance panel, the score sheet and the rule sheet of a replay, brings the player back to a
// running table after a reconnection, tells dismissals, runs the dismissal vote's dialogs and
// the creator's kicks, and reports the player's location. One per director (getInstance); its
// listeners are registered by `registerListeners` when the lobby starts. Main thread only.
//
// The work is done by its sections, which share the current room: joins (LobbyRoomJoins), the
// waiting room's seats (LobbyRoomSeats), leaving and the way back to the club
// (LobbyRoomLeaving), dismissals, votes and kicks (LobbyRoomDismissal), locations
// (LobbyRoomLocations) and the ways into the lobbies (LobbyRoomEntries). The controller keeps
// the room's end, the score sheet and the room's small screens, and forwards the rest.
//
// Player events (PLAYER_READY_STATUS, PLAYER_OFFLINE_STATUS, PLAYER_LEAVE) carry one player as
// {guid, viewId, player} (`player` the player's record); PLAYER_JOIN a list of them.
class LobbyRoomController : public Service<LobbyRoomController> {
public:
    static constexpr const char* TAG = "LobbyRoomController";
    static constexpr const char* ROOM_PANEL = "lobby.views.panel.room.RoomPanel";
    static constexpr const char* GPS_PANEL = "lobby.views.panel.room.GameRoomGPSPanel";
    static constexpr const char* RESULT_PANEL = "lobby.views.panel.roomResult.RoomResultPanel";
    static constexpr const char* PLAYBACK_RULE_PANEL = "lobby.views.panel.roomResult.PlayBackRulePanel";
    static constexpr const char* DISMISS_PANEL = "lobby.views.panel.dismissRoom.DismissPanel";
    static constexpr const char* DISMISS_VOTE_PANEL = "lobby.views.panel.dismissRoom.DismissVotePanel";
    static constexpr const char* KICKED_TEXT = "您已被房主踢出房间";
    // A return to the club that the club never answers releases the way back after this long.
    static constexpr float kClubReturnTimeout = 10.f;

    explicit LobbyRoomController(eng::Director& director);
    ~LobbyRoomController();
    LobbyRoomController(const LobbyRoomController&) = delete;
    LobbyRoomController& operator=(const LobbyRoomController&) = delete;

    static void registerListeners();

    // The current room, or nullptr.
    RoomData* getCurRoom() const { return room_.get(); }
    void setCurRoom(std::unique_ptr<RoomData> room) { room_.set(std::move(room)); }
    // The current room while it still counts as the player's own: not after a push removed
    // the local player from it.
    RoomData* getOwnRoom() const { return room_.own(); }

    // ---- messages ----
    void processJoinRoomData(const Json& reply, std::optional<bool> isSync = std::nullopt,
                             const std::string& requestId = "");
    void processRoomInit(const Json& reply);
    void processReadyGame(const Json& reply);
    void processOfflineGame(const Json& reply);
    void processSitDown(const Json& reply);
    void processLeaveRoom(const Json& reply, const std::string& requestId);
    void processRoomFinish(const Json& reply);
    void processGameRoundsResult(const Json& reply);
    void processEmojiError(const Json& reply);

    // ---- operations ----
    void sendRoomSync(const Json& code);
    void readyGame(std::optional<bool> ready);
    void leaveRoom();
    void sendGetGameRounds();
    void openGameRoomGPS();
    void openPlayBackRulePanel(const Json& data);
    void enterRoom(std::optional<int> type = std::nullopt);
    void backFromRoom();
    void copyRoomCode();
    std::string getRoomShareText() const;
    const std::optional<Json>& getRoomBackUp() const { return lastFinished_; }
    const std::vector<std::shared_ptr<RoomRoundData>>& getRoundList() const { return rounds_; }

    // ---- lobby entries ----
    using Callback = std::function<void()>;
    void enterLobby(Callback callback = {}, bool isAuto = false, bool keepPanel = false);
    void enterGoldLobby(Callback callback = {}, bool isAuto = false, bool keepPanel = false,
                        std::optional<int> gameId = std::nullopt);
    void enterLobbyAuto();
    void enterLobbyFromGame(const Json& event);
    void enterGoldLobbyFromGame(const Json& event);

    // ---- shared with the dismissal and the location handling ----
    void openRoomPanel();
    void openRoomResultPanel();
    void closeRoomFromRoomLobby();
    void backUpClubInfo();
    bool isReturningToClub() const;

    // ---- dismissal, votes and kicking ----
    void processVote(const Json& reply);
    void voteDismiss(int idea);
    // Whole seconds until the running vote ends; negative once it is over.
    int64_t getVoteLeftTime() const;
    void processDismiss(const Json& room, bool backToLobby);
    void kickPlayer(const RoomPlayerData& player);
    void processKickPlayer(const Json& reply);
    void openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey);
    void openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey);
    void updateVotePanel();
    void closeDismissAlert();
    void closeVotePanel();
    const std::optional<Json>& getPendingDismiss() const;

    // ---- locations ----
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

    // The player record an event carries: {guid, viewId, player}.
    static Json playerEventData(const RoomPlayerData& player);

    // ---- the sections ----
    // Their deferred callbacks find the controller anew when they run and reach their section
    // through it.
    LobbyRoomJoins& joins() { return *joins_; }
    LobbyRoomLeaving& leaving() { return *leaving_; }
    LobbyRoomEntries& entries() { return *entries_; }

private:
    void onNetError();

    eng::Director& director_;
    CurrentRoom room_;
    std::optional<Json> lastFinished_;
    std::vector<std::shared_ptr<RoomRoundData>> rounds_;
    // Made in this order, each given the ones before it that it works with.
    std::unique_ptr<LobbyRoomDismissal> dismissal_;
    std::unique_ptr<LobbyRoomLocations> locations_;
    std::unique_ptr<LobbyRoomLeaving> leaving_;
    std::unique_ptr<LobbyRoomEntries> entries_;
    std::unique_ptr<LobbyRoomSeats> seats_;
    std::unique_ptr<LobbyRoomJoins> joins_;
};
