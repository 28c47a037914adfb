/*
 * Carries a panel from construction to removal. The constructor registers it with the panel
 * manager, startLoad loads the layout, and loadStep unlocks the panel and pushes it. Entering the
 * tree then queues a step that shows the panel, runs onLoad and starts the open animation. Closing
 * goes through destroy(), which waits while the load is running, and exitView unregisters the
 * panel and sends the closing events.
 */
#include "core/view/BasePanel.h"

#include <utility>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewSounds.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"

namespace {
constexpr float kCloseVolume = 0.7f;
}

BasePanel::BasePanel(std::string clsName, PanelOptions options)
    : BaseView(std::move(clsName), std::move(options.layoutPath), std::move(options.extraTextures)),
      baseAlpha(PanelManager::MASK_ALPHA),
      panelType_(options.panelType),
      singleton_(options.singleton) {
    PanelManager& manager = PanelManager::getInstance();
    order_ = manager.getNewOrderIndex();
    panelNumber_ = manager.getNewPanelIndex();
    isShadowClose = options.shadowClose && panelType_ != PanelManager::PANEL_TYPE_LV_1;
    swollowClick = options.swallowClick;
    makeMask(options.clearMask);
    // With class name "Shop" and panel number 7, a singleton has the index "Shop" and any other
    // panel "Shop7", so several copies can be told apart.
    index_ = singleton_ ? getClsName() : getClsName() + std::to_string(panelNumber_);
    // Comes last, so the manager receives a panel whose index, order and type are already set.
    manager.pushPanelToStack(*this);
}

BasePanel::~BasePanel() = default;

void BasePanel::makeMask(bool clearMask) {
    auto mask = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    mask->setOpacity(PanelManager::MASK_ALPHA);
    mask->setPosition(display().c_left, display().c_bottom);
    eng::LayerColor& added = addChild(std::move(mask), -1);
    mask_ = added.getRef();
    // A clear mask is still a full-size layer with its touch handler registered below; only its
    // opacity differs.
    if (clearMask) {
        baseAlpha = 0;
        added.setOpacity(0);
    }
    NodeEx::registerScriptTouchFunc(
        added, [this](const std::string& phase, float x, float y) { return onMaskTouch(phase, x, y); }, swollowClick);
}

bool BasePanel::onMaskTouch(const std::string& phase, float x, float y) {
    // Nothing closes on the first phase; the decision is left to the phases after it.
    if (phase == "began") return true;
    eng::Node* root = layout();
    if (!root || !isShadowClose) return false;
    // A touch inside the box of the layout and its children leaves the panel open; only one
    // outside it closes.
    if (root->getCascadeBoundingBox().containsPoint(eng::Vec2{x, y})) return false;
    printLog("BasePanel", "BasePanel==> isShadowClose %d", isShadowClose ? 1 : 0);
    destroy();
    return false;
}

eng::LayerColor* BasePanel::getMask() const {
    return static_cast<eng::LayerColor*>(mask_.get());
}
// Neighbours are held as node references, so a panel that has been destroyed reads as nullptr here
// instead of a dangling pointer.
BasePanel* BasePanel::prePanel() const {
    return static_cast<BasePanel*>(pre_.get());
}
BasePanel* BasePanel::nextPanel() const {
    return static_cast<BasePanel*>(next_.get());
}
void BasePanel::setPrePanel(BasePanel* panel) {
    pre_ = panel ? panel->getRef() : eng::NodeRef{};
}
void BasePanel::setNextPanel(BasePanel* panel) {
    next_ = panel ? panel->getRef() : eng::NodeRef{};
}

Json BasePanel::lifecycleData() const {
    return Json{{"panelIndex", index_}, {"panelType", panelType_}, {"clsName", getClsName()}};
}

void BasePanel::startLoad(bool asyn, std::function<void(BasePanel&)> loadCallBack) {
    asyn_ = asyn;
    if (loadCallBack) loadCallBacks_.push_back(std::move(loadCallBack));
    loadLayout(asyn, [this] { loadStep(); });
}

void BasePanel::askAgainWhileLoading(std::function<void(BasePanel&)> callback) {
    willClosing_ = false;
    if (callback) loadCallBacks_.push_back(std::move(callback));
}

void BasePanel::loadStep() {
    // From here on destroy() acts at once; until now it only noted the wish in willClosing_.
    lock_ = false;
    // An asynchronous panel always gets this step, so a close asked for while it loaded is
    // carried out also when its creator gave no callback.
    if (asyn_) {
        // Queued before _pushPanel, and so ahead of the step that enterView queues, which is why
        // the callbacks come before onLoad. The list is moved out, so a callback runs once.
        NodeEx::performWithDelay(
            *this,
            [this, callbacks = std::exchange(loadCallBacks_, {})] {
                for (const auto& callback : callbacks) tryCall(callback, *this);
                if (willClosing_) {
                    willClosing_ = false;
                    destroy();
                }
            },
            0.f);
    }
    PanelManager::getInstance()._pushPanel(this);
}

void BasePanel::enterView() {
    printLog("PANEL", "%s onLoad", getClsName().c_str());
    // Panels other than level 1 stay hidden until the queued step, so no frame shows them before
    // onLoad has run.
    if (panelType_ != PanelManager::PANEL_TYPE_LV_1) setVisible(false);
    NodeEx::performWithDelay(
        *this,
        [this] {
            setVisible(true);
            runOnLoad();
            runOpenAction();
            tryCall([this] { EventUtils::dispatchEvent(CORE_PANEL_ONLOAD, lifecycleData()); });
        },
        0.f);
}

void BasePanel::runOpenAction() {
    eng::Node* root = layout();
    if (panelType_ == PanelManager::PANEL_TYPE_LV_1 || !root || _hidePanelAni) return;
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(128);
    root->setScale(0.8f);
    // Closing by the mask is off while the animation runs. The saved value already includes what
    // onLoad set, since onLoad runs first, and the last action puts it back.
    const bool shadowClose = isShadowClose;
    isShadowClose = false;
    root->runAction(
        eng::Sequence::create(eng::Spawn::create(std::make_unique<eng::ScaleTo>(PanelManager::PANEL_MOVE_TIME, 1.f),
                                                 std::make_unique<eng::FadeTo>(PanelManager::PANEL_MOVE_TIME, 255)),
                              std::make_unique<eng::CallFunc>([this, shadowClose] { isShadowClose = shadowClose; })));
}

// Checks its cases in order: already closing, still loading, not in the tree, held in the backup
// stack, closed by the subclass's own animation, and last plain removal. Leaving the tree is what
// triggers exitView, so the unregistering and the events are not repeated here.
void BasePanel::destroy(bool noAni, bool noSound) {
    if (isClosing_) return;
    if (lock_) {
        willClosing_ = true;
        return;
    }
    if (!isRunning()) return;
    // Set before the sound and the close animation, so that a second call made while the animation
    // runs returns at the top.
    isClosing_ = true;
    if (!noSound) AudioManager::playEffect(ViewSounds::get().panelClose, false, kCloseVolume, {}, true);
    PanelManager& manager = PanelManager::getInstance();
    // A panel in the backup stack is hidden and taken off the stack, not removed from its parent
    // here. Clearing isClosing_ lets it be closed again later.
    if (manager.checkInBackUpStack(index_)) {
        setVisible(false);
        manager._removePanel(this);
        isClosing_ = false;
        return;
    }
    // True means the subclass removes the panel itself, so the steps below are skipped and
    // isClosing_ stays set.
    if (!noAni && runCloseAction()) return;
    // The panel below may have been moved aside and hidden by toLeft; it is back in place before
    // this one goes.
    if (BasePanel* below = prePanel()) below->toCenter(true);
    removeFromParent();
}

// The manager lets go of the panel first, so the hook and the event listeners run after it has
// left the stack.
void BasePanel::exitView() {
    PanelManager::getInstance()._removePanel(this);
    runOnDestroy();
    const Json data = lifecycleData();
    // Both events carry the same record, and each has its own tryCall, so an error in one does not
    // hold back the other.
    tryCall([&] { EventUtils::dispatchEvent(PopManager::POP_CLOSE_EVENT, data); });
    tryCall([&] { EventUtils::dispatchEvent(CORE_PANEL_ONDESTROY, data); });
    printLog("PANEL", "%s onExit", getClsName().c_str());
}

void BasePanel::toLeft() {
    setVisible(true);
    // Hide runs only after the move has ended; with a display width of 1136 the panel stops at x =
    // -1136.
    runAction(eng::Sequence::create(
        std::make_unique<eng::MoveTo>(PanelManager::PANEL_MOVE_TIME, eng::Vec2{-display().width, 0.f}),
        std::make_unique<eng::Hide>()));
}

void BasePanel::toCenter(bool instant) {
    // Needed because toLeft ends with the panel hidden.
    setVisible(true);
    if (instant) {
        setPosition(0.f, 0.f);
        return;
    }
    runAction(std::make_unique<eng::MoveTo>(PanelManager::PANEL_MOVE_TIME, eng::Vec2{0.f, 0.f}));
}
