/*
 * Declares a tab that holds its table-type entry and its place in the row, and passes that place
 * to a callback when tapped.
 */
#pragma once

#include <functional>

#include "common/config/AttiredEnums.h"
#include "core/view/BaseNode.h"

// One table-type tab of the mall's desk region; the selected look takes no taps.
class MallDeskRegionBtn : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_desk_regionBtnItem";
    static constexpr float WIDTH = 170;
    static constexpr float HEIGHT = 66;
    using TapCallback = std::function<void(int position)>;

    MallDeskRegionBtn(CMNEnums::AttiredTableTab entry, int position, TapCallback onTap);

    void setSelect(bool selected);
    // The reference is to the tab's own copy and lasts only as long as the tab.
    const CMNEnums::AttiredTableTab& getData() const { return entry_; }
    int getPosition() const { return position_; }

protected:
    void onLoad() override;

private:
    CMNEnums::AttiredTableTab entry_;
    // Counted from 1; MallDeskRegion subtracts 1 to index its list.
    int position_;
    TapCallback onTap_;
};
