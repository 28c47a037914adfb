/*
 * Fills one inbox row from its own copy of the mail and sends taps to MailController; without a
 * layout the row stays bare.
 */
#include "lobby/views/panel/mail/MailItem.h"

#include "core/ext/NodeEx.h"
#include "core/view/ListItemExtend.h"
#include "engine/draw/Label.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/panel/mail/MailText.h"

MailItem::MailItem(const MailData& mail) : BaseNode("MailItem", LAYOUT_PATH), _data(mail) {
    eng::Node* root = layout();
    if (!root) return;
    MailText::set(root, "title", _data.getTitle());
    MailText::set(root, "send", "发件人：" + _data.getSendName());
    MailText::set(root, "start", "发送时间：" + _data.getSendTime());
    MailText::set(root, "last", "过期时间：" + _data.getOverTime());
    const bool read = _data.isReaded();
    // Both icons follow the same flag in opposite senses, so exactly one of them shows.
    if (eng::Node* open = root->getChildByName("open")) open->setVisible(!read);
    if (eng::Node* icon = root->getChildByName("read")) icon->setVisible(read);
    if (eng::Node* reward = root->getChildByName("reward")) reward->setVisible(_data.isRewardMail());
    // The handler passes the row's own copy, so it does not depend on the record the row was built
    // from.
    if (eng::Node* back = root->getChildByName("back"))
        NodeEx::addNodeClick(*back, [this] { MailController::getInstance().openMailDetail(_data); });
    ListItemExtend::extend(*this, ListItemExtend::VERTICAL);
}
