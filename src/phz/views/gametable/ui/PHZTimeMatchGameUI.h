#pragma once

#include "phz/views/gametable/ui/PHZModeGameUI.h"

namespace phz {

// The timed-match screen: the match's title and the player's standing, asked of the match side.
class PHZTimeMatchGameUI : public PHZModeGameUI {
public:
    static constexpr const char* MODULE_PATH = "phz.views.gametable.ui.PHZTimeMatchGameUI";
    static constexpr const char* CLS_NAME = "PHZTimeMatchGameUI";
    // The match's round types (`roundType` of the match area).
    static constexpr int QUICK = 1;
    static constexpr int LIMITSCORE = 2;

    PHZTimeMatchGameUI();

    void updateRound() override;
    // Writes the standing and the title of a desk info the match side answered with.
    void onDeskInfo(const Json& desk);
};

}  // namespace phz
