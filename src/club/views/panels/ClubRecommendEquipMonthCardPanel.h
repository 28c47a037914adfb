#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The purchase offer: the goods that match the club's card, bought through the mall and put
// on the club right after delivery, or the mall's month-card page. Opened with {club,
// goodsInfo, itemConf}. One at a time; main thread only.
class ClubRecommendEquipMonthCardPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubRecommendEquipMonthCardPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_recommend_equip_month_card";
    // The price label stands this far right of the currency icon; the row sits this far left
    // of the goods tile's centre.
    static constexpr float PRICE_GAP = 48;
    static constexpr float PRICE_SHIFT = 4;

    explicit ClubRecommendEquipMonthCardPanel(const Json& params);
    static void registerClass();

    // What "购买" does: the mall's purchase, then the equip after delivery.
    void purchase();
    // After delivery: the card to equip among the user's usable cards, null when none. The
    // first never-used card of the goods' own item wins, so that the card just bought is the
    // one put on the club; without one, the first card of the list.
    static Json cardToEquip(const Json& cards, const Json& goodsInfo);

protected:
    void onLoad() override;

private:
    void fillGoods();
    void placePrice();
    void equipBought();

    Json club_;
    Json goodsInfo_;
    Json itemConf_;
};
