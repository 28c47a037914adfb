#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

// The waiting screen while the server seats the player at a rated table: the game's table
// behind it (the worn cloth where the game has one), a 20-second countdown that ends in the
// alert "匹配超时", and one of three tips. The back key is off while it is open. It closes on
// a failed table request, at the countdown's end, and with all panels when the table opens.
class RateMatchWaitPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateMatchWaitPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_matching_panel";
    static constexpr int WAIT_SECONDS = 20;
    static constexpr const char* TIMEOUT_TEXT = "匹配超时";
    static const char* const TIPS[3];

    // {gameId}: the client game id.
    explicit RateMatchWaitPanel(const Json& args);
    ~RateMatchWaitPanel() override;
    static void registerClass();

    // The default table picture of a game key, and the cloth's table type (0: none asked).
    static std::string tablePicture(const std::string& gameKey);
    static int tableTypeOf(const std::string& gameKey);
    int getRemaining() const { return remaining_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void drawTable();
    void tick();
    void showRemaining();

    std::string gameKey_;
    int remaining_ = WAIT_SECONDS;
    eng::NodeRef table_;
};
