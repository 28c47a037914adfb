/*
 * Shows one mail and lets the player collect its rewards or delete it. The panel keeps its own
 * copy, built from the opening arguments, for the texts and the reward rows. Requests look the
 * mail up by key in the controller's list first, so they act on the controller's entry when there
 * is one.
 */
#include "lobby/views/panel/mail/MailDetailPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/panel/mail/MailRewardItem.h"
#include "lobby/views/panel/mail/MailText.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = MailDetailPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

MailDetailPanel::MailDetailPanel(const Json& args) : BasePanel("MailDetailPanel", options()), _data(args) {}

void MailDetailPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<MailDetailPanel>(args); });
}

// Gives exactly one mail: the first list entry with this key, or the panel's own copy. The
// pointers are borrowed, so use them at once and don't store them.
std::vector<const MailData*> MailDetailPanel::current() const {
    const std::string key = _data.mailKey();
    for (const auto& mail : MailController::getInstance().getMailList()) {
        if (mail->mailKey() == key) return {mail.get()};
    }
    return {&_data};
}

void MailDetailPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    MailController& mails = MailController::getInstance();
    mails.sendReadyMails(current(), true);
    for (const char* closer : {"close", "btn_retain"}) {
        if (eng::Node* button = root->getChildByName(closer)) NodeEx::addNodeClick(*button, [this] { destroy(); });
    }
    MailText::set(root, "content", _data.getContent());
    MailText::set(root, "title", _data.getTitle());
    // Reward mails show the list and the collect button, others the delete button, never both.
    const bool award = _data.isRewardMail();
    show(root->getChildByName("btn_get"), award);
    show(root->getChildByName("reward"), award);
    show(root->getChildByName("btn_del"), !award);
    if (eng::Node* get = root->getChildByName("btn_get"))
        NodeEx::addNodeClick(*get, [this] { MailController::getInstance().sendReceiveMails(current()); });
    if (eng::Node* del = root->getChildByName("btn_del"))
        NodeEx::addNodeClick(*del, [this] { MailController::getInstance().sendDelMails(current()); });
    if (award) fillRewards();
}

void MailDetailPanel::fillRewards() {
    // layout() is not checked here; onLoad calls this only after finding it.
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("reward/list"));
    if (!list) return;
    list->removeAllItems();
    list->setItemsMargin(REWARD_MARGIN);
    // Each amount is moved into its item, so don't read these elements again after the loop.
    for (Json& amount : _data.getRewardInfo())
        list->pushBackCustomItem(std::make_unique<MailRewardItem>(std::move(amount)));
}
