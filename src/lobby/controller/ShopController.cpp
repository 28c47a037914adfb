#include "lobby/controller/ShopController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

ShopController::ShopController(eng::Director& director) : Service(director) {}

void ShopController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("ShopController." + operation);
}

void ShopController::processShopList(const Json&) {
    note("processShopList");
}

void ShopController::processShopBuy(const Json&) {
    note("processShopBuy");
}

void ShopController::processShopPay(const Json&) {
    note("processShopPay");
}

void ShopController::updatePay(const Json&) {
    note("updatePay");
}
