#include "match/controller/TimerMatchController.h"

#include "common/config/CMNEventConfig.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "names/MatchEventConfig.h"

TimerMatchController::TimerMatchController(eng::Director& director) : Service(director, "singleton mode") {
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(
                  CMNEventConfig::CMN_EVT_LOGINSUCESS,
                  [](Json&) { TimerMatchController::getInstance().notHandled(CMNEventConfig::CMN_EVT_LOGINSUCESS); }),
              EventUtils::createEventCustomListener(MatchEventConfig::MATCH_EVT_CHECK_TIMERINFO, [](Json&) {
                  TimerMatchController::getInstance().notHandled(MatchEventConfig::MATCH_EVT_CHECK_TIMERINFO);
              })});
}

TimerMatchController::~TimerMatchController() {
    EventUtils::removeAllListeners(TAG);
}

void TimerMatchController::notHandled(const std::string& operation, const Json& data) const {
    printLog(TAG, "%s not yet handled%s", operation.c_str(), data.is_null() ? "" : (": " + data.dump()).c_str());
}
