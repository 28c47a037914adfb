/*
 * Holds the player on a waiting screen until a table opens, the request fails or the time runs
 * out. The constructor already turns the back key off and draws the table; onLoad adds the failure
 * listener, a tip and the one-second tick that drives the countdown. The back key is a global
 * switch, so both onDestroy and the destructor turn it on again, whichever way the panel goes.
 */
#include "match/views/panel/rate/RateMatchWaitPanel.h"

#include <random>

#include "common/config/AttiredEnums.h"
#include "common/config/ResConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/AdaptiveUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/common/TableCloth.h"
#include "match/config/MatchEnums.h"
#include "match/views/MatchViewKit.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "RateMatchWaitPanel";
// Negative, so the table lies behind children added at 0 or above.
constexpr int kBackdropZ = -10;

// Both bounds are included, so the result is 0, 1 or 2 and has to match the size of TIPS. The
// generator is static and seeded once, on the first call.
std::size_t randomTip() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, 2)(random);
}

}  // namespace

const char* const RateMatchWaitPanel::TIPS[3] = {
    "记得带足金币哦，单次赢分最多只能获得身上持有金币量一样多的金币。",
    "点击界面上带？号的图标，可以查看对应的帮助说明哦~",
    "在设置中可以更换桌面背景和设置音效哦",
};

// Turns the game id into the key that picks both the default picture and the cloth type, so
// gameKey_ must be set before drawTable runs.
RateMatchWaitPanel::RateMatchWaitPanel(const Json& args)
    : BasePanel("RateMatchWaitPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      gameKey_(MatchEnums::MatchGameGroup(Record::integer(args, "gameId")).value_or("")) {
    SceneManager::getInstance().setBackKeyEnable(false);
    drawTable();
}

// Uses find with a null check, so it does not depend on the SceneManager still being there.
RateMatchWaitPanel::~RateMatchWaitPanel() {
    // A panel dropped before it ever loaded still gives the back key back.
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void RateMatchWaitPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateMatchWaitPanel>(args);
    });
}

std::string RateMatchWaitPanel::tablePicture(const std::string& gameKey) {
    return std::string(ResConfig::COMMON_ATTIRED_DESK) +
           (gameKey == "vxhzmj" ? "attired_deskbg_9.jpg" : "attired_deskbg_5.jpg");
}

// A key outside these three gives 0, which makes drawTable stop at the default picture.
int RateMatchWaitPanel::tableTypeOf(const std::string& gameKey) {
    if (gameKey == "pdk") return CMNEnums::AttiredTableType::PORKER;
    if (gameKey == "phz") return CMNEnums::AttiredTableType::ZIPAI;
    if (gameKey == "vxhzmj") return CMNEnums::AttiredTableType::MJ;
    return 0;
}

// Shows the default table straight away and replaces it once the worn cloth is known, so the
// screen has a backdrop while the answer is awaited.
void RateMatchWaitPanel::drawTable() {
    std::unique_ptr<eng::Sprite> table = ResManager::getInstance().loadSprite(tablePicture(gameKey_));
    AdaptiveUtil::adaptFillIpad(table.get());
    table_ = addChild(std::move(table), kBackdropZ, "tableBg").getRef();
    const int type = tableTypeOf(gameKey_);
    if (!type) return;
    TableCloth::askWorn(*this, type, [this](const Json& id) {
        addChild(TableCloth::clothNode(id), kBackdropZ, "tableBg");
        // The reference may be empty by now, hence the check; the default leaves only after the
        // cloth has been added.
        if (eng::Node* old = table_.get()) old->removeFromParent();
        table_ = {};
    });
}

void RateMatchWaitPanel::onLoad() {
    EventUtils::registeEventListener(kTag, MatchEventConfig::MATCH_EVT_DISPATCH_ERROR, [this](Json&) { destroy(); });
    MatchViewKit::setText(layout(), "tips", TIPS[randomTip()]);
    showRemaining();
    NodeEx::schedule(
        *this, [this] { tick(); }, 1.f);
}

void RateMatchWaitPanel::onDestroy() {
    EventUtils::removeAllListeners(kTag);
    SceneManager::getInstance().setBackKeyEnable(true);
}

// Counts one second down per call: 20 at opening, "19s" after the first tick, "0s" after the
// twentieth, which then stops the actions, raises the alert and closes. The guard at the top keeps
// a further tick from raising a second alert.
void RateMatchWaitPanel::tick() {
    if (remaining_ <= 0) return;
    --remaining_;
    showRemaining();
    if (remaining_ > 0) return;
    stopAllActions();
    DisplayUtils::openAlert(TIMEOUT_TEXT);
    destroy();
}

void RateMatchWaitPanel::showRemaining() {
    MatchViewKit::setText(layout(), "ticker", std::to_string(remaining_) + "s");
}
