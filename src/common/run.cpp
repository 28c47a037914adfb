#include "common/run.h"

#include "common/EventsRegister.h"
#include "common/config/ResConfig.h"
#include "common/controller/AnnouncementController.h"
#include "common/controller/AttiredController.h"
#include "common/controller/BroadController.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/HostController.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/controller/MiniGameController.h"
#include "common/controller/ReconnectController.h"
#include "common/controller/RelieveController.h"
#include "common/controller/UpdateController.h"
#include "common/controller/UploadController.h"
#include "common/controller/VideoAdController.h"
#include "common/message/CommonWatcher.h"
#include "common/model/CurrentUser.h"
#include "common/model/ItemData.h"
#include "common/model/RuleTemplateManager.h"
#include "common/model/UserData.h"
#include "common/views/AnimationUtils.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/AlertExit.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/Toast.h"
#include "common/views/panel/client/ClientChangePanel.h"
#include "common/views/panel/client/ClientInfoPanel.h"
#include "common/views/panel/server/ServerStopPanel.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/ResManager.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "sdk/rn/RNAppManager.h"

namespace {
// Once per director, so that every test director starts the area again: the mark of the
// services made, and of the rest of the start run.
struct CommonModuleInit {
    bool COMMON_MOULDE_INIT = false;
};
}  // namespace

void common::createServices(eng::Director& director) {
    director.createService<CommonModuleInit>();
    CurrentUser::createSource(director);
    ItemData::createTimeCache(director);
    RuleTemplateManager::createStore(director);
    AnimationUtils::createHomes(director);
    AlertClose::createStaging(director);
    LoadingFrame::createSlot(director);
    Toast::createList(director);
    AlertExit::createSlot(director);
    director.createService<FuncOpenCheck>();
    director.createService<HostController>();
    // The login and the reconnect controllers listen from here on.
    director.createService<LoginController>();
    director.createService<ReconnectController>();
    director.createService<AnnouncementController>();
    director.createService<BroadController>();
    director.createService<VideoAdController>();
    director.createService<MiniGameController>();
    director.createService<UploadController>();
    director.createService<UpdateController>();
    director.createService<ItemController>();
    director.createService<AttiredController>();
    director.createService<RelieveController>();
}

void common::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    if (!director->findService<CommonModuleInit>()) createServices(*director);
    auto& flag = director->getService<CommonModuleInit>().COMMON_MOULDE_INIT;
    if (flag) return;
    flag = true;
    ResManager& res = ResManager::getInstance();
    res.addResMap("common.TextureMap");
    res.setDefaultNetLoadImg(ResConfig::COMMON_DEFAULT_HEAD);
    // The "common" handler group first of all.
    CommonWatcher::registerHandlers();
    common::EventsRegister();
    BroadController::registerCoreEvents();
    // Exit and restart end the run: the next start asks for the announcements again.
    DeviceManager::setSessionResetHook([] {
        if (auto* director = eng::Director::getInstance()) {
            if (auto* notices = director->findService<AnnouncementController>()) notices->resetLoginRaiseMark();
        }
    });
    ServerStopPanel::registerClass();
    ClientChangePanel::registerClass();
    ClientInfoPanel::registerClass();
    // The item store, the attire and the relief controllers follow the server from the start.
    ItemController::registerHandlers(MessageCenter::getInstance());
    AttiredController::registerHandlers(MessageCenter::getInstance());
    AttiredController::registerListeners();
    RelieveController::registerHandlers(MessageCenter::getInstance());
    RelieveController::registerListeners();
    // The log upload names the server environment and its address as the version reply gave
    // them, and the logged-in user (or the one of the saved login).
    UploadController::getInstance().setIdentitySource([] {
        HostController& hosts = HostController::getInstance();
        LoginController& login = LoginController::getInstance();
        UploadController::Identity who;
        who.env = hosts.getK8sEnvValue();
        who.logUrl = hosts.getLogUrl();
        if (const UserData* user = login.getCurUser()) {
            who.curUser =
                Json{{"guid", user->getUserId()}, {"nickName", user->getName()}, {"code", user->getUserCode()}};
        } else if (const std::optional<Json> saved = login.getLastUserInfo()) {
            who.lastUserInfo = saved->value("userInfo", Json());
        }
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
    HostController::getInstance().setSavedUserIdSource([] { return LoginController::getInstance().getSaveUserId(); });
}
