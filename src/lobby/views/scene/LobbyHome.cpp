/*
 * Fills in and wires the nodes that a home scene hands over, and keeps no state between calls. The
 * current user is asked from LoginController on every call, so a scene repeats a call to bring its
 * nodes up to date. Nodes are found by name below the given parent, and a missing one is passed
 * over without an error.
 */
#include "lobby/views/scene/LobbyHome.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/common/LobbyHead.h"
#include "lobby/views/scene/LobbyScene.h"
#include "names/LobbyEventConfig.h"

namespace {

// The layout places the group at the screen's top-left corner; the slots are given from the
// screen centre.
constexpr float kGroupX = -667.f;
constexpr float kGroupY = 375.f;

}  // namespace

void LobbyHome::updateHead(eng::Node* head) {
    const UserData* user = LoginController::getInstance().getCurUser();
    if (!head || !user) return;
    // A missing head or frame is passed on as an empty string, so fill gets a value for both in
    // every case.
    LobbyHead::fill(*head, user->getHead().value_or(""), user->getHeadFrame().value_or(""), 66.f, 91.08f,
                    [] { UserInfoController::getInstance().openUserInfo(); });
}

void LobbyHome::updateName(eng::Node* label) {
    const UserData* user = LoginController::getInstance().getCurUser();
    if (auto* name = dynamic_cast<eng::Label*>(label); name && user) {
        name->setString(StringUtil::clipString(user->getName(), LobbyScene::NAME_CHARS));
    }
}

// Without a user all shortcuts found are hidden and 0 comes back. Example: with the ID card bound,
// WeChat and phone unbound and both their switches open, WeChat takes slot 0, phone takes slot 1,
// and the result is 2.
int LobbyHome::placeBindings(eng::Node* ltNode, bool hideAll) {
    if (!ltNode) return 0;
    const UserData* user = LoginController::getInstance().getCurUser();
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    struct Shortcut {
        const char* node;
        bool bound;
        int func;
    };
    const Shortcut shortcuts[] = {{"cnidnode", user && user->isBindIDCard(), FuncOpenCheck::CNID_BIND},
                                  {"bindWxnode", user && user->isBindWechat(), FuncOpenCheck::WECHAT_BIND},
                                  {"bindtelnode", user && user->isBindPhone(), FuncOpenCheck::PHONE_BIND}};
    int slot = 0;
    for (const Shortcut& s : shortcuts) {
        eng::Node* node = ltNode->getChildByName(s.node);
        if (!node) continue;
        // The test of user is needed here as well: with no user every `bound` above is false,
        // which alone would read as a missing binding.
        const bool shown = user && !hideAll && !s.bound && funcs.isOpen(s.func);
        node->setVisible(shown);
        if (!shown) continue;
        // The slot number moves on only for a shown shortcut, so hidden ones leave no gap in the
        // column.
        placeInSlot(*node, slot++);
    }
    return slot;
}

void LobbyHome::setRed(eng::Node* button, bool visible) {
    eng::Node* red = button ? button->getChildByName("red") : nullptr;
    if (!red) return;
    red->setVisible(visible);
    if (auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(red)) skeleton->setAnimation(0, "DH-yuandian", true);
}

// Turns a slot given from the screen centre into a position inside the group: slot 0 lands at x =
// -559 + 667 = 108 and y = 213 - 375 = -162. A slot of 4 or more is held at the last one, so
// further nodes would lie on top of each other there.
void LobbyHome::placeInSlot(eng::Node& node, int slot) {
    constexpr int kSlots = sizeof(SLOTS_Y) / sizeof(SLOTS_Y[0]);
    node.setPosition({SLOT_X - kGroupX, SLOTS_Y[std::min(slot, kSlots - 1)] - kGroupY});
}

// The paths are taken from the layout root, so both scenes must use the same group and button
// names. An entry that a layout lacks gets no click.
void LobbyHome::wirePlayerEntries(eng::Node* root) {
    if (!root) return;
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"ltNode/cnidnode", [] { UserInfoController::getInstance().openBindCNID(); }},
        {"ltNode/bindtelnode", [] { UserInfoController::getInstance().openBindPhone(); }},
        {"ltNode/bindWxnode", [] { UserInfoController::getInstance().openBindWechat(); }},
        {"bottom/btn_mail", [] { MailController::getInstance().openMailPanel(); }},
        {"bottom/btn_task",
         [] {
             // The event goes out before the panel is opened.
             EventUtils::dispatchEvent(LobbyEventConfig::TASK_UPDATE_RED);
             LobbyTaskController::getInstance().displayTaskPanel();
         }},
        {"bottom/btn_act", [] { ActivityController::getInstance().openActivityPanel(); }},
    };
    for (const auto& [path, open] : entries) {
        if (eng::Node* entry = root->getChildByPath(path)) NodeEx::addNodeClick(*entry, open);
    }
}
