// The mail screens in the lobby against the peer's mailbox: both tabs and their empty looks,
// the rows, the detail of a plain and of an award mail, the silent read and what a delete
// finds before its reply, and how the rows follow the controller's changes.
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "core/ext/NodeEx.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/mail/MailDetailPanel.h"
#include "lobby/views/panel/mail/MailGetItem.h"
#include "lobby/views/panel/mail/MailItem.h"
#include "lobby/views/panel/mail/MailPanel.h"
#include "lobby/views/panel/mail/MailRewardItem.h"

namespace {

// Opens the mail panel in the lobby and checks its two tabs, its rows and the mail detail against
// the controller's data and the requests the peer received. A tap goes to the peer, the reply
// changes the controller's mails, and the rows are rebuilt from them, so most checks wait with
// pumpUntil() and look the row up again. Rows are found by title, since a row kept from before a
// change may be gone. The loading mask has to be down before a tap that follows a request.
class MailScreensTest : public LobbyTestBed {
protected:
    // Empty on purpose: each test enters the lobby itself, and the last one does so with replies
    // of its own.
    void SetUp() override {}
    MailController& mail() { return MailController::getInstance(); }
    // Waits until the panel is active and has its layout, but not for the end of its opening, so
    // callers that go on to read or shoot it advance half a second more.
    bool opened(const std::string& cls) {
        return pumpUntil([&] {
            BasePanel* p = LobbyPanels::find(cls);
            return p && p->isActive() && p->layout();
        });
    }
    // The inbox as the lobby's mail button opens it.
    MailPanel* openInbox() {
        mail().openMailPanel();
        if (!opened("MailPanel")) return nullptr;
        advance(0.5);
        return dynamic_cast<MailPanel*>(LobbyPanels::find("MailPanel"));
    }
    // "mailNode" stands for the inbox and any other name for the claim records. A closed panel
    // gives no rows.
    static std::vector<eng::Node*> rows(const char* page) {
        auto* panel = dynamic_cast<MailPanel*>(LobbyPanels::find("MailPanel"));
        const int tab = std::string(page) == "mailNode" ? MailController::SYS_MAILS : MailController::GETED_MAILS;
        return panel ? panel->rowsInView(tab) : std::vector<eng::Node*>{};
    }
    // Null when no row has the title, which the tests also use to see that a mail has left the
    // inbox. Call it again after a change and do not keep its result.
    MailItem* inboxRow(const std::string& title) {
        for (eng::Node* n : rows("mailNode")) {
            auto* row = dynamic_cast<MailItem*>(n);
            if (row && row->data().getTitle() == title) return row;
        }
        return nullptr;
    }
    // A node that is not found counts as not shown.
    static bool shown(const std::string& cls, const std::string& path) {
        eng::Node* n = panelNode(cls, path);
        return n && NodeEx::isVisible(*n);
    }
    // A mask that was never created counts as down, the same as a hidden one.
    bool noMask() {
        return pumpUntil([] { return !LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible(); });
    }
};

TEST_F(MailScreensTest, TheInboxShowsThePeersMailsAndTheClaimRecordsTabItsEmptyLook) {
    enterLobby();
    ASSERT_NE(openInbox(), nullptr);
    // The mails of the peer's inbox all have a row in view, so the two counts can be compared
    // directly.
    EXPECT_EQ(rows("mailNode").size(), mail().getMailList().size());
    MailItem* gift = inboxRow("新手礼包");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(textOf(gift->layout()->getChildByName("send")), "发件人：" + gift->data().getSendName());
    EXPECT_EQ(textOf(gift->layout()->getChildByName("start")), "发送时间：" + gift->data().getSendTime());
    EXPECT_EQ(textOf(gift->layout()->getChildByName("last")), "过期时间：" + gift->data().getOverTime());
    // "open" and "read" are a pair: an unread mail shows the first and hides the second, and
    // reading it swaps them.
    EXPECT_TRUE(gift->layout()->getChildByName("open")->isVisible());
    EXPECT_FALSE(gift->layout()->getChildByName("read")->isVisible());
    EXPECT_TRUE(gift->layout()->getChildByName("reward")->isVisible());
    EXPECT_FALSE(inboxRow("欢迎来到跑胡子")->layout()->getChildByName("reward")->isVisible());
    for (const char* path : {"select_1", "tab_2", "mailNode/btn_del", "mailNode/btn_readAll", "mailNode/btn_getAll"})
        EXPECT_TRUE(shown("MailPanel", path)) << path;
    for (const char* path : {"tab_1", "select_2", "getNode", "noItem"}) EXPECT_FALSE(shown("MailPanel", path)) << path;
    EXPECT_EQ(textOf(panelNode("MailPanel", "select_1/txt")), "系统邮件");
    EXPECT_EQ(textOf(panelNode("MailPanel", "tab_2/txt")), "领取记录");
    shoot("mail_panel");

    tapNode(panelNode("MailPanel", "tab_2"));
    // The tab changes in the controller and the mask goes down with the reply. Both are needed, as
    // the empty look can be judged only when the records have been answered.
    ASSERT_TRUE(pumpUntil([&] { return mail().currentTab() == MailController::GETED_MAILS && noMask(); }));
    advance(0.2);
    auto* panel = dynamic_cast<MailPanel*>(LobbyPanels::find("MailPanel"));
    EXPECT_EQ(panel->showType(), MailController::GETED_MAILS);
    EXPECT_TRUE(shown("MailPanel", "noItem"));
    EXPECT_FALSE(shown("MailPanel", "getNode")) << "no records: no heading row";
    EXPECT_FALSE(shown("MailPanel", "mailNode"));
    shoot("mail_records_empty");
    // The shown tab has only its selected look, which takes no taps.
    const size_t asked = receivedOn("mail.getReceiveZpMails").size();
    tapNode(panelNode("MailPanel", "select_2"));
    // Gives a request time to go out if the tap had caused one; the count taken before the tap
    // must not move.
    advance(0.3);
    EXPECT_EQ(receivedOn("mail.getReceiveZpMails").size(), asked);
    EXPECT_EQ(panel->showType(), MailController::GETED_MAILS);
}

TEST_F(MailScreensTest, AnUnreadMailsDetailSendsOneSilentReadAndItsRowThenShowsItRead) {
    enterLobby();
    ASSERT_NE(openInbox(), nullptr);
    MailItem* welcome = inboxRow("欢迎来到跑胡子");
    ASSERT_NE(welcome, nullptr);
    tapNode(welcome->layout()->getChildByName("back"));
    ASSERT_TRUE(opened("MailDetailPanel"));
    // Checked right after opening, while the read is still fresh; a later look could miss a mask
    // that came and went.
    EXPECT_FALSE(LoadingFrame::getNode() && LoadingFrame::getNode()->isVisible()) << "the read goes without the mask";
    advance(0.5);
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "title")), "欢迎来到跑胡子");
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "content")), "祝您游戏愉快，牌运亨通！");
    EXPECT_TRUE(shown("MailDetailPanel", "btn_del"));
    EXPECT_FALSE(shown("MailDetailPanel", "btn_get"));
    EXPECT_FALSE(shown("MailDetailPanel", "reward"));
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "btn_del/txt")), "删   除");
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "btn_retain/txt")), "保  留");
    shoot("mail_detail_plain");
    // The row is looked up on every pass, because the read's reply replaces the one that was
    // tapped.
    ASSERT_TRUE(pumpUntil([&] {
        MailItem* row = inboxRow("欢迎来到跑胡子");
        return row && row->layout()->getChildByName("read")->isVisible();
    })) << "the row is rebuilt from the read mail";
    EXPECT_FALSE(inboxRow("欢迎来到跑胡子")->layout()->getChildByName("open")->isVisible());
    // One request with one mail id: opening a mail marks that mail and no other.
    ASSERT_EQ(receivedOn("mail.setReadedZpMails").size(), 1u);
    EXPECT_EQ(bodyOf(receivedOn("mail.setReadedZpMails")[0])["mailIds"].size(), 1u);

    // Read now: a second look sends nothing, and its delete goes through and closes it.
    tapNode(panelNode("MailDetailPanel", "btn_retain"));
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("MailDetailPanel") == nullptr; }));
    // Needs a fresh lookup, since the row in welcome was replaced when the mail became read.
    tapNode(inboxRow("欢迎来到跑胡子")->layout()->getChildByName("back"));
    ASSERT_TRUE(opened("MailDetailPanel"));
    advance(0.5);
    // The count is still 1 after the second opening, so a mail already read is not reported again.
    EXPECT_EQ(receivedOn("mail.setReadedZpMails").size(), 1u);
    tapNode(panelNode("MailDetailPanel", "btn_del"));
    // The reply closes the detail, and the row goes when the list follows the controller. These
    // are separate waits because they need not fall in the same frame.
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("MailDetailPanel") == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return inboxRow("欢迎来到跑胡子") == nullptr; }));
}

TEST_F(MailScreensTest, AnAwardMailShowsItsAttachmentsAndItsClaimMovesItToTheRecords) {
    enterLobby();
    ASSERT_NE(openInbox(), nullptr);
    tapNode(inboxRow("新手礼包")->layout()->getChildByName("back"));
    ASSERT_TRUE(opened("MailDetailPanel"));
    advance(0.5);
    // An unclaimed award mail offers the claim in place of the delete, the reverse of the plain
    // mail.
    EXPECT_TRUE(shown("MailDetailPanel", "btn_get"));
    EXPECT_TRUE(shown("MailDetailPanel", "reward"));
    EXPECT_FALSE(shown("MailDetailPanel", "btn_del"));
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "btn_get/txt")), "领  取");
    auto* strip = dynamic_cast<eng::ListView*>(panelNode("MailDetailPanel", "reward/list"));
    ASSERT_NE(strip, nullptr);
    // The strip has one item per attachment, in the mail's order: 10 of the first and 8888 of the
    // second.
    ASSERT_EQ(strip->getItems().size(), 2u);
    auto* first = dynamic_cast<MailRewardItem*>(strip->getItems()[0]);
    EXPECT_EQ(textOf(first->layout()->getChildByName("count")), "10");
    // The icon node starts as a holder, so one child means that the picture was put in once.
    EXPECT_EQ(first->layout()->getChildByName("icon")->getChildren().size(), 1u);
    EXPECT_EQ(textOf(dynamic_cast<MailRewardItem*>(strip->getItems()[1])->layout()->getChildByName("count")), "8888");
    shoot("mail_detail_award");
    // Opening the mail may have left the mask up, and a mask over the screen would take the tap
    // meant for the claim button.
    ASSERT_TRUE(noMask());
    tapNode(panelNode("MailDetailPanel", "btn_get"));
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("MailDetailPanel") == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return inboxRow("新手礼包") == nullptr; }));
    // The claim's rewards pop up over the mail; they are taken before the records are looked at.
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("CommonGetRewardPanel") != nullptr; }));
    LobbyPanels::close("CommonGetRewardPanel");
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("CommonGetRewardPanel") == nullptr; }));
    // The popup is gone by now, but the claim's own request may still hold the mask, which would
    // swallow the tap on the tab.
    ASSERT_TRUE(noMask());
    tapNode(panelNode("MailPanel", "tab_2"));
    // The claimed mail is the one record, so a count of 1 also tells that the records' reply has
    // arrived.
    ASSERT_TRUE(pumpUntil([&] { return rows("getNode").size() == 1; }));
    advance(0.3);
    auto* record = dynamic_cast<MailGetItem*>(rows("getNode")[0]);
    EXPECT_EQ(textOf(record->layout()->getChildByName("title")), "新手礼包");
    EXPECT_EQ(textOf(record->layout()->getChildByName("type")), "奖励");
    // The time comes from the record's own data, since the peer sets it during the run.
    EXPECT_EQ(textOf(record->layout()->getChildByName("time")), record->data().getReceiveTime());
    EXPECT_TRUE(shown("MailPanel", "getNode"));
    EXPECT_FALSE(shown("MailPanel", "noItem"));
    shoot("mail_records");
}

TEST_F(MailScreensTest, ADeleteBeforeTheReadReplyFindsNothingAndAnEmptyInboxHidesItsButtons) {
    // The read is answered late; the inbox holds one plain mail without sender and body.
    const Json welcome = {{"mailId", 41},
                          {"title", "维护公告"},
                          {"sendTime", "2026-12-28 10:00:00"},
                          {"expireTime", "2027-01-27 10:00:00"},
                          {"status", 0},
                          {"type", 1},
                          {"extra", ""}};
    // The first rule makes the inbox a single unread mail. The second holds the read's reply back
    // for 60000 ms, so the mail still counts as unread when the delete is tapped.
    enterLobby(Json::object(), {{{"path", "mail.getZpMails"}, {"reply", {{"body", {{"mails", {welcome}}}}}}},
                                {{"path", "mail.setReadedZpMails"},
                                 {"reply", {{"delayMs", 60000}, {"body", {{"resultCode", 0}, {"mailIds", {41}}}}}}}});
    ASSERT_NE(openInbox(), nullptr);
    MailItem* row = inboxRow("维护公告");
    ASSERT_NE(row, nullptr);
    // The mail has no sender, and the row falls back to a fixed name. The missing body gets a
    // fixed text in the same way in the detail below.
    EXPECT_EQ(textOf(row->layout()->getChildByName("send")), "发件人：test activity");
    tapNode(row->layout()->getChildByName("back"));
    ASSERT_TRUE(opened("MailDetailPanel"));
    advance(0.5);
    EXPECT_EQ(textOf(panelNode("MailDetailPanel", "content")), "test mail content");
    tapNode(panelNode("MailDetailPanel", "btn_del"));
    // The refusal is a toast from the controller. The wait looks at the last toast, as others may
    // already be up.
    ASSERT_TRUE(pumpUntil([&] {
        const auto t = toastTexts();
        return !t.empty() && t.back() == MailController::NOTHING_TO_DELETE;
    }));
    // The delete is turned down on the client: no request goes out, and the detail stays open.
    EXPECT_TRUE(receivedOn("mail.deleteZpMails").empty());
    EXPECT_NE(LobbyPanels::find("MailDetailPanel"), nullptr) << "nothing deleted, the detail stays";

    // The controller's inbox empties (the server's push takes the mail away).
    LobbyPanels::close("MailDetailPanel");
    // Hands the controller an empty list in the shape of the peer's reply. The open panel must
    // follow by itself, without being opened again or changing tabs.
    mail().processMailListData({{"mails", Json::array()}});
    advance(0.3);
    EXPECT_TRUE(rows("mailNode").empty());
    EXPECT_TRUE(shown("MailPanel", "noItem"));
    EXPECT_FALSE(shown("MailPanel", "mailNode")) << "the three buttons go with the list";
    advance(3);  // the delete's toast fades first
    shoot("mail_inbox_empty");
}

}  // namespace
