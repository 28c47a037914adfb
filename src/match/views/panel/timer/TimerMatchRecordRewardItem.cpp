/*
 * Fills one award cell from its entry: the tip first, then the amount, the name and the icon when
 * there are gains.
 */
#include "match/views/panel/timer/TimerMatchRecordRewardItem.h"

#include "common/views/DisplayUtils.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "match/config/MatchEnums.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

namespace {

constexpr float kIconSize = 100;

}  // namespace

TimerMatchRecordRewardItem::TimerMatchRecordRewardItem(const Json& entry)
    : BaseNode("TimerMatchRecordRewardItem", MatchViewKit::layoutPath(LAYOUT)) {
    eng::Node* root = layout();
    if (!root) return;
    // Takes over the background's size, so that a container that spaces its items by content size
    // leaves room for it.
    if (const eng::Node* bg = root->getChildByName("bg")) setContentSize(bg->getContentSize());
    MatchViewKit::show(root, "tip", Record::integer(entry, "type") == MatchEnums::awardType::CARDWIN);
    const Json& gains = Record::object(entry, "gains");
    // An entry without gains keeps the layout's texts and icon, but its tip has already been set.
    if (gains.empty()) return;
    MatchViewKit::setText(root, "num", StringUtil::formatNum(Record::number(gains, "amount")));
    MatchViewKit::setText(root, "name", Record::text(gains, "name"));
    if (eng::Node* holder = root->getChildByName("icon")) {
        // Clears whatever the layout put in the holder, so the item's icon does not lie over it.
        holder->removeAllChildren();
        auto icon = DisplayUtils::getItemIcon(Record::integer(gains, "itemId"), eng::Size{kIconSize, kIconSize});
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(std::move(icon), 0, "itemIcon");
    }
}

// Measures the background rather than the node itself, and gives 0 when there is none.
float TimerMatchRecordRewardItem::getWidth() const {
    const eng::Node* bg = MatchViewKit::find(layout(), "bg");
    return bg ? MatchViewKit::shownWidth(*bg) : 0;
}
