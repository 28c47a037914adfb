#include "lobby/controller/GoldTransferController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

GoldTransferController::GoldTransferController(eng::Director& director) : Service(director) {}

void GoldTransferController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("GoldTransferController." + operation);
}

void GoldTransferController::processItemTransferInfo(const Json&) {
    note("processItemTransferInfo");
}

void GoldTransferController::doItemTransferReply(const Json&) {
    note("doItemTransferReply");
}
