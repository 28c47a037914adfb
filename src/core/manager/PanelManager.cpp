/*
 * Keeps open panels in two forms at once: a map by index for look-up, and previous/next links from
 * the top panel for order. createPanel holds a new panel in held_ and starts its load; _pushPanel
 * then links it, makes it the top and hands its ownership to a scene layer, and _removePanel
 * undoes the links. Both also keep the count of full-screen panels, which decides what scene UI is
 * shown. The backup holds references to the stack for resumePanelStack or clearBackUpStack.
 */
#include "core/manager/PanelManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/Global.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"

namespace {

// An expired reference gives nullptr. The cast is unchecked, so only references to panels may be
// passed.
BasePanel* panelOf(const eng::NodeRef& ref) {
    return static_cast<BasePanel*>(ref.get());
}

}  // namespace

PanelManager::PanelManager() : Service("PanelManager is single instance") {}

PanelManager::~PanelManager() = default;

void PanelManager::createPanelClass(const std::string& modulePath, ViewRegistry::PanelFactory factory) {
    ViewRegistry::registerPanel(modulePath, std::move(factory));
}

BasePanel* PanelManager::createPanel(const std::string& modulePath, PanelCallback callback, bool asyn, bool forceNew,
                                     const Json& args) {
    if (!ViewRegistry::hasPanel(modulePath)) {
        printError("no panel module %s", modulePath.c_str());
        return nullptr;
    }
    const std::string clsName = ViewRegistry::className(modulePath);
    // One already leaving the screen is not handed out: the ask gets a panel of its own.
    BasePanel* found = heldPanel(modulePath);
    if (found && !forceNew) {
        if (backupMap_.count(clsName)) {
            printLog("PanelManager",
                     "this panel is in back up, will be not show until excute PanelManager::resumePanelStack()");
        }
        // Still loading: it stays open even if a close was asked for meanwhile, and the
        // callback waits until it is on screen like the creator's.
        if (!found->isActive()) {
            found->askAgainWhileLoading(std::move(callback));
        } else if (callback) {
            tryCall(callback, *found);
        }
        return found;
    }
    // The old panel is told to close before the new one is built; _removePanel compares pointers,
    // so its late removal cannot erase the new panel's entry.
    if (found) found->destroy();
    std::unique_ptr<BasePanel> made = ViewRegistry::createPanel(modulePath, args);
    if (!made) return nullptr;
    BasePanel& panel = *made;
    // The manager owns the panel from here until _pushPanel adds it to a layer. Moving the
    // unique_ptr does not move the panel, so the reference stays valid.
    holdPanel(std::move(made));
    if (asyn) {
        panel.startLoad(true, std::move(callback));
    } else {
        panel.startLoad(false);
        if (callback) tryCall(callback, panel);
    }
    return &panel;
}

BasePanel* PanelManager::heldPanel(const std::string& modulePath) const {
    BasePanel* found = getPanel(ViewRegistry::className(modulePath));
    return found && !found->isClosing() ? found : nullptr;
}

void PanelManager::holdPanel(std::unique_ptr<BasePanel> panel) {
    held_.push_back(std::move(panel));
}

// An entry whose panel is gone counts as missing, so the search goes on in the backup.
BasePanel* PanelManager::getPanel(const std::string& index) const {
    if (auto it = stack_.find(index); it != stack_.end() && it->second) return panelOf(it->second);
    if (auto it = backupMap_.find(index); it != backupMap_.end() && it->second) return panelOf(it->second);
    return nullptr;
}

BasePanel* PanelManager::getTopPanel() const {
    return panelOf(top_);
}

void PanelManager::popPanel() {
    if (BasePanel* top = getTopPanel()) top->destroy();
}

// Looks only in the stack map; a panel known only to the backup is not closed.
void PanelManager::closePanel(const std::string& index, bool noAni, bool noSound) {
    auto it = stack_.find(index);
    if (it != stack_.end() && it->second) panelOf(it->second)->destroy(noAni, noSound);
}

// Closes from the top down to the panel of that index. With A, B, C open and C on top, index A
// closes C, B and A; `keep` spares A, and exceptCls "B" skips B but goes on to A.
void PanelManager::closePanelToStackTop(const std::string& index, bool keep, const std::string& exceptCls) {
    auto it = stack_.find(index);
    if (it == stack_.end() || !it->second) return;
    BasePanel* target = panelOf(it->second);
    // Walks a copy of the chain, since closing a panel can clear the links the walk would follow.
    for (BasePanel* panel : chainFromTop()) {
        if (panel == target && keep) break;
        if (exceptCls.empty() || panel->getClsName() != exceptCls) panel->destroy();
        if (panel == target) break;
    }
}

void PanelManager::closeAllPanel() {
    // Collected first because _removePanel erases from stack_, which would invalidate the iterator
    // of a loop closing panels directly.
    std::vector<BasePanel*> panels;
    for (auto& [index, ref] : stack_) {
        if (ref) panels.push_back(panelOf(ref));
    }
    for (BasePanel* panel : panels) panel->destroy(true);
    stack_.clear();
    top_ = {};
}

std::vector<std::string> PanelManager::getStackPanels() const {
    std::vector<std::string> indices;
    for (const auto& [index, ref] : stack_) indices.push_back(index);
    return indices;
}

void PanelManager::pushPanelToStack(BasePanel& panel) {
    stack_[panel.getIndex()] = panel.getRef();
}

std::vector<BasePanel*> PanelManager::chainFromTop() const {
    std::vector<BasePanel*> chain;
    // The size limit ends the walk even if the links form a ring: with two stacked panels and no
    // backup it stops after three entries.
    for (BasePanel* p = getTopPanel(); p && chain.size() <= stack_.size() + backupList_.size(); p = p->prePanel()) {
        chain.push_back(p);
    }
    return chain;
}

// Runs the hook on the running scene and on the background scene, whichever exist.
void PanelManager::callOnRunning(void (*hook)(BaseScene&)) {
    eng::Director* director = eng::Director::getInstance();
    SceneManager* scenes = director ? director->findService<SceneManager>() : nullptr;
    if (!scenes) return;
    if (BaseScene* scene = scenes->getRunScene()) tryCall(hook, *scene);
    if (BaseScene* bg = scenes->getRunSceneBg()) tryCall(hook, *bg);
}

void PanelManager::_pushPanel(BasePanel* panel, bool resume) {
    if (!panel) {
        printError("add a nil panel to stack");
        return;
    }
    BasePanel* oldTop = getTopPanel();
    // Pushing the panel that is already on top must not link it to itself.
    if (oldTop && oldTop != panel) {
        oldTop->setNextPanel(panel);
        panel->setPrePanel(oldTop);
    }
    pushPanelToStack(*panel);
    top_ = panel->getRef();

    eng::Director* director = eng::Director::getInstance();
    SceneManager* scenes = director ? director->findService<SceneManager>() : nullptr;
    eng::Node* layer = nullptr;
    if (panel->getPanelType() == PANEL_TYPE_LV_1) {
        if (scenes) layer = scenes->getPanelV1Node();
        // The flag lives on the panel, so one pushed again on resume is counted only once.
        if (!panel->countedFullScreen) {
            panel->countedFullScreen = true;
            ++fullScreenCount_;
        }
    } else if (scenes) {
        layer = scenes->getPanelV2Node();
    }
    if (fullScreenCount_ > 0) {
        callOnRunning([](BaseScene& s) { s.hideLv1UI(); });
    } else {
        callOnRunning([](BaseScene& s) { s.hideLv2UI(); });
    }
    if (panel->getPanelType() == PANEL_TYPE_LV_1) {
        // Panels beneath a full-screen one are hidden; _removePanel shows them again.
        for (BasePanel* below = panel->prePanel(); below; below = below->prePanel()) below->setVisible(false);
    }
    // Without a running layer the panel is already linked and registered, but is not attached.
    if (!layer || !layer->isRunning()) return;
    // A resumed panel is not added again; it is only shown, with the z-order takeBackupBottomUp
    // gave it.
    if (resume) {
        panel->setVisible(true);
        panel->setLocalZOrder(panel->getOrder());
        return;
    }
    auto held = std::find_if(held_.begin(), held_.end(), [&](const auto& p) { return p.get() == panel; });
    if (held == held_.end()) return;
    // Moved out and erased before addChild, so code that runs while the panel enters the layer may
    // change held_ without upsetting this iterator.
    std::unique_ptr<BasePanel> owned = std::move(*held);
    held_.erase(held);
    layer->addChild(std::move(owned), panel->getOrder());
}

void PanelManager::_removePanel(BasePanel* panel) {
    if (!panel) return;
    // The pointer is compared because another panel may have taken over the same index meanwhile.
    if (auto it = stack_.find(panel->getIndex()); it != stack_.end() && it->second.get() == panel) stack_.erase(it);
    // Must come before the links are cleared, as the new top is read from them.
    if (getTopPanel() == panel) top_ = panel->prePanel() ? panel->prePanel()->getRef() : eng::NodeRef{};
    BasePanel* below = panel->prePanel();
    BasePanel* above = panel->nextPanel();
    // Joins the neighbours: removing B from A-B-C leaves A and C pointing at each other.
    if (below) below->setNextPanel(above);
    if (above) above->setPrePanel(below);
    panel->setPrePanel(nullptr);
    panel->setNextPanel(nullptr);

    BasePanel* top = getTopPanel();
    // The new top gets its own mask strength back, or a fully clear mask if it hides it.
    if (top && top->getMask()) top->getMask()->setOpacity(top->isHideSwallow ? 0 : top->baseAlpha);
    if (panel->countedFullScreen) {
        panel->countedFullScreen = false;
        fullScreenCount_ = std::max(0, fullScreenCount_ - 1);
    }
    // The level 1 UI returns only when no full-screen panel is left; the level 2 UI waits until no
    // panel is left at all. Z-orders then restart, so the next panel gets 1.
    if (fullScreenCount_ == 0) {
        callOnRunning([](BaseScene& s) { s.showLv1UI(); });
        if (top) {
            callOnRunning([](BaseScene& s) { s.hideLv2UI(); });
        } else {
            callOnRunning([](BaseScene& s) { s.showLv2UI(); });
            orderNumber_ = 0;
        }
    }
    // Shows panels from the top down to the first full-screen one; whatever lies below that stays
    // hidden.
    for (BasePanel* p = top; p; p = p->prePanel()) {
        p->setVisible(true);
        if (p->getPanelType() == PANEL_TYPE_LV_1) break;
    }
}

// Stores references from the top down and leaves the stack itself unchanged. With no top panel an
// earlier backup is kept.
void PanelManager::backUpPanelStack() {
    if (!getTopPanel()) return;
    backupList_.clear();
    backupMap_.clear();
    for (BasePanel* p : chainFromTop()) {
        backupList_.push_back(p->getRef());
        backupMap_[p->getIndex()] = p->getRef();
    }
}

bool PanelManager::checkInBackUpStack(const std::string& index) const {
    return backupMap_.count(index) > 0;
}

std::vector<BasePanel*> PanelManager::takeBackupBottomUp() {
    backupMap_.clear();
    std::vector<BasePanel*> panels;
    // The backup is stored top first, so it is read backwards: C, B, A yields A, B, C with rising
    // z-orders. Panels that are gone are dropped.
    for (auto it = backupList_.rbegin(); it != backupList_.rend(); ++it) {
        if (BasePanel* p = panelOf(*it)) {
            p->setOrder(getNewOrderIndex());
            panels.push_back(p);
        }
    }
    backupList_.clear();
    return panels;
}

void PanelManager::resumePanelStack() {
    // Pushing from the bottom up makes the former top panel the last one pushed, and so the top
    // again.
    for (BasePanel* p : takeBackupBottomUp()) _pushPanel(p, true);
}

void PanelManager::clearBackUpStack() {
    for (BasePanel* p : takeBackupBottomUp()) {
        // Erases the entry only if it still refers to this panel, leaving a newer one under the
        // same index alone.
        if (auto s = stack_.find(p->getIndex()); s != stack_.end() && s->second.get() == p) stack_.erase(s);
        p->removeFromParent();
    }
}
