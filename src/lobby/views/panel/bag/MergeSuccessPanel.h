/*
 * A result panel that adds only its own paths and registration; loading, filling and closing are
 * inherited from MergeResultPanel.
 */
#pragma once

#include "lobby/views/panel/bag/MergeResultPanel.h"

// The items a merge gave.
class MergeSuccessPanel : public MergeResultPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeSuccessPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_merge_success_panel";

    explicit MergeSuccessPanel(Json itemList);
    static void registerClass();
};
