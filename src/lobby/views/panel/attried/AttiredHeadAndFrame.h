#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/view/BaseNode.h"
#include "lobby/views/panel/attried/AttiredGrid.h"

class AttiredData;
class AttiredItem;

// The avatar or the frame tab of the player's profile: a grid of every cosmetic of the type,
// owned or not, and the detail area of the shown one with its action button, period and bonus.
// The frame tab draws the player's own head under the frame. The profile panel adds it with
// `new` and keeps it while another tab shows.
class AttiredHeadAndFrame : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredHeadAndFrame";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_attried_user_headAndFrame";

    // `type`: AVATAR or AVATARFRAME.
    explicit AttiredHeadAndFrame(int type);

    AttiredData* getShowData() const;
    const std::vector<AttiredItem*>& getListItem() const { return grid_.getListItem(); }
    void showSelect(std::optional<int64_t> attiredId);
    void updateSelData();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string tag() const;
    void fillGrid();
    void drawIcon(const AttiredData& data);

    int type_;
    AttiredGrid grid_{[this] { updateSelData(); }};
};
