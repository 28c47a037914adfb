#include "lobby/controller/PayController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

PayController& PayController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("PayController needs a director");
    return director->service<PayController>();
}

PayController::PayController(eng::Director& director) {
    if (director.findService<PayController>()) throw std::logic_error("singleton mode");
}

void PayController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("PayController." + operation);
}

void PayController::processAppstorePay(const Json&, const std::string&) {
    note("processAppstorePay");
}
