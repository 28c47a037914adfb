/*
 * Runs the gold lobby scene: it wires the buttons, shows the player's balances and the selected
 * game, and plays the entry animation. onLoad registers the event listeners, fills the scene
 * through initUI, then starts the music and the components. From then on events drive the small
 * update methods, which redraw single parts from controller data. The selected game is held by
 * GoldLobbyController and read from there whenever it is needed.
 */
#include "lobby/views/scene/GoldLobbyScene.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/controller/MiniGameController.h"
#include "common/views/AnimationUtils.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/AdaptiveUtil.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/SettingController.h"
#include "lobby/views/common/LobbyPicture.h"
#include "lobby/views/component/LobbyChatButtonComponent.h"
#include "lobby/views/panel/moreGame/MoreGamePanel.h"
#include "lobby/views/scene/LobbyHome.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace {

struct GameLook {
    int id;
    const char* icon;
    const char* animation;
};
// The last two games share the "mj" animation and differ in their icon. A game without a row here
// makes replaceGameIcon leave the previous icon and animation in place.
constexpr GameLook kLooks[] = {{PLT_CLIENT_GAME_ID_PHZ, "goldLobby_phz_icon.png", "xiuxianchang"},
                               {PLT_CLIENT_GAME_ID_PDK, "goldLobby_pdk_icon.png", "zhipai"},
                               {PLT_CLIENT_GAME_ID_MJ, "goldLobby_mj_icon.png", "mj"},
                               {PLT_CLIENT_GAME_ID_QNMJ, "goldLobby_qnmj_icon.png", "mj"}};
constexpr const char* kIconFolder = "lobby/goldLobby/";
// The nodes initUI moves sideways by the adaptive offset. Children move along with their parents,
// so goldRoomAniNode and matchAniNode, which sit under the two masks, are not listed.
const char* const kShifted[] = {"center/goldPosBg", "center/matchPosBg", "center/mask", "center/matchMask",
                                "center/btn_rankMatch"};

void raise(const char* name, Json data = nullptr) {
    EventUtils::dispatchEvent(name, std::move(data));
}

}  // namespace

GoldLobbyScene::GoldLobbyScene() : LobbySceneBase("GoldLobbyScene", LAYOUT_PATH) {
    LobbyChatButtonComponent::run(*this);
}

bool GoldLobbyScene::review() const {
    return PlatformManager::getInstance().isIOSReview();
}

// The listeners come first because initUI raises an event itself, through refushUI; a listened
// event sent in answer while initUI runs is then received. The activity check comes last, with the
// ACT_SHOW_RED and ACT_HIDE_RED listeners already in place.
void GoldLobbyScene::onLoad() {
    addEventListener();
    initUI();
    AudioManager::playBackMusic(LobbyResConfig::LOBBY_BACK_MUSIC, true, 0.7f);
    loadComponents();
    ActivityController::getInstance().checkActBtnRedStatus();
}

void GoldLobbyScene::initUI() {
    // A path missing from the layout is skipped, so one absent button does not stop the others
    // from being wired.
    auto click = [this](const char* path, std::function<void()> fn) {
        if (eng::Node* n = node(path)) NodeEx::addNodeClick(*n, std::move(fn));
    };
    click("top/btn_buy", [] { raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::GOLD); });
    click("top/btn_vb", [] { raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::VB); });
    click("bottom/btn_shop", [] { raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL); });
    click("bottom/btn_bag", [] { ItemController::getInstance().openBagPanel(); });
    LobbyHome::wirePlayerEntries(layout());
    click("bottom/btn_chat", [] { DisplayUtils::openIM(); });
    click("rtNode/btn_rule", [] { printLog("GoldLobbyScene", "打开规则界面"); });
    click("rtNode/btn_set", [] { SettingController::getInstance().openLobbySetPanel(); });
    click("rtNode/btn_custom", [] { CustomerController::getInstance().openCustomerPanel(); });
    click("ltNode/gtNode/gt_btn", [] { GoldTransferController::getInstance().openGoldTransferPanel(); });
    click("rtNode/btn_share", [] {
        raise(LobbyEventConfig::LOBBY_EVT_SHARE, {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_DOWNLOAD}});
    });
    click("rightNode/btn_siren", [] { LobbyRoomController::getInstance().enterLobby({}, true); });
    click("center/btn_rankMatch", [] { printLog("GoldLobbyScene", "点击了排位赛，暂未开放"); });
    click("center/mask/goldRoomAniNode", [] { GoldLobbyController::getInstance().enterGoldRate(); });
    click("center/matchMask/matchAniNode", [] { GoldLobbyController::getInstance().enterTimerMatch(); });
    click("rightNode/btn_rank", [this] {
        LobbyHome::setRed(node("rightNode/btn_rank"), false);
        raise(LobbyEventConfig::MATCH_EVT_ENTER_RATE_RANK,
              {{"gameId", GoldLobbyController::getInstance().getSelectGameId()}});
    });
    click("rightNode/btn_morePlay", [this] {
        // The stored flag outlasts the scene: initMoreGameTip reads it on the next load and keeps
        // the tip hidden.
        eng::Director::getInstance()->getService<eng::KeyValueStore>().setBoolForKey(GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK,
                                                                                     true);
        if (eng::Node* tip = node("rightNode/moreGameTips")) tip->setVisible(false);
        // The callback may run after the scene is gone, so it holds a node reference and refreshes
        // only if that still resolves to a GoldLobbyScene.
        MoreGamePanel::open([ref = getRef()] {
            if (auto* self = dynamic_cast<GoldLobbyScene*>(ref.get())) self->refushUI();
        });
    });
    updateCount();
    updateHead();
    updateUserInfo();
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    const bool rev = review();
    const MiniGameController& mini = MiniGameController::getInstance();
    auto show = [this](const char* path, bool visible) {
        if (eng::Node* n = node(path)) n->setVisible(visible);
    };
    // `rev` hides every node in this list except btn_morePlay, whatever the feature switches say;
    // btn_morePlay depends on checkGameIsSingleModel alone.
    show("rtNode/btn_custom", !rev && funcs.isOpen(FuncOpenCheck::CUSTOMER_HELPER));
    show("rtNode/btn_share", !rev && funcs.isOpen(FuncOpenCheck::SHARE_DOWN));
    show("bottom/btn_act", !rev);
    show("bottom/btn_chat", !rev && funcs.isOpen(FuncOpenCheck::IM_CHAT));
    show("rightNode/btn_rank", !rev);
    show("rightNode/btn_morePlay", !mini.checkGameIsSingleModel());
    show("rightNode/btn_siren", !mini.checkGameIsSingleLobby() && !rev);
    // Half the offset is added to the current x: an offset of 80 moves a node from x 100 to x 140.
    // The move is relative, so a second run on the same nodes would shift them again.
    const float shift = AdaptiveUtil::getAdaptiveOffsetX() / 2;
    for (const char* path : kShifted) {
        if (eng::Node* n = node(path)) n->setPositionX(n->getPositionX() + shift);
    }
    initMoreGameTip();
    refushUI();
    enterAnimation();
}

// Shows the moving tip until btn_morePlay has been clicked once. For a single-model game it
// returns at once, as initUI hides btn_morePlay there.
void GoldLobbyScene::initMoreGameTip() {
    eng::Node* tip = node("rightNode/moreGameTips");
    if (!tip || MiniGameController::getInstance().checkGameIsSingleModel()) return;
    if (eng::Director::getInstance()->getService<eng::KeyValueStore>().getBoolForKey(GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK,
                                                                                     false)) {
        tip->setVisible(false);
        return;
    }
    tip->setVisible(true);
    // The two moves cancel out, 10 up and 10 down at a second each, so the tip bobs without
    // drifting from its place.
    tip->runAction(std::make_unique<eng::RepeatForever>(eng::Sequence::create(
        std::make_unique<eng::MoveBy>(1.f, eng::Vec2{0, 10}), std::make_unique<eng::MoveBy>(1.f, eng::Vec2{0, -10}))));
}

void GoldLobbyScene::addEventListener() {
    const std::string tag = getClsName();
    // Registers under the class name, which onDestroy uses for removal, and unwraps the event: a
    // handler gets its "data", or null JSON when there is none. `tag` is borrowed by reference for
    // the length of this method, while the stored listener owns `fn`.
    auto on = [&](const std::string& name, std::function<void(const Json&)> fn) {
        EventUtils::registeEventListener(tag, name, [fn = std::move(fn)](Json& e) { fn(e.value("data", Json())); });
    };
    // Each item has its own event name, the prefix followed by its id; a change of either redraws
    // both balances.
    for (int id : {ItemController::COINGOLD_ID, ItemController::VB_ID}) {
        on(std::string(ItemController::ITEM_CHANGE) + std::to_string(id), [this](const Json&) { updateCount(); });
    }
    on(LobbyEventConfig::LOBBY_EVT_UPDATEUSERINFO_HEAD, [this](const Json&) { updateHead(); });
    on(LobbyEventConfig::MAIL_SHOW_RED, [this](const Json&) { setMailRedVisible(true); });
    on(LobbyEventConfig::MAIL_HIDE_RED, [this](const Json&) { setMailRedVisible(false); });
    on(LobbyEventConfig::TASK_SHOW_RED, [this](const Json&) { setTaskRedVisible(true); });
    on(LobbyEventConfig::TASK_HIDE_RED, [this](const Json&) { setTaskRedVisible(false); });
    on(LobbyEventConfig::ACT_SHOW_RED, [this](const Json&) { setActivityRedVisible(true); });
    on(LobbyEventConfig::ACT_HIDE_RED, [this](const Json&) { setActivityRedVisible(false); });
    on(LobbyEventConfig::TASK_SKIP_REFUSH_UI, [this](const Json& d) {
        // Without an integer gameId the event is ignored and the selection stays. Otherwise the id
        // is stored before replaceGameIcon runs, because that reads it back from the controller.
        if (!d.is_object() || !d.contains("gameId") || !d["gameId"].is_number_integer()) return;
        GoldLobbyController::getInstance().setSelectGameId(d["gameId"].get<int>());
        replaceGameIcon();
    });
    on(LobbyEventConfig::MATCH_EVT_RATE_ONLINE_CHANGE, [this](const Json& d) { updateRateNum(d); });
    on(LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION, [this](const Json& d) { enterAnimation(d); });
    on(LobbyEventConfig::LOBBY_EVT_UPDATE_GT_BUTTON, [this](const Json&) { updateUserInfo(); });
    on(LobbyEventConfig::LOBBY_EVT_UPDATE_GOLD_BUTTON, [this](const Json&) { refushUI(); });
}

void GoldLobbyScene::updateCount() {
    ItemController& items = ItemController::getInstance();
    if (auto* gold = dynamic_cast<eng::Label*>(node("top/txt_gold"))) {
        gold->setString(StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::COINGOLD_ID))));
    }
    if (auto* vb = dynamic_cast<eng::Label*>(node("top/txt_score"))) {
        vb->setString(StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::VB_ID))));
    }
}

void GoldLobbyScene::updateHead() {
    LobbyHome::updateHead(node("ltNode/head"));
}

void GoldLobbyScene::updateUserInfo() {
    LobbyHome::updateName(node("ltNode/txt_name"));
    // The bindings are placed first, because the value placeBindings returns decides where gtNode
    // goes.
    const int taken = LobbyHome::placeBindings(node("ltNode"), review());
    if (eng::Node* gt = node("ltNode/gtNode")) LobbyHome::placeInSlot(*gt, taken);
    // The transfer entry shows while a transfer is possible.
    if (eng::Node* button = node("ltNode/gtNode/gt_btn"))
        button->setVisible(!GoldTransferController::getInstance().checkTransferInfo());
}

// Takes two independent pieces from one event: the player count, used when it belongs to the
// selected game, and the rank mark, set for any game. With game 1 selected, a report for game 2
// leaves the label alone but still sets the mark.
void GoldLobbyScene::updateRateNum(const Json& data) {
    if (!data.is_object()) return;
    const Json gameId = data.value("gameId", Json()), online = data.value("rateOnline", Json());
    if (gameId.is_number_integer() && !online.is_null() &&
        gameId.get<int>() == GoldLobbyController::getInstance().getSelectGameId()) {
        if (auto* people = dynamic_cast<eng::Label*>(node("center/mask/goldRoomAniNode/peopleLabel"))) {
            // A string is shown as it is, since dump would put quotes around it; a number goes
            // through dump, so 128 becomes "128".
            people->setString(online.is_string() ? online.get<std::string>() : online.dump());
        }
    }
    LobbyHome::setRed(node("rightNode/btn_rank"), data.value("showRankRed", false) == true);
}

// Redraws the game's look and then announces the selected game with `enter` false. The
// TASK_SKIP_REFUSH_UI handler calls replaceGameIcon alone, so that path does not raise this event.
void GoldLobbyScene::refushUI() {
    replaceGameIcon();
    raise(LobbyEventConfig::MATCH_EVT_ENTER_RATE_MATCH,
          {{"enter", false}, {"gameId", GoldLobbyController::getInstance().getSelectGameId()}});
}

void GoldLobbyScene::replaceGameIcon() {
    const int game = GoldLobbyController::getInstance().getSelectGameId();
    for (const GameLook& look : kLooks) {
        if (look.id != game) continue;
        LobbyPicture::set(node("lbNode/gameIcon"), std::string(kIconFolder) + look.icon);
        if (auto* ani = dynamic_cast<eng::SkeletonAnimation*>(node("center/mask/goldRoomAniNode"))) {
            ani->setAnimation(0, look.animation, true);
        }
    }
}

// Slides the groups of the scene in from the edges; LOBBY_EVT_PLAY_ENTER_ANIMATION can replay it.
// The moves share the duration ENTER_SECONDS, which is why one callback, on lbNode, can stand for
// the end of them all. setSwallow stays on until that callback runs.
void GoldLobbyScene::enterAnimation(const Json& callback) {
    SceneManager::getInstance().setSwallow(true);
    AnimationUtils::clipTranslationIn(node("center/btn_rankMatch"), AnimationUtils::RIGHT, ENTER_SECONDS);
    AnimationUtils::translationIn(node("top"), AnimationUtils::TOP, ENTER_SECONDS);
    AnimationUtils::translationIn(node("bottom"), AnimationUtils::BOTTOM, ENTER_SECONDS);
    AnimationUtils::translationIn(node("rightNode"), AnimationUtils::RIGHT, ENTER_SECONDS);
    AnimationUtils::translationIn(node("rtNode"), AnimationUtils::TOP, ENTER_SECONDS);
    AnimationUtils::translationIn(node("ltNode"), AnimationUtils::LEFT, ENTER_SECONDS);
    // `callback` is captured by value, since the caller's argument may be gone by the time the
    // animation ends.
    AnimationUtils::translationIn(node("lbNode"), AnimationUtils::LEFT, ENTER_SECONDS, 0, [callback] {
        SceneManager::getInstance().setSwallow(false);
        EventCallbacks::getInstance().call(callback);
    });
    if (eng::Node* gold = node("center/mask/goldRoomAniNode")) {
        // A replay can begin while an earlier move still runs; stopping it keeps two moves from
        // pulling at one node. Resetting x then gives each play the same horizontal path, here
        // from 200 to -120.
        gold->stopAllActions();
        gold->setPositionX(200);
        gold->runAction(std::make_unique<eng::MoveTo>(ENTER_SECONDS, eng::Vec2{-120, -25}));
    }
    if (eng::Node* match = node("center/matchMask/matchAniNode")) {
        match->stopAllActions();
        match->setPositionX(-242);
        match->runAction(std::make_unique<eng::MoveTo>(ENTER_SECONDS, eng::Vec2{-542, 100}));
    }
}

void GoldLobbyScene::setMailRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_mail"), visible);
}
void GoldLobbyScene::setTaskRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_task"), visible);
}
void GoldLobbyScene::setActivityRedVisible(bool visible) {
    LobbyHome::setRed(node("bottom/btn_act"), visible);
}

// The listeners go first: they capture `this`, so an event raised while the components or pops are
// being removed would otherwise reach a scene that is half taken down.
void GoldLobbyScene::onDestroy() {
    EventUtils::removeAllListeners(getClsName());
    destroyComponents();
    PopManager::removeAllPop();
}
