#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The relief dialog over layout_relieve_panel: the threshold the player fell below, the units
// granted and the claims used of those allowed, with a button that claims the grant. A tap
// beside it does not close it.
class RelievePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.relieve.RelievePanel";
    static constexpr const char* CLASS_NAME = "relievePanel";

    // `config` is the reply of player.getRelieveConfig.
    explicit RelievePanel(Json config);
    static void registerClass();

protected:
    void onLoad() override;

private:
    void addRichLine();
    Json config_;
};
