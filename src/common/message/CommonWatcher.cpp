#include "common/message/CommonWatcher.h"

#include "common/controller/AnnouncementController.h"
#include "common/controller/BroadController.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"

void CommonWatcher::registerHandlers() {
    MessageCenter& center = MessageCenter::getInstance();
    center.registerHandler(GROUP, &GrpcDefines::player_getSystemRadio,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               BroadController::getInstance().processBroadData(reply);
                           });
    center.registerHandler(GROUP, &GrpcDefines::player_getNotice,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               AnnouncementController::getInstance().processGetNotices(reply);
                           });
    center.registerHandler(GROUP, &GrpcDefines::player_pushNotice,
                           [](int, const Json& push, const Json&, const std::string&) {
                               AnnouncementController::getInstance().processPushNotice(push);
                           });
}
