#pragma once

#include "core/view/BasePanel.h"

// The sex choice: male (0) or female (1), sent on confirm even when unchanged.
class ModifySexPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.ModifySexPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_modifySex_panel";

    ModifySexPanel();
    static void registerClass();
    int choice() const { return choice_; }

protected:
    void onLoad() override;

private:
    int choice_ = 0;
};
