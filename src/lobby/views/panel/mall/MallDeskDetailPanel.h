#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class MallData;
class MallDeskDetailItem;

// The full-screen preview of a table cloth on sale: the cloth over the whole screen, a strip of
// the cloths of its table type with arrows to step through them, its description and the way
// into buying it. The table type is that of the cloth it opened with. The animated background
// is built again only when another cloth is shown.
class MallDeskDetailPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallDeskDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_desk_detail";
    static constexpr float STRIP_HEIGHT = 210;
    static constexpr float STRIP_DROP = 10;

    // `args`: the goods' server record (its `mallId` names the controller's goods).
    explicit MallDeskDetailPanel(const Json& args);
    static void registerClass();

    void initDeskList();
    void updatePrice();
    void updateBtnShow();
    void preBg();
    void nextBg();
    void hideAllItems();
    void updateBg(int64_t attiredId);

    const MallData* getShowData() const;
    int getSelectIndex() const { return index_; }
    int getTotalCount() const { return static_cast<int>(items_.size()); }
    int getTableType() const { return tableType_; }
    bool isFullScreen() const { return fullScreen_; }
    const std::vector<MallDeskDetailItem*>& getItems() const { return items_; }
    // How often the background was built.
    int getBgBuilds() const { return bgBuilds_; }

protected:
    void onLoad() override;

private:
    void select(int index);
    void jumpTo(int index);
    void buy();
    eng::Node* shop() const;

    std::string showId_;
    int tableType_ = 1;
    int index_ = 0;
    std::vector<MallDeskDetailItem*> items_;
    bool fullScreen_ = false;
    std::optional<int64_t> bgAttire_;
    int bgBuilds_ = 0;
};
