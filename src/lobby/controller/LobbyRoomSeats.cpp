/*
 * Sends the player's ready state to the server and applies the server's seat pushes to the current
 * room. Asking for ready changes nothing locally; the state changes when the push arrives. Ready
 * and offline pushes share one walk over the pushed players and differ only in the update passed
 * to it, while a sit-down push lets the room add the players and tells of them in one event.
 */
#include "lobby/controller/LobbyRoomSeats.h"

#include "common/views/DisplayUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/view/BasePanel.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

using namespace lobby::room;

void LobbyRoomSeats::readyGame(std::optional<bool> ready) {
    RoomData* room = room_.own();
    if (!room) {
        log("room data is nil");
        return;
    }
    DisplayUtils::showLoading();
    // A call without a value counts as not ready, so std::nullopt sends `ready` as false.
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready, {{"code", Record::field(room->serverData(), "code")},
                                                                    {"ready", ready.value_or(false)}});
}

void LobbyRoomSeats::updatePushedPlayers(const Json& reply,
                                         const std::function<void(RoomPlayerData&, const Json&)>& update) {
    const Json& room = roomOf(reply);
    if (!room_.isCurrent(room) || !Record::find(room, "players")) return;
    // Reached only by a push that is about the current room and has players; other pushes leave
    // the loading as it is.
    DisplayUtils::hideLoading();
    for (const Json& entry : Record::list(room, "players")) {
        // A pushed player whose id the room does not know is skipped, and the rest are still
        // updated.
        if (auto player = room_.get()->getPlayerByUid(Record::id(entry, "guid"))) update(*player, entry);
    }
}

void LobbyRoomSeats::processReadyGame(const Json& reply) {
    updatePushedPlayers(reply, [](RoomPlayerData& player, const Json& entry) {
        player.setPlayerReady(Record::boolean(entry, "ready"));
        raise(LobbyEventConfig::PLAYER_READY_STATUS, LobbyRoomController::playerEventData(player));
    });
}

void LobbyRoomSeats::processOfflineGame(const Json& reply) {
    updatePushedPlayers(reply, [](RoomPlayerData& player, const Json& entry) {
        player.setPlayerOffline(Record::boolean(entry, "isOffline"));
        raise(LobbyEventConfig::PLAYER_OFFLINE_STATUS, LobbyRoomController::playerEventData(player));
    });
}

void LobbyRoomSeats::processSitDown(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!room_.isCurrent(room)) return;
    Json added = Json::array();
    for (const auto& player : room_.get()->joinPlayers(room)) {
        added.push_back(LobbyRoomController::playerEventData(*player));
    }
    raise(LobbyEventConfig::PLAYER_JOIN, added);
    // The buttons are refreshed only while the waiting room panel is open, active and not closing;
    // PLAYER_JOIN has gone out before in either case.
    BasePanel* panel = openPanel(kRoomPanel);
    if (panel && panel->isActive()) raise(LobbyEventConfig::ROOM_PANEL_UPDATE_BTN);
}
