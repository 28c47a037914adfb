#include "lobby/controller/HeadController.h"

#include <stdexcept>

#include "common/config/ResConfig.h"
#include "common/controller/LoginController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

HeadController::HeadController(eng::Director& director) : Service(director) {}

bool HeadController::checkHeadImg() {
    UserData* user = CurrentUser::get();
    const std::string head = user ? user->getHead().value_or("") : "";
    if (head.empty() || head == "/0" || head == ResConfig::COMMON_DEFAULT_HEAD) return true;
    LoginController::getInstance().reportUser();
    return false;
}
