/*
 * Binds the server paths of the match group to controller methods through one static table, which
 * registration and the descriptor list both walk, so the two agree in content and order. Small
 * adapters turn member pointers into handlers. A handler captures just those pointers and asks for
 * the controller singleton when a message arrives, so registering creates no controller. The room
 * pushes run through the task controller and, for some paths, go on to the timed matches.
 */
#include "match/message/MatchWatcher.h"

#include <string>
#include <utility>

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "match/controller/MatchDataController.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/controller/TimerMatchController.h"

namespace {

using G = GrpcDefines;
using Handler = MessageCenter::Handler;

// A request-layer handler: the reply and its request id.
Handler paired(void (MatchDataController::*method)(const Json&, const std::string&)) {
    return [method](int, const Json& reply, const Json&, const std::string& id) {
        (MatchDataController::getInstance().*method)(reply, id);
    };
}

// The same for a reply the request layer keeps: the match group is its path's only taker.
MessageCenter::TakingHandler taken(void (MatchDataController::*method)(Json&&, const std::string&)) {
    // The reply is handed on as an rvalue, so the controller can keep a large list without copying
    // it; nothing may read the reply after this call.
    return [method](int, Json&& reply, const Json&, const std::string& id) {
        (MatchDataController::getInstance().*method)(std::move(reply), id);
    };
}

// These controller methods take the body alone, so the request id is dropped here.
Handler rated(void (RateMatchController::*method)(const Json&)) {
    return [method](int, const Json& reply, const Json&, const std::string&) {
        (RateMatchController::getInstance().*method)(reply);
    };
}

// A room push gives the task controller its tasks first, then the timed matches, which follow
// every room.
Handler roomPush(void (*task)(const Json&), void (TimerMatchController::*timer)(const Json&) = nullptr) {
    // `timer` stays null for room_observe and room_make: those pushes update the tasks and go no
    // further.
    return [task, timer](int, const Json& reply, const Json&, const std::string&) {
        task(reply);
        if (timer) (TimerMatchController::getInstance().*timer)(reply);
    };
}

void roomInit(const Json& body) {
    MatchTaskController::getInstance().processGetTaskReply(body);
}

// Shares processGetTaskReply with roomInit and differs only in the `true` it passes.
void roomSync(const Json& body) {
    MatchTaskController::getInstance().processGetTaskReply(body, true);
}

void roomUpdate(const Json& body) {
    MatchTaskController::getInstance().updateTask(body);
}

// processRoomFinish has a second, defaulted parameter, so its member pointer does not fit
// roomPush's `timer`, and a default is not applied through a pointer. The direct call here leaves
// `fromComeback` false.
Handler finishPush() {
    return [](int, const Json& reply, const Json&, const std::string&) {
        MatchTaskController::getInstance().updateTask(reply);
        TimerMatchController::getInstance().processRoomFinish(reply);
    };
}

Handler notice() {
    return [](int, const Json& reply, const Json&, const std::string&) {
        TimerMatchController::getInstance().showTimerMatchNotice(reply);
    };
}

// A path's handler: one that reads the message, or one that keeps it.
struct Row {
    // Each row fills one of `read` and `take` and leaves the other an empty function. If both were
    // filled, registerAll would use `take` and ignore `read`.
    const CallDescriptor* descriptor;
    Handler read;
    MessageCenter::TakingHandler take;
};

const std::vector<Row>& rows() {
    using D = MatchDataController;
    // Built on the first call and kept for the whole run. Row order is registration order, so
    // moving a row also changes what descriptors() returns. Both join paths share one handler.
    static const std::vector<Row> table = {
        {&G::match_getMatchInfo, paired(&D::processMatchInfo)},
        {&G::gameDispatcher_joinMatchRoom, paired(&D::processJoinMatchRoom)},
        {&G::gameDispatcher_joinRoom, paired(&D::processJoinMatchRoom)},
        {&G::match_getRankInfo, rated(&RateMatchController::processRateRankData)},
        {&G::match_rankAwardPush, rated(&RateMatchController::processRateRankReward)},
        {&G::match_getRankAward, rated(&RateMatchController::processGetRankReward)},
        {&G::match_getRankHistory, rated(&RateMatchController::processHistory)},
        {&G::room_init, roomPush(&roomInit, &TimerMatchController::processRoomInit)},
        {&G::room_sync, roomPush(&roomSync, &TimerMatchController::processRoomSync)},
        {&G::room_observe, roomPush(&roomUpdate)},
        {&G::room_make, roomPush(&roomUpdate)},
        {&G::room_finish, finishPush()},
        {&G::ui_getMatchHall, paired(&D::processGetMatchHallInfo)},
        {&G::match_getMatchRoomDataExtends, {}, taken(&D::processGetMatchRoomDataExtends)},
        {&G::match_getMatchRoomDataExtend, paired(&D::processGetMatchRoomDataExtend)},
        {&G::match_signUp, paired(&D::processSignUpMatch)},
        {&G::match_quitMatch, paired(&D::processQuitMatch)},
        {&G::match_notify, notice()},
        {&G::match_getPlayerProps, paired(&D::processPlayerProps)},
        {&G::match_getPlayingMutexMatchRoomDataExtend, paired(&D::processPlayingMutexMatchRoomDataExtend)},
        {&G::match_avoidRelegation, paired(&D::processAvoidRelegation)},
    };
    return table;
}

}  // namespace

void MatchWatcher::registerAll() {
    MessageCenter& center = MessageCenter::getInstance();
    for (const Row& row : rows()) {
        // An empty std::function tests false, so a row with `{}` in the `read` place lands here
        // and the others in the branch below.
        if (row.take) {
            center.registerTakingHandler(GROUP, row.descriptor, row.take);
        } else {
            center.registerHandler(GROUP, row.descriptor, row.read);
        }
    }
}

std::vector<const CallDescriptor*> MatchWatcher::descriptors() {
    std::vector<const CallDescriptor*> out;
    for (const Row& row : rows()) out.push_back(row.descriptor);
    return out;
}
