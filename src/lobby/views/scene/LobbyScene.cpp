/*
 * Runs the private-room home screen: it wires the buttons, fills in the player's data and slides
 * the groups into place. After loading, the screen is driven by events, as each listener calls one
 * of the public update or red-dot methods. Those methods look their nodes up by path on each call
 * and hold no pointers to them. Work shared with the other home scene goes through LobbyHome. The
 * listeners carry the class name as their tag, and onDestroy uses it to take them off again.
 */
#include "lobby/views/scene/LobbyScene.h"

#include "club/config/ClubEventConfig.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/controller/MiniGameController.h"
#include "common/model/UserData.h"
#include "common/views/AnimationUtils.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/AdaptiveUtil.h"
#include "engine/draw/Label.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/SettingController.h"
#include "lobby/views/component/LobbyChatButtonComponent.h"
#include "lobby/views/component/LobbyTeaButtonComponent.h"
#include "lobby/views/scene/LobbyHome.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

// Used both for the sideways shift in initUI and for the slide-in, so a button added here gets
// both.
const char* const kCentreButtons[] = {"center/btn_createRoom", "center/btn_joinRoom", "center/btn_tea"};

// Without data the event carries a null Json, which is what the plain shop button sends.
void raise(const char* name, Json data = nullptr) {
    EventUtils::dispatchEvent(name, std::move(data));
}

}  // namespace

// Both components are set up in the constructor, ahead of onLoad, which goes through the component
// list in loadComponents.
LobbyScene::LobbyScene() : LobbySceneBase("LobbyScene", LAYOUT_PATH) {
    LobbyTeaButtonComponent::run(*this);
    LobbyChatButtonComponent::run(*this);
}

// The order matters: the listeners are registered before the components load and before the
// red-dot check, so an event raised by either of them already finds this scene listening.
void LobbyScene::onLoad() {
    initUI();
    addEventListener();
    AudioManager::playBackMusic(LobbyResConfig::LOBBY_BACK_MUSIC, true, 0.7f);
    loadComponents();
    checkBtnRedStatus();
}

void LobbyScene::initUI() {
    // A path that the layout lacks is skipped, so a button can be left out of the layout without
    // touching this code.
    auto click = [this](const char* path, std::function<void()> fn) {
        if (eng::Node* n = node(path)) NodeEx::addNodeClick(*n, std::move(fn));
    };
    // Both shop buttons raise the same event; this one names a shop type, the one in the bottom
    // bar sends none.
    click("top/btn_buy", [] { raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::YUANBAO); });
    click("bottom/btn_shop", [] { raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL); });
    click("bottom/btn_bag", [] { ItemController::getInstance().openBagPanel(); });
    click("bottom/btn_record", [] { LobbyRecordController::getInstance().openLobbyRecord(); });
    // Adds the clicks for the binding shortcuts, mail, tasks and activities, which is why they are
    // absent from this list.
    LobbyHome::wirePlayerEntries(layout());
    click("bottom/btn_chat", [] { DisplayUtils::openIM(); });
    click("center/btn_createRoom",
          [] { LobbyRoomController::getInstance().enterRoom(LobbyEnums::EnterRoomType::CREATE); });
    click("center/btn_joinRoom", [] { LobbyRoomController::getInstance().enterRoom(LobbyEnums::EnterRoomType::JOIN); });
    click("ltNode/btn_copy", [] { LoginController::getInstance().copyUserId(); });
    click("rtNode/btn_set", [] { SettingController::getInstance().openLobbySetPanel(); });
    click("rtNode/btn_custom", [] { CustomerController::getInstance().openCustomerPanel(); });
    // The selected game is read when the button is tapped, not when it is wired, so a later change
    // of selection is followed.
    click("rightNode/btnGoldLobby", [] {
        LobbyRoomController::getInstance().enterGoldLobby({}, true, false,
                                                          GoldLobbyController::getInstance().getSelectGameId());
    });
    click("rtNode/btn_share", [] {
        raise(LobbyEventConfig::LOBBY_EVT_SHARE, {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_DOWNLOAD}});
    });
    updateCount();
    updateHead();
    updateUserInfo();
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    // The switches for these three buttons are read once, while the scene loads; no listener here
    // reads them again.
    if (eng::Node* n = node("bottom/btn_chat")) n->setVisible(funcs.isOpen(FuncOpenCheck::IM_CHAT));
    if (eng::Node* n = node("rtNode/btn_custom")) n->setVisible(funcs.isOpen(FuncOpenCheck::CUSTOMER_HELPER));
    if (eng::Node* n = node("rtNode/btn_share")) n->setVisible(funcs.isOpen(FuncOpenCheck::SHARE_DOWN));
    if (eng::Node* n = node("rightNode/btnGoldLobby")) {
        n->setVisible(!MiniGameController::getInstance().checkGameIsSingleLobby());
    }
    // Moves each centre button by half the adaptive offset: an offset of 100 gives 50. The shift
    // is added to the present position, so running this twice would move the buttons twice. It is
    // done before enterAnimation starts to move the same nodes.
    const float shift = AdaptiveUtil::getAdaptiveOffsetX() / 2;
    for (const char* path : kCentreButtons) {
        if (eng::Node* n = node(path)) n->setPositionX(n->getPositionX() + shift);
    }
    enterAnimation();
}

// The callbacks hold a bare `this`, so they must be gone before the scene is; onDestroy removes
// them all through the tag used here.
void LobbyScene::addEventListener() {
    const std::string tag = getClsName();
    auto on = [&](const std::string& name, std::function<void()> fn) {
        // Drops the event's data, since the handlers below read the current state themselves or
        // have a fixed value to set.
        EventUtils::registeEventListener(tag, name, [fn = std::move(fn)](Json&) { fn(); });
    };
    // The event name is the common prefix with the item's id added as text, so gold and score each
    // have an event of their own. Either one refreshes both numbers.
    on(std::string(ItemController::ITEM_CHANGE) + std::to_string(ItemController::GOLD_ID), [this] { updateCount(); });
    on(std::string(ItemController::ITEM_CHANGE) + std::to_string(ItemController::SCORE_ID), [this] { updateCount(); });
    on(LobbyEventConfig::LOBBY_EVT_UPDATEUSERINFO_HEAD, [this] { updateHead(); });
    on(CLUB_EVENT_SHOW_LOBBY_RED_POINT, [this] { setTeaRedVisible(true); });
    on(CLUB_EVENT_HIDE_LOBBY_RED_POINT, [this] { setTeaRedVisible(false); });
    on(LobbyEventConfig::MAIL_SHOW_RED, [this] { setMailRedVisible(true); });
    on(LobbyEventConfig::MAIL_HIDE_RED, [this] { setMailRedVisible(false); });
    on(LobbyEventConfig::TASK_SHOW_RED, [this] { setTaskRedVisible(true); });
    on(LobbyEventConfig::TASK_HIDE_RED, [this] { setTaskRedVisible(false); });
    on(LobbyEventConfig::ACT_SHOW_RED, [this] { setActivityRedVisible(true); });
    on(LobbyEventConfig::ACT_HIDE_RED, [this] { setActivityRedVisible(false); });
}

// Asks for the activity dot only; the mail, task and club dots change when their events arrive.
void LobbyScene::checkBtnRedStatus() {
    ActivityController::getInstance().checkActBtnRedStatus();
}

void LobbyScene::updateCount() {
    ItemController& items = ItemController::getInstance();
    if (auto* gold = dynamic_cast<eng::Label*>(node("top/txt_gold"))) gold->setString(std::to_string(items.getGold()));
    if (auto* score = dynamic_cast<eng::Label*>(node("top/txt_score"))) {
        score->setString(std::to_string(items.getMemScore()));
    }
}

void LobbyScene::updateHead() {
    LobbyHome::updateHead(node("ltNode/head"));
}

// With no user the method leaves name, code and shortcuts as they are. It places the shortcuts
// anew each time, so calling it after a binding closes the gap in the column.
void LobbyScene::updateUserInfo() {
    const UserData* user = LoginController::getInstance().getCurUser();
    if (!user) return;
    LobbyHome::updateName(node("ltNode/txt_name"));
    if (auto* id = dynamic_cast<eng::Label*>(node("ltNode/txt_id"))) id->setString(std::to_string(user->getUserCode()));
    LobbyHome::placeBindings(node("ltNode"), false);
}

// Swallowing is switched on before the first movement and off again in the callback of the last
// call. All the slides take the same ENTER_SECONDS, so the callback of the left group can stand
// for the others. A group with a longer time would still be moving when swallowing ends.
void LobbyScene::enterAnimation() {
    SceneManager::getInstance().setSwallow(true);
    for (const char* path : kCentreButtons) {
        AnimationUtils::clipTranslationIn(node(path), AnimationUtils::RIGHT, ENTER_SECONDS);
    }
    AnimationUtils::translationIn(node("top"), AnimationUtils::TOP, ENTER_SECONDS);
    AnimationUtils::translationIn(node("bottom"), AnimationUtils::BOTTOM, ENTER_SECONDS);
    AnimationUtils::translationIn(node("rightNode"), AnimationUtils::RIGHT, ENTER_SECONDS);
    AnimationUtils::translationIn(node("rtNode"), AnimationUtils::TOP, ENTER_SECONDS);
    AnimationUtils::translationIn(node("ltNode"), AnimationUtils::LEFT, ENTER_SECONDS, 0,
                                  [] { SceneManager::getInstance().setSwallow(false); });
}

void LobbyScene::setTeaRedVisible(bool visible) {
    LobbyHome::setRed(node("center/btn_tea"), visible);
}
void LobbyScene::setMailRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_mail"), visible);
}
void LobbyScene::setTaskRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_task"), visible);
}
void LobbyScene::setActivityRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_act"), visible);
}

// The listeners go first, so that no event reaches this scene while its components are being taken
// down.
void LobbyScene::onDestroy() {
    EventUtils::removeAllListeners(getClsName());
    destroyComponents();
    PopManager::removeAllPop();
}
