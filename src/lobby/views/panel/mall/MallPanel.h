#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"
#include "lobby/views/panel/mall/MallRegionView.h"

class MallRegionItem;

// The lobby's full-screen shop: the currency bar along the top, the region tabs on the left
// and the selected region's view beside them. Each region view is made the first time it is
// chosen and then only hidden and shown; one normal view serves every normal region. The tabs
// are the controller's regions as they stood when the panel opened.
class MallPanel : public BasePanel, public MallRegionView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_panel";
    static constexpr float TAB_MARGIN = -3;

    // `args`: the position of the tab to show, from 1 (default 1).
    explicit MallPanel(const Json& args);
    static void registerClass();

    void updateRegion(int regionId) override;
    void updateShowBtn(int position);
    int getShowType() const { return _showType; }
    int getRegionId() const { return _regionId; }
    const Json& getShowData() const { return _showData; }
    const std::vector<MallRegionItem*>& getItems() const { return _items; }
    eng::Node* getShowLayer() const { return _showLayer.get(); }
    eng::Node* getRecommandLayer() const { return _recommandLayer.get(); }
    eng::Node* getDeskLayer() const { return _deskLayer.get(); }
    eng::Node* getNormalLayer() const { return _normalLayer.get(); }

protected:
    void onLoad() override;

private:
    void initRegion();
    void _updateRegion(int regionId);
    void showLayer(eng::Node& view);
    void _openRecommandLayer();
    void _openDeskLayer();
    void _openNormalLayer(int regionId);
    eng::Node* container() const;

    int _showType = 1;
    Json _showData;
    int _regionId = -1;
    std::vector<MallRegionItem*> _items;
    eng::NodeRef _recommandLayer, _deskLayer, _normalLayer, _showLayer;
};
