#pragma once

#include "core/view/BaseScene.h"

// The table's background, entered with the table scene.
class PHZGameBg : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "phz.views.bg.PHZGameBg";

    PHZGameBg() : BaseScene("PHZGameBg") {}
};
