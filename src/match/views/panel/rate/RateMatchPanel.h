#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class RateMatchData;

namespace eng {
class Node;
class PageView;
}  // namespace eng

// The rated-match lobby over the gold lobby: the room tiles in pages of 8, the quick start, the
// player's coin gold and V币 with their shop buttons, the help page and the leader board. It
// shows the rooms of the match open when it was made; a later reload leaves it as it is.
// Opening blocks touches on the whole screen until its slides are done, and closing early
// lifts that block too. Main thread only.
class RateMatchPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateMatchPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_scene";
    static constexpr int PAGE_SIZE = 8;
    static constexpr float PAGE_HEIGHT = 530;
    static constexpr float CELL_GAP = 20;
    static constexpr float SLIDE_SECONDS = 0.17f;
    static constexpr float FADE_INTERVAL = 0.06f;
    static constexpr float LOGO_WIDTH = 140;

    // {logo, showRankRed}; the match is the controller's current one.
    explicit RateMatchPanel(const Json& args);
    static void registerClass();

    // Columns of the tile grid on a screen that wide (at least 1).
    static int columnsFor(float screenWidth);
    eng::PageView* pages() const;
    // Fills `view` with pages of the match's rooms for a screen that wide; the tiles in order.
    static std::vector<eng::Node*> buildPages(eng::PageView& view, const RateMatchData& match, float width);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void initTop();
    void initItems();
    void updateCount();
    void initPages(const RateMatchData& match);
    void initQuick(const RateMatchData& match);
    void placeLogo();
    void playOpen();
    void releaseSwallow();

    std::string logo_;
    bool showRankRed_;
    bool swallowing_ = false;
    std::vector<eng::Node*> tiles_;
};
