#include "club/ClubEventsRegister.h"

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "common/config/CMNEventConfig.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "platform/PlatformManager.h"

namespace {

constexpr const char* kTag = "ClubEventsRegister";

struct CloseCounter {
    int count = 0;
};

CloseCounter& counter() {
    return eng::Director::getInstance()->service<CloseCounter>();
}

void dropClubData() {
    ClubManager::getInstance().reset();
    ClubMemberManager::getInstance().reset();
    ClubApproveManager::getInstance().reset();
    clubResetCallbackCache();
    ClubPushSubjectController::getInstance().cleanLocalSubjectsCache();
}

}  // namespace

int ClubEventsRegister::grpcCloseCount() {
    return counter().count;
}

void ClubEventsRegister::registerListeners() {
    EventUtils::registeEventListener(TAG, CORE_GRPC_CLOSE, [](Json&) {
        printLog(kTag, "==>> 网络连接断开, grpcCloseCount = %d", counter().count);
        if (counter().count == 0) {
            printLog(kTag, "==>> 重置俱乐部数据");
            dropClubData();
        }
        ++counter().count;
    });
    EventUtils::registeEventListener(TAG, CMNEventConfig::CMN_EVT_LOGINSUCESS, [](Json&) {
        printLog(kTag, "==>> CMN_EVT_LOGINSUCESS");
        counter().count = 0;
        if (!PlatformManager::getInstance().isIOSReview())
            ClubSetRulesPanelController::getInstance().sendGetPrivateInfo();
    });
    EventUtils::registeEventListener(TAG, CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM,
                                     [](Json&) { ClubSetRulesPanelController::getInstance().openPrivateCreateRoom(); });
    EventUtils::registeEventListener(TAG, CLUB_EVENT_OPEN_JOIN_ROOM,
                                     [](Json&) { ClubJoinClubController::getInstance().openJoinRoom(); });
}
