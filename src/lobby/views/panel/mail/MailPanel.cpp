#include "lobby/views/panel/mail/MailPanel.h"

#include <string>

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/panel/mail/MailGetItem.h"
#include "lobby/views/panel/mail/MailItem.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = MailPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setTxt(eng::Node* holder, const char* text) {
    if (auto* label = holder ? dynamic_cast<eng::Label*>(holder->getChildByName("txt")) : nullptr)
        label->setString(text);
}

// Empties the page's list for a rebuild; nullptr when the page has none.
eng::ListView* emptiedList(eng::Node* page) {
    auto* list = page ? dynamic_cast<eng::ListView*>(page->getChildByName("list")) : nullptr;
    if (!list) return nullptr;
    list->removeAllItems();
    list->setItemsMargin(MailPanel::ROW_MARGIN);
    return list;
}

}  // namespace

MailPanel::MailPanel(const Json& args)
    : BasePanel("MailPanel", options()), _showType(Record::asInt(args, MailController::SYS_MAILS)) {}

void MailPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) { return std::make_unique<MailPanel>(args); });
}

void MailPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    updateMailList(_showType);
    _init = true;
}

void MailPanel::updateMailList(int tab) {
    eng::Node* root = layout();
    if (!root) return;
    _showType = tab;
    const bool inbox = tab == MailController::SYS_MAILS;
    show(root->getChildByName("mailNode"), inbox);
    show(root->getChildByName("getNode"), !inbox);
    drawTabs();
    const bool rebuild = takeStamp(tab);
    if (inbox)
        drawInbox(rebuild);
    else
        drawRecords(rebuild);
}

void MailPanel::drawTabs() {
    eng::Node* root = layout();
    int i = 0;
    for (const MailController::ShowType& entry : MailController::SHOW_TYPE) {
        const std::string n = std::to_string(++i);
        eng::Node* tab = root->getChildByName("tab_" + n);
        eng::Node* selected = root->getChildByName("select_" + n);
        setTxt(tab, entry.name);
        setTxt(selected, entry.name);
        // The shown tab has only its selected look, which takes no taps.
        show(tab, entry.type != _showType);
        show(selected, entry.type == _showType);
        if (!_init && tab) {
            const int type = entry.type;
            NodeEx::addNodeClick(*tab, [type] { MailController::getInstance().openMailPanel(type); });
        }
    }
}

bool MailPanel::takeStamp(int tab) {
    const int64_t stamp = MailController::getInstance().getDataSyncTime(tab);
    int64_t& held = _syncTimes[tab];
    if (held == stamp) return false;
    held = stamp;
    return true;
}

void MailPanel::drawInbox(bool rebuild) {
    eng::Node* root = layout();
    eng::Node* page = root->getChildByName("mailNode");
    const MailController::Mails& mails = MailController::getInstance().getMailList();
    if (rebuild) {
        if (eng::ListView* list = emptiedList(page)) {
            for (const auto& mail : mails) list->pushBackCustomItem(std::make_unique<MailItem>(*mail));
        }
    }
    // The page carries the three buttons: with an empty inbox they go with it.
    show(root->getChildByName("noItem"), mails.empty());
    show(page, !mails.empty());
    if (!_initMail) bindInboxButtons();
}

void MailPanel::bindInboxButtons() {
    eng::Node* page = layout()->getChildByName("mailNode");
    if (!page) return;
    _initMail = true;
    const auto bind = [page](const char* name, void (MailController::*action)()) {
        if (eng::Node* button = page->getChildByName(name))
            NodeEx::addNodeClick(*button, [action] { (MailController::getInstance().*action)(); });
    };
    bind("btn_readAll", &MailController::markAllRead);
    bind("btn_getAll", &MailController::receiveAll);
    bind("btn_del", &MailController::delAllRead);
}

void MailPanel::drawRecords(bool rebuild) {
    eng::Node* root = layout();
    eng::Node* page = root->getChildByName("getNode");
    const MailController::Mails& records = MailController::getInstance().getMailGetList();
    if (rebuild) {
        if (eng::ListView* list = emptiedList(page)) {
            for (const auto& record : records) list->pushBackCustomItem(std::make_unique<MailGetItem>(*record));
        }
    }
    show(page, !records.empty());
    show(root->getChildByName("noItem"), records.empty());
}
