#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ShopBtnListItem;

// The item shop's dialog: a tab per sale type, the chosen type's goods in a grid of 4 a row (or
// the empty note), and the V币 held.
class ShopPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.shop.ShopPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_shop_panel";
    static constexpr float TAB_MARGIN = 5;
    static constexpr int ROW_COUNT = 4;

    // `args`: the tab position, from 1 (absent: 1).
    explicit ShopPanel(const Json& args);
    ~ShopPanel() override;
    static void registerClass();

    void updateShowBtn(int position);
    void updateCount();
    int getShowType() const { return showType_; }
    const std::vector<ShopBtnListItem*>& getTabs() const { return tabs_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string countTag() const;

    int showType_;
    std::vector<ShopBtnListItem*> tabs_;
};
