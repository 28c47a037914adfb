/*
 * Takes the room of a join or sync reply into the shared current room and decides where the player
 * goes next. A fresh join leads to the waiting room; a sync leads back to a running table, into
 * the lobby or to the waiting room, depending on the room's state and the scene. Opening the
 * waiting room is a chain of callbacks: rule template, lobby, then panel. The room may vanish
 * between these steps, so they look it up anew instead of holding a pointer.
 */
#include "lobby/controller/LobbyRoomJoins.h"

#include "club/config/ClubEventConfig.h"
#include "common/config/CMNEventConfig.h"
#include "common/model/RuleTemplateManager.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomDismissal.h"
#include "lobby/controller/LobbyRoomEntries.h"
#include "lobby/controller/LobbyRoomLeaving.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"
#include "record/Record.h"

using namespace lobby::room;

namespace {

// In play: a round is being played, or the room waits between two rounds.
bool isInPlay(const Json& room) {
    // WAIT alone is ambiguous, so the round decides: round 0 is a room not yet started, round 1 or
    // higher a pause between rounds.
    const int state = stateOf(room);
    return state > LobbyEnums::RoomState::WAIT ||
           (state == LobbyEnums::RoomState::WAIT && Record::integer(room, "round") >= 1);
}

}  // namespace

// ---- joins and syncs ----

void LobbyRoomJoins::processJoinRoomData(const Json& reply, std::optional<bool> isSync, const std::string& requestId) {
    // Hidden before the status is looked at, so a failed join does not leave the loading sign
    // standing.
    DisplayUtils::hideLoading();
    if (statusOf(reply) != 0) return;
    const Json& room = roomOf(reply);
    leaving_.forgetClub();
    takeJoinedRoom(room);
    // A reply without the flag is treated as a fresh join.
    if (!isSync.value_or(false)) {
        // The room can be null here, because takeJoinedRoom forgets it when the record is no open
        // private room.
        if (room_.get() && room_.get()->isCanLeave()) openWaitingRoom();
        return;
    }
    syncRoom(reply, room, requestId);
}

void LobbyRoomJoins::takeJoinedRoom(const Json& room) {
    const bool privateRoom = Record::find(room, "config") &&
                             Record::integer(room, "type") == LobbyEnums::RoomType::PRIVATE &&
                             stateOf(room) != LobbyEnums::RoomState::CLOSED;
    // A record without config, of another type or already closed ends the current room, and a
    // pending dismissal goes with it.
    if (!privateRoom) {
        room_.forget();
        dismissal_.clearPending();
        return;
    }
    if (room_.isCurrent(room)) {
        // The same room is updated in place and a pending dismissal is kept, unlike in the two
        // other cases.
        room_.get()->updateServerData(room, true);
        if (openPanel(kRoomPanel)) raise(LobbyEventConfig::ROOM_PANEL_UPDATE_UI);
        return;
    }
    // A room the player was removed from is replaced too, also by a new join of the same code.
    room_.take(room);
    dismissal_.clearPending();
}

void LobbyRoomJoins::syncRoom(const Json& reply, const Json& room, const std::string& requestId) {
    const std::string game = Record::text(Record::object(room, "config"), "game");
    const bool hasComeback = game == LobbyEnums::GameAppType::PHZ || game == LobbyEnums::GameAppType::TOSK;
    if (isInPlay(room)) {
        // Only these two games have a way back to the table; a player in any other running game
        // lands in the lobby.
        if (hasComeback) {
            comeback(phz::eventIdx::PHZ_EVENT_COMEBACK, reply);
        } else {
            entries_.enterLobby({}, true, false);
        }
        // Nothing has to wait for the template at a running table, so the continuation is empty;
        // the fetch just fills in the room's rules.
        if (room_.get()) fetchRuleTemplate([] {});
        return;
    }
    if (stateOf(room) != LobbyEnums::RoomState::WAIT) return;
    if (entries_.isFirstLogin()) {
        // Passing isAuto as false keeps the first-login flag, which isFirstLogin only reads, for
        // the next automatic entry.
        entries_.enterLobby([] { LobbyRoomController::getInstance().joins().openWaitingRoom(); }, false, false);
        return;
    }
    const std::string scene = runSceneName();
    // Outside the two lobby scenes, or for a sync the player asked for, the waiting room is not
    // forced open; the timer check below is still raised.
    if ((scene == "LobbyScene" || scene == "GoldLobbyScene") && !ownSyncs_.count(requestId)) openWaitingRoom();
    raise(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
}

void LobbyRoomJoins::comeback(const std::string& event, const Json& reply) {
    // The reply is copied into the callback, which runs only when the game's side calls the token.
    // It then restores a running vote before closing the waiting room.
    const int64_t token = EventCallbacks::getInstance().stash([reply](const Json&) {
        LobbyRoomController::getInstance().processVote(reply);
        closePanel(kRoomPanel);
        raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
    });
    raise(event, {{"data", reply}, {"callback", token}});
}

void LobbyRoomJoins::fetchRuleTemplate(std::function<void()> then) {
    RoomData* room = room_.get();
    if (!room) return;
    // The continuation ignores whether a template was found, but it is dropped if the room has
    // gone by then. Callers cannot count on it running.
    RuleTemplateManager::get(
        room->getRuleTemplate(),
        [then = std::move(then)](const std::optional<Json>&) {
            RoomData* current = LobbyRoomController::getInstance().getCurRoom();
            if (!current) return;
            current->updateRuleTemp();
            then();
        },
        room->getRuleChannel(), room->getClubId().value_or(""));
}

void LobbyRoomJoins::openWaitingRoom() {
    fetchRuleTemplate([] {
        LobbyRoomController::getInstance().enterLobby([] { LobbyRoomController::getInstance().openRoomPanel(); },
                                                      false);
    });
}

void LobbyRoomJoins::openRoomPanel() {
    RoomData* room = room_.own();
    if (!room) return;
    // Noted before the panel opens, so that closing it later knows which club to return to.
    leaving_.keepClubOf(*room);
    createPanel(LobbyRoomController::ROOM_PANEL, {{"code", room->getRoomCode()}});
}

void LobbyRoomJoins::enterRoom(std::optional<int> type) {
    if (room_.own()) {
        openRoomPanel();
        return;
    }
    // Without a type the comparison is false and the join dialog opens.
    raise(type == LobbyEnums::EnterRoomType::CREATE ? CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM : CLUB_EVENT_OPEN_JOIN_ROOM);
}

void LobbyRoomJoins::sendRoomSync(const Json& code) {
    const std::optional<int64_t> id = MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", code}});
    // Stored as text because syncRoom compares it with a request id string: id 42 is kept as "42".
    // A send that yields no id leaves nothing to remember.
    if (id) ownSyncs_.insert(std::to_string(*id));
}

void LobbyRoomJoins::processRoomInit(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!room_.own() && Record::integer(room, "type") == LobbyEnums::RoomType::PRIVATE) {
        room_.take(room);
    } else if (room_.isCurrent(room)) {
        // Asks the room before the new record is applied below: a room that could still be left up
        // to now is one whose game is just starting.
        if (runSceneName() != "LobbyScene" && room_.get()->isCanLeave()) {
            raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
            closePanel(kRoomPanel);
        }
        room_.get()->updateServerData(room, false);
    }
    // Runs for any room record, also one that matched neither case above.
    PanelManager::getInstance().clearBackUpStack();
}

void LobbyRoomJoins::onSceneEnter(const Json& data) {
    // A match on part of the name, so any scene whose name contains "GameScene" passes.
    if (Record::text(data, "sceneName").find("GameScene") == std::string::npos) return;
    RoomData* room = room_.own();
    // A room that can still be left has not started, so its waiting room stays open.
    if (!room || room->isCanLeave()) return;
    raise(LobbyEventConfig::LOBBY_EVT_GAME_INIT);
    closePanel(kRoomPanel);
}
