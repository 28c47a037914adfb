#include "club/run.h"

#include "club/controller/ClubPushSubjectController.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/services/ClubWebViewService.h"
#include "core/Global.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"

namespace {

// The module's start flag, kept on the director so that each run of the system starts afresh.
struct ClubModuleInit {
    bool CLUB_MODULE_INIT = false;
};

ClubModuleInit* moduleFlag() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->service<ClubModuleInit>() : nullptr;
}

}  // namespace

namespace club {

bool isModuleInit() {
    const ClubModuleInit* flag = moduleFlag();
    return flag && flag->CLUB_MODULE_INIT;
}

void run() {
    ClubModuleInit* flag = moduleFlag();
    if (!flag || flag->CLUB_MODULE_INIT) return;
    flag->CLUB_MODULE_INIT = true;
    printLog("Club", "==>> club module start");
    if (!ResManager::getInstance().addResMap("club.TextureMap")) printLog("Club", "the club texture map is missing");
    // The managers first, as the controllers and the message layer reach them.
    ClubManager::getInstance();
    ClubMemberManager::getInstance();
    ClubApproveManager::getInstance();
    ClubPushSubjectController::getInstance();
    ClubWebViewService::getInstance().registerListener();
}

}  // namespace club
