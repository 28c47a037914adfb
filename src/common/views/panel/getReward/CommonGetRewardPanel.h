#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class ScrollView;
}

// The dialog that shows the items a player has just received. Every time-limited attire among
// them gets a page of its own first, with an offer to wear it at once; then one page shows
// all the rewards together. An empty reward list shows the one-button row, which closes it.
class CommonGetRewardPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.getReward.CommonGetRewardPanel";
    static constexpr float LIST_WIDTH = 900;
    static constexpr float LIST_HEIGHT = 300;
    static constexpr float CELL_WIDTH = 200;
    static constexpr float CELL_HEIGHT = 230;
    static constexpr int CELLS_PER_ROW = 4;

    // {rewards: Item amounts, itemConfList: their configurations}.
    explicit CommonGetRewardPanel(const Json& args);
    static void registerClass();

    const Json& getRewardList() const { return rewards_; }
    size_t getPagePointer() const { return pointer_; }
    bool isAttiredPage() const { return attiredPage_; }
    // The amounts whose cells are placed now.
    const Json& getShownAmounts() const { return shown_; }
    // Places the cells of the shown amounts again, as a list view does when it builds its
    // rows anew; the page does not move.
    void refreshCells();

protected:
    void onLoad() override;

private:
    void drawPage();
    void showButtons(bool twoButtons);
    bool isTimedAttire(const Json& amount) const;
    void onConfirm();
    void onUse();

    Json rewards_;
    Json configs_;
    std::vector<Json> pages_;
    size_t pointer_ = 0;
    bool attiredPage_ = false;
    Json shown_ = Json::array();
    eng::ScrollView* list_ = nullptr;
};
