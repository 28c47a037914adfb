#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class RateMatchRoomData;

// The recommendation when the player's coin gold does not fit the chosen room: another room to
// go to (with its tile), the shop, or, with no room that fits, only the shop. Coin gold bought
// while it is open retries the chosen room. Main thread only.
class RateRecommandPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateRecommandPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_recommand_panel";
    static constexpr const char* FEW_TEXT = "您的金币不不足，无法进入：%s\n当前适合您的场次";
    static constexpr const char* HIGH_TEXT = "您的牌技过高，无法在本场进行游戏\n推荐您去：";
    static constexpr const char* NONE_TEXT = "您的金币不不足，无法进入：%s\n当前没有适合您的场次";

    // {room, otherRoom (or null), isToUpRoom}: the rooms by `matchRoomDataId`.
    explicit RateRecommandPanel(const Json& args);
    static void registerClass();

    // The text for the chosen room's name, the other room's name (empty: none) and the flag.
    static std::string textFor(const std::string& chosen, const std::string& other, bool tooManyCoins);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    static const RateMatchRoomData* roomOf(const std::string& matchRoomDataId);
    void layoutButtons(bool withOther);
    void enter(const std::string& matchRoomDataId) const;

    std::string roomId_;
    std::string otherId_;
    bool isToUpRoom_;
};
