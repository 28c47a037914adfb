#pragma once

#include "core/view/BaseScene.h"

// The first scene: the update screen. It masks the back key for itself and takes the safe
// area once when it loads.
class UpdateScene : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.scene.UpdateScene";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_update_scene";

    UpdateScene();

protected:
    void onLoad() override;
};
