#pragma once

#include "core/view/BaseScene.h"
#include "phz/round/view/GameSceneView.h"

// The table's background, entered with the table scene: the cloth of the chosen table theme
// with the game tag, and in timed matches the match rate.
class PHZGameBg : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = phz::GameSceneView::BG_MODULE_PATH;
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_game_bg";
    static constexpr const char* EVENT_TAG = "PHZGameBg";

    PHZGameBg();

    void updateGameBg();
    void updateGameRate();

protected:
    void onLoad() override;
    void onDestroy() override;
};
