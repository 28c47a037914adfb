#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/config/AttiredEnums.h"
#include "core/view/BaseNode.h"
#include "lobby/views/panel/attried/AttiredGrid.h"

class AttiredData;
class AttiredDeskBtn;
class AttiredItem;

// The table-cloth tab of the player's profile: a row of the active table types, a grid of the
// chosen type's cloths and the detail area of the shown cloth with its action button and the
// preview button. The profile panel adds it with `new`.
class AttiredDesk : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredDesk";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_attried_user_desk";

    // `type`: TABLE; `startPosition`: the shown table-type button to start on, from 1.
    explicit AttiredDesk(int type, int startPosition = 1);

    AttiredData* getShowData() const;
    int getShowType() const { return showType_; }
    const std::vector<AttiredDeskBtn*>& getBtnList() const { return btnList_; }
    const std::vector<AttiredItem*>& getListItem() const { return grid_.getListItem(); }
    void selectButton(int position);

protected:
    void onLoad() override;

private:
    void buildButtons();
    void fillGrid();
    void updateSelData();

    int startPosition_;
    int showType_ = 0;
    std::vector<AttiredDeskBtn*> btnList_;
    AttiredGrid grid_{[this] { updateSelData(); }};
};
