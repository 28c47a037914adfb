#pragma once

#include <array>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Vec2.h"

class AsynListView;
class RateRankData;

namespace eng {
class Node;
}

// The rated match's leader boards over the whole screen: the day and total boards of each
// active game, the list of places (none once the board is over), the player's own place with
// the best game and its hand, the board's rules and time, and the buttons to the history, the
// award table and a refresh. It redraws from every board the controller announces while it is
// open. Main thread only.
class RateRankPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateRankPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_rank_panel";
    static constexpr const char* BACKGROUND = "match/bg/rateBg.jpg";
    static constexpr const char* HELP_PATH = "/Client/help/index?category=8";
    static constexpr float LIST_WIDTH = 690;
    static constexpr float LIST_HEIGHT = 536;
    static constexpr float HEAD_SIZE = 102;
    static constexpr float FRAME_SIZE = 140.76f;
    static constexpr int GAME_TABS = 4;

    // {game, rankType, gameKey (the fallback game)}; the board is the controller's current one.
    explicit RateRankPanel(const Json& args);
    static void registerClass();

    int getCurrentType() const { return rankType_; }
    const std::string& getCurrentGame() const { return game_; }
    AsynListView* getList() const { return list_; }
    // The game key of a game tab, 1 to 4.
    static std::string tabGame(int tab);
    // The path of a node from the engine's running scene, as the games take the best hand's holder.
    static std::string pathFromScene(const eng::Node& node);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void initSelf();
    void initButtons();
    void initTypeTabs();
    void initGameTabs();
    void refresh(const RateRankData* board);
    void updateList(const RateRankData& board);
    void updateOwn(const RateRankData& board);
    void showBestHand(const RateRankData& board);
    void updateInfo(const RateRankData& board);
    void updateTypeTabs();
    void updateGameTabs();
    void ask(const std::string& game, int rankType);

    std::string game_;
    int rankType_;
    AsynListView* list_ = nullptr;
    std::array<bool, GAME_TABS + 1> active_{};
};
