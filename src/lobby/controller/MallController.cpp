#include "lobby/controller/MallController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

MallController::MallController(eng::Director& director) : Service(director) {}

void MallController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("MallController." + operation);
}

void MallController::processMallGoodsData(const Json&) {
    note("processMallGoodsData");
}

void MallController::processGetAds(const Json&) {
    note("processGetAds");
}

void MallController::processGetOrder(const Json&) {
    note("processGetOrder");
}

void MallController::processPayOK(const Json&) {
    note("processPayOK");
}

void MallController::processRegionInfo(const Json&) {
    note("processRegionInfo");
}

void MallController::processGoodsInfoData(const Json&) {
    note("processGoodsInfoData");
}

void MallController::processUserLimitInfo(const Json&, const std::string&) {
    note("processUserLimitInfo");
}

void MallController::processUserActivity(const Json&, const std::string&) {
    note("processUserActivity");
}

void MallController::openMallByRegion(const Json&) {
    note("openMallByRegion");
}

void MallController::sendBuyAlert(const Json&, const Json&, const Json&, const Json&) {
    note("sendBuyAlert");
}
