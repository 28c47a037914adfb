/*
 * Asks for the server's notices and keeps a single announcement view on the scene's announcement
 * layer. A reply is reduced to its newest valid entry, while a push is judged on its own; both
 * then reach applyNewAnnouncement, which removes the old view before it adds the new one. The
 * layer owns the view, and the controller holds a node reference that it resolves again at each
 * use.
 */
#include "common/controller/AnnouncementController.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "common/model/AnnouncementData.h"
#include "common/views/panel/announcement/AnnouncementPanel.h"
#include "core/Global.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

namespace {
constexpr const char* kTag = "AnnouncementController";
}  // namespace

AnnouncementController::AnnouncementController(eng::Director& director) : Service(director, SINGLETON_ERROR) {}

void AnnouncementController::tryGetNoticeAfterLogin() {
    if (loginRaised_) {
        printLog(kTag, "loginRaised = true , skip.");
        return;
    }
    // Set before the send and whatever its outcome, so later connections ask nothing until
    // resetLoginRaiseMark clears it.
    loginRaised_ = true;
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::player_getNotice, Json::object());
}

void AnnouncementController::processGetNotices(const Json& reply) {
    if (!reply.is_object() || !reply.contains("noticeList") || !reply["noticeList"].is_array()) {
        printLog(kTag, "onGetNotice() got bad recvData,skip.");
        return;
    }
    std::optional<AnnouncementData> newest;
    for (const Json& entry : reply["noticeList"]) {
        AnnouncementData data(entry);
        if (!data.isVaildForCurrentClient()) continue;
        // Strictly later only, so the first of equal starts stays.
        if (!newest || data.getStartTime() > newest->getStartTime()) newest = std::move(data);
    }
    if (!newest) {
        printLog(kTag, "recvData.noticeList no any item,skip.");
        return;
    }
    applyNewAnnouncement(newest->getData());
}

void AnnouncementController::processPushNotice(const Json& record) {
    if (!AnnouncementData(record).isVaildForCurrentClient()) return;
    applyNewAnnouncement(record);
}

AnnouncementPanel* AnnouncementController::getCurrentPanel() const {
    // The downcast holds because applyNewAnnouncement alone sets this reference, and it does so
    // from an AnnouncementPanel.
    return static_cast<AnnouncementPanel*>(currentAnnouncementPanel_.get());
}

void AnnouncementController::applyNewAnnouncement(const Json& record) {
    if (AnnouncementPanel* shown = getCurrentPanel()) {
        printLog(kTag, "存在currentAnnouncementPanel,尝试删除并替换新的");
        shown->removeFromParent();
    } else if (hasRemembered_) {
        printLog(kTag, "currentAnnouncementPanel不为nil，但cpp那边为nullptr.");
    }
    eng::Node* layer = SceneManager::getInstance().getAnounncementNode();
    if (!layer) return;
    auto panel = std::make_unique<AnnouncementPanel>(AnnouncementData(record));
    currentAnnouncementPanel_ = layer->addChild(std::move(panel)).getRef();
    hasRemembered_ = true;
}
