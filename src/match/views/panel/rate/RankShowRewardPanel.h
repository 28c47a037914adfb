#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "match/model/rate/RateRankGetRewardData.h"

class AsynListView;

// The popup of one pushed rank award: the board it was won on and the place, the awards four to
// a row, and the claim. It has no close button and ignores taps outside; the back key still
// closes it, and then the award goes back to the front of the controller's queue. Main thread only.
class RankShowRewardPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RankShowRewardPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_showReward_panel";
    static constexpr float LIST_WIDTH = 900;
    static constexpr float LIST_HEIGHT = 300;
    static constexpr float CELL_WIDTH = 200;
    static constexpr float CELL_HEIGHT = 250;
    static constexpr int PER_ROW = 4;

    // {award: the push as received}.
    explicit RankShowRewardPanel(const Json& args);
    static void registerClass();

    // The horizontal place of an item of that column (from 1) among `awards` awards.
    static float itemX(std::size_t awards, int column);
    // The claim succeeded: closing now is no reason to queue the award again.
    void markClaimed() { claimed_ = true; }
    AsynListView* getList() const { return list_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void showText();
    void showAwards();

    RateRankGetRewardData award_;
    bool claimed_ = false;
    AsynListView* list_ = nullptr;
};
