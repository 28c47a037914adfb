/*
 * Connects lobby events to the controllers that carry them out, so the code raising an event needs
 * no knowledge of the controller behind it. Small tables, grouped by subject, pair an event name
 * with a route, and a shared wrapper hands the route both the whole event and its data part.
 * Routes keep no state: they check the fields they need, then look up the controller when the
 * event arrives. Registration joins the tables into one list and hands it over under a single tag.
 */
#include "lobby/event/LobbyEventRegister.h"

#include "common/controller/ReconnectController.h"
#include "config/CoreEventDefines.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/LobbyController.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/ShareController.h"
#include "lobby/controller/UserInfoController.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

namespace L = LobbyEventConfig;
using Route = void (*)(const Json& event, const Json& data);

// An event that needs data and arrives with none reads as if its data were empty.
Json dataOf(const Json& event) {
    // Routes can search the result without a null test. Those that must tell missing data from
    // empty data look at the event itself.
    const Json& data = Record::field(event, "data");
    return data.is_null() ? Json::object() : data;
}

// Route is a plain function pointer, so the lambdas in the tables can't capture anything; what
// they need must come from the event or from a getInstance call.
EventListener listen(const char* name, Route fn) {
    return EventUtils::createEventCustomListener(name, [fn](Json& e) { fn(e, dataOf(e)); });
}

void enterLobbyRoom(const Json& event, const Json& data) {
    // The presence of the key decides, not its value: an event with "data" set to null still takes
    // the second path, with an empty object.
    if (!event.contains("data")) {
        LobbyRoomController::getInstance().enterRoom();
        return;
    }
    // The reconnect controller learns of the room before the room controller takes it.
    ReconnectController::getInstance().processRoomInit(data);
    LobbyRoomController::getInstance().processJoinRoomData(data);
}

void replayByRecord(const Json&, const Json& data) {
    // The id is required, while "record" is optional and passed on as found. A missing id is
    // logged, if there is a log manager, and the event is dropped.
    if (!Record::find(data, "replayId")) {
        if (LogManager* logs = LogManager::getInstance()) logs->log("Lack data by LOBBY_EVT_REPLAY_GAME_BY_RECORD");
        return;
    }
    LobbyRecordController::getInstance().sendReplayGame(data["replayId"], Record::field(data, "record"));
}

std::vector<EventListener> navigationRoutes() {
    // The routes that take the event pass it on whole, so their controllers pick out the data
    // themselves. Returning to the gold lobby and to the timer lobby share one method.
    return {
        listen(L::LOBBY_EVT_ENTERLOBBY,
               [](const Json& e, const Json&) { LobbyController::getInstance().enterLobby(e); }),
        listen(L::LOBBY_EVT_ENTER_LOBBY_AUTO,
               [](const Json&, const Json&) { LobbyRoomController::getInstance().enterLobbyAuto(); }),
        listen(L::LOBBY_EVT_ENTER_GOLD_LOBBY,
               [](const Json& e, const Json&) { GoldLobbyController::getInstance().enterGoldLobby(e); }),
        listen(L::LOBBY_EVT_GAME_BACK_TOLOBBY,
               [](const Json& e, const Json&) { LobbyRoomController::getInstance().enterLobbyFromGame(e); }),
        listen(L::LOBBY_EVT_GAME_BACK_TO_GOLD_LOBBY,
               [](const Json& e, const Json&) { LobbyRoomController::getInstance().enterGoldLobbyFromGame(e); }),
        listen(L::LOBBY_EVT_GAME_BACK_TO_TIMER_LOBBY,
               [](const Json& e, const Json&) { LobbyRoomController::getInstance().enterGoldLobbyFromGame(e); }),
        listen(L::LOBBY_EVT_ENTERLOBBYROOM, enterLobbyRoom),
    };
}

std::vector<EventListener> serviceRoutes() {
    return {
        listen(L::LOBBY_EVT_SHARE,
               [](const Json&, const Json& d) {
                   // Here "data" is nested: the inner one belongs to the share call and may be
                   // missing, but without a share type nothing opens.
                   if (Record::find(d, "shareFuncType"))
                       ShareController::getInstance().openSharePanel(d["shareFuncType"], Record::field(d, "data"));
               }),
        listen(L::LOBBY_EVT_OPENSHOPPANEL,
               [](const Json& e, const Json&) {
                   // Reads the field from the event and not the prepared data, so a missing region
                   // isn't turned into an empty object.
                   MallController::getInstance().openMallByRegion(Record::field(e, "data"));
               }),
        listen(L::LOBBY_EVT_BUY_GOODS,
               [](const Json&, const Json& d) {
                   if (!Record::find(d, "goodsInfo")) return;
                   // The sender stashes its function and sends a token, as sendSetLocation does.
                   // The token is copied into the callback because it can run after the event is
                   // gone. An unknown token leaves the callback empty, and the purchase goes ahead
                   // without one.
                   const Json token = Record::field(d, "callback");
                   MallController::Callback callback;
                   if (EventCallbacks::getInstance().has(token))
                       callback = [token] { EventCallbacks::getInstance().call(token); };
                   MallController::getInstance().sendBuyAlert(d["goodsInfo"], std::nullopt, std::nullopt,
                                                              std::move(callback));
               }),
    };
}

std::vector<EventListener> roomRoutes() {
    using R = LobbyRoomController;
    // For readyGame and the playback panel the data is itself the argument, so it is read straight
    // from the event.
    return {
        listen(
            L::LOBBY_EVT_READYGAME,
            [](const Json& e, const Json&) { R::getInstance().readyGame(Record::toBool(Record::field(e, "data"))); }),
        listen(L::LOBBY_EVT_LEAVEROOM, [](const Json&, const Json&) { R::getInstance().leaveRoom(); }),
        listen(L::LOBBY_EVT_OPENGPSPANEL, [](const Json&, const Json&) { R::getInstance().openGameRoomGPS(); }),
        listen(L::LOBBY_EVT_OPENROOMRESULT, [](const Json&, const Json&) { R::getInstance().sendGetGameRounds(); }),
        listen(L::LOBBY_EVT_PLAYBACKROOMRESULT,
               [](const Json& e, const Json&) { R::getInstance().openPlayBackRulePanel(Record::field(e, "data")); }),
    };
}

std::vector<EventListener> playerRoutes() {
    return {
        listen(L::LOBBY_EVT_OPENBINDPHONE,
               [](const Json&, const Json&) { UserInfoController::getInstance().openBindPhone(); }),
        listen(L::LOBBY_EVT_REPLAY_GAME,
               [](const Json& e, const Json&) {
                   LobbyRecordController::getInstance().sendReplayGame(Record::field(e, "data"));
               }),
        listen(L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, replayByRecord),
        listen(L::LOBBY_EVT_WECAHT_BIND,
               [](const Json&, const Json& d) {
                   UserInfoController::getInstance().openWechat(Record::boolean(d, "isSync"));
               }),
    };
}

std::vector<EventListener> taskRoutes() {
    using T = LobbyTaskController;
    return {
        listen(L::TASK_UPDATE_RED, [](const Json&, const Json&) { T::getInstance().isAllReceive(); }),
        listen(L::TASK_FINISH_SHARE,
               [](const Json&, const Json& d) {
                   // Both types are needed to report the share; with one missing, the event is
                   // ignored.
                   if (Record::find(d, "sharePlatType") && Record::find(d, "shareFuncType"))
                       T::getInstance().finishShareTask(d["sharePlatType"], d["shareFuncType"]);
               }),
        listen(L::TASK_SHARE_FAILURE, [](const Json&, const Json&) { T::getInstance().cancelTaskFinish(); }),
        listen(L::TASK_RECEIVE_AWARDS,
               [](const Json&, const Json& d) { T::getInstance().requestGetAwards(Record::field(d, "request")); }),
        // No reply: the task list keeps the game it remembered.
        listen(CORE_NEXT_DAY, [](const Json&, const Json&) { T::getInstance().updateAllTasks(); }),
    };
}

}  // namespace

void LobbyEventRegister::registerListeners() {
    std::vector<EventListener> all;
    // A new group of routes must be added to this list, or its events reach no one. The listeners
    // are moved out of each temporary table and registered in one call.
    for (auto part : {navigationRoutes, serviceRoutes, roomRoutes, playerRoutes, taskRoutes}) {
        for (EventListener& l : part()) all.push_back(std::move(l));
    }
    EventUtils::registeAllListeners(TAG, std::move(all));
}
