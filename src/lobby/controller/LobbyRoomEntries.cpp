/*
 * Brings the player into the room lobby or the gold lobby by raising an entry event that carries a
 * stashed callback. The closing steps common to both lobbies sit in that callback and run when the
 * event's receiver calls it, not when the entry is requested. Coming from a game, the open panels
 * are noted first and closed once the lobby answers, and a remembered club takes precedence over
 * the plain lobby.
 */
#include "lobby/controller/LobbyRoomEntries.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/config/CMNEventConfig.h"
#include "common/controller/ReconnectController.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/manager/PanelManager.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomDismissal.h"
#include "lobby/controller/LobbyRoomLeaving.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

using namespace lobby::room;

namespace {

void closeNotedPanels(const std::vector<std::string>& panels) {
    for (const std::string& index : panels) PanelManager::getInstance().closePanel(index);
}

}  // namespace

void LobbyRoomEntries::onLoginSuccess(const Json& data) {
    // A later login overwrites the flag, also when the first one was not yet taken.
    firstLogin_ = Record::boolean(data, "isFirst");
}

bool LobbyRoomEntries::takeFirstLogin() {
    return std::exchange(firstLogin_, false);
}

Json LobbyRoomEntries::lobbyEntryCallback(Callback callback, bool isAuto) {
    // The callback runs later, so it captures no pointer to this object and asks the controller
    // for it at that time.
    return EventCallbacks::getInstance().stash([callback = std::move(callback), isAuto](const Json&) {
        LobbyRoomEntries& self = LobbyRoomController::getInstance().entries();
        // The order of the test matters: a manual entry stops at isAuto and leaves the flag for
        // the next automatic one.
        if (isAuto && self.takeFirstLogin()) raise(CMNEventConfig::CMN_EVT_FIRSTLOGIN);
        if (callback) tryCall(callback);
        raise(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO);
        raise(LobbyEventConfig::TASK_UPDATE_RED);
    });
}

void LobbyRoomEntries::enterLobby(Callback callback, bool isAuto, bool keepPanel) {
    raise(LobbyEventConfig::LOBBY_EVT_ENTERLOBBY,
          {{"callback", lobbyEntryCallback(std::move(callback), isAuto)}, {"keepPanel", keepPanel}});
}

void LobbyRoomEntries::enterGoldLobby(Callback callback, bool isAuto, bool keepPanel, std::optional<int> gameId) {
    GoldLobbyController& gold = GoldLobbyController::getInstance();
    // The choice is stored before the event goes out, so receivers that ask the gold controller
    // already see it. Without an id the selection stays and the event carries a null gameId.
    if (gameId) gold.setSelectGameId(*gameId);
    raise(LobbyEventConfig::LOBBY_EVT_ENTER_GOLD_LOBBY, {{"callback", lobbyEntryCallback(std::move(callback), isAuto)},
                                                         {"keepPanel", keepPanel},
                                                         {"gameId", gameId ? Json(*gameId) : Json()}});
}

void LobbyRoomEntries::enterLobbyAuto() {
    const int kind = PlatformManager::getInstance().getClientId();
    // These two client kinds go to the room lobby; any other kind goes to the gold lobby with the
    // game selected last.
    if (kind == PLT_CLIENT_RM_PLT_LOBBY || kind == PLT_CLIENT_RM_SIN_LOBBY) {
        enterLobby({}, true, false);
        return;
    }
    enterGoldLobby({}, true, false, GoldLobbyController::getInstance().getSelectGameId());
}

void LobbyRoomEntries::enterLobbyFromGame(const Json& event) {
    const Json& token = Record::field(Record::field(event, "data"), "callback");
    Callback callback;
    // An unknown token leaves the callback empty, which the lambdas below have to allow for.
    if (EventCallbacks::getInstance().has(token)) callback = [token] { EventCallbacks::getInstance().call(token); };
    // Must run before takeClub, which empties the memory, and before the room is forgotten, since
    // the club is read from it.
    leaving_.backUpClubInfo();
    // A snapshot by name: panels opened while the lobby loads are not in it and stay open when the
    // noted ones are closed.
    const std::vector<std::string> noted = PanelManager::getInstance().getStackPanels();
    const Json club = leaving_.takeClub();
    // A room to reconnect to outweighs the club: the player then enters the plain lobby.
    if (!ReconnectController::getInstance().isHasRoom() && hasClubTarget(club)) {
        if (!openPanel(kClubLobbyPanel)) {
            leaving_.requestEnterClub(club, [noted, callback] {
                closeNotedPanels(noted);
                LobbyRoomController::getInstance().enterLobby(callback, false, true);
            });
        }
    } else {
        enterLobby(
            [noted, callback] {
                closeNotedPanels(noted);
                if (callback) callback();
            },
            false, true);
    }
    // Comes last because the club was read from this room above. The vote dialogs lie outside the
    // panel stack, so closing the noted panels would not reach them.
    room_.forget();
    dismissal_.closeDialogs();
}

void LobbyRoomEntries::enterGoldLobbyFromGame(const Json& event) {
    const Json& data = Record::field(event, "data");
    const std::vector<std::string> noted = PanelManager::getInstance().getStackPanels();
    const std::optional<int> id = Record::toInt(Record::field(data, "gameId"));
    // A missing or unreadable gameId falls back to the selected game, so enterGoldLobby gets a
    // value either way.
    const int gameId = id ? *id : GoldLobbyController::getInstance().getSelectGameId();
    const Json& token = Record::field(data, "callback");
    enterGoldLobby(
        [noted, token] {
            closeNotedPanels(noted);
            EventCallbacks::getInstance().call(token);
        },
        false, true, gameId);
}
