/*
 * Sets up the update screen and starts the version chain from it. UpdateController reports back
 * through a Screen of callbacks, which pass progress to the update panel and the customer-service
 * state to this scene. The chain itself runs in HostController with hooks supplied by
 * UpdateController.
 */
#include "lobby/views/scene/UpdateScene.h"

#include <map>

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/HostController.h"
#include "common/controller/UpdateController.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "platform/PlatformManager.h"

UpdateScene::UpdateScene() : BaseScene("UpdateScene", LAYOUT_PATH) {}

// The callbacks are connected before the panel is created, because the panel's callback starts the
// chain and its first report needs somewhere to go.
void UpdateScene::onLoad() {
    SceneManager& scenes = SceneManager::getInstance();
    scenes.addMaskKeyBackScene(getClsName());
    connectUpdateScreen();
    PanelManager::getInstance().createPanel(UpdatePanel::MODULE_PATH, [](BasePanel&) { startVersionChain(); });
    if (eng::Node* custom = layout() ? layout()->getChildByName("btn_custom") : nullptr) {
        // Shown once the version reply says whether customer service is open (updateCustomer).
        NodeEx::addNodeClick(*custom, [] { CustomerController::getInstance().openCustomerPanel(); });
        custom->setVisible(false);
    }
    scenes.updateSafeArea();
    setLogo();
    if (auto* version = layout() ? dynamic_cast<eng::Label*>(layout()->getChildByName("txt_version")) : nullptr)
        version->setString(UpdateController::getInstance().getClientVersion());
}

// Picks the logo by the client's main game id. For an id outside the map, or if the picture yields
// no frame, the sprite keeps what the layout gave it.
void UpdateScene::setLogo() {
    static const std::map<int, const char*> logos = {{PLT_CLIENT_GAME_ID_PDK, "lobby/logo/logo_pdk.png"},
                                                     {PLT_CLIENT_GAME_ID_QNMJ, "lobby/logo/logo_qnmj.png"},
                                                     {PLT_CLIENT_GAME_ID_MJ, "lobby/logo/logo_hnmj.png"}};
    const auto it = logos.find(PlatformManager::getInstance().getClientMainGameId());
    auto* logo = layout() ? dynamic_cast<eng::Sprite*>(layout()->getChildByName("logo")) : nullptr;
    if (it == logos.end() || !logo) return;
    if (auto frame = ResManager::getInstance().loadFrame(it->second)) logo->setSpriteFrame(std::move(frame));
}

void UpdateScene::updateCustomer() {
    eng::Node* custom = layout() ? layout()->getChildByName("btn_custom") : nullptr;
    if (!custom) return;
    // Store review wins over the switch: during review the button stays hidden even if customer
    // service is open.
    const bool review = PlatformManager::getInstance().isIOSReview();
    custom->setVisible(!review && FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::CUSTOMER_HELPER));
}

// The callbacks look the panel and the running scene up on every call instead of keeping pointers.
// A report that comes when the panel is gone or inactive, or when another scene is running, is
// therefore dropped.
void UpdateScene::connectUpdateScreen() {
    UpdateController::Screen screen;
    screen.updateProgress = [](const std::string& text, std::optional<double> percent) {
        auto* panel = dynamic_cast<UpdatePanel*>(PanelManager::getInstance().getPanel("UpdatePanel"));
        if (panel && panel->isActive()) panel->updateProgress(text, percent);
    };
    screen.updateCustomer = [] {
        if (auto* scene = dynamic_cast<UpdateScene*>(SceneManager::getInstance().getRunScene()))
            scene->updateCustomer();
    };
    UpdateController::getInstance().setScreen(std::move(screen));
}

// The hooks are set before initWeb, so they are in place when the chain begins.
void UpdateScene::startVersionChain() {
    HostController& hosts = HostController::getInstance();
    hosts.setUpdateHooks(UpdateController::hostHooks());
    hosts.initWeb();
}
