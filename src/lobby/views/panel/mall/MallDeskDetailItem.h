#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/view/BaseNode.h"

class MallData;

// One cloth of the desk preview's strip: its picture, term and name, the owned badge of a cloth
// the player holds for ever (the player's own attire record), and the selection frame.
class MallDeskDetailItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_deak_detailItem";
    static constexpr float WIDTH = 370;
    static constexpr float HEIGHT = 200;
    static constexpr float ICON_W = 350;
    static constexpr float ICON_H = 164;
    // Told, with the entry, after each refresh of it.
    using UpdateCallback = std::function<void(MallDeskDetailItem& target)>;

    MallDeskDetailItem(const MallData& goods, int position, UpdateCallback onUpdate);

    void setSelect(bool selected);
    bool isSelected() const;
    const MallData* getData() const;
    const std::string& getMallIdText() const { return mallId_; }
    int getPosition() const { return position_; }
    void updateInfo();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string mallId_;
    int64_t attiredId_ = 0;
    int position_;
    UpdateCallback onUpdate_;
    bool built_ = false;
};
