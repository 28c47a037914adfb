#include "lobby/controller/GoldTransferController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

GoldTransferController& GoldTransferController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("GoldTransferController needs a director");
    return director->service<GoldTransferController>();
}

GoldTransferController::GoldTransferController(eng::Director& director) {
    if (director.findService<GoldTransferController>()) throw std::logic_error("singleton mode");
}

void GoldTransferController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("GoldTransferController." + operation);
}

void GoldTransferController::processItemTransferInfo(const Json&) {
    note("processItemTransferInfo");
}

void GoldTransferController::doItemTransferReply(const Json&) {
    note("doItemTransferReply");
}
