#pragma once

#include "lobby/views/panel/mall/MallDetailPanel.h"

// The full-screen goods detail: the goods' large picture, its details beside it with the stock,
// discount and limit lines and the gifts of a discount, and the currency bar on top.
class MallBigDetailPanel : public MallDetailPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallBigDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_big_detail_panel";

    explicit MallBigDetailPanel(const Json& args);
    static void registerClass();

    void updatePrice();
    void processGiveList();

protected:
    eng::Node* body() const override;
    void buildInfo(const MallData& goods) override;
    void redraw() override { updatePrice(); }
    void onUpdate() override;
    void afterActivity(const MallData& goods) override;
};
