// Join requests against the peer: a pushed request shows at once only on an empty page,
// approval and refusal through the core's cache, and the invitation by user code, which
// sends digits only.
#include "club/model/ClubApproveManager.h"
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "record/Record.h"

namespace {

// Follows a join request from the peer's push into the core's cache, on to the page's list, and
// out again as an approval or a refusal. held() counts the cache and joinAskList() the rows shown;
// the two may differ, because a page that already has rows takes new ones only on a reload. The
// tests call start() first, then openJoinAsks(), and read rows through the table's cells.
class ClubMemberInfoJoinAskTest : public ClubMemberInfoBed {
protected:
    ClubMemberInfoJoinAskNode& openJoinAsks() {
        open();
        tapTab(2);
        EXPECT_NE(joinAsks(), nullptr);
        return *joinAsks();
    }
    // A player of the peer asks to join club A.
    void asks(const std::string& guid) { peer->clubRequestAs(guid, "club.joinClub", {{"clubId", kClubA}}); }
    std::size_t held() { return ClubApproveManager::getInstance().getJoinsList(kClubA).size(); }
    // A row without a cell gives null, as does a cell without its item. The casts of the result in
    // the tests give null in turn, so a part is checked before its text is read.
    eng::Node* rowPart(ClubMemberInfoJoinAskNode& page, std::size_t row, const char* name) {
        eng::TableViewCell* cell = page.table()->cellAtIndex(row);
        auto* item = cell ? static_cast<BaseNode*>(cell->getChildByName("item")) : nullptr;
        return item ? clubGetChildByRoute(item->layout(), std::string("bg.") + name) : nullptr;
    }
};

TEST_F(ClubMemberInfoJoinAskTest, APushShowsAtOnceOnlyOnAnEmptyPage) {
    start();
    ClubMemberInfoJoinAskNode& page = openJoinAsks();
    EXPECT_TRUE(page.joinAskList().empty());
    EXPECT_TRUE(shown(page.layout(), "node.container.empty"));
    asks(kOther);
    ASSERT_TRUE(pumpUntil([&page] { return page.joinAskList().size() == 1; }));
    EXPECT_FALSE(shown(page.layout(), "node.container.empty"));
    drawFrame();
    auto* nick = dynamic_cast<eng::Label*>(rowPart(page, 0, "userNickName"));
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->getString(), "玩家200777");
    EXPECT_EQ(dynamic_cast<eng::Label*>(rowPart(page, 0, "userId"))->getString(), "ID: 200777");
    EXPECT_EQ(dynamic_cast<eng::Label*>(rowPart(page, 0, "referenceId"))->getString(), "") << "no inviter";

    asks("300901");
    // Waits on the cache and not on the page: this proves that the push has arrived, so the
    // unchanged row count below is the page's choice and not a delay.
    ASSERT_TRUE(pumpUntil([this] { return held() == 2; }));
    advance(0.3);
    EXPECT_EQ(page.joinAskList().size(), 1u) << "waits for the next drag";
    // Takes over what the cache holds, so the row count goes from 1 to 2.
    page.reload();
    EXPECT_EQ(page.joinAskList().size(), 2u);

    // Refusing asks first; keeping the row sends nothing.
    tap(rowPart(page, 0, "btnRefuse"));
    const std::string question = "您确定拒绝玩家\n(昵称:玩家200777, ID: 200777)\n加入竞技馆吗?";
    ASSERT_TRUE(alertShown(question)) << (alertTexts().empty() ? "no alert" : alertTexts()[0]);
    press(question, false);
    advance(0.3);
    EXPECT_TRUE(receivedOn("club.approveJoinClub").empty());
    tap(rowPart(page, 0, "btnRefuse"));
    press(question);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("【拒绝加入竞技馆】操作成功"); }));
    EXPECT_EQ(bodyOf(receivedOn("club.approveJoinClub")[0])["agree"], false);
    EXPECT_EQ(page.joinAskList().size(), 1u);

    // Approving the last one empties the page.
    press("【拒绝加入竞技馆】操作成功");
    settle();
    // Row 0 is now the second player, 300901, since the refusal removed the first.
    tap(rowPart(page, 0, "btnAgree"));
    ASSERT_TRUE(pumpUntil([&page] { return page.joinAskList().empty(); }));
    EXPECT_TRUE(shown(page.layout(), "node.container.empty"));
    EXPECT_TRUE(pumpUntil([this] {
        const auto t = toastTexts();
        return std::find(t.begin(), t.end(), "【加入成功】") != t.end();
    }));
    EXPECT_TRUE(pumpUntil([this] { return cached(kClubA, "300901") != nullptr; })) << "the new member arrives";
    EXPECT_EQ(Record::text(cached(kClubA, "300901")->root(), "nickName"), "玩家300901");
}

TEST_F(ClubMemberInfoJoinAskTest, InviteSendsOnlyDigits) {
    start();
    ClubMemberInfoJoinAskNode& page = openJoinAsks();
    // "1e7", "0x1F", "-5" and "12.0" all read as numbers to a lenient parser, yet they are
    // refused. Only " 123 " passes, trimmed and sent as the number 123. It has to stay last,
    // because the refused cases check that no invitation has gone out so far.
    const struct {
        std::string typed;
        const char* alert;  // null: sent
    } cases[] = {{"", "请填写 ID"},         {"   ", "请填写 ID"},      {"abc", "ID 必须是数字"},
                 {"1e7", "ID 必须是数字"},  {"0x1F", "ID 必须是数字"}, {"-5", "ID 必须是数字"},
                 {"12.0", "ID 必须是数字"}, {" 123 ", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(page.layout(), "node.editBox", c.typed);
        tap(clubGetChildByRoute(page.layout(), "node.btnInvite"));
        if (c.alert) {
            ASSERT_TRUE(alertShown(c.alert));
            // Dismissed before the next case, which may expect the same text; an alert left
            // standing would satisfy its check.
            press(c.alert);
            EXPECT_TRUE(receivedOn("club.invite").empty());
        }
    }
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("club.invite").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("club.invite")[0])["code"], 123);
    EXPECT_TRUE(pumpUntil([this] {
        const auto t = toastTexts();
        return std::find(t.begin(), t.end(), "邀请成功") != t.end();
    }));
    EXPECT_EQ(dynamic_cast<eng::EditBox*>(clubGetChildByRoute(page.layout(), "node.editBox"))->getText(), " 123 ");
}

}  // namespace
