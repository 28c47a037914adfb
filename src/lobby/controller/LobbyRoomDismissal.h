#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/NodeRef.h"
#include "lobby/model/RoomData.h"

class CurrentRoom;
class RoomPlayerData;

// The room controller's dismissals: the dismissal vote with its two dialogs (the alert asking
// the player, the panel of the proposer), the dismissal told to the player once (kept pending
// until a check tells it) and the creator's kicks. Main thread only.
class LobbyRoomDismissal {
public:
    explicit LobbyRoomDismissal(CurrentRoom& room) : room_(room) {}
    LobbyRoomDismissal(const LobbyRoomDismissal&) = delete;
    LobbyRoomDismissal& operator=(const LobbyRoomDismissal&) = delete;

    void processVote(const Json& reply);
    void voteDismiss(int idea);
    // Whole seconds until the running vote ends; negative once it is over.
    int64_t getVoteLeftTime() const;
    void openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey);
    void openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey);
    void updateVotePanel();
    void closeDismissAlert();
    void closeVotePanel();
    // Closes the alert, then the proposer's panel.
    void closeDialogs();

    // Tells the dismissal a room record carries, unless the player proposed it, and forgets the
    // room. `backToLobby`: the alert's button leads back into the lobby.
    void processDismiss(const Json& room, bool backToLobby);
    // `LOBBY_EVT_GAME_CHECK_DISMISS`: tells the pending dismissal, or the one the event carries.
    void onCheckDismiss(const Json& event);
    const std::optional<Json>& getPendingDismiss() const { return pendingDismiss_; }
    // A room record that carries a dismissal to tell at the next check.
    void notePending(const Json& room) { pendingDismiss_ = room; }
    void clearPending() { pendingDismiss_.reset(); }

    void kickPlayer(const RoomPlayerData& player);
    void processKickPlayer(const Json& reply);

private:
    std::string dismissText(const Json& dismiss, bool& forced) const;

    CurrentRoom& room_;
    std::optional<Json> pendingDismiss_;
    int64_t voteEndTime_ = 0;
    eng::NodeRef dismissAlert_;
    eng::NodeRef votePanel_;
};
