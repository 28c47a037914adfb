/*
 * Fills a club tile once, in its constructor, from the club record and the card nested in it. A
 * `monthCard` that is not an object counts as an empty slot, and that one test decides the
 * picture, the empty mark and both card texts.
 */
#include "club/views/panels/month_card/ClubSelectEquipMonthCardClubItem.h"

#include "club/ClubLocalize.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "record/Record.h"

ClubSelectEquipMonthCardClubItem::ClubSelectEquipMonthCardClubItem(const Json& club)
    : ClubMonthCardTile("ClubSelectEquipMonthCardClubItem", LAYOUT_PATH, WIDTH, HEIGHT),
      club_(club.is_object() ? club : Json::object()) {
    // Runs over the layout's own labels before the record's texts are put in.
    if (eng::Node* root = layout()) ClubLocalize::formatLabels(*root);
    const Json& card = Record::field(club_, "monthCard");
    const bool hasCard = card.is_object();
    eng::Node* icon = clubGetChildByRoute(layout(), "node.icon");
    if (hasCard) {
        ClubMonthCardLook::showImage(icon, Record::field(card, "itemId"));
    } else if (icon) {
        icon->setVisible(false);
    }
    if (eng::Node* empty = clubGetChildByRoute(layout(), "node.empty")) empty->setVisible(!hasCard);
    setText("node.itemName", hasCard ? Record::text(card, "itemName") : "暂无装备");
    // An equipped card is shown by its end time alone, so a `keepDuration` in the record is not
    // looked at.
    setText("node.expireTime", hasCard ? "剩余时间 " + ClubMonthCardLook::timeLeftText(card) : "--:--:--");
    setText("node.clubName", Record::text(club_, "clubName"));
    setText("node.clubId", "ID: " + Record::id(club_, "clubId"));
}
