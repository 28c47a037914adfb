#pragma once

#include <cstdint>
#include <functional>

#include "core/view/BaseNode.h"

class AttiredData;

// One cell of the cloth chooser: the cloth's still picture and the mark of the chosen cloth.
// The cell keeps the cloth's id and finds its record through the attire controller, so a
// record the controller replaced is never touched.
class BgSetItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "common.layout.layout_bgset_item";
    static constexpr float WIDTH = 310;
    static constexpr float HEIGHT = 168;
    using TapCallback = std::function<void(BgSetItem& cell)>;

    BgSetItem(const AttiredData& data, int position, TapCallback onTap);

    AttiredData* getData() const;
    int64_t getAttiredId() const { return attiredId_; }
    int getPosition() const { return position_; }
    void setChoosedVisible(bool visible);
    bool isChoosedVisible() const;

protected:
    void onLoad() override;

private:
    int64_t attiredId_;
    int position_;
    TapCallback onTap_;
};
