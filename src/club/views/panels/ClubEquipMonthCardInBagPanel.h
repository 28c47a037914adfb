#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The equip confirmation: the club's equipped card beside the new one, and whether the new
// card adds its time (same level), exchanges the club's card (another level) or cannot serve
// the club at all (fewer places than members). A club without a card shows an empty slot
// and takes the card as an addition. Opened with {club, newMonthCard}. One at a time; main
// thread only.
class ClubEquipMonthCardInBagPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubEquipMonthCardInBagPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_equip_month_card_in_bag";
    static constexpr int ADD = 1;
    static constexpr int EXCHANGE = 2;
    static constexpr int BAN = 3;
    // The band behind the hint is this much higher than the hint, and never lower than the least.
    static constexpr float BAND_PADDING = 16;
    static constexpr float BAND_MIN_HEIGHT = 60;

    explicit ClubEquipMonthCardInBagPanel(const Json& params);
    static void registerClass();
    static int operateTypeOf(const Json& club, const Json& newMonthCard);

    int operateType() const { return operateType_; }
    // What the first confirm button does.
    void equip();

protected:
    void onLoad() override;

private:
    void fillCard(const char* side, const Json& card);
    void showKind();
    void fitBand();

    Json club_;
    Json newMonthCard_;
    int operateType_;
};
