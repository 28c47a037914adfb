/*
 * Shows one attachment from its JSON record: the amount as text and, if an itemId is present, the
 * item's icon centred in the holder.
 */
#include "lobby/views/panel/mail/MailRewardItem.h"

#include "common/views/DisplayUtils.h"
#include "core/view/ListItemExtend.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/panel/mail/MailText.h"
#include "record/Record.h"

MailRewardItem::MailRewardItem(Json amount) : BaseNode("MailRewardItem", LAYOUT_PATH), _data(std::move(amount)) {
    eng::Node* root = layout();
    if (!root) return;
    MailText::set(root, "count", std::to_string(Record::int64(_data, "num")));
    eng::Node* holder = root->getChildByName("icon");
    // Without an itemId the holder keeps its laid-out content; otherwise that is cleared first so
    // the two do not overlap.
    if (holder && Record::find(_data, "itemId")) {
        holder->removeAllChildren();
        auto icon = DisplayUtils::getItemIcon(Record::integer(_data, "itemId"), eng::Size{ICON_SIZE, ICON_SIZE});
        icon->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
        holder->addChild(std::move(icon));
    }
    ListItemExtend::extend(*this, ListItemExtend::HORIZONTAL);
}
