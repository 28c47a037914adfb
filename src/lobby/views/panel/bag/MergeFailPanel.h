/*
 * Declares a variant of MergeResultPanel that adds no state or behaviour beyond its own module
 * path, layout and registration.
 */
#pragma once

#include "lobby/views/panel/bag/MergeResultPanel.h"

// The items a failed merge used up.
class MergeFailPanel : public MergeResultPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeFailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_merge_fail_panel";

    explicit MergeFailPanel(Json itemList);
    static void registerClass();
};
