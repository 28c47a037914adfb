#pragma once

#include "club/views/panels/month_card/ClubMonthCardTile.h"

// One of the user's month-card clubs in the club chooser: its equipped card (or an empty slot)
// with the time left, its name and number.
class ClubSelectEquipMonthCardClubItem : public ClubMonthCardTile {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_select_equip_month_card_club_item";
    static constexpr float WIDTH = 255;
    static constexpr float HEIGHT = 370;

    explicit ClubSelectEquipMonthCardClubItem(const Json& club);
    const Json& club() const { return club_; }

private:
    Json club_;
};
