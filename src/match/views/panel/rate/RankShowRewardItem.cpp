/*
 * Fills one award cell in two steps: updateData sets the amount and clears the rest, then
 * showConfig adds name and icon, at once or when called again later.
 */
#include "match/views/panel/rate/RankShowRewardItem.h"

#include "common/views/DisplayUtils.h"
#include "engine/draw/Sprite.h"
#include "match/model/base/MatchFields.h"
#include "match/views/MatchViewKit.h"

RankShowRewardItem::RankShowRewardItem() : BaseNode("RankShowRewardItem", MatchViewKit::layoutPath(LAYOUT)) {}

void RankShowRewardItem::updateData(const Json& award) {
    itemId_ = MatchFields::integer(award, "itemId", -1);
    MatchViewKit::setText(layout(), "count", std::to_string(MatchViewKit::amountOf(award)));
    // Clears what an earlier award left in this cell, as the new item's configuration may not be
    // known yet.
    MatchViewKit::setText(layout(), "name", "");
    if (eng::Node* icon = MatchViewKit::find(layout(), "icon")) icon->removeAllChildren();
    showConfig(itemId_);
}

void RankShowRewardItem::showConfig(int itemId) {
    // Drops an answer for an item this cell no longer shows.
    if (itemId != itemId_) return;
    const auto name = MatchViewKit::itemName(itemId);
    if (!name) return;
    MatchViewKit::setText(layout(), "name", *name);
    eng::Node* holder = MatchViewKit::find(layout(), "icon");
    // An icon already there is kept, so repeated calls add no second one.
    if (!holder || holder->getChildByName("itemIcon")) return;
    auto icon = DisplayUtils::getItemIcon(itemId, eng::Size{ICON_SIZE, ICON_SIZE});
    icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(std::move(icon), 0, "itemIcon");
}
