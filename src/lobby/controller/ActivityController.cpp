#include "lobby/controller/ActivityController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

ActivityController& ActivityController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ActivityController needs a director");
    return director->service<ActivityController>();
}

ActivityController::ActivityController(eng::Director& director) {
    if (director.findService<ActivityController>()) throw std::logic_error("singleton mode");
}

void ActivityController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("ActivityController." + operation);
}

void ActivityController::processActivityList(const Json&) {
    note("processActivityList");
}

void ActivityController::checkLoginOpenView() {
    note("checkLoginOpenView");
}
