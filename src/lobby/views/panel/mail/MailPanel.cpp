/*
 * Draws the mail dialog from the lists and stamps that MailController holds. Drawing goes through
 * updateMailList, which stores the shown tab, switches pages and tab looks, and reloads the tab's
 * row table when its stamp has moved. The tables are created on first reload and ask the
 * controller for the list whenever they need a cell, so the panel keeps no mail list itself. Taps
 * on tabs and inbox buttons go to the controller, while the close button destroys the panel.
 */
#include "lobby/views/panel/mail/MailPanel.h"

#include <string>

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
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

// Links the two ends of a row's life: cellAtIndex adds the row under this name and rowsInView
// finds it again.
constexpr const char* kRowName = "row";

}  // namespace

MailPanel::MailPanel(const Json& args)
    : BasePanel("MailPanel", options()), _showType(Record::asInt(args, MailController::SYS_MAILS)) {}

void MailPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) { return std::make_unique<MailPanel>(args); });
}

// _init turns true after the first draw, because drawTabs binds the tab taps while it is still
// false; setting it earlier would leave the tabs without handlers.
void MailPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    updateMailList(_showType);
    _init = true;
}

// Any tab other than SYS_MAILS is drawn as the records page. _showType has to be set before
// drawTabs, which reads it to choose the selected look.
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
        // Node names count from 1 in the order of SHOW_TYPE: its first entry uses tab_1 and
        // select_1.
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

// A tab not yet drawn holds 0, the map's default. A first stamp of 5 therefore returns true and is
// kept, a second call with 5 returns false, and 6 returns true again. As the call consumes the
// change, it must run once per redraw, with its result passed on.
bool MailPanel::takeStamp(int tab) {
    const int64_t stamp = MailController::getInstance().getDataSyncTime(tab);
    int64_t& held = _syncTimes[tab];
    if (held == stamp) return false;
    held = stamp;
    return true;
}

// Page and empty-notice visibility is set on every draw, even without a rebuild, because noItem is
// shared with the records tab and may still show that tab's state.
void MailPanel::drawInbox(bool rebuild) {
    eng::Node* root = layout();
    eng::Node* page = root->getChildByName("mailNode");
    const MailController::Mails& mails = MailController::getInstance().getMailList();
    if (rebuild) showRows(MailController::SYS_MAILS);
    // The page carries the three buttons: with an empty inbox they go with it.
    show(root->getChildByName("noItem"), mails.empty());
    show(page, !mails.empty());
    if (!_initMail) bindInboxButtons();
}

void MailPanel::bindInboxButtons() {
    eng::Node* page = layout()->getChildByName("mailNode");
    if (!page) return;
    // Set only once the page is found, so a draw without the page leaves the binding to a later
    // one, and handlers are not added twice.
    _initMail = true;
    // The tap handler keeps just the member pointer; page is used only while binding.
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
    if (rebuild) showRows(MailController::GETED_MAILS);
    show(page, !records.empty());
    show(root->getChildByName("noItem"), records.empty());
}

eng::TableView* MailPanel::tableOf(int tab) {
    // A reference to the member pointer, so the assignment at the end caches the table for later
    // calls. While no laid-out list is found it stays null and the next call looks again.
    eng::TableView*& table = tab == MailController::SYS_MAILS ? inboxTable_ : recordTable_;
    if (table) return table;
    eng::Node* page = layout()->getChildByName(tab == MailController::SYS_MAILS ? "mailNode" : "getNode");
    eng::Node* laidOut = page ? page->getChildByName("list") : nullptr;
    if (!laidOut) return nullptr;
    // In the laid-out list's place, a list that makes only the rows in view: an inbox of
    // hundreds of mails opens as fast as one of four.
    auto view = std::make_unique<eng::TableView>();
    view->setDirection(eng::ScrollView::Direction::VERTICAL);
    view->setAnchorPoint(laidOut->getAnchorPoint());
    view->setPosition(laidOut->getPosition());
    view->setContentSize(laidOut->getContentSize());
    view->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    // Width and z order are taken here because laidOut is not to be used once it has been removed
    // from the page.
    const float width = laidOut->getContentSize().width;
    const int z = laidOut->getLocalZOrder();
    page->removeChild(*laidOut);
    // The callbacks capture tab and width by value and not the panel; listOf is static, so they
    // read the controller's current list on each call.
    eng::TableViewDataSource source;
    source.numberOfCells = [tab](eng::TableView&) { return listOf(tab).size(); };
    // A cell is the row height plus the margin: 110 + 5 = 115 for the inbox, 70 + 5 = 75 for the
    // records.
    source.cellSizeForIndex = [tab, width](eng::TableView&, std::size_t) {
        return eng::Size{width,
                         (tab == MailController::SYS_MAILS ? MailItem::HEIGHT : MailGetItem::HEIGHT) + ROW_MARGIN};
    };
    source.cellAtIndex = [tab, width](eng::TableView& t, std::size_t idx) {
        std::unique_ptr<eng::TableViewCell> cell = t.dequeueCell();
        if (!cell) cell = std::make_unique<eng::TableViewCell>();
        // A reused cell still carries the row of its former index, which must go before the new
        // one is added.
        cell->removeAllChildren();
        const MailController::Mails& mails = listOf(tab);
        // The list can have become shorter since the table last counted it; such an index gets an
        // empty cell instead of a read past the end.
        if (idx >= mails.size()) return cell;
        std::unique_ptr<eng::Node> row;
        if (tab == MailController::SYS_MAILS)
            row = std::make_unique<MailItem>(*mails[idx]);
        else
            row = std::make_unique<MailGetItem>(*mails[idx]);
        row->setAnchorPoint({0, 0});
        // Centres the row across the cell: with a width of 800 and a row of 760 it starts at 20.
        row->setPosition({(width - row->getContentSize().width) / 2, 0});
        cell->addChild(std::move(row), 0, kRowName);
        return cell;
    };
    view->setDataSource(std::move(source));
    // The new table takes the old list's name and z order, keeping its place among the page's
    // children.
    table = &page->addChild(std::move(view), z, "list");
    return table;
}

const MailController::Mails& MailPanel::listOf(int tab) {
    MailController& mail = MailController::getInstance();
    return tab == MailController::SYS_MAILS ? mail.getMailList() : mail.getMailGetList();
}

void MailPanel::showRows(int tab) {
    if (eng::TableView* table = tableOf(tab)) table->reloadData();
}

// Reads the members directly instead of calling tableOf, so a query does not create a table. The
// result is empty before the first reload, and cells without a row are skipped.
std::vector<eng::Node*> MailPanel::rowsInView(int tab) const {
    std::vector<eng::Node*> rows;
    const eng::TableView* table = tab == MailController::SYS_MAILS ? inboxTable_ : recordTable_;
    if (!table) return rows;
    for (eng::TableViewCell* cell : table->getCellsInView()) {
        if (eng::Node* row = cell->getChildByName(kRowName)) rows.push_back(row);
    }
    return rows;
}
