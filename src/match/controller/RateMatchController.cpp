#include "match/controller/RateMatchController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

RateMatchController::RateMatchController(eng::Director& director) : Service(director) {}

void RateMatchController::jumpRateMatchRoom(int baseScore, bool fastStart) {
    lastBaseScore_ = baseScore;
    lastFastStart_ = fastStart;
    if (LogManager* logs = LogManager::getInstance())
        logs->log("rated room asked: base " + std::to_string(baseScore) + (fastStart ? " quick start" : ""));
}
