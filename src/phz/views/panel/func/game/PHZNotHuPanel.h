#pragma once

#include "core/view/BasePanel.h"

namespace phz {

// The notice that a card completing the own ready hand lies played on the table. It shows its
// layout only, lets every touch through and closes only when the ting controller closes it.
class PHZNotHuPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.game.PHZNotHuPanel";
    static constexpr const char* CLS_NAME = "PHZNotHuPanel";

    PHZNotHuPanel();
};

}  // namespace phz
