#pragma once

#include "club/views/panels/month_card/ClubMonthCardTile.h"

// One of the user's month cards in the card chooser: picture, name and time left.
class ClubEquipMonthCardItem : public ClubMonthCardTile {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_equip_month_card_item";
    static constexpr float WIDTH = 230;
    static constexpr float HEIGHT = 290;

    explicit ClubEquipMonthCardItem(const Json& monthCard);
    const Json& monthCard() const { return monthCard_; }

private:
    Json monthCard_;
};
