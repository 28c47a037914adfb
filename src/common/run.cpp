#include "common/run.h"

#include "common/EventsRegister.h"
#include "common/config/ResConfig.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"

namespace {
// Once per director, so that every test director starts the area again.
struct CommonModuleInit {
    bool COMMON_MOULDE_INIT = false;
};
}  // namespace

void common::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    auto& flag = director->service<CommonModuleInit>().COMMON_MOULDE_INIT;
    if (flag) return;
    flag = true;
    ResManager& res = ResManager::getInstance();
    res.addResMap("common.TextureMap");
    res.setDefaultNetLoadImg(ResConfig::COMMON_DEFAULT_HEAD);
    common::EventsRegister();
}
