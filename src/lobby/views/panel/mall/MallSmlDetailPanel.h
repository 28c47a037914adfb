#pragma once

#include "lobby/views/panel/mall/MallDetailPanel.h"

// The small goods detail dialog: the goods' stock, discount and limit lines, what it gives, and
// the only count chooser of the detail panels. Goods with give items during a discount use the
// taller layout that lists them.
class MallSmlDetailPanel : public MallDetailPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallSmlDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_sml_detail_panel";
    static constexpr const char* ACT_LAYOUT_PATH = "lobby.layout.layout_mall_detail_act_panel";
    static constexpr const char* AT_MOST = "已至当前可购买的最大数量";
    static constexpr const char* AT_LEAST = "请至少购买一个";

    explicit MallSmlDetailPanel(const Json& args);
    static void registerClass();

    void updateBuyCount();
    void processGainList();
    void processGiveList();

protected:
    void buildInfo(const MallData& goods) override;
    void redraw() override { updateBuyCount(); }
    void onUpdate() override;
    void afterActivity(const MallData& goods) override;

private:
    void step(int by);
};
