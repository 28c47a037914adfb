/*
 * Brings the table scene up and runs the step that waits for it. enterGameScene either refreshes a
 * scene that already runs or parks the step in entry_ and asks the scene manager for the scene.
 * From then on the entry ends in one of two ways: onSceneReady runs the step, or watchSceneEntry
 * gives up after the last attempt and lets the push queue go on. Both clear entry_, so a parked
 * step runs at most once.
 */
#include "phz/round/controller/PHZSceneEntry.h"

#include <optional>
#include <string>

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/view/GameSceneView.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

constexpr float kSceneWatchInterval = 0.1f;
constexpr const char* kReplayUi = "phz.views.gametable.ui.PHZReplayGameUI";

const char* modeLayerPath(int mode) {
    namespace G = enums::GAME_TYPE;
    switch (mode) {
        case G::RATE:
            return "phz.views.gametable.ui.RateGameUI";
        case G::BATTLE:
            return "phz.views.gametable.ui.SirenGameUI";
        case G::TIME_MATCH:
            return "phz.views.gametable.ui.PHZTimeMatchGameUI";
        default:
            return nullptr;
    }
}

// The cast is the test of what is running: the result is null for any other scene, and also
// without a director or a scene manager.
GameSceneView* runningGameScene() {
    eng::Director* director = eng::Director::getInstance();
    SceneManager* scenes = director ? director->findService<SceneManager>() : nullptr;
    return scenes ? dynamic_cast<GameSceneView*>(scenes->getRunScene()) : nullptr;
}

}  // namespace

// The scheduled call holds this object's pointer, so the watch must not outlive it.
PHZSceneEntry::~PHZSceneEntry() {
    if (entryWatch_) entryWatch_->stop();
}

bool PHZSceneEntry::isGameSceneRunning() const {
    return runningGameScene() != nullptr;
}

void PHZSceneEntry::enterGameScene(std::function<void()> ready) {
    if (isGameSceneRunning()) {
        prepareRunningScene();
        ready();
        return;
    }
    // A newer entry replaces one still waiting: its ready step is the one that counts.
    const bool waiting = entry_.has_value();
    if (!waiting) entry_.emplace();
    // Only the step is replaced. The attempts already made still count, so a newer entry that
    // arrives after two of them has one left.
    entry_->ready = std::move(ready);
    if (!waiting) requestScene();
}

// The scene manager drops a request while another switch is under way and gives no word when a
// switch fails; the watch asks again once it is free, so the queue never waits for a ready step
// that cannot come.
void PHZSceneEntry::requestScene() {
    SceneManager& scenes = SceneManager::getInstance();
    // An attempt is counted only when a request really goes out, so waiting for a busy scene
    // manager uses none up.
    if (!scenes.isPreparing()) {
        entry_->requested = true;
        ++entry_->attempts;
        scenes.enterScene(GameSceneView::MODULE_PATH, GameSceneView::BG_MODULE_PATH, true, false,
                          [](BaseScene*, BaseScene*) {
                              if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl)
                                  ns->gameplayCtl->onSceneReady();
                          });
    }
    // entry_ is looked at again because it is already empty if the scene came up during
    // enterScene. One watch serves all repeats of an entry.
    if (entry_ && !entryWatch_)
        entryWatch_ = ScheduleUtils::getInstance().schedule([this] { watchSceneEntry(); }, kSceneWatchInterval);
}

void PHZSceneEntry::watchSceneEntry() {
    if (!entry_) {
        if (entryWatch_) entryWatch_->stop();
        entryWatch_.reset();
        return;
    }
    if (SceneManager::getInstance().isPreparing()) return;
    // With ENTRY_ATTEMPTS at 3, the first free look after the third request gives up, while those
    // after the first and second ask again. The waiting step is dropped without being run, and the
    // queue is started in its place. The watch itself stops at its next call, when it finds no
    // entry.
    if (entry_->requested && entry_->attempts >= ENTRY_ATTEMPTS) {
        printError("[PHZGameController] the table scene could not be entered; the pushes go on without it");
        entry_.reset();
        if (PHZMQController* mq = RoundKit::queue()) mq->run();
        return;
    }
    if (entry_->requested) printLog(RoundKit::TAG, "table scene not entered, asking again");
    requestScene();
}

void PHZSceneEntry::onSceneReady() {
    if (entryWatch_) entryWatch_->stop();
    entryWatch_.reset();
    if (!entry_) return;
    // The step is moved out first because resetting entry_ destroys it. A ready call that comes
    // after the entry was given up has already returned above.
    std::function<void()> ready = std::move(entry_->ready);
    entry_.reset();
    PanelManager::getInstance().closeAllPanel();
    if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->setCtl) ns->setCtl->addEnterCount();
    if (GameSceneView* scene = runningGameScene()) {
        scene->settlmentOut();
        if (const char* layer = modeLayerPath(game_.getGameMode().value_or(0))) scene->addUILayer(layer);
        if (game_.getIsReplay()) scene->addReplayUI(kReplayUi);
    }
    if (ready) ready();
}

void PHZSceneEntry::prepareRunningScene() {
    GameSceneView* scene = runningGameScene();
    if (!scene) return;
    const char* layer = modeLayerPath(game_.getGameMode().value_or(0));
    const std::optional<std::string> shown = scene->getUILayerClsName();
    // A layer of the right class stays as it is. A different one is cleared, and nothing takes its
    // place when the mode has no layer.
    if (shown && (!layer || *shown != ViewRegistry::className(layer))) {
        scene->clearUILayer();
        if (layer) scene->addUILayer(layer);
    }
    // Removing comes first, so a replay after a replay does not stack two sets of controls and a
    // live game does not keep the old ones.
    scene->removeReplayUI();
    if (game_.getIsReplay()) scene->addReplayUI(kReplayUi);
}

}  // namespace phz
