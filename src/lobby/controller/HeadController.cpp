#include "lobby/controller/HeadController.h"

#include <stdexcept>

#include "common/config/ResConfig.h"
#include "common/controller/LoginController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

HeadController& HeadController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("HeadController needs a director");
    return director->service<HeadController>();
}

HeadController::HeadController(eng::Director& director) {
    if (director.findService<HeadController>()) throw std::logic_error("singleton mode");
}

bool HeadController::checkHeadImg() {
    UserData* user = CurrentUser::get();
    const std::string head = user ? user->getHead().value_or("") : "";
    if (head.empty() || head == "/0" || head == ResConfig::COMMON_DEFAULT_HEAD) return true;
    LoginController::getInstance().reportUser();
    return false;
}
