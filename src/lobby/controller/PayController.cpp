#include "lobby/controller/PayController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

PayController::PayController(eng::Director& director) : Service(director) {}

void PayController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("PayController." + operation);
}

void PayController::processAppstorePay(const Json&, const std::string&) {
    note("processAppstorePay");
}
