#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class ListView;
}

// The award tiers of a board, day or total by its tabs; it opens on the day tiers whatever the
// board shows. All rows are held in a plain list. Main thread only.
class RankRewardInfoPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RankRewardInfoPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_rewardInfo_panel";
    static constexpr float LIST_WIDTH = 820;
    static constexpr float LIST_HEIGHT = 420;

    // The tiers are those of the controller's current board.
    explicit RankRewardInfoPanel(const Json& args);
    static void registerClass();

    int getCurrentTab() const { return tab_; }
    eng::ListView* getList() const { return list_; }
    void selectTab(int tab);

protected:
    void onLoad() override;

private:
    Json dayAwards_;
    Json allAwards_;
    int tab_ = 1;
    eng::ListView* list_ = nullptr;
};
