#include "platform/PlatformManager.h"

#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "config/Host.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"

PlatformManager& PlatformManager::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("PlatformManager needs a director");
    return director->service<PlatformManager>();
}

void PlatformManager::init() {
    (void)Host::HOST_ENV_INDEX();
    inited_ = true;
}

std::string PlatformManager::getPlatform() const {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__)
    return "ios";
#else
    return "windows";
#endif
}

void PlatformManager::exitGame() {
    EventUtils::dispatchEvent(CORE_ALERT_EXIT);
}

Json PlatformManager::shippedViewConfig() {
    return Json{{"startScene", "lobby.views.scene.UpdateScene"},
                {"startRunRoot", "lobby.run"},
                {"depends", Json::array({"common.run"})},
                {"isOpen3D", false}};
}
