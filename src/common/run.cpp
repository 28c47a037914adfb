#include "common/run.h"

#include "common/EventsRegister.h"
#include "common/config/ResConfig.h"
#include "common/controller/AttiredController.h"
#include "common/controller/HostController.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/controller/RelieveController.h"
#include "common/controller/UploadController.h"
#include "common/model/UserData.h"
#include "core/manager/ResManager.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "sdk/rn/RNAppManager.h"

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
    // The item store, the attire and the relief controllers follow the server from the start.
    ItemController::registerHandlers(MessageCenter::getInstance());
    AttiredController::registerHandlers(MessageCenter::getInstance());
    AttiredController::registerListeners();
    RelieveController::registerHandlers(MessageCenter::getInstance());
    RelieveController::registerListeners();
    // The log upload names the server environment and its address as the version reply gave
    // them; the logged-in user joins once login exists.
    UploadController::getInstance().setIdentitySource([] {
        HostController& hosts = HostController::getInstance();
        UploadController::Identity who;
        who.env = hosts.getK8sEnvValue();
        who.logUrl = hosts.getLogUrl();
        return who;
    });
    // The chat app is launched as the logged-in player.
    RNAppManager::getInstance().setLaunchSource({[] {
        RNLaunchUser who;
        who.avatar = ResConfig::COMMON_DEFAULT_HEAD;
        const UserData* user = LoginController::getInstance().getCurUser();
        if (!user) return who;
        who.code = user->getUserCode();
        who.guid = user->getUserId();
        who.token = user->getToken();
        if (auto head = user->getHead(); head && !head->empty()) who.avatar = *head;
        who.nickName = user->getName();
        return who;
    }});
}
