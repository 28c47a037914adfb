/*
 * Runs the shared part of a mode screen: `onLoad` binds the buttons and listeners, lets the
 * subclass add its own through `loadMode`, then asks for the first `updateRound`. Later changes
 * arrive as events, which the listeners turn into calls on the screen. Nodes are looked up by
 * layout path on each use, and a path the layout lacks is skipped, so screens with different
 * layouts can share this code.
 */
#include "phz/views/gametable/ui/PHZModeGameUI.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/config/PHZConstantsConfig.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZTingController.h"

namespace phz {

namespace {

constexpr const char* kCardBg = "LeftTop/CardCountBg";
constexpr const char* kCard = "LeftTop/Card";
constexpr const char* kGuidance = "LeftTop/guidance";

PHZNamespace* game() {
    return PHZNamespace::find();
}

}  // namespace

PHZModeGameUI::PHZModeGameUI(std::string clsName, const std::string& layoutFile, Places places)
    : BaseNode(std::move(clsName), std::string(resIndex::RES_LAYOUT) + layoutFile), places_(places) {
    // The layout is built around its own middle, so the node is placed at the display's centre
    // point.
    setPosition(display().cx, display().cy);
}

eng::Node* PHZModeGameUI::node(const std::string& path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

std::string PHZModeGameUI::textOf(const std::string& path) const {
    const auto* label = dynamic_cast<const eng::Label*>(node(path));
    return label ? label->getString() : std::string();
}

void PHZModeGameUI::setText(const std::string& path, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node(path))) label->setString(text);
}

// A theme index missing from the table is treated like a theme with an empty picture name: both
// give the default badge.
std::string PHZModeGameUI::cardBgOf(int themeIndex) {
    const auto& themes = PHZConstantsConfig::GAME_THEME();
    const auto it = themes.find(themeIndex);
    return it == themes.end() || it->second.cardnumBg.empty() ? DEFAULT_CARD_BG : it->second.cardnumBg;
}

void PHZModeGameUI::onLoad() {
    // Named, so a node of the screen has a path from the scene that others can look up.
    if (eng::Node* root = layout(); root && root->getName().empty()) root->setName(LAYOUT_ROOT);
    registerListeners();
    if (eng::Node* b = node(places_.setting)) NodeEx::addNodeClick(*b, [this] { onSeting(); });
    bindTing();
    // The badge answers a tap with its press feedback only.
    if (eng::Node* badge = node(kCardBg)) NodeEx::addNodeClick(*badge, [] {});
    NodeEx::performWithDelay(
        *this, [this] { updateCardBg(); }, 0.f);
    // Without an event this returns at once, so the layout's own number stands until the first
    // card count event.
    updateCardCount(nullptr);
    loadMode();
    if (eng::Node* g = node(kGuidance)) g->setVisible(false);
    showLiveControls();
    updateRound();
}

void PHZModeGameUI::showLiveControls() {
    const PHZNamespace* ns = game();
    // Counts as live unless the game data says replay; with no game or no game controller yet, the
    // buttons are shown.
    const bool live = !(ns && ns->gameplayCtl && ns->gameplayCtl->getGameData().getIsReplay());
    if (eng::Node* b = node(places_.setting)) b->setVisible(live);
    for (const char* path : places_.liveControls) {
        if (eng::Node* b = node(path)) b->setVisible(live);
    }
}

void PHZModeGameUI::onDestroy() {
    // Removal goes by tag, and the tag is shared by the mode screens, so this clears whatever is
    // registered under it, not just this object's listeners.
    EventUtils::removeAllListeners(LISTENER_TAG);
    destroyMode();
}

void PHZModeGameUI::registerListeners() {
    // The listeners hold a node reference instead of `this`, and the cast result is checked before
    // use. An event that comes when the reference no longer yields this screen does nothing.
    const eng::NodeRef self = getRef();
    // `fn` is a plain function pointer, so the lambdas passed below cannot capture; they reach the
    // screen through their first parameter.
    auto on = [self](void (*fn)(PHZModeGameUI&, Json&)) {
        return [self, fn](Json& e) {
            if (auto* v = dynamic_cast<PHZModeGameUI*>(self.get())) fn(*v, e);
        };
    };
    EventUtils::registeAllListeners(
        LISTENER_TAG,
        {EventUtils::createEventCustomListener(eventIdx::EVENT_UPDATE_CARDCOUNT,
                                               on([](PHZModeGameUI& v, Json& e) { v.updateCardCount(&e); })),
         EventUtils::createEventCustomListener(eventIdx::EVENT_UPDATE_CURROUND, on([](PHZModeGameUI& v, Json&) {
                                                   // The replay flag is read again with each round
                                                   // event, so buttons set at load follow a flag that
                                                   // was filled in later.
                                                   v.showLiveControls();
                                                   v.updateRound();
                                               })),
         EventUtils::createEventCustomListener(PHZSetController::GAME_BG_CHG,
                                               on([](PHZModeGameUI& v, Json&) { v.updateCardBg(); })),
         EventUtils::createEventCustomListener(eventIdx::EVENT_UPDATE_TINGBTN, on([](PHZModeGameUI& v, Json& e) {
                                                   // Missing data or a value that is not a boolean
                                                   // counts as false and hides the button.
                                                   const Json d = e.value("data", Json());
                                                   v.updateTingBtn(d.is_boolean() && d.get<bool>());
                                               }))});
}

void PHZModeGameUI::bindTing() {
    eng::Node* b = node(places_.ting);
    if (!b) return;
    // Hidden until an event carrying true shows it.
    b->setVisible(false);
    NodeEx::registerScriptTouchFunc(
        *b,
        [this](const std::string& phase, float, float) {
            onTing(phase);
            return phase == "began";
        },
        true);
}

void PHZModeGameUI::updateCardCount(const Json* event) {
    if (!event) return;
    const Json d = event->value("data", Json());
    // A payload that is not an integer leaves the shown count as it was.
    if (d.is_number_integer()) setText(kCard, std::to_string(d.get<int>()));
}

void PHZModeGameUI::updateCardBg() {
    PHZNamespace* ns = game();
    auto* badge = dynamic_cast<eng::Sprite*>(node(kCardBg));
    if (!badge) return;
    ResManager& res = ResManager::getInstance();
    // Without a settings controller theme 0 is used. If the theme's picture does not load, the
    // default is tried, and if that fails too the badge keeps its present frame.
    auto frame = res.loadFrame(cardBgOf(ns && ns->setCtl ? ns->setCtl->getBgIndex() : 0));
    if (!frame) frame = res.loadFrame(DEFAULT_CARD_BG);
    if (frame) badge->setSpriteFrame(std::move(frame));
}

void PHZModeGameUI::updateTingBtn(bool show) {
    if (eng::Node* b = node(places_.ting)) b->setVisible(show);
}

void PHZModeGameUI::onTing(const std::string& phase) {
    PHZNamespace* ns = game();
    if (!ns || !ns->tingCtl) return;
    // A canceled touch closes the panel just as a release does; otherwise it would stay open after
    // an interrupted hold. Other phases, such as a move, change nothing.
    if (phase == "began") {
        ns->tingCtl->showTingPanel();
    } else if (phase == "ended" || phase == "canceled") {
        ns->tingCtl->closeTingPanel();
    }
}

void PHZModeGameUI::onSeting() {
    if (PHZNamespace* ns = game(); ns && ns->setCtl) ns->setCtl->openGameSetPanel();
}

}  // namespace phz
