#pragma once

#include "common/views/panel/seting/GameSetPanel.h"

// The settings of a gold table or a timed match: those of a private room without the location
// and leave buttons.
class GoldGameSetPanel : public GameSetPanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.seting.GoldGameSetPanel";
    static constexpr const char* LAYOUT_PATH = "common.layout.layout_game_currency_gameset_panel";

    explicit GoldGameSetPanel(const Json& args);
    static void registerClass();

protected:
    void bindRoomButtons() override {}
};
