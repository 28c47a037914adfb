#pragma once

#include <functional>

#include "core/Json.h"
#include "core/util/Service.h"

// Equips month cards to clubs, and leads the player from a month card in the bag to a club to
// equip it to, or to creating a month-card club. One per director; main thread only.
class ClubMonthCardController : public Service<ClubMonthCardController> {
public:
    static constexpr const char* CREATE_PANEL = "club.views.panels.ClubCreateClubPanel";

    // {itemId, userGoodsId, clubId}; on success the club's brief is refreshed first, then the
    // callback gets the answer.
    void useMonthCard(const Json& request, std::function<void(const Json&)> callback = {});
    void openEquipMonthCard(const Json& params);
    void openEquipMonthCardInBag(const Json& club, const Json& monthCard);
    void equipMonthCardToClubsInBag(const Json& itemInfo, const Json& itemConf);

private:
    void offerFromBag(const Json& card);
    void equipFromBag(const Json& card);
    static void createFromBag(const Json& card);
};
