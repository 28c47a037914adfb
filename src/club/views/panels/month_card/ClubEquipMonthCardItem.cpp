/*
 * Fills a card tile once, in its constructor, and keeps the record so that whoever handles the
 * selection can read it back.
 */
#include "club/views/panels/month_card/ClubEquipMonthCardItem.h"

#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "record/Record.h"

// A record that is not an object is kept as an empty one, so monthCard() gives an object in every
// case.
ClubEquipMonthCardItem::ClubEquipMonthCardItem(const Json& monthCard)
    : ClubMonthCardTile("ClubEquipMonthCardItem", LAYOUT_PATH, WIDTH, HEIGHT),
      monthCard_(monthCard.is_object() ? monthCard : Json::object()) {
    ClubMonthCardLook::showImage(clubGetChildByRoute(layout(), "node.icon"), Record::field(monthCard_, "itemId"));
    setText("node.name", Record::text(monthCard_, "itemName"));
    setText("node.time", "剩余: " + ClubMonthCardLook::remainingText(monthCard_));
}
