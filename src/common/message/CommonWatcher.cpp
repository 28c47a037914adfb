/*
 * Routes the replies and pushes of the login, room, broadcast and notice calls to the controllers
 * that process them. registerHandlers gives the message centre one lambda per call descriptor
 * under a shared group, and small helpers build the lambdas for the login and room controllers
 * from member pointers. When a message arrives, the lambda fetches the controller instance and
 * passes the message's Json on, with the string id added for the methods that take one. The
 * handler's first and third arguments go unused.
 */
#include "common/message/CommonWatcher.h"

#include "common/controller/AnnouncementController.h"
#include "common/controller/BroadController.h"
#include "common/controller/LoginController.h"
#include "common/controller/ReconnectController.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"

namespace {

using LoginReply = void (LoginController::*)(const Json&);
using RoomReply = void (ReconnectController::*)(const Json&);
using RoomReplyWithId = void (ReconnectController::*)(const Json&, const std::string&);

// Hands on the descriptor's address, so `descriptor` must refer to the lasting GrpcDefines object;
// the address of a temporary would be stale once this returns.
void onLogin(const CallDescriptor& descriptor, LoginReply fn) {
    MessageCenter::getInstance().registerHandler(
        CommonWatcher::GROUP, &descriptor,
        [fn](int, const Json& reply, const Json&, const std::string&) { (LoginController::getInstance().*fn)(reply); });
}

void onRoom(const CallDescriptor& descriptor, RoomReply fn) {
    MessageCenter::getInstance().registerHandler(CommonWatcher::GROUP, &descriptor,
                                                 [fn](int, const Json& reply, const Json&, const std::string&) {
                                                     (ReconnectController::getInstance().*fn)(reply);
                                                 });
}

// The RoomReplyWithId type keeps this apart from onRoom: a method that takes the reply alone does
// not compile here, and the other way round.
void onRoomWithId(const CallDescriptor& descriptor, RoomReplyWithId fn) {
    MessageCenter::getInstance().registerHandler(CommonWatcher::GROUP, &descriptor,
                                                 [fn](int, const Json& reply, const Json&, const std::string& id) {
                                                     (ReconnectController::getInstance().*fn)(reply, id);
                                                 });
}

}  // namespace

// Keeps no record of having run, so a second call hands the whole set to registerHandler again.
void CommonWatcher::registerHandlers() {
    using G = GrpcDefines;
    // zpAuth and authAccount share processLogin, which receives the reply alone and so is not told
    // which of the two calls was answered.
    onLogin(G::auth_zpAuth, &LoginController::processLogin);
    onLogin(G::auth_authAccount, &LoginController::processLogin);
    onLogin(G::auth_authToken, &LoginController::processAuthToken);
    onLogin(G::auth_authWeChat, &LoginController::processWechat);
    onLogin(G::auth_verifyPhone, &LoginController::processPhoneCode);
    onLogin(G::auth_authPhone, &LoginController::processPhone);
    onLogin(G::auth_authByAliyun, &LoginController::processAliyunPhone);
    onLogin(G::auth_authByChannel, &LoginController::processChannelLogin);
    onLogin(G::auth_authByGuid, &LoginController::processLoginByGuid);
    onLogin(G::auth_notifyDisconnect, &LoginController::processReLogin);
    onRoomWithId(G::room_getPlayingRooms, &ReconnectController::processPlayingRoom);
    onRoom(G::room_sync, &ReconnectController::processRoomSync);
    onRoom(G::room_finish, &ReconnectController::processRoomFinish);
    onRoom(G::room_init, &ReconnectController::processRoomInit);
    onRoomWithId(G::room_leave, &ReconnectController::processLeaveRoom);
    MessageCenter& center = MessageCenter::getInstance();
    // Written out because the helpers above are typed to the login and room controllers.
    center.registerHandler(GROUP, &G::player_getSystemRadio,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               BroadController::getInstance().processBroadData(reply);
                           });
    center.registerHandler(GROUP, &G::player_getNotice, [](int, const Json& reply, const Json&, const std::string&) {
        AnnouncementController::getInstance().processGetNotices(reply);
    });
    center.registerHandler(GROUP, &G::player_pushNotice, [](int, const Json& push, const Json&, const std::string&) {
        AnnouncementController::getInstance().processPushNotice(push);
    });
}
