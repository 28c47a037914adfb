/*
 * Binds module paths to factories, so that scenes, panels and nodes can be created by path without
 * the creator knowing their classes. registerViews fills three registries: SceneManager for
 * scenes, PanelManager for panels and ViewRegistry for nodes placed inside other views. Nothing is
 * built during registration; a factory makes a new object each time it runs and hands it over as a
 * unique_ptr. A path is found only in the registry it was entered in, so moving a class to another
 * registry also means changing the code that creates it.
 */
#include "phz/views/PHZViews.h"

#include <memory>

#include "core/Json.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/ViewRegistry.h"
#include "phz/views/bg/PHZGameBg.h"
#include "phz/views/desk/SendCardAni.h"
#include "phz/views/gametable/ui/PHZReplayGameUI.h"
#include "phz/views/gametable/ui/PHZTimeMatchGameUI.h"
#include "phz/views/gametable/ui/RateGameUI.h"
#include "phz/views/gametable/ui/SirenGameUI.h"
#include "phz/views/panel/func/debug/DebugPanel.h"
#include "phz/views/panel/func/game/EatCardLv1.h"
#include "phz/views/panel/func/game/PHZNotHuPanel.h"
#include "phz/views/panel/func/game/PHZTingPanel.h"
#include "phz/views/panel/func/game/UserInfoBox.h"
#include "phz/views/panel/func/rate/PHZRateResult.h"
#include "phz/views/panel/func/siren/PHZSirenResult.h"
#include "phz/views/scene/PHZGameScene.h"
#include "phz/views/settlement/PHZResultCardBox.h"

namespace phz {
namespace {

// The ting panels and the two final results, opened by their controllers with their records.
void registerResultPanels() {
    // The factory's Json argument becomes the panel's constructor argument, so the panel has its
    // record before any other call reaches it.
    PanelManager::createPanelClass(PHZTingPanel::MODULE_PATH,
                                   [](const Json& list) { return std::make_unique<PHZTingPanel>(list); });
    // This panel needs no record: whatever the opener passes is dropped.
    PanelManager::createPanelClass(PHZNotHuPanel::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<PHZNotHuPanel>(); });
    PanelManager::createPanelClass(PHZRateResult::MODULE_PATH,
                                   [](const Json& result) { return std::make_unique<PHZRateResult>(result); });
    PanelManager::createPanelClass(PHZSirenResult::MODULE_PATH,
                                   [](const Json& result) { return std::make_unique<PHZSirenResult>(result); });
}

}  // namespace

void registerViews() {
    SceneManager::createSceneClass(PHZGameScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<PHZGameScene>(); });
    // The background is entered as a scene class, not as a node, so it has to be created through
    // SceneManager.
    SceneManager::createSceneClass(PHZGameBg::MODULE_PATH, [](const Json&) { return std::make_unique<PHZGameBg>(); });
    ViewRegistry::registerNode(SendCardAni::MODULE_PATH, [](const Json&) { return std::make_unique<SendCardAni>(); });
    PanelManager::createPanelClass(EatCardLv1::MODULE_PATH, [](const Json&) { return std::make_unique<EatCardLv1>(); });
    ViewRegistry::registerNode(PHZReplayGameUI::MODULE_PATH,
                               [](const Json&) { return std::make_unique<PHZReplayGameUI>(); });
    ViewRegistry::registerNode(SirenGameUI::MODULE_PATH, [](const Json&) { return std::make_unique<SirenGameUI>(); });
    ViewRegistry::registerNode(RateGameUI::MODULE_PATH, [](const Json&) { return std::make_unique<RateGameUI>(); });
    ViewRegistry::registerNode(PHZTimeMatchGameUI::MODULE_PATH,
                               [](const Json&) { return std::make_unique<PHZTimeMatchGameUI>(); });
    // The recorded hand the card-box event draws into another screen's node.
    ViewRegistry::registerNode(PHZResultCardBox::MODULE_PATH, [](const Json& args) {
        // The hand lies under "data" in the arguments. Arguments that are no object, such as null,
        // have no fields to read, so they give an empty object, as does an object without "data".
        return std::make_unique<PHZResultCardBox>(args.is_object() ? args.value("data", Json::object())
                                                                   : Json::object());
    });
    // These two are entered through their own static functions instead of a factory written here.
    DebugPanel::registerClass();
    UserInfoBox::registerClass();
    registerResultPanels();
}

}  // namespace phz
