/*
 * Fills the profile tab from the current user and routes its buttons to the controllers. onLoad
 * draws everything once, then listens for two events: one redraws the name, bindings and sex, the
 * other the head. Each redraw asks LoginController for the user again and returns quietly without
 * a user or layout. Binding rows depend on both the feature switches and the user's own state.
 */
#include "lobby/views/panel/userInfo/UserInfoNode.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/common/LobbyHead.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"

namespace {

using D = UserInfoDialogs;

// Asked for on each use and not stored, so no pointer to an older user object is kept. It can be
// null, so callers check.
const UserData* user() {
    return LoginController::getInstance().getCurUser();
}

}  // namespace

UserInfoNode::UserInfoNode() : BaseNode("UserInfoNode", LAYOUT_PATH) {}

void UserInfoNode::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    updateUserHead();
    if (const UserData* u = user()) D::setText(root, "txt_id", std::to_string(u->getUserCode()));
    UserInfoController& info = UserInfoController::getInstance();
    // Capturing `info` by reference still works after this function returns, because it refers to
    // the controller singleton and not to a local object.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"btn_phone", [&info] { info.openBindPhone(); }},
        {"btn_cnid", [&info] { info.openBindCNID(); }},
        {"btn_copy", [] { LoginController::getInstance().copyUserId(); }},
        {"btn_modify", [&info] { info.openModifyNick(); }},
        {"btn_wechat", [&info] { info.openBindWechat(); }},
        {"btn_modifyhead", [&info] { info.openModifyHead(); }},
        {"btn_modifysex", [&info] { info.openModifySex(); }},
    };
    for (const auto& [name, open] : buttons) {
        if (eng::Node* button = root->getChildByName(name)) NodeEx::addNodeClick(*button, open);
    }
    updateUserInfo();
    checkShowBtn();
    // Both listeners are registered under the class name, the tag by which onDestroy removes them.
    EventUtils::registeEventListener(getClsName(), LobbyEventConfig::LOBBY_EVT_UPDATEUSERINFO,
                                     [this](Json&) { updateUserInfo(); });
    EventUtils::registeEventListener(getClsName(), LobbyEventConfig::LOBBY_EVT_UPDATEUSERINFO_HEAD,
                                     [this](Json&) { updateUserHead(); });
}

// The listeners capture `this`, so they must go before the node does; otherwise the next event
// would call into a destroyed object.
void UserInfoNode::onDestroy() {
    EventUtils::removeAllListeners(getClsName());
}

void UserInfoNode::updateUserHead() {
    eng::Node* holder = layout() ? layout()->getChildByName("head") : nullptr;
    const UserData* u = user();
    if (!holder || !u) return;
    LobbyHead::fill(*holder, u->getHead().value_or(""), u->getHeadFrame().value_or(""), HEAD_SIZE, FRAME_SIZE);
}

void UserInfoNode::updateUserInfo() {
    eng::Node* root = layout();
    const UserData* u = user();
    if (!root || !u) return;
    const FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    const bool phone = funcs.isOpen(FuncOpenCheck::PHONE_BIND);
    const bool cnid = funcs.isOpen(FuncOpenCheck::CNID_BIND);
    const bool wechat = funcs.isOpen(FuncOpenCheck::WECHAT_BIND);
    D::setText(root, "txt_name", u->getName());
    D::setText(root, "txt_phone", u->getBindPhoneDesc());
    D::setText(root, "txt_cnid", u->getBindIDDesc());
    D::setText(root, "txt_wechat", u->getBindWechatDesc());
    // A button needs its switch open and its binding still absent: with the phone switch open and
    // a phone bound, the button hides while its text stays.
    D::setShown(root, "btn_phone", !u->isBindPhone() && phone);
    D::setShown(root, "btn_cnid", !u->isBindIDCard() && cnid);
    D::setShown(root, "btn_wechat", !u->isBindWechat() && !PlatformManager::getInstance().isIOSReview() && wechat);
    D::setShown(root, "icon_sex1", u->getSex() == 1);
    // Any value other than 1 shows icon_sex0, so the two icons never show together.
    D::setShown(root, "icon_sex0", u->getSex() != 1);
    for (const char* path : {"txt_phone", "txt3"}) D::setShown(root, path, phone);
    for (const char* path : {"txt_cnid", "txt4"}) D::setShown(root, path, cnid);
    for (const char* path : {"txt_wechat", "txt5"}) D::setShown(root, path, wechat);
}

// It can hide but not show, and reads no user data, so it also covers a load where updateUserInfo
// returned early for lack of a user.
void UserInfoNode::checkShowBtn() {
    eng::Node* root = layout();
    const FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    if (!funcs.isOpen(FuncOpenCheck::CNID_BIND))
        for (const char* path : {"btn_cnid", "txt_cnid"}) D::setShown(root, path, false);
    if (!funcs.isOpen(FuncOpenCheck::WECHAT_BIND))
        for (const char* path : {"txt_wechat", "btn_wechat"}) D::setShown(root, path, false);
    if (!funcs.isOpen(FuncOpenCheck::PHONE_BIND))
        for (const char* path : {"btn_phone", "txt_phone"}) D::setShown(root, path, false);
}
