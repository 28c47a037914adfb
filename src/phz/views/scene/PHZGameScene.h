#pragma once

#include <optional>
#include <string>

#include "core/manager/ResManager.h"
#include "core/view/BaseScene.h"
#include "phz/round/view/GameSceneView.h"

namespace phz {
class HandCardsLayout;
}

// The table scene. It holds the table's layers by their orders and passes the game events to
// them; the round controller asks it for the mode's screen layer and the replay controls.
class PHZGameScene : public BaseScene, public phz::GameSceneView {
public:
    static constexpr const char* MODULE_PATH = phz::GameSceneView::MODULE_PATH;
    static constexpr const char* CLS_NAME = "PHZGameScene";
    // The listener tag of the scene's game-event listeners.
    static constexpr const char* GAME_EVENT = "GAME_EVENT";
    static constexpr const char* UI_LAYER = "uiLayer";
    static constexpr const char* REPLAY_UI = "replayUi";
    static constexpr const char* SETTLEMENT = "PHZSettlement";
    static constexpr const char* HAND = "HandCardsLayout";
    static constexpr int HAND_ORDER = 1;
    static constexpr int UI_LAYER_ORDER = 6;
    static constexpr int SETTLEMENT_ORDER = 7;
    static constexpr int REPLAY_ORDER = 8;

    PHZGameScene();

    // Makes the node class of that module path the scene's screen layer, in place of the one
    // shown; false (nothing added) for a path nothing registered.
    bool addUILayer(const std::string& modulePath) override;
    void clearUILayer() override;
    std::optional<std::string> getUILayerClsName() const override;
    bool addReplayUI(const std::string& modulePath) override;
    void removeReplayUI() override;
    // Removes the round result overlay when one is shown.
    void settlmentOut() override;
    // Shows the round result of the last finished round, in place of one still shown.
    void showSettlement();
    // The own hand, made when the scene loads.
    phz::HandCardsLayout* getHand() const;
    // The screen's centre in the scene's space.
    eng::Vec2 screenCentre() const;

    // A full-screen panel (the final results) stands over the table: the scene with every
    // layer and overlay is hidden meanwhile, so it costs no drawing beneath the panel; its
    // round goes on. The background stays.
    void hideLv1UI() override;
    void showLv1UI() override;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void makeHand();
    void prefetchResults();
    // Whether an event's `player` is the own seat.
    static bool isOwnPlayer(const Json& data);

    // The results' pictures decoded ahead, kept while the table stands.
    ResManager::Prefetched prefetched_ = ResManager::makePrefetched();
    bool addLayer(const std::string& modulePath, const char* name, int order);
};
