/*
 * Takes the player through the steps after a first login and switches between home scenes. A
 * player without a head picture gets the register panel, and its close event resumes the flow at
 * openBindPanel; others go there directly. enterHomeScene also serves the gold lobby: it turns to
 * landscape, enters the scene, restores the panels and runs the event's callback last.
 */
#include "lobby/controller/LobbyController.h"

#include <stdexcept>
#include <vector>

#include "common/config/CMNEventConfig.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/HostController.h"
#include "common/controller/LoginController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/HeadController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/UserInfoController.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"

LobbyController::LobbyController(eng::Director& director) : Service(director) {}

void LobbyController::registerListeners() {
    EventUtils::registeAllListeners(
        TAG, {
                 EventUtils::createEventCustomListener(CMNEventConfig::CMN_EVT_FIRSTLOGIN,
                                                       [](Json&) { getInstance().processFirstLogin(); }),
                 EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_REGISTER_CLOSE,
                                                       [](Json&) {
                                                           // checkHeadImg reported nothing for a player sent to
                                                           // the register panel, so the report is made here.
                                                           LoginController::getInstance().reportUser();
                                                           getInstance().openBindPanel();
                                                       }),
             });
}

void LobbyController::processFirstLogin() {
    if (HeadController::getInstance().checkHeadImg()) {
        PopManager::addPop({{[] { UserInfoController::getInstance().openRegisterPanel(); }, "RegisterPanel"}});
        // The flow pauses until the register panel's close event. Going on to openBindPanel here
        // as well would send its requests twice.
        return;
    }
    LoginController::getInstance().checkCurDayFirstLogin();
    openBindPanel();
}

void LobbyController::openBindPanel() {
    UserData* user = CurrentUser::get();
    // This return skips the mail, task and activity requests at the end too, not just the pop-ups.
    if (!user || PlatformManager::getInstance().isIOSReview()) return;
    const FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    // Pop-ups are collected in a fixed order and handed over together. Outside production, with
    // all three functions open and only the phone bound, the list holds ClientInfoPanel,
    // BindCNIDPanel and BindWechatPanel.
    std::vector<PopManager::PopItem> pops;
    if (!HostController::getInstance().isInProduction()) {
        pops.push_back({[] { HostController::getInstance().openClientInfo(); }, "ClientInfoPanel"});
    }
    if (funcs.isOpen(FuncOpenCheck::PHONE_BIND) && !user->isBindPhone()) {
        pops.push_back({[] { UserInfoController::getInstance().openBindPhone(); }, "BindPhonePanel"});
    }
    if (funcs.isOpen(FuncOpenCheck::CNID_BIND) && !user->isBindIDCard()) {
        pops.push_back({[] { UserInfoController::getInstance().openBindCNID(); }, "BindCNIDPanel"});
    }
    if (funcs.isOpen(FuncOpenCheck::WECHAT_BIND) && !user->isBindWechat()) {
        pops.push_back({[] { UserInfoController::getInstance().openBindWechat(); }, "BindWechatPanel"});
    }
    printLog(TAG, "openBindPanel run");
    PopManager::addPop(pops);
    MailController::getInstance().sendGetMailList();
    LobbyTaskController::getInstance().requestGetTasks();
    ActivityController::getInstance().checkLoginOpenView();
}

void LobbyController::enterLobby(const Json& event) {
    enterHomeScene(event, "LobbyScene", SCENE_PATH, BG_PATH);
}

void LobbyController::enterHomeScene(const Json& event, const std::string& clsName, const std::string& scenePath,
                                     const std::string& bgPath, const std::function<void()>& whenShown) {
    SceneManager& scenes = SceneManager::getInstance();
    BaseScene* shown = scenes.getRunScene();
    // The payload sits under the event's "data". A missing or misshapen one becomes an empty
    // object, so the reads below fall back to no callback and to panels not being kept.
    Json data = event.is_object() ? event.value("data", Json::object()) : Json::object();
    if (!data.is_object()) data = Json::object();
    const Json callback = data.value("callback", Json());
    const bool keepPanel = data.value("keepPanel", false) == true;
    // This runs before the check below, so 3D mode is switched off even when the scene is shown
    // already.
    scenes.open3DMode(false);
    if (shown && shown->getClsName() == clsName) {
        if (whenShown) whenShown();
        EventCallbacks::getInstance().call(callback);
        return;
    }
    // The scene enters with the background registered under its path, or alone when none is.
    const std::string bg = ViewRegistry::hasScene(bgPath) ? bgPath : std::string();
    // The values are captured by copy because the reference parameters may be gone by the time the
    // turn to landscape completes.
    scenes.landscape([scenePath, bg, keepPanel, callback] {
        SceneManager::getInstance().enterScene(scenePath, bg, true, keepPanel, [callback](BaseScene*, BaseScene*) {
            // The panels are resumed before the callback, so a callback that works with panels
            // meets the restored stack.
            PanelManager::getInstance().resumePanelStack();
            EventCallbacks::getInstance().call(callback);
        });
    });
}
