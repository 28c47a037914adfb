#include "common/run.h"

#include "common/EventsRegister.h"
#include "common/config/ResConfig.h"
#include "common/controller/HostController.h"
#include "common/controller/UploadController.h"
#include "common/views/panel/client/ClientChangePanel.h"
#include "common/views/panel/client/ClientInfoPanel.h"
#include "common/views/panel/server/ServerStopPanel.h"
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
    ServerStopPanel::registerClass();
    ClientChangePanel::registerClass();
    ClientInfoPanel::registerClass();
    // The log upload names the server environment and its address as the version reply gave
    // them; the logged-in user joins once login exists.
    UploadController::getInstance().setIdentitySource([] {
        HostController& hosts = HostController::getInstance();
        UploadController::Identity who;
        who.env = hosts.getK8sEnvValue();
        who.logUrl = hosts.getLogUrl();
        return who;
    });
}
