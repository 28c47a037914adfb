#include "lobby/controller/ShopController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

ShopController& ShopController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ShopController needs a director");
    return director->service<ShopController>();
}

ShopController::ShopController(eng::Director& director) {
    if (director.findService<ShopController>()) throw std::logic_error("singleton mode");
}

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
