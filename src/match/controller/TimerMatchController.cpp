/*
 * Runs timed matches from the hall to the final record: hall lists, a room cache, sign-up,
 * notices, results and the state rebuilt after a login. Work on a room usually goes through
 * checkRoomData, which answers from the cache or fetches first, and replies look the controller up
 * again instead of holding a pointer to it. During a run the last result (curResultData_) and a
 * new seating (delayMatchingData_) compete for the screen; at a table isShowResultPanel_ is false
 * and both wait until processFinishInfo lets switchPanel show the newer. Entering a table and a
 * comeback reset this state, and the final record ends it.
 */
#include "match/controller/TimerMatchController.h"

#include <utility>

#include "common/config/CMNEnums.h"
#include "common/config/CMNEventConfig.h"
#include "common/config/StatusCodeEnums.h"
#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseNode.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/controller/GoldLobbyController.h"
#include "match/config/MatchEnums.h"
#include "match/controller/MatchDataController.h"
#include "match/controller/TimerPanelUpdates.h"
#include "match/model/base/MatchFields.h"
#include "match/model/timer/TimerAwardMerge.h"
#include "match/model/timer/TimerMatchResultData.h"
#include "match/model/timer/TimerMatchStatusData.h"
#include "match/run.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "platform/PlatformConfig.h"
#include "record/Record.h"

namespace {

namespace R = MatchEnums::timerResultStatus;
// Used when a caller names no properties. showStartAnimation and getDeskInfo pass none and between
// them read round, inningCount and rankAtTable.
const std::vector<std::string> kDefaultProps{"round", "rank", "inningCount", "rankAtTable"};

std::optional<std::string> idOf(const Json& record, const char* key) {
    return Record::toId(Record::field(record, key));
}

// An absent value travels as null and not as 0, so a reader can tell a missing round from round 0.
Json orNull(const std::optional<int>& v) {
    return v ? Json(*v) : Json();
}

TimerMatchController* self() {
    return TimerMatchController::find();
}

// Both types have to match: the room must be a match table, and its config must name the timer
// kind. A match table of another kind fails the second test.
bool isTimedRoom(const Json& room) {
    return Record::integer(room, "type") == CMNEnums::RoomType::MATCH &&
           Record::integer(Record::object(room, "config"), "type") == CMNEnums::MatchType::TIMER;
}

}  // namespace

TimerMatchController::TimerMatchController(eng::Director& director)
    : Service(director, "singleton mode"), director_(director), curGameId_(PLT_CLIENT_GAME_ID_PHZ) {
    // Registered under TAG, the name by which the destructor removes them. The handlers capture
    // nothing and fetch the controller when they run.
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(CMNEventConfig::CMN_EVT_LOGINSUCESS,
                                                    [](Json&) {
                                                        if (TimerMatchController* c = self()) c->onLogin();
                                                    }),
              EventUtils::createEventCustomListener(MatchEventConfig::MATCH_EVT_CHECK_TIMERINFO, [](Json&) {
                  TimerMatchController* c = self();
                  // The comeback's reply is handled by the module's handlers: before the module
                  // has started, a request would hold its loading mask with no one to lift it.
                  if (!c || !c->isNeedRequestComeBackInfo_ || !match::isModuleInit()) return;
                  // Cleared before the request goes out, so several checks after one login ask the
                  // server once.
                  c->isNeedRequestComeBackInfo_ = false;
                  c->checkIsTimerMatch();
              })});
}

TimerMatchController::~TimerMatchController() {
    EventUtils::removeAllListeners(TAG);
    // Both timers are cancelled so that no tick is left behind. The scheduler is looked up with
    // find() and skipped if it no longer exists.
    if (ScheduleUtils* schedule = ScheduleUtils::find()) {
        schedule->unSchedule(hallRefresh_);
        schedule->unSchedule(deskRetry_);
    }
}

// An id without a timed hall gives nothing; requestEnterTimer and requestBackTimer then send their
// request without naming a hall.
std::optional<std::string> TimerMatchController::hallKeyOf(int gameId) {
    switch (gameId) {
        case PLT_CLIENT_GAME_ID_PHZ:
            return std::string("phz");
        case PLT_CLIENT_GAME_ID_MJ:
            return std::string("vxhzmj");
        case PLT_CLIENT_GAME_ID_PDK:
            return std::string("pdk");
        default:
            return std::nullopt;
    }
}

Json TimerMatchController::initRecordReward(const Json& awards) {
    return TimerAwardMerge::merge(awards);
}

void TimerMatchController::openPanel(const std::string& name, const Json& args) const {
    PanelManager::getInstance().createPanel(PANEL_ROOT + name, {}, true, false, args);
}

bool TimerMatchController::panelOpen(const char* cls) const {
    return PanelManager::getInstance().getPanel(cls) != nullptr;
}

// Calls send at once with the user's id, or not at all; an empty id and "0" both count as not
// logged in. Because the call is finished on return, callers may capture their locals by reference
// in send.
bool TimerMatchController::withUser(const std::function<void(const std::string&)>& send) const {
    const LoginController* login = LoginController::find();
    const std::string guid = login ? login->getCurUserID() : std::string();
    if (guid.empty() || guid == "0") {
        printLog(TAG, "nobody is logged in: nothing sent");
        return false;
    }
    send(guid);
    return true;
}

// The record belongs to hallDataMap_ and lives until onHallReply replaces that hall, so the
// pointer should not be kept across a request.
const TimerMatchLobbyData* TimerMatchController::getHall(const std::string& hall) const {
    const auto it = hallDataMap_.find(hall);
    return it == hallDataMap_.end() ? nullptr : it->second.get();
}

// An unknown hall gives a reference to one static empty list, so the reference stays valid after
// the call.
const std::vector<std::string>& TimerMatchController::getHallRoomIds(const std::string& hall) const {
    static const std::vector<std::string> none;
    const auto it = hallRoomIdMap_.find(hall);
    return it == hallRoomIdMap_.end() ? none : it->second;
}

// --- halls ---

void TimerMatchController::requestEnterTimer(std::optional<int> gameId) {
    if (!gameId) return;
    // A first value taken from the game; onHallReply replaces it with the hall the server names.
    curHall_ = hallKeyOf(*gameId).value_or("");
    curGameId_ = *gameId;
    sendGetTimerInfo(hallKeyOf(*gameId));
}

void TimerMatchController::sendGetTimerInfo(const std::optional<std::string>& hall, std::function<void()> callback) {
    Json body = Json::object();
    // Without a hall the field is left out of the request, not sent empty.
    if (hall && !hall->empty()) body["hall"] = *hall;
    MatchDataController::getInstance().sendGetMatchHallInfo(body, [callback = std::move(callback)](const Json& reply) {
        if (TimerMatchController* c = self()) c->onHallReply(reply, callback);
    });
}

void TimerMatchController::onHallReply(const Json& reply, const std::function<void()>& callback) {
    const std::optional<int64_t> start = Record::toInt64(Record::field(reply, "startDate"));
    const std::optional<int64_t> end = Record::toInt64(Record::field(reply, "endDate"));
    // A reply of another type, or one whose dates do not pass the time check, is refused whole:
    // the cached halls stay as they were, no lobby opens and the callback does not run.
    if (MatchFields::text(reply, "type") != "hall" || !TimeUtils::isEffectiveTime(start, end)) {
        DisplayUtils::showToast(NO_EVENT_TEXT);
        // The final record has no back key and no other way out: without a hall to go to, the
        // player goes to the match's gold lobby instead of staying stuck on it.
        if (BasePanel* record = PanelManager::getInstance().getPanel("TimerMatchRecordPanel")) {
            record->destroy(true);
            EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TO_GOLD_LOBBY, {{"gameId", curGameId_}});
        }
        return;
    }
    const std::string hall = MatchFields::text(reply, "hall");
    // The new items first: the old hall record lists the old ones until it is replaced.
    TimerMatchLobbyData::ItemMap items;
    for (const Json& item : MatchFields::list(reply, "items")) {
        auto made = std::make_unique<TimerMatchLobbyData>(item);
        const std::string id = made->getId();
        items[id] = std::move(made);
    }
    std::vector<std::string> roomIds;
    // A separate pass, because initContain is handed the whole map and an item may be linked to
    // one that comes later in the list.
    for (const auto& [id, item] : items) {
        item->initContain(items);
        if (auto roomId = item->getMatchRoomId()) roomIds.push_back(*roomId);
    }
    auto record = std::make_unique<TimerMatchLobbyData>(reply);
    record->initContain(items);
    // The record is replaced before the items: this destroys the old record while the old items it
    // lists still exist. Moving the new map in afterwards leaves its items at their addresses,
    // since it holds them by pointer, so the links made above stay good.
    hallDataMap_[hall] = std::move(record);
    hallItemMap_[hall] = std::move(items);
    hallRoomIdMap_[hall] = roomIds;
    // The lobby does not wait for the room details. They come with a reply of their own, and
    // updateMatchInfo announces them by event.
    getUpdateMatchInfos(roomIds);
    curHall_ = hall;
    openTimerLobbyPanel();
    startScheduler();
    if (callback) tryCall(callback);
}

// The panel opens when the token is called, and curHall_ and its record are read only then, so it
// shows the hall that is current at that moment. A hall that is not held gives a null record.
void TimerMatchController::openTimerLobbyPanel() {
    const int64_t token = EventCallbacks::getInstance().stash([](const Json&) {
        TimerMatchController* c = self();
        if (!c) return;
        const TimerMatchLobbyData* hall = c->getHall(c->curHall_);
        c->openPanel("TimerMatchPanel", {{"hall", c->curHall_}, {"record", hall ? hall->getServerData() : Json()}});
    });
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TO_TIMER_LOBBY,
                              {{"callback", token}, {"gameId", curGameId_}});
}

void TimerMatchController::startScheduler() {
    ScheduleUtils& schedule = ScheduleUtils::getInstance();
    // Cancels a refresh that is already running, so entering another hall does not leave two
    // timers ticking.
    schedule.unSchedule(hallRefresh_);
    hallRefresh_ = schedule.schedule(
        [] {
            if (TimerMatchController* c = self()) c->refreshHall();
        },
        HALL_REFRESH_SECONDS);
}

// Runs while the hall is open; the first tick after it closed stops the refresh.
void TimerMatchController::refreshHall() {
    if (panelOpen("TimerMatchPanel")) {
        getUpdateMatchInfos(getHallRoomIds(curHall_));
        return;
    }
    ScheduleUtils::getInstance().unSchedule(hallRefresh_);
    hallRefresh_.reset();
}

// --- the room cache ---

void TimerMatchController::getUpdateMatchInfos(const std::vector<std::string>& matchRoomIds, Callback callback) {
    MatchDataController::getInstance().sendGetMatchRoomDataExtends(
        {{"returnPlayerInfo", true}, {"matchRoomIds", matchRoomIds}}, [callback = std::move(callback)](Json&& reply) {
            TimerMatchController* c = self();
            // The rooms are moved out of the reply, so the callback must not look for them there;
            // it gets the status and finds the rooms through getMatchInfoById. It runs after the
            // cache is filled, and for a failed reply as well.
            if (c && Record::integer(reply, "statusCode", -1) == 0 &&
                !MatchFields::list(reply, "matchRoomDataExtends").empty())
                c->updateMatchInfo(std::move(reply["matchRoomDataExtends"]));
            if (callback) callback(reply);
        });
}

void TimerMatchController::getUpdateMatchInfo(const std::string& matchRoomDataId, Callback callback) {
    MatchDataController::getInstance().sendGetMatchRoomDataExtend(
        {{"returnPlayerInfo", true}, {"matchRoomDataId", matchRoomDataId}},
        [callback = std::move(callback)](const Json& reply) {
            TimerMatchController* c = self();
            // This reply is itself the room, so it is wrapped in an array of one to pass through
            // updateMatchInfo like the list. The callback runs on failure too, with the cache
            // unchanged.
            if (c && Record::integer(reply, "statusCode", -1) == 0) c->updateMatchInfo(Json::array({reply}));
            if (callback) callback(reply);
        });
}

void TimerMatchController::updateMatchInfo(Json rooms, std::function<void()> callback) {
    // Anything that is not an array is read as an empty list: no event goes out, but the callback
    // still runs.
    if (!rooms.is_array()) rooms = Json::array();
    for (Json& room : rooms) {
        // Both ids are copied first, because the record is moved away below.
        const std::string roomId = MatchFields::id(room, "matchRoomId");
        const std::string dataId = MatchFields::id(room, "matchRoomDataId");
        const auto known = matchRoomMap_.find(roomId);
        // The same run is updated in place, so pointers to the room stay valid. For example, when
        // room A moves from run 1 to run 2, matchRoomMap_ leads from A to run 2, while
        // matchRoomDataMap_ still finds both runs.
        if (known != matchRoomMap_.end() && known->second->getMatchRoomDataId() == dataId) {
            known->second->updateServerData(std::move(room));
            continue;
        }
        // A new run of the room takes its place by room id; the older run stays by its own id.
        auto made = std::make_shared<TimerMatchRoomData>(std::move(room));
        matchRoomMap_[roomId] = made;
        matchRoomDataMap_[dataId] = made;
    }
    // Read before the release, which empties the array.
    const bool any = !rooms.empty();
    // What is left of the reply (the fields the cache already held) is thousands of values.
    Record::release(rooms);
    if (any) EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
    if (callback) tryCall(callback);
}

// The room id is tried first and leads to the room's latest run, so pass only the matchRoomDataId
// when one particular run is meant. The cache owns the result and onLogin clears the cache: keep
// the ids across a request, not the pointer.
TimerMatchRoomData* TimerMatchController::getMatchInfoById(const std::optional<std::string>& matchRoomId,
                                                           const std::optional<std::string>& matchRoomDataId) const {
    if (matchRoomId) {
        const auto it = matchRoomMap_.find(*matchRoomId);
        if (it != matchRoomMap_.end()) return it->second.get();
    }
    if (matchRoomDataId) {
        const auto it = matchRoomDataMap_.find(*matchRoomDataId);
        if (it != matchRoomDataMap_.end()) return it->second.get();
    }
    return nullptr;
}

// On a cache hit the callback runs before this returns, otherwise after the reply, so a caller
// must be ready for both. It gets null when the fetch did not bring the room, and it is not called
// at all when both ids are absent.
void TimerMatchController::checkRoomData(const std::optional<std::string>& matchRoomId,
                                         const std::optional<std::string>& matchRoomDataId, RoomCallback callback) {
    if (!callback || (!matchRoomId && !matchRoomDataId)) return;
    if (TimerMatchRoomData* room = getMatchInfoById(matchRoomId, matchRoomDataId)) {
        callback(room);
        return;
    }
    auto found = [matchRoomId, matchRoomDataId, callback = std::move(callback)](const Json&) {
        TimerMatchController* c = self();
        callback(c ? c->getMatchInfoById(matchRoomId, matchRoomDataId) : nullptr);
    };
    if (matchRoomId) {
        getUpdateMatchInfos({*matchRoomId}, std::move(found));
    } else {
        getUpdateMatchInfo(*matchRoomDataId, std::move(found));
    }
}

// --- sign-up screens ---

void TimerMatchController::getSignUpInfo(const std::optional<std::string>& matchRoomId,
                                         const std::optional<std::string>& matchRoomDataId, RoomCallback callback) {
    if (!matchRoomId && !matchRoomDataId) return;
    DisplayUtils::showLoading();
    // The room is always fetched again: its counts and the player's state move.
    auto opened = [matchRoomId, matchRoomDataId, callback = std::move(callback)](const Json& reply) {
        DisplayUtils::hideLoading();
        TimerMatchController* c = self();
        if (!c) return;
        // A failed fetch ends with a toast and without the callback. A good reply that lacks the
        // room also shows a toast, but there the callback runs with null.
        if (Record::integer(reply, "statusCode", -1) != 0) {
            DisplayUtils::showToast(FETCH_FAILED_TEXT);
            return;
        }
        TimerMatchRoomData* room = c->getMatchInfoById(matchRoomId, matchRoomDataId);
        // Takes a share in the room, so the sign-up screen keeps it even after onLogin has cleared
        // the cache. It is set before the panel opens, because requestSignUp takes its room from
        // here.
        c->curSignUpRoom_ = room ? c->matchRoomDataMap_[room->getMatchRoomDataId()] : nullptr;
        if (room) {
            c->openSignUpPanel(*room);
        } else {
            DisplayUtils::showToast(NO_EVENT_TEXT);
        }
        if (callback) tryCall(callback, room);
    };
    if (matchRoomId) {
        getUpdateMatchInfos({*matchRoomId}, std::move(opened));
    } else {
        getUpdateMatchInfo(*matchRoomDataId, std::move(opened));
    }
}

void TimerMatchController::openSignUpPanel(const TimerMatchRoomData& room) {
    openPanel("TimerSignUpPanel", {{"matchRoomId", room.getMatchRoomId()},
                                   {"matchRoomDataId", room.getMatchRoomDataId()},
                                   {"record", room.getServerData()}});
}

void TimerMatchController::requestBackTimer(const std::optional<std::string>& gameKey,
                                            const std::optional<std::string>& matchRoomDataId) {
    // Kept for the hall's callback below. If two calls overlap, the id of the later one is used.
    backMatchRoomDataId_ = matchRoomDataId;
    const GoldLobbyController* lobby = GoldLobbyController::find();
    int gameId = lobby ? lobby->getSelectGameId() : PLT_CLIENT_GAME_ID_PHZ;
    // The game comes from the key when it translates to an id, otherwise from the gold lobby's
    // selection, and without a lobby controller from PHZ.
    if (gameKey) gameId = MatchEnums::matchIdChangeInt(*gameKey).value_or(gameId);
    curHall_ = hallKeyOf(gameId).value_or("");
    curGameId_ = gameId;
    // Runs only after the hall reply was accepted, so the sign-up screen is asked for after the
    // hall. Without a room id the way back ends at the hall.
    sendGetTimerInfo(hallKeyOf(gameId), [] {
        TimerMatchController* c = self();
        if (c && c->backMatchRoomDataId_) c->getSignUpInfo(std::nullopt, c->backMatchRoomDataId_);
    });
}

// --- the player's requests ---

void TimerMatchController::alertFailure(const Json& reply, const char* prefix, const char* bare) {
    // Picks the most telling text it has: the known message of the code, else the prefix with the
    // number, else the bare text when the reply has no code. An unknown code 77 with the sign-up
    // prefix reads "失败statusCode = 77".
    const std::optional<int> status = Record::toInt(Record::field(reply, "statusCode"));
    if (!status) {
        DisplayUtils::openAlert(bare, "确定");
    } else if (auto text = StatusCodeEnums::statusCodeMsg(*status)) {
        DisplayUtils::openAlert(*text, "确定");
    } else {
        DisplayUtils::openAlert(prefix + std::to_string(*status), "确定");
    }
}

void TimerMatchController::requestSignUp(const std::optional<std::string>& feeId, Callback callback) {
    // getSignUpInfo must have found a room first; the room is taken from there and not from the
    // caller.
    if (!curSignUpRoom_) {
        printLog(TAG, "sign-up asked without a sign-up screen's room");
        return;
    }
    const std::string dataId = curSignUpRoom_->getMatchRoomDataId();
    // Capturing by reference and moving the callback out work here only because withUser runs this
    // lambda at once and at most once.
    withUser([&](const std::string& guid) {
        Json body{{"matchRoomDataId", dataId}, {"guid", guid}};
        if (feeId) body["feeId"] = *feeId;
        MatchDataController::getInstance().signUpMatch(body, [callback = std::move(callback)](const Json& reply) {
            if (TimerMatchController* c = self()) c->onSignUpReply(reply, callback);
        });
    });
}

void TimerMatchController::onSignUpReply(const Json& reply, const Callback& callback) {
    const int status = Record::integer(reply, "statusCode", -1);
    if (Record::find(reply, "statusCode") && status == 0) {
        if (callback) tryCall(callback, reply);
        return;
    }
    // A clash with a match at a similar time is neither a success nor an alert: a message box
    // shows the match already signed up for, and the callback does not run.
    if (status == StatusCodeEnums::statusCode::signedUpSimilarTimeMutexMatchRoom) {
        // The details are JSON inside a text field, so they are decoded a second time. With
        // exceptions turned off, bad text gives a discarded value, which the is_object test
        // rejects.
        const Json data = Json::parse(Record::text(reply, "data"), nullptr, false);
        const std::optional<std::string> other =
            data.is_object() ? idOf(data, "signedUpMutexMatchRoomDataId") : std::nullopt;
        if (!data.is_object()) printLog(TAG, "the clash's data does not decode, read as absent");
        if (other) {
            // The other match may not be in the cache, so its room may be fetched before the box
            // can open.
            checkRoomData(std::nullopt, other, [](TimerMatchRoomData* room) {
                TimerMatchController* c = self();
                if (room && c)
                    c->openPanel("TimerMatchMsgBoxPanel",
                                 {{"matchRoomDataId", room->getMatchRoomDataId()}, {"record", room->getServerData()}});
            });
        }
        return;
    }
    alertFailure(reply, "失败statusCode = ", "失败");
}

void TimerMatchController::requestQuitMatch(const std::optional<std::string>& matchRoomId,
                                            const std::optional<std::string>& matchRoomDataId, Callback callback) {
    // The request needs the match id, which comes from the room, so the room is found first; an
    // unknown room ends the request. The callback runs only when the server accepts, and a refusal
    // goes to the player as an alert.
    withUser([&](const std::string& guid) {
        checkRoomData(matchRoomId, matchRoomDataId, [guid, callback = std::move(callback)](TimerMatchRoomData* room) {
            if (!room) return;
            MatchDataController::getInstance().quitMatch(
                {{"matchRoomDataId", room->getMatchRoomDataId()}, {"guid", guid}, {"matchId", room->getMatchId()}},
                [callback](const Json& reply) {
                    if (Record::find(reply, "statusCode") && Record::integer(reply, "statusCode", -1) == 0) {
                        if (callback) tryCall(callback, reply);
                        return;
                    }
                    alertFailure(reply, "失败statusCode = ", "失败");
                });
        });
    });
}

// Unlike the requests for quitting and revival, this one passes the reply to the callback whatever
// its status. The cached room has taken the properties by then, so a callback can read either the
// reply or the room.
void TimerMatchController::requestPlayerProps(const std::string& matchRoomDataId,
                                              std::optional<std::vector<std::string>> props, Callback callback) {
    withUser([&](const std::string& guid) {
        checkRoomData(
            std::nullopt, matchRoomDataId,
            [guid, names = props.value_or(kDefaultProps), callback = std::move(callback)](TimerMatchRoomData* room) {
                if (!room) return;
                const std::string dataId = room->getMatchRoomDataId();
                MatchDataController::getInstance().getPlayerProps(
                    {{"matchId", room->getMatchId()}, {"matchRoomDataId", dataId}, {"guid", guid}, {"props", names}},
                    [dataId, callback](const Json& reply) {
                        // Looked up again: the cache may have changed while the request was out.
                        TimerMatchController* c = self();
                        if (TimerMatchRoomData* r = c ? c->getMatchInfoById(std::nullopt, dataId) : nullptr)
                            r->setPlayerProps(reply);
                        if (callback) callback(reply);
                    });
            });
    });
}

// The callback hears only of success; a refusal is shown to the player with the revival texts.
void TimerMatchController::requestAvoidRelegation(const std::string& matchRoomDataId, Callback callback) {
    withUser([&](const std::string& guid) {
        checkRoomData(std::nullopt, matchRoomDataId, [guid, callback = std::move(callback)](TimerMatchRoomData* room) {
            if (!room) return;
            MatchDataController::getInstance().getAvoidRelegation(
                {{"matchId", room->getMatchId()}, {"matchRoomDataId", room->getMatchRoomDataId()}, {"guid", guid}},
                [callback](const Json& reply) {
                    if (Record::find(reply, "statusCode") && Record::integer(reply, "statusCode", -1) == 0) {
                        if (callback) tryCall(callback, reply);
                        return;
                    }
                    alertFailure(reply, "复活失败statusCode=", "复活失败");
                });
        });
    });
}

// A null item and an unknown web type both do nothing.
void TimerMatchController::jumpToAdsTarget(const TimerMatchLobbyData* item) {
    if (!item) return;
    const std::string url = item->getWebUrl().value_or("");
    switch (item->getWebType().value_or(0)) {
        case NormalBrowser:
            DisplayUtils::openNormalWebview(url);
            break;
        case RnBrowser:
            DisplayUtils::openRnWebview(url);
            break;
        default:
            break;
    }
}

// --- notices ---

void TimerMatchController::showTimerMatchNotice(const Json& notice) {
    namespace N = MatchEnums::notifyType;
    // processRoomFinish also sends a seating notice of its own making through here, with fewer
    // fields than a push may have, so matchingNotice must treat fields such as rank as optional.
    switch (Record::integer(notice, "notifyType", -1)) {
        case N::PREMATCHNOTICE:
            return preMatchNotice(notice);
        case N::MATCHING:
            return matchingNotice(notice);
        case N::AWAIT:
            return awaitNotice(notice);
        case N::CANCELMATCH:
            return cancelNotice(notice);
        default:
            return;
    }
}

// Whether the player is busy is known only after a room check, so the notice is copied into a
// stashed callback and the choice of screen is made when the answer arrives.
void TimerMatchController::preMatchNotice(const Json& notice) {
    const int64_t token = EventCallbacks::getInstance().stash([notice](const Json& rooms) {
        DisplayUtils::hideLoading();
        TimerMatchController* c = self();
        if (!c) return;
        // Busy means a room in play, or an open result, waiting or rated waiting panel. Then the
        // notice takes its in-game form; otherwise it becomes a free node on the alert layer.
        const bool busy = !Record::list(rooms, "playingRooms").empty() || c->panelOpen("TimerMatchResultPanel") ||
                          c->panelOpen("TimerMatchAwaitPanel") || c->panelOpen("RateMatchWaitPanel");
        if (busy) {
            c->openPanel("TimerMatchNoticeInGamePanel", notice);
            return;
        }
        const std::optional<std::string> id = idOf(Record::object(notice, "matchRoom"), "matchRoomDataId");
        // A player who already has this match's sign-up screen open needs no notice. The screen of
        // another match does not hold it back.
        if (c->panelOpen("TimerSignUpPanel") && c->curSignUpRoom_ && id == c->curSignUpRoom_->getMatchRoomDataId())
            return;
        // One free notice at a time; a second is dropped while it lives.
        if (c->freeNoticeNode_) return;
        std::unique_ptr<BaseNode> node =
            ViewRegistry::createNode(std::string(PANEL_ROOT) + "TimerMatchNoticeInfreePanel", notice);
        eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
        if (!node || !layer) return;
        // The layer owns the node; the reference kept here lets closeFreePanel remove it and holds
        // back a second notice.
        c->freeNoticeNode_ = layer->addChild(std::move(node)).getRef();
    });
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CHECK_ROOM, {{"callback", token}});
}

// Handles a new seating, with three outcomes. A held result that is not about a revival becomes a
// promotion; otherwise the waiting animation is shown if results may be shown now, and at a table
// the seating is kept for switchPanel.
void TimerMatchController::matchingNotice(const Json& notice) {
    if (isFirstMatching_) {
        // The run's first seating clears whatever the player was looking at.
        isFirstMatching_ = false;
        // Dropped as well, so the first seating of a run cannot be taken for a promotion from an
        // older result.
        curResultData_.reset();
        PopManager::removeAllPop();
        closeFreePanel();
        PanelManager::getInstance().closeAllPanel();
    }
    // A seating that still waits is outdated by this one.
    delayMatchingData_.reset();
    const Json& matchRoom = Record::object(notice, "matchRoom");
    if (TimerMatchRoomData* room = getMatchInfoById(std::nullopt, idOf(matchRoom, "matchRoomDataId")))
        if (auto count = Record::toInt(Record::field(notice, "playerCount"))) room->setPlayerCount(*count);
    if (curResultData_) {
        const int state = Record::integer(*curResultData_, "state");
        // A held revival offer or a completed revival is not turned into a promotion; it is
        // dropped at the end and the seating is shown or kept instead.
        if (state != R::REVIVE && state != R::REVIVE_SUCCESS) {
            // The player waited for the other tables and is seated again: promoted.
            Json promoted = *curResultData_;
            // The earlier rank stays when the notice brings none, while the player count is taken
            // from the notice in any case.
            if (const Json* rank = Record::find(notice, "rank")) promoted["rank"] = *rank;
            promoted["playerCount"] = Record::field(notice, "playerCount");
            promoted["state"] = R::SUCCESS;
            promoted["servertime"] = TimeUtils::getServerTime();
            switchPanel(std::move(promoted));
            return;
        }
    }
    if (isShowResultPanel_) {
        showMatchingAnimation(notice);
    } else {
        // The time of arrival is stored with the notice, because switchPanel compares it with the
        // result's servertime to find the newer news.
        delayMatchingData_ = Json{{"servertime", TimeUtils::getServerTime()}, {"data", notice}};
    }
    curResultData_.reset();
}

void TimerMatchController::showMatchingAnimation(const Json& notice) {
    BasePanel* panel = PanelManager::getInstance().getPanel("TimerMatchAwaitPanel");
    // An active waiting panel only gets the new count instead of being opened again. The cast of a
    // missing panel gives null, so isActive is asked only of a panel that exists.
    if (auto* open = dynamic_cast<TimerPanelUpdates*>(panel); open && panel->isActive()) {
        open->updateOnlineCount(Record::integer(notice, "playerCount"));
        return;
    }
    openPanel("TimerMatchAwaitPanel", notice);
}

// Gathers what a result screen needs from the cached room and stamps it with the server time that
// switchPanel uses to order it against a seating. The caller's fields are laid on last, so a key
// given there replaces the common value.
Json TimerMatchController::resultState(const TimerMatchRoomData& room, int state, const Json& fields) const {
    Json out{{"roundConfigs", Record::field(room.getServerData(), "roundConfig")},
             {"state", state},
             {"matchRoomDataId", room.getMatchRoomDataId()},
             {"servertime", TimeUtils::getServerTime()},
             {"reviveDuration", room.getReviveTime()}};
    for (const auto& [key, value] : fields.items()) out[key] = value;
    return out;
}

void TimerMatchController::awaitNotice(const Json& notice) {
    const std::optional<std::string> id = idOf(Record::object(notice, "matchRoom"), "matchRoomDataId");
    // The notice is copied, since the room may have to be fetched first. A notice without a
    // matchRoomDataId goes no further than checkRoomData.
    checkRoomData(std::nullopt, id, [notice](TimerMatchRoomData* room) {
        TimerMatchController* c = self();
        if (!room || !c || !Record::find(notice, "playerStatus")) return;
        // The status is worked out as for a player who waits for the next round, and falls back to
        // AWAIT when none comes out.
        const std::optional<int> state =
            TimerMatchStatusData(Json{{"waitingForNextRound", true}, {"playerStatus", notice["playerStatus"]}})
                .getStatus();
        const Json& matchRoom = Record::object(notice, "matchRoom");
        // Without a time in the notice, the moment of handling is used.
        const Json eliminated = Record::find(notice, "eliminateTime") ? Record::field(notice, "eliminateTime")
                                                                      : Json(TimeUtils::getServerTime());
        c->switchPanel(
            c->resultState(*room, state.value_or(R::AWAIT),
                           {{"round", Record::field(notice, "round")},
                            {"rank", Record::field(notice, "rank")},
                            {"leftRoomCount", Record::field(notice, "leftRoomCount")},
                            {"playerCount", Record::field(notice, "alivePlayerCount")},
                            {"maxDeskPlayers", Record::integer(Record::object(matchRoom, "gameConfig"), "maxPlayers")},
                            {"eliminateTime", eliminated},
                            {"awards", initRecordReward(Record::list(notice, "awards"))},
                            {"rankAtTable", room->getRankAtTable().value_or(0)}}));
    });
}

void TimerMatchController::cancelNotice(const Json& notice) {
    const Json& extend = Record::object(notice, "matchRoomDataExtend");
    if (Record::integer(extend, "status") != 1) return;
    // Only an active sign-up screen of this very match is closed, with an alert that says why. A
    // screen for another match is left alone.
    const BasePanel* panel = PanelManager::getInstance().getPanel("TimerSignUpPanel");
    if (!panel || !panel->isActive() || !curSignUpRoom_ ||
        idOf(extend, "matchRoomDataId") != curSignUpRoom_->getMatchRoomDataId())
        return;
    PanelManager::getInstance().closePanel("TimerSignUpPanel");
    DisplayUtils::openAlert(CANCEL_TEXT, "确定");
}

// --- results ---

void TimerMatchController::switchPanel(std::optional<Json> state) {
    // The state is kept even when it cannot be shown yet; at a table the call ends on the next
    // line, and processFinishInfo comes back with the kept state. The parameter is a copy, so a
    // later reset of the member does not touch it.
    curResultData_ = state;
    if (!isShowResultPanel_) return;
    // With a result of time 100 and a seating of time 105 the seating is shown, because 100 < 105.
    // At equal times the result wins, and without any result a kept seating is shown.
    if (delayMatchingData_ &&
        (!state || Record::int64(*state, "servertime") < Record::int64(*delayMatchingData_, "servertime"))) {
        // The seating came after this result: it is the newer news.
        const Json notice = Record::field(*delayMatchingData_, "data");
        delayMatchingData_.reset();
        showMatchingAnimation(notice);
        return;
    }
    if (!state) return;
    const int status = Record::integer(*state, "state");
    const std::string dataId = MatchFields::id(*state, "matchRoomDataId");
    // A player who is out goes to the final record and not to the result panel. Missing awards are
    // first fetched with the player's properties and merged; awards already in the state are
    // passed on as they are.
    if (status == R::FAILURE) {
        const Json held = *state;
        auto record = [held](const Json& awards) {
            TimerMatchController* c = self();
            if (!c) return;
            const Json* eliminated = Record::find(held, "eliminateTime");
            c->showRecordPanel({{"rank", Record::field(held, "rank")},
                                {"matchRoomDataId", Record::field(held, "matchRoomDataId")},
                                {"awards", awards},
                                {"time", eliminated ? *eliminated : Json(TimeUtils::getServerTime())}});
        };
        if (Record::list(held, "awards").empty()) {
            requestPlayerProps(
                dataId, std::vector<std::string>{"round", "rank", "inningCount", "rankAtTable", "awards"},
                [record](const Json& reply) { record(initRecordReward(Record::list(reply, "awards"))); });
        } else {
            record(Record::list(held, "awards"));
        }
        return;
    }
    // The offer needs the two avoidRelegation values, which the state does not carry, so the panel
    // waits for the reply and finds them under props.
    if (status == R::REVIVE) {
        requestPlayerProps(dataId,
                           std::vector<std::string>{"round", "rank", "inningCount", "rankAtTable",
                                                    "leftAvoidRelegationTimes", "avoidRelegationScore"},
                           [held = *state](const Json& reply) {
                               Json withProps = held;
                               withProps["props"] = reply;
                               if (TimerMatchController* c = self()) c->showResultPanel(withProps);
                           });
        return;
    }
    showResultPanel(*state);
}

void TimerMatchController::showResultPanel(const Json& state) {
    BasePanel* panel = PanelManager::getInstance().getPanel("TimerMatchResultPanel");
    // An active result panel is updated in place rather than opened again.
    if (auto* open = dynamic_cast<TimerPanelUpdates*>(panel); open && panel->isActive()) {
        open->updateAll(state);
        return;
    }
    openPanel("TimerMatchResultPanel", state);
}

void TimerMatchController::showRecordPanel(const Json& input) {
    // The lambda holds its own copy of the input, because the room may have to be fetched while
    // the run's state is reset below without waiting.
    checkRoomData(std::nullopt, idOf(input, "matchRoomDataId"), [input](TimerMatchRoomData* room) {
        TimerMatchController* c = self();
        // Without the match record the player's rank and awards still show, on the layout's art.
        if (c)
            c->openPanel("TimerMatchRecordPanel", {{"input", input},
                                                   {"matchRoomDataId", room ? Json(room->getMatchRoomDataId())
                                                                            : Record::field(input, "matchRoomDataId")},
                                                   {"record", room ? room->getServerData() : Json::object()}});
    });
    // The final record ends the run for the controller.
    curResultData_.reset();
    originTimerRoomData_.reset();
    delayMatchingData_.reset();
    // The next seating then counts as the first of a new run and clears the screen again.
    isFirstMatching_ = true;
}

void TimerMatchController::processFinishInfo(const Json&, std::function<void()> callback) {
    // Set before switchPanel, which shows nothing while this is false. The result or seating that
    // waited during the table's own final result now appears, and the callback runs after it.
    isShowResultPanel_ = true;
    switchPanel(curResultData_);
    if (callback) tryCall(callback);
}

// --- tables ---

void TimerMatchController::enterTimedRoom(const Json& room) {
    // A table of any other kind makes the controller forget the timed one, so a later comeback
    // does not lead to that table's hall.
    if (!isTimedRoom(room)) {
        originTimerRoomData_.reset();
        return;
    }
    originTimerRoomData_ = room;
    // At the table every result waits for its final result.
    isShowResultPanel_ = false;
    // News kept from the previous table is outdated once the player sits at this one.
    delayMatchingData_.reset();
    curResultData_.reset();
}

void TimerMatchController::processRoomInit(const Json& push) {
    closeFreePanel();
    enterTimedRoom(Record::object(push, "room"));
}

void TimerMatchController::processRoomSync(const Json& room) {
    // The room may come wrapped in a "room" field or be the body itself; both forms are accepted.
    enterTimedRoom(Record::find(room, "room") ? Record::object(room, "room") : room);
}

// Turns a table's finish data into a result state. A finish without match data, or for a room that
// is not in the cache, changes nothing, so on a comeback the room has to be cached before this is
// called.
void TimerMatchController::processRoomFinish(const Json& push, bool fromComeback) {
    const Json& room = Record::object(push, "room");
    if (!isTimedRoom(room)) {
        originTimerRoomData_.reset();
        return;
    }
    const TimerMatchResultData finish(room);
    if (!finish.getFinishMathInfo()) return;
    const std::optional<int> status = finish.getPlayerStatus();
    TimerMatchRoomData* cached = getMatchInfoById(std::nullopt, finish.getMatchRoomDataId());
    if (!cached) return;
    // The cached room takes over these figures too, so later readers of the room see how this
    // table ended.
    cached->setPlayerProps({{"round", orNull(finish.getRound())},
                            {"rank", finish.getRank()},
                            {"inningCount", finish.getInningCount()},
                            {"rankAtTable", finish.getRankAtTable()}});
    Json state = resultState(*cached, status.value_or(0),
                             {{"round", orNull(finish.getRound())},
                              {"rank", finish.getRank()},
                              {"leftRoomCount", finish.getLeftRoomCount()},
                              {"playerCount", finish.getAlivePlayerCount()},
                              {"maxDeskPlayers", finish.getMaxDeskPlayers()},
                              {"eliminateTime", finish.getEliminateTime()},
                              {"rankAtTable", finish.getRankAtTable()},
                              {"awards", finish.getAwards()}});
    // resultState needs a number, so 0 stands in above; it is replaced with null here, so that a
    // missing status is not passed on as status 0.
    if (!status) state["state"] = nullptr;
    if (fromComeback && status == R::AWAIT && !finish.getIsWaitingForNextRound()) {
        // The player's round goes on at a new table: shown as a seating, after the promotion
        // into this round when no hand of it was played yet.
        const Json notice{
            {"notifyType", MatchEnums::notifyType::MATCHING},
            {"playerCount", finish.getAlivePlayerCount()},
            {"matchRoom", {{"name", cached->getName()}, {"matchRoomDataId", cached->getMatchRoomDataId()}}}};
        const int round = finish.getRound().value_or(0);
        // Back in round 3 with no hand played, the state is kept with round 2, and matchingNotice
        // turns it into the promotion out of round 2. In round 1, or once a hand was played, no
        // result is kept and only the seating shows.
        if (round > 1 && finish.getInningCount() == 0) {
            state["round"] = round - 1;
            curResultData_ = state;
        } else {
            curResultData_.reset();
        }
        showTimerMatchNotice(notice);
        return;
    }
    switchPanel(std::move(state));
}

// --- after a login ---

void TimerMatchController::onLogin() {
    // Only prepares the comeback: the request waits for MATCH_EVT_CHECK_TIMERINFO. The rooms are
    // dropped because they were fetched with the player's own data, which may belong to another
    // user now. Room pointers taken from the cache before this must not be used afterwards.
    closeFreePanel();
    isNeedRequestComeBackInfo_ = true;
    matchRoomMap_.clear();
    matchRoomDataMap_.clear();
}

void TimerMatchController::checkIsTimerMatch() {
    // Noted before the request, because onComeback keeps the final record only if it was open at
    // this point and is still active when the reply comes.
    const bool recordWasOpen = panelOpen("TimerMatchRecordPanel");
    MatchDataController::getInstance().getPlayingMutexMatchRoomDataExtend({{"returnPlayerInfo", true}},
                                                                          [recordWasOpen](const Json& reply) {
                                                                              if (TimerMatchController* c = self())
                                                                                  c->onComeback(reply, recordWasOpen);
                                                                          });
}

void TimerMatchController::onComeback(const Json& reply, bool recordWasOpen) {
    // The state of the run is started afresh, with results allowed on screen at once.
    // originTimerRoomData_ is left alone for now, because it decides below where the player goes.
    curResultData_.reset();
    delayMatchingData_.reset();
    isShowResultPanel_ = true;
    isFirstMatching_ = true;
    closeFreePanel();
    const Json* extend = Record::find(reply, "matchRoomDataExtend");
    // The room goes into the cache first, because processRoomFinish gives up on a room it does not
    // find there.
    if (extend && extend->is_object()) {
        // The player is inside a running match: its screens are rebuilt from the server's word.
        updateMatchInfo(Json::array({*extend}));
        PopManager::removeAllPop();
        PanelManager::getInstance().closeAllPanel();
        // Must be false before processRoomFinish: the seating notice it may raise would otherwise
        // count as the run's first, and matchingNotice would discard the result prepared for the
        // promotion.
        isFirstMatching_ = false;
        if (const Json* ui = Record::find(reply, "ui")) {
            // Builds a room in the form of a finish push, so that the comeback takes the same path
            // as a real finish. The two type fields are what lets it pass isTimedRoom.
            const Json room{{"type", CMNEnums::RoomType::MATCH},
                            {"game", Record::field(*extend, "game")},
                            {"config",
                             {{"matchRoomDataId", Record::field(*extend, "matchRoomDataId")},
                              {"type", CMNEnums::MatchType::TIMER},
                              {"maxPlayers", Record::field(Record::object(*extend, "gameConfig"), "maxPlayers")}}},
                            {"finishInfo", {{"match", *ui}}}};
            processRoomFinish({{"room", room}}, true);
        }
        return;
    }
    const BasePanel* record = PanelManager::getInstance().getPanel("TimerMatchRecordPanel");
    // With no running match there are three ways on: an open final record stays, a player who was
    // last at a timed table goes to the hall of that table's game, and otherwise leftover match
    // panels are closed.
    if (recordWasOpen && record && record->isActive()) {
        // The final record stays on screen.
    } else if (originTimerRoomData_) {
        requestBackTimer(MatchFields::text(Record::object(*originTimerRoomData_, "config"), "game"), std::nullopt);
    } else {
        closeTimerAllPanel();
    }
    originTimerRoomData_.reset();
}

// --- the table's tip and desk line ---

void TimerMatchController::showStartAnimation(const std::string& matchRoomDataId, std::function<void()> callback) {
    // The properties are fetched anew, because the tip depends on the hands played so far. The
    // callback runs after that reply with or without a tip, but not when the room cannot be found
    // or nobody is logged in.
    checkRoomData(
        std::nullopt, matchRoomDataId, [matchRoomDataId, callback = std::move(callback)](TimerMatchRoomData* room) {
            TimerMatchController* c = self();
            if (!room || !c) return;
            c->requestPlayerProps(matchRoomDataId, std::nullopt, [matchRoomDataId, callback](const Json&) {
                TimerMatchController* c = self();
                const TimerMatchRoomData* r = c ? c->getMatchInfoById(std::nullopt, matchRoomDataId) : nullptr;
                if (r) {
                    // The tip needs a known round and a hand count of exactly 0; a missing count
                    // reads as -1 and shows none.
                    const Json& props = r->getPlayerProps();
                    // The first table of a round shows the round's tip.
                    if (Record::find(props, "round") && Record::integer(props, "inningCount", -1) == 0) {
                        const TimerRoundConfigItemData* item =
                            r->getRoundConfigByIndex(Record::integer(props, "round"));
                        if (item)
                            c->openPanel("TimerMatchStartTipPanel",
                                         {{"index", item->getCurIndex()}, {"item", item->getServerData()}});
                    }
                }
                if (callback) tryCall(callback);
            });
        });
}

void TimerMatchController::getDeskInfo(const std::string& matchRoomDataId, std::function<void(const Json&)> callback,
                                       bool isRetry) {
    // One series at a time: a new first call restarts the count.
    deskRetryCount_ = isRetry ? deskRetryCount_ + 1 : 0;
    // The callback runs after each attempt, so the desk line appears at once and is renewed by
    // each retry. The first call sets the count to 0 and retry k sets it to k, so at most
    // DESK_RETRIES retries follow.
    checkRoomData(
        std::nullopt, matchRoomDataId, [matchRoomDataId, callback = std::move(callback)](TimerMatchRoomData* room) {
            TimerMatchController* c = self();
            if (!room || !c) return;
            c->requestPlayerProps(matchRoomDataId, std::nullopt, [matchRoomDataId, callback](const Json& reply) {
                TimerMatchController* c = self();
                const TimerMatchRoomData* r = c ? c->getMatchInfoById(std::nullopt, matchRoomDataId) : nullptr;
                if (!r) return;
                const TimerRoundConfigItemData* item =
                    r->getRoundConfigByIndex(Record::toInt(Record::field(reply, "round")));
                // A table of a fixed number of hands ranks its seats once the first hand is in.
                if (item && item->getType() == MatchEnums::roundType::LIMITSCORE &&
                    Record::integer(reply, "rankAtTable") == 0 && c->deskRetryCount_ < DESK_RETRIES)
                    c->startDeskScheduler(matchRoomDataId, callback);
                if (callback) tryCall(callback, r->getDeskInfo());
            });
        });
}

void TimerMatchController::startDeskScheduler(const std::string& matchRoomDataId,
                                              std::function<void(const Json&)> callback) {
    ScheduleUtils& schedule = ScheduleUtils::getInstance();
    // A waiting retry is replaced, so a call for another table does not leave two series running.
    schedule.unSchedule(deskRetry_);
    deskRetry_ = schedule.performWithDelay(
        [matchRoomDataId, callback = std::move(callback)] {
            if (TimerMatchController* c = self()) c->getDeskInfo(matchRoomDataId, callback, true);
        },
        DESK_RETRY_SECONDS);
}

void TimerMatchController::closeTimerAllPanel() {
    PanelManager& panels = PanelManager::getInstance();
    for (const char* cls : {"TimerMatchResultPanel", "TimerMatchRecordPanel", "TimerMatchAwaitPanel"})
        panels.closePanel(cls);
}

void TimerMatchController::closeFreePanel() {
    // The notice may already be gone, in which case the reference gives null and there is nothing
    // to remove. Clearing it afterwards lets the next free notice appear.
    if (eng::Node* node = freeNoticeNode_.get()) node->removeFromParent();
    freeNoticeNode_ = eng::NodeRef();
}
