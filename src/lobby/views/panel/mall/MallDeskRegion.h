#pragma once

#include <optional>
#include <vector>

#include "common/config/AttiredEnums.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"

class MallDeskRegionBtn;

// The mall's table-cloth region: a tab per table type of the game kinds active here, and the
// chosen type's cloths on sale in a grid of 2 cards a row. Only a tab choice rebuilds the grid.
class MallDeskRegion : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_desk_region";
    static constexpr float TAB_MARGIN = -3;
    static constexpr int ROW_COUNT = 2;

    explicit MallDeskRegion(int tableType = CMNEnums::AttiredTableType::ZIPAI);

    void initTableTypeList();
    void updateShowBtn(int position);
    void updateTables();
    const std::vector<MallDeskRegionBtn*>& getBtnList() const { return btnList_; }
    std::optional<int> getShowType() const { return showType_; }
    // The entries of `open` that get a tab: those whose type is in `activeTags`.
    static std::vector<CMNEnums::AttiredTableTab> shownTypes(const std::vector<CMNEnums::AttiredTableTab>& open,
                                                             const Json& activeTags);

protected:
    void onLoad() override;

private:
    int wanted_;
    std::optional<int> showType_;
    std::vector<MallDeskRegionBtn*> btnList_;
    bool built_ = false;
};
