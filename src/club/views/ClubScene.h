#pragma once

#include "core/view/BaseScene.h"

// The club's scene class over an empty layout. Nothing enters it: the club's screens are
// panels over the lobby.
class ClubScene : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "club.views.ClubScene";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_scene";

    ClubScene() : BaseScene("ClubScene", LAYOUT_PATH) {}
};
