#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The V币 packs for money: the currency bar (without the plus button, so it cannot open itself
// again) and a grid of the packs of the V币 region, 5 a row, filled once at opening.
class MallVBPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallVBPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_vb_panel";
    static constexpr int ROW_COUNT = 5;
    static constexpr float LEFT_PADDING = 5;

    explicit MallVBPanel(const Json& args);
    static void registerClass();

    void updateItemList();

protected:
    void onLoad() override;
};
