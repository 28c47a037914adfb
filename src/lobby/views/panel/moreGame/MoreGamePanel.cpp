/*
 * Opens the game picker and hands it a callback, which can't travel in the Json arguments of the
 * panel factory. open therefore parks it in the PendingPicker service, and the factory takes it
 * from there while createPanel runs. createSlot must have made that service before open is called.
 * After loading, the panel places the offered games and fades them in; a pick is stored in
 * GoldLobbyController.
 */
#include "lobby/views/panel/moreGame/MoreGamePanel.h"

#include <algorithm>
#include <optional>

#include "common/views/AnimationUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/Service.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/controller/GoldLobbyController.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace {

struct Game {
    const char* button;
    int id;
};
constexpr Game kGames[] = {
    {"phzBtn", PLT_CLIENT_GAME_ID_PHZ}, {"mjBtn", PLT_CLIENT_GAME_ID_MJ}, {"pdkBtn", PLT_CLIENT_GAME_ID_PDK}};
// One place per entry of kGames; a game added there needs another x here.
constexpr float kSlotsX[] = {-375.f, 9.f, 392.f};
constexpr float kSlotY = 124.f;
constexpr float kEnterSeconds = 0.17f;

// The callback of the picker being opened, taken by the factory.
struct PendingPicker {
    std::optional<std::function<void()>> callback;
};

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = MoreGamePanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

}  // namespace

MoreGamePanel::MoreGamePanel(std::function<void()> callback)
    : BasePanel("MoreGamePanel", options()), callback_(std::move(callback)) {}

void MoreGamePanel::createSlot(eng::Director& director) {
    director.createService<PendingPicker>();
}

void MoreGamePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> {
        auto& pending = currentService<PendingPicker>();
        // Taking the callback out leaves the slot empty, so it can't reach a later picker. With
        // none waiting, the panel gets an empty function, which the click handler checks for.
        auto callback = std::exchange(pending.callback, std::nullopt);
        return std::make_unique<MoreGamePanel>(callback.value_or(std::function<void()>{}));
    });
}

void MoreGamePanel::open(std::function<void()> callback) {
    auto& pending = currentService<PendingPicker>();
    pending.callback = std::move(callback);
    PanelManager::getInstance().createPanel(MODULE_PATH);
    // Drops the callback if the factory didn't take it.
    pending.callback.reset();
}

bool MoreGamePanel::checkGameExist(int gameId) {
    const std::vector<int>& games = PlatformManager::getInstance().getClientGameList();
    return std::find(games.begin(), games.end(), gameId) != games.end();
}

void MoreGamePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByPath("top/close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    int slot = 0;
    for (const Game& game : kGames) {
        eng::Node* button = root->getChildByPath(std::string("gameList/") + game.button);
        if (!button) continue;
        const bool offered = checkGameExist(game.id);
        button->setVisible(offered);
        if (!offered) continue;
        // The slot advances for offered games alone, so no hole is left: without MJ, PHZ stands at
        // -375 and PDK at 9.
        button->setPosition({kSlotsX[slot++], kSlotY});
        NodeEx::addNodeClick(*button, [this, id = game.id] {
            // Stored before the callback runs, so the callback can already read the choice.
            // destroy comes last because the callback belongs to this panel.
            GoldLobbyController::getInstance().setSelectGameId(id);
            if (callback_) callback_();
            destroy();
        });
    }
    enterAnimation();
}

void MoreGamePanel::enterAnimation() {
    eng::Node* root = layout();
    // Turned on for the length of the entrance. Both ways out below must turn it off again: at
    // once without buttons, otherwise when the fade ends.
    SceneManager::getInstance().setSwallow(true);
    AnimationUtils::translationIn(root->getChildByName("top"), AnimationUtils::TOP, kEnterSeconds);
    AnimationUtils::Nodes buttons;
    for (const Game& game : kGames) {
        eng::Node* button = root->getChildByPath(std::string("gameList/") + game.button);
        // Relies on onLoad having already hidden the games that aren't offered.
        if (button && button->isVisible()) buttons.push_back(button);
    }
    if (buttons.empty()) return SceneManager::getInstance().setSwallow(false);
    AnimationUtils::batchFadeIn(buttons, kEnterSeconds, 0.06f, [] { SceneManager::getInstance().setSwallow(false); });
}

void MoreGamePanel::onDestroy() {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION);
}
