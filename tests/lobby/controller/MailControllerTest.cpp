// The mail against a scripted server: full lists and pushes merged, claims, marks and deletes
// with their replies, the red dot and the opening of the mail panel.
#include "PlayerServicesBed.h"
#include "lobby/controller/MailController.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

namespace L = LobbyEventConfig;
using M = MailController;

// The extra text holds the attachments of an award mail, as in "19=7" for 7 of item 19. The send
// time decides the mail's place in the list, so the tests pick it to fix the order.
Json mail(int id, const char* sendTime, bool read, bool award = false, const char* extra = "") {
    return {{"mailId", id},
            {"title", "t" + std::to_string(id)},
            {"sendTime", sendTime},
            {"status", read ? LobbyEnums::MailState::READED : LobbyEnums::MailState::UNREAD},
            {"type", award ? LobbyEnums::MailType::AWARD : LobbyEnums::MailType::NORMAL},
            {"extra", extra}};
}

class MailControllerTest : public PlayerServicesBed {
protected:
    M& mails() { return M::getInstance(); }
    // This loads the inbox as the game does, by a request and its reply, so the mails go through
    // the full-list path and not through the merge of a push.
    void inbox(const Json& list) {
        mails().sendGetMailList();
        settle();
        reply("mail.getZpMails", {{"statusCode", 0}, {"mails", list}});
        settle();
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& m : mails().getMailList()) out.push_back(m->getMailID().get<int>());
        return out;
    }
    std::string lastDot() {
        // Walking from the end, the first entry met is the latest event, so the loop returns at
        // once; with nothing recorded the result is an empty string. Only a test that records
        // nothing but the two dot events can read this as the state of the dot.
        for (auto it = events.rbegin(); it != events.rend(); ++it) return it->first;
        return {};
    }
};

TEST_F(MailControllerTest, TheRedDotFollowsTheUnreadMailsOfTheInbox) {
    record({L::MAIL_SHOW_RED, L::MAIL_HIDE_RED});
    struct Case {
        Json list;
        const char* dot;
    };
    // One unread mail among read ones is enough to show the dot. The unread row comes last because
    // the steps after the loop go on with its unread mail 2.
    const Case cases[] = {
        {Json::array(), L::MAIL_HIDE_RED},
        {Json::array({mail(1, "2020-01-01 00:00:00", true), mail(2, "2020-01-02 00:00:00", true)}), L::MAIL_HIDE_RED},
        {Json::array({mail(1, "2020-01-01 00:00:00", true), mail(2, "2020-01-02 00:00:00", false)}), L::MAIL_SHOW_RED},
    };
    for (const Case& c : cases) {
        inbox(c.list);
        EXPECT_EQ(lastDot(), c.dot) << c.list.dump();
    }
    mails().markAllRead();
    settle();
    // Only mail 2 is named, since mail 1 was already read.
    EXPECT_EQ(bodies("mail.setReadedZpMails").back(), Json({{"mailIds", {2}}}));
    reply("mail.setReadedZpMails", {{"statusCode", 0}, {"resultCode", 0}, {"mailIds", {2}}});
    settle();
    EXPECT_EQ(lastDot(), L::MAIL_HIDE_RED);
    // The count is kept because the second call must add no request to those already sent.
    const size_t marks = sent("mail.setReadedZpMails").size();
    mails().markAllRead();
    settle();
    EXPECT_EQ(sent("mail.setReadedZpMails").size(), marks) << "nothing unread: nothing sent";
    EXPECT_TRUE(toasts().empty());
}

TEST_F(MailControllerTest, PushesMergeByIdAndFullListsReplaceTheTab) {
    inbox({mail(1, "2020-01-01 00:00:00", true), mail(2, "2020-01-03 00:00:00", true)});
    EXPECT_EQ(ids(), (std::vector<int>{2, 1})) << "newest first";
    const int64_t stamp = mails().getDataSyncTime(M::SYS_MAILS);
    EXPECT_GT(stamp, 0);
    // Mail 1 comes back unread with a later time and moves to the front. Mail 3 comes twice, and
    // the copy of January 2 replaces that of January 4, which gives the order 1, 2, 3. Had the
    // earlier copy been kept, mail 3 would stand before mail 2.
    push("mail.flushZpMail", {{"mails",
                               {mail(1, "2020-01-05 00:00:00", false), mail(3, "2020-01-04 00:00:00", false),
                                mail(3, "2020-01-02 00:00:00", false)}}});
    settle();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3})) << "one record per id, the later object kept";
    EXPECT_FALSE(mails().getMailList().front()->isReaded());
    inbox(Json::array({mail(9, "2020-01-01 00:00:00", true)}));
    EXPECT_EQ(ids(), std::vector<int>{9});
}

TEST_F(MailControllerTest, ClaimsOpenTheAttachmentsOfTheMailsTheServerNamed) {
    // Mails 1 to 3 are award mails, the third with no attachment, and mail 4 is a plain one that
    // no claim may touch.
    inbox({mail(1, "2020-01-01 00:00:00", false, true, "19=5&&2623"),
           mail(2, "2020-01-02 00:00:00", true, true, "19=7"), mail(3, "2020-01-03 00:00:00", true, true, ""),
           mail(4, "2020-01-04 00:00:00", true)});
    mails().receiveAll();
    settle();
    EXPECT_EQ(bodies("mail.receiveZpMails").back(), Json({{"mailIds", {3, 2, 1}}})) << "award mails, read or not";
    // The reply leaves out mail 3, which therefore stays in the inbox, and names 77, an id that is
    // not in the list and has to be passed over.
    reply("mail.receiveZpMails", {{"statusCode", 0}, {"resultCode", 0}, {"mailIds", {2, 1, 77}}});
    settle();
    // Of "19=5&&2623" only the 5 of item 19 becomes a reward. Equal items are not added up here,
    // unlike the task awards.
    EXPECT_EQ(rewardsShown(), Json::array({{{"itemId", 19}, {"num", 7}}, {{"itemId", 19}, {"num", 5}}}))
        << "two entries for item 19, in the reply's order";
    // The panel is closed so that the next check cannot find these rewards still on show.
    PanelManager::getInstance().closePanel("CommonGetRewardPanel", true);
    EXPECT_EQ(ids(), (std::vector<int>{4, 3}));

    mails().receiveAll();
    settle();
    reply("mail.receiveZpMails", {{"statusCode", 0}, {"resultCode", 0}, {"mailIds", {3}}});
    settle();
    EXPECT_EQ(rewardsShown(), Json()) << "an empty award mail opens nothing";
    EXPECT_EQ(ids(), std::vector<int>{4});

    mails().receiveAll();
    // Only the plain mail 4 is left, so the toast comes at once, with no server reply involved.
    EXPECT_EQ(toasts(), std::vector<std::string>{M::NOTHING_TO_CLAIM});
}

TEST_F(MailControllerTest, OnlyReadPlainMailsAreDeleted) {
    // Neither mail qualifies: the first is read but carries an award, the second is plain but
    // unread.
    inbox({mail(1, "2020-01-01 00:00:00", true, true, "19=1"), mail(2, "2020-01-02 00:00:00", false)});
    mails().delAllRead();
    settle();
    EXPECT_TRUE(sent("mail.deleteZpMails").empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{M::NOTHING_TO_DELETE});
    // The push replaces mail 2 with a read copy, which makes it the one mail that may be deleted.
    push("mail.flushZpMail", {{"mails", Json::array({mail(2, "2020-01-02 00:00:00", true)})}});
    settle();
    mails().delAllRead();
    settle();
    EXPECT_EQ(bodies("mail.deleteZpMails").back(), Json({{"mailIds", {2}}}));
    // The transport succeeded, with statusCode 0, but resultCode 1 refuses the delete, so mail 2
    // must stay even though the reply names it.
    reply("mail.deleteZpMails", {{"statusCode", 0}, {"resultCode", 1}, {"mailIds", {2}}});
    settle();
    EXPECT_EQ(ids(), (std::vector<int>{2, 1})) << "a refusal keeps the list";
}

TEST_F(MailControllerTest, TheClaimRecordTabOpensOnceItIsLoaded) {
    // The tab has not been loaded, so the call only sends the request; the panel waits for the
    // reply.
    mails().openMailPanel(M::GETED_MAILS);
    settle();
    ASSERT_EQ(sent("mail.getReceiveZpMails").size(), 1u);
    EXPECT_EQ(openedCount(M::MAIL_PANEL), 0);
    // The reply has no mails field at all, and it still has to mark the tab as loaded.
    reply("mail.getReceiveZpMails", {{"statusCode", 0}});
    settle();
    EXPECT_EQ(openings(M::MAIL_PANEL), std::vector<Json>{M::GETED_MAILS}) << "an empty tab still opens";
    PanelManager::getInstance().closePanel("MailPanel", true);
    settle();
    mails().openMailPanel(M::GETED_MAILS);
    settle();
    EXPECT_EQ(sent("mail.getReceiveZpMails").size(), 1u) << "loaded tabs are not fetched again";
    EXPECT_EQ(openedCount(M::MAIL_PANEL), 2);
}

}  // namespace
