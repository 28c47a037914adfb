/*
 * Fills the title and time labels of a row from its own copy of the record, then applies vertical
 * ListItemExtend.
 */
#include "lobby/views/panel/mail/MailGetItem.h"

#include "core/view/ListItemExtend.h"
#include "lobby/views/panel/mail/MailText.h"

MailGetItem::MailGetItem(const MailData& record) : BaseNode("MailGetItem", LAYOUT_PATH), _data(record) {
    MailText::set(layout(), "title", _data.getTitle());
    MailText::set(layout(), "time", _data.getReceiveTime());
    ListItemExtend::extend(*this, ListItemExtend::VERTICAL);
}
