#include "lobby/controller/ActivityController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

ActivityController::ActivityController(eng::Director& director) : Service(director) {}

void ActivityController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("ActivityController." + operation);
}

void ActivityController::processActivityList(const Json&) {
    note("processActivityList");
}

void ActivityController::checkLoginOpenView() {
    note("checkLoginOpenView");
}
