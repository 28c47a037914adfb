#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

// The card chooser: the user's usable month cards for one club, one to pick and equip; after
// an expired card is renewed on the way into the club, the club is entered. Opened with
// {clubName, clubId, monthCards, title1, title2, isExtraTime, isEnterClub}. One at a time;
// main thread only.
class ClubEquipMonthCardPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubEquipMonthCardPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_equip_month_card";
    static constexpr float TILE_GAP = 10;

    explicit ClubEquipMonthCardPanel(const Json& params);
    static void registerClass();

    // What the equip buttons do.
    void useMonthCard();
    const Json& selectedCard() const { return selected_; }

protected:
    void onLoad() override;

private:
    Json params_;
    Json selected_;
};
