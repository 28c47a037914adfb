#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/panel/mail/MailListView.h"

namespace eng {
class Node;
class TableView;
}  // namespace eng

// The mail dialog: the inbox (with read-all, claim-all and delete-read) and the claim records,
// one tab each, each list making only the rows in view. A tab's rows are rebuilt only when the controller's stamp of
// that list differs from the one they were built from; otherwise a redraw only switches the pages and tabs.
class MailPanel : public BasePanel, public MailListView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mail.MailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mail_panel";
    static constexpr float ROW_MARGIN = 5;

    // `args`: the tab (SYS_MAILS or GETED_MAILS of MailController); none is the inbox.
    explicit MailPanel(const Json& args);
    static void registerClass();

    void updateMailList(int tab) override;
    int showType() const { return _showType; }
    // The rows the tab's list has made: those in view, in list order.
    std::vector<eng::Node*> rowsInView(int tab) const;

protected:
    void onLoad() override;

private:
    void drawTabs();
    // Whether the tab's list changed since its rows were built (and takes the new stamp).
    bool takeStamp(int tab);
    void drawInbox(bool rebuild);
    void drawRecords(bool rebuild);
    void bindInboxButtons();
    // The tab's list of rows, made in place of the laid-out one on first use.
    eng::TableView* tableOf(int tab);
    void showRows(int tab);
    static const MailController::Mails& listOf(int tab);

    int _showType;
    std::map<int, int64_t> _syncTimes;
    bool _init = false;
    bool _initMail = false;
    eng::TableView* inboxTable_ = nullptr;
    eng::TableView* recordTable_ = nullptr;
};
