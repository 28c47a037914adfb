#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One region tab of the mall panel: the unselected look with its button, or the selected look,
// which takes no taps.
class MallRegionItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_select_item";
    static constexpr float WIDTH = 240;
    static constexpr float HEIGHT = 90;
    using TapCallback = std::function<void(int position)>;

    // `record`: the region record {regionId, regionType, sortId, name}; `position` from 1.
    MallRegionItem(Json record, int position, TapCallback onTap);

    void setSelect(bool selected);
    const Json& getData() const { return record_; }
    int getPosition() const { return position_; }

protected:
    void onLoad() override;

private:
    Json record_;
    int position_;
    TapCallback onTap_;
};
