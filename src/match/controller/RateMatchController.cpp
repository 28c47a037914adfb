#include "match/controller/RateMatchController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

RateMatchController& RateMatchController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("RateMatchController needs a director");
    return director->service<RateMatchController>();
}

RateMatchController::RateMatchController(eng::Director& director) {
    if (director.findService<RateMatchController>()) throw std::logic_error("singleton mode");
}

void RateMatchController::jumpRateMatchRoom(int baseScore, bool fastStart) {
    lastBaseScore_ = baseScore;
    lastFastStart_ = fastStart;
    if (LogManager* logs = LogManager::getInstance())
        logs->log("rated room asked: base " + std::to_string(baseScore) + (fastStart ? " quick start" : ""));
}
