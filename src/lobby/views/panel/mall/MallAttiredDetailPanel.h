#pragma once

#include "lobby/views/panel/mall/MallDetailPanel.h"

// The attire goods dialog: the cosmetic's picture, name, discount line, description and cost
// options. Any update of its goods closes it (a purchase refreshes the goods' limits).
class MallAttiredDetailPanel : public MallDetailPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallAttiredDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_attired_detail";

    explicit MallAttiredDetailPanel(const Json& args);
    static void registerClass();

    void updateBuyCount();

protected:
    void buildInfo(const MallData& goods) override;
    void redraw() override { updateBuyCount(); }
    void onUpdate() override;
};
