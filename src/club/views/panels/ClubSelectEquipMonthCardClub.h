#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The club chooser: which of the user's own month-card clubs gets a card from the bag. A club
// without a card gets it at once; one with a card goes through the equip confirmation, which
// closes this dialog too when it succeeds. Opened with {clubs, newMonthCard}. One at a time;
// main thread only.
class ClubSelectEquipMonthCardClub : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubSelectEquipMonthCardClub";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_select_equip_month_card_club";
    static constexpr float TILE_GAP = 16;

    explicit ClubSelectEquipMonthCardClub(const Json& params);
    static void registerClass();

    // What the confirm button does.
    void confirm();
    const Json& selectedClub() const { return selected_; }

protected:
    void onLoad() override;

private:
    Json clubs_;
    Json newMonthCard_;
    Json selected_;
};
