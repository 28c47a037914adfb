#include "lobby/controller/ShareController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

ShareController& ShareController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ShareController needs a director");
    return director->service<ShareController>();
}

ShareController::ShareController(eng::Director& director) {
    if (director.findService<ShareController>()) throw std::logic_error("singleton mode");
}

void ShareController::note(const std::string& operation) {
    ++calls_[operation];
    if (LogManager* logs = LogManager::getInstance()) logs->log("ShareController." + operation);
}

void ShareController::openSharePanel(const Json&, const Json&) {
    note("openSharePanel");
}
