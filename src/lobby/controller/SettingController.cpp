#include "lobby/controller/SettingController.h"

#include <stdexcept>

#include "engine/core/Director.h"

SettingController& SettingController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("SettingController needs a director");
    return director->service<SettingController>();
}

SettingController::SettingController(eng::Director& director) {
    if (director.findService<SettingController>()) throw std::logic_error("singleton mode");
}
