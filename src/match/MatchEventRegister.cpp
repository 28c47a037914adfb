/*
 * Turns match events into calls on three controllers: the rated match, the tasks and the timed
 * match. A route unwraps the event's payload, reads the fields it needs and passes them on as
 * plain values, keeping nothing between events. Callbacks travel in the payload as tokens and
 * become functions here, just before the controller is called. registerListeners builds the three
 * groups of routes and hands them over in a single call.
 */
#include "match/MatchEventRegister.h"

#include <string>
#include <vector>

#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/controller/TimerMatchController.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

namespace M = MatchEventConfig;
constexpr const char* kRateTag = "MatchEvent";

// A route sees what this returns and not the event around it. It is a reference, so a route copies
// whatever has to outlive the event.
const Json& dataOf(const Json& event) {
    return Record::object(event, "data");
}

// The payload's field, or nothing after the route's log line.
const Json* need(const Json& payload, const char* field, const char* tag, const char* line) {
    // The pointer leads into the payload and holds only while the event is handled. Null means the
    // field is missing and the line is already logged, so a caller just skips its work.
    if (const Json* value = Record::find(payload, field)) return value;
    printLog(tag, "%s", line);
    return nullptr;
}

// The callback a route was given runs after the work it waits for; a token that names none is
// no callback.
std::function<void()> callbackOf(const Json& payload) {
    // Copied rather than referenced, because the returned function may run long after the payload
    // is gone.
    const Json token = Record::field(payload, "callback");
    // An empty function, not one that does nothing, so the receiver can test whether there is a
    // callback at all.
    if (!EventCallbacks::getInstance().has(token)) return {};
    return [token] { EventCallbacks::getInstance().call(token); };
}

EventListener route(const char* name, std::function<void(const Json&)> fn) {
    return EventUtils::createEventCustomListener(name, [fn = std::move(fn)](Json& e) { fn(dataOf(e)); });
}

// Looked up at each event instead of being captured at registration, so no listener holds a
// reference to a controller.
RateMatchController& rated() {
    return RateMatchController::getInstance();
}

std::vector<EventListener> rateRoutes() {
    return {
        route(M::MATCH_EVT_ENTER_RATE_MATCH,
              [](const Json& p) {
                  // Without a gameId the controller is not called. `enter` is read only after that
                  // check, so a payload that lacks gameId logs its line whatever `enter` says.
                  if (const Json* id = need(p, "gameId", kRateTag, "need gameID"))
                      rated().requestEnterRate(Record::asInt(*id), Record::boolean(p, "enter"));
              }),
        route(M::MATCH_EVT_ENTER_RATE_RANK,
              [](const Json& p) {
                  if (const Json* id = need(p, "gameId", kRateTag, "need gameID"))
                      rated().openRateRankPanel(Record::asInt(*id));
              }),
        route(M::MATCH_EVT_OPEN_RATE_RULE,
              [](const Json& p) {
                  // This is a field named "data" inside the payload, so the event nests it twice:
                  // {"data": {"data": {...}}}.
                  if (const Json* data = need(p, "data", kRateTag, "need gameID"))
                      rated().openRateMatchRulePanel(*data);
              }),
        route(M::MATCH_EVT_OPEN_RATE_GAME_START,
              [](const Json& p) { rated().openRateMatchStartPanel(Record::field(p, "callback")); }),
        route(M::MATCH_EVT_SIGHUP_SHOW, [](const Json& p) { rated().openRateMatchSignUpCostPanel(p); }),
        route(M::MATCH_EVT_BACK_RATE_FROM_GAME,
              [](const Json& p) {
                  // Only "data" is required. Without a callback the controller gets an empty
                  // function and the request still goes out.
                  if (const Json* data = need(p, "data", kRateTag, "need data"))
                      rated().requestBackGame(*data, callbackOf(p));
              }),
        route(M::MATCH_EVT_AGAIN_RATE_GAME,
              [](const Json& p) {
                  if (const Json* data = need(p, "data", kRateTag, "need data")) rated().reqeustAgainGame(*data);
              }),
        route(M::MATCH_EVT_ENTER_GAME_ROOM,
              [](const Json& p) {
                  const Json& rates = Record::list(p, "rates");
                  const std::optional<int> gameId = Record::toInt(Record::field(p, "gameId"));
                  // Both fields must be there and gameId must convert to an integer, otherwise the
                  // route ends without a log line. A list that is present but empty passes this
                  // check.
                  if (!Record::find(p, "rates") || !gameId) return;
                  std::vector<int> wanted;
                  // Entries that do not convert are dropped one by one, so `wanted` may be shorter
                  // than `rates` or empty, and enterGameRoom is called either way.
                  for (const Json& rate : rates)
                      if (auto score = Record::toInt(rate)) wanted.push_back(*score);
                  rated().enterGameRoom(wanted, *gameId);
              }),
    };
}

MatchTaskController& tasks() {
    return MatchTaskController::getInstance();
}

std::vector<EventListener> taskRoutes() {
    return {
        route(M::MATCH_EVT_DISPLAY_TASK, [](const Json& p) { tasks().displayTaskInfo(callbackOf(p)); }),
        route(M::MATCH_EVT_IS_TASK_FINISH, [](const Json& p) { tasks().finishTask(callbackOf(p)); }),
        // The holder comes as its path from the running scene; one that finds nothing was freed.
        route(M::MATCH_CREATE_TASK_BUTTON,
              [](const Json& p) {
                  const std::string path = Record::text(p, "parent");
                  BaseScene* scene = SceneManager::getInstance().getRunScene();
                  // Without a running scene or with an empty path there is no lookup and the
                  // holder stays null.
                  eng::Node* holder = scene && !path.empty() ? scene->getChildByPath(path) : nullptr;
                  if (holder) tasks().getTaskNode(*holder);
              }),
        route(M::MATCH_OPEN_TASK_BTN_ANIMATION,
              [](const Json& p) {
                  // The status is one of TaskBtnAniStatus, so 3 plays the box animation. The field
                  // is tested first, so a payload without it starts no animation.
                  if (Record::find(p, "status")) tasks().openAnimation(Record::integer(p, "status"));
              }),
    };
}

// The timed-match routes log a payload without its field under "MatchEvent-" and the name.
EventListener timerRoute(const char* name, const char* required, const char* line, std::function<void(const Json&)> fn,
                         const char* alternative = nullptr) {
    // The name, field names and log line are captured as bare pointers, so they must outlive the
    // listener, as literals and the event constants do.
    return route(name, [name, required, line, alternative, fn = std::move(fn)](const Json& p) {
        // Either field is enough when an alternative is given. Going back from a timed game with
        // only matchRoomDataId passes, and the controller then gets an empty gameId; with neither
        // field the line is logged.
        if (!Record::find(p, required) && !(alternative && Record::find(p, alternative))) {
            printLog((std::string("MatchEvent-") + name).c_str(), "%s", line);
            return;
        }
        fn(p);
    });
}

TimerMatchController& timer() {
    return TimerMatchController::getInstance();
}

// Nothing when the field holds no usable id. Callers either pass that on or replace it with an
// empty string, as their controller method takes it.
std::optional<std::string> idIn(const Json& p, const char* key) {
    return Record::toId(Record::field(p, key));
}

std::vector<EventListener> timerRoutes() {
    return {
        timerRoute(M::MATCH_EVT_ENTER_TIMER_MATCH, "gameId", "need gameID",
                   [](const Json& p) { timer().requestEnterTimer(Record::toInt(Record::field(p, "gameId"))); }),
        timerRoute(
            M::MATCH_EVT_BACK_TIMER_FROM_GAME, "gameId", "need gameID",
            [](const Json& p) { timer().requestBackTimer(idIn(p, "gameId"), idIn(p, "matchRoomDataId")); },
            "matchRoomDataId"),
        timerRoute(
            M::MATCH_EVT_OPEN_TIMER_GAME_START, "matchRoomDataId", "need matchRoomDataId",
            [](const Json& p) { timer().showStartAnimation(idIn(p, "matchRoomDataId").value_or(""), callbackOf(p)); }),
        // The desk line is answered after every retry, so its callback is taken to be kept.
        timerRoute(M::MATCH_EVT_GET_TIMER_INFO, "matchRoomDataId", "need matchRoomDataId",
                   [](const Json& p) {
                       // The other routes keep the token and look it up when the callback runs.
                       // Here the function itself leaves the registry and is moved to the
                       // controller, which then owns it.
                       EventCallbacks::Callback desk = EventCallbacks::getInstance().take(Record::field(p, "callback"));
                       timer().getDeskInfo(idIn(p, "matchRoomDataId").value_or(""), std::move(desk));
                   }),
        timerRoute(M::MATCH_EVT_OPEN_TIMER_END, "data", "need room.finish",
                   [](const Json& p) { timer().processFinishInfo(Record::field(p, "data"), callbackOf(p)); }),
    };
}

}  // namespace

void MatchEventRegister::registerListeners() {
    // The rated routes start the list and the others are moved in behind them, so one registration
    // under TAG covers all three groups. A new group has to be appended here to be heard.
    std::vector<EventListener> listeners = rateRoutes();
    for (EventListener& l : taskRoutes()) listeners.push_back(std::move(l));
    for (EventListener& l : timerRoutes()) listeners.push_back(std::move(l));
    EventUtils::registeAllListeners(TAG, std::move(listeners));
}
