// The info screen's tabs and its settings page against the peer: who sees which tab and
// button, the month-card block and its refresh, renaming, leaving, and dismissing the club by
// the phone code.
#include <algorithm>

#include "club/views/club_info/ClubInfoBed.h"
#include "core/util/TimeUtils.h"
#include "record/Record.h"

namespace {

class ClubClubInfoSettingTest : public ClubInfoBed {
protected:
    void SetUp() override { start(); }
    // Looks the page up on each call, so it follows the panel that is open now. It is null while
    // there is no settings page. A node taken from it must not be kept past the panel's destroy.
    eng::Node* root() const { return setting() ? setting()->layout() : nullptr; }
};

TEST_F(ClubClubInfoSettingTest, TabsAndButtonsFollowTheViewersRole) {
    struct Case {
        int64_t club;
        std::vector<int> tabs;
        bool rename, leave, dismiss;
    };
    // The owner may rename and dismiss but not leave, the vice may rename and leave, and a plain
    // member may only leave. The member also lacks the tab with value 2, titled 解散房间 in the check
    // after the loop.
    for (const Case& c : {Case{kOwnCost, {1, 2, 3}, true, false, true}, Case{kVice, {1, 2, 3}, true, true, false},
                          Case{kMember, {1, 3}, false, true, false}}) {
        SCOPED_TRACE(c.club);
        open(c.club);
        std::vector<int> values;
        for (const Json& t : ClubClubInfoPanel::tabsFor(c.club)) values.push_back(t["value"]);
        EXPECT_EQ(values, c.tabs);
        EXPECT_EQ(panel()->tabList()->getItems().size(), c.tabs.size());
        EXPECT_EQ(ClubClubInfoPanel::tabsFor(c.club)[0]["title"], "竞技馆设置");
        ASSERT_NE(setting(), nullptr) << "the settings page shows first";
        auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(root(), "node.infoNode.editBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isEnabled(), c.rename);
        EXPECT_EQ(box->getText(), "馆" + std::to_string(c.club));
        EXPECT_EQ(shown(root(), "node.infoNode.btnSave"), c.rename);
        EXPECT_EQ(shown(root(), "node.btnExitClub"), c.leave);
        EXPECT_EQ(shown(root(), "node.btnDismissClub"), c.dismiss);
        EXPECT_EQ(labelText(root(), "node.infoNode.clubId"), std::to_string(c.club));
        panel()->destroy(true, true);
        // The next club opens in the same panel class, so the loop waits until panel() no longer
        // finds this one.
        ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    }
    EXPECT_EQ(ClubClubInfoPanel::tabsFor(kOwnCost)[1]["title"], "解散房间");
    EXPECT_EQ(ClubClubInfoPanel::tabsFor(kOwnCost)[2]["title"], "竞技馆动态");
}

TEST_F(ClubClubInfoSettingTest, TheMonthCardBlockByModeTimeAndViewer) {
    open(kOwnCost);
    EXPECT_FALSE(shown(root(), "node.monthCardNode")) << "cost mode: no card block";
    EXPECT_FALSE(setting()->isRefreshing()) << "and no refresh";
    panel()->destroy(true, true);
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));

    struct Case {
        int64_t club;
        bool red, sparks, addTime;
    };
    // The red time depends on the days left, 4 against 30, and a plain member sees it too. Sparks
    // and the button for more time do not follow from that alone: the member has the same 4 days
    // and gets neither.
    for (const Case& c :
         {Case{kOwnEnding, true, true, true}, Case{kOwnLong, false, false, true}, Case{kMember, true, false, false}}) {
        SCOPED_TRACE(c.club);
        open(c.club);
        ASSERT_TRUE(shown(root(), "node.monthCardNode"));
        EXPECT_TRUE(setting()->isRefreshing());
        auto* time = dynamic_cast<eng::Label*>(clubGetChildByRoute(root(), "node.monthCardNode.time"));
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->getString(), c.red ? "4天" : "30天");
        // A TTF label carries its colour as text colour and other labels as node colour, so the
        // kind decides where to read. Only the red part is compared, 255 for the warning and 182
        // otherwise.
        const auto colour = time->getKind() == eng::Label::Kind::TTF ? time->getTextColor().r : time->getColor().r;
        EXPECT_EQ(colour, c.red ? 255 : 182);
        EXPECT_EQ(labelText(root(), "node.monthCardNode.name"), "初级月卡");
        EXPECT_EQ(shown(root(), "node.monthCardNode.ps1"), c.sparks);
        EXPECT_EQ(shown(root(), "node.monthCardNode.ps2"), c.sparks);
        EXPECT_EQ(shown(root(), "node.monthCardNode.btnAddTime"), c.addTime);
        eng::Node* info = clubGetChildByRoute(root(), "node.infoNode");
        eng::Node* card = clubGetChildByRoute(root(), "node.monthCardNode");
        eng::Node* mark = clubGetChildByRoute(root(), "node.offset");
        // With the card block showing, both blocks are placed from the offset node: the info block
        // 140 to its left and the card block 295 to its right.
        EXPECT_FLOAT_EQ(info->getPositionX(), mark->getPositionX() - 140);
        EXPECT_FLOAT_EQ(card->getPositionX(), mark->getPositionX() + 295);
        panel()->destroy(true, true);
        ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    }

    // A club of one's own without a card keeps empty texts in the block, with the icon and the
    // sparks hidden, instead of left-over layout content.
    open(kOwnNoCard);
    EXPECT_EQ(labelText(root(), "node.monthCardNode.name"), "");
    EXPECT_EQ(labelText(root(), "node.monthCardNode.time"), "");
    EXPECT_FALSE(shown(root(), "node.monthCardNode.icon"));
    EXPECT_FALSE(shown(root(), "node.monthCardNode.ps1"));
}

TEST_F(ClubClubInfoSettingTest, ACardEquippedElsewhereShowsWithinASecond) {
    open(kOwnEnding);
    eng::Node* sparkStart = clubGetChildByRoute(root(), "node.monthCardNode.ps1");
    // Read before the 1.05 seconds below, to compare with later. By then ps1 is hidden, but a
    // hidden node still has a position, so its movement can be checked.
    const float x0 = sparkStart->getPositionX();
    // Another screen equips a senior card with a month on the club: the live record changes.
    Json brief = ClubManager::getInstance().findClub(kOwnEnding)->root();
    // expireTime is in milliseconds while the server time is in seconds. Twenty days are 20 *
    // 86400 = 1728000 seconds, added first and multiplied by 1000 together with the time.
    brief["monthCard"] = {{"itemId", 12066},
                          {"itemName", "高级月卡"},
                          {"level", 3},
                          {"expireTime", (TimeUtils::getServerTime() + 20 * 86400) * 1000}};
    ClubManager::getInstance().updateClubList(Json::array({brief}));
    // Just over one second, enough for one refresh of the page. The panel is not reopened, so the
    // new name and days can come only from its own refresh.
    advance(1.05);
    EXPECT_EQ(labelText(root(), "node.monthCardNode.name"), "高级月卡");
    EXPECT_EQ(labelText(root(), "node.monthCardNode.time"), "20天");
    EXPECT_FALSE(shown(root(), "node.monthCardNode.ps1")) << "twenty days: no warning";
    EXPECT_NE(sparkStart->getPositionX(), x0) << "the sparks run their path";
}

TEST_F(ClubClubInfoSettingTest, RenameAndLeave) {
    // The vice is the one role of the three above that has both the save and the leave button, so
    // one opening covers both.
    open(kVice);
    type(root(), "node.infoNode.editBox", "新名字");
    tap(clubGetChildByRoute(root(), "node.infoNode.btnSave"));
    ASSERT_TRUE(pumpUntil([this] { return alertWith("操作成功") != nullptr; }));
    // The new name is checked in the request and in the client's own club record, as either could
    // be right without the other.
    EXPECT_EQ(asks("club.changeClubName").back()["clubName"], "新名字");
    EXPECT_EQ(ClubManager::getInstance().findClub(kVice)->get("clubName"), "新名字");
    press("操作成功");
    tap(clubGetChildByRoute(root(), "node.btnExitClub"));
    ASSERT_NE(alertWith("您确定要退出本竞技馆吗？"), nullptr);
    press("您确定要退出本竞技馆吗？");
    ASSERT_TRUE(pumpUntil([this] { return alertWith("【退出成功】") != nullptr; }));
    EXPECT_EQ(ClubManager::getInstance().findClub(kVice), nullptr);
}

// Alerts are looked up and answered by their text, so this has to match the dialog's wording, line
// break included.
constexpr const char* kAsk = "您确定要解散当前竞技馆吗？\n（解散后不可再恢复，请慎重选择）";

TEST_F(ClubClubInfoSettingTest, WithoutAPhoneTheOwnerIsSentToBindOne) {
    // The phone is taken away before the page opens. Confirming the question then leads to the
    // hint about binding, the code dialog stays away, and pressing the hint raises the bind event
    // once.
    unbindPhone();
    open(kOwnCost);
    tap(clubGetChildByRoute(root(), "node.btnDismissClub"));
    press(kAsk);
    const std::string bind = "您还未绑定手机，无法解散竞技馆。\n请先绑定手机验证身份。";
    ASSERT_NE(alertWith(bind), nullptr);
    EXPECT_EQ(verify(), nullptr);
    press(bind);
    EXPECT_EQ(count(LobbyEventConfig::LOBBY_EVT_OPENBINDPHONE), 1u);
}

TEST_F(ClubClubInfoSettingTest, TheCodeIsSentAsItsNumberAndOnlyDigitsGo) {
    open(kOwnCost);
    tap(clubGetChildByRoute(root(), "node.btnDismissClub"));
    press(kAsk);
    ASSERT_TRUE(verifyShown());
    EXPECT_EQ(labelText(verify()->layout(), "bg.phone"), "绑定手机:138****0000");
    verify()->requestCode();
    ASSERT_TRUE(pumpUntil([this] { return asks("club.getVerifyCode").size() == 1; }));
    settle();
    // Texts that are no code of digits stay in the dialog and send nothing.
    for (const std::string bad : {"", "1e3", "0x1F", "-12", "1 2", "１２３"}) {
        // Number notations such as 1e3 and 0x1F, a sign, an inner blank and full-width digits are
        // refused like the empty text. The dialog stays open, so each text is typed into the same
        // box.
        SCOPED_TRACE(bad);
        type(verify()->layout(), "bg.editBox", bad);
        verify()->confirm();
        // Gives a request time to arrive at the peer, so that the empty list of dismissals means
        // something.
        advance(0.2);
        EXPECT_NE(verify(), nullptr);
        EXPECT_TRUE(asks("club.dismissClub").empty());
    }
    const auto toasts = toastTexts();
    EXPECT_NE(std::count(toasts.begin(), toasts.end(), "请输入验证码"), 0);
    // This code is well formed, so it does go to the peer, which refuses it. The dialog is closed
    // by then, but the club has to be still there.
    type(verify()->layout(), "bg.editBox", "111111");
    verify()->confirm();
    ASSERT_TRUE(pumpUntil([this] { return alertWith("验证码错误") != nullptr; }));
    EXPECT_EQ(verify(), nullptr) << "the dialog closed before the answer";
    ASSERT_NE(ClubManager::getInstance().findClub(kOwnCost), nullptr);
    press("验证码错误");

    // From the dismiss button again: the peer issued "012345", and the typed text goes as 12345.
    tap(clubGetChildByRoute(root(), "node.btnDismissClub"));
    press(kAsk);
    ASSERT_TRUE(verifyShown());
    // requestCode() is not called a second time: the code issued earlier is still accepted after
    // one wrong try.
    type(verify()->layout(), "bg.editBox", "012345");
    verify()->confirm();
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubDismissClubSuccessPanel").empty(); }));
    EXPECT_EQ(asks("club.dismissClub").back()["verifyCode"], 12345);
    EXPECT_EQ(ClubManager::getInstance().findClub(kOwnCost), nullptr);
    // The client has already dropped the club at this point, so the success panel has to get the
    // record in its parameters and could not look it up by id.
    EXPECT_EQ(openedAs("ClubDismissClubSuccessPanel")[0].params["club"]["clubId"], kOwnCost);
}

TEST(ClubVerifyCode, OneToSixAsciiDigits) {
    // Six zeros are a valid code with the value 0, which is why the result is optional: no value
    // means refused, and 0 does not. Leading zeros vanish, 012345 giving 12345, and a seventh
    // digit makes the text invalid.
    const std::pair<const char*, std::optional<int64_t>> cases[] = {{"012345", 12345},     {"7", 7},
                                                                    {"000000", 0},         {"", std::nullopt},
                                                                    {"1e3", std::nullopt}, {"0x1F", std::nullopt},
                                                                    {"+1", std::nullopt},  {"1234567", std::nullopt},
                                                                    {"12 3", std::nullopt}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ClubClubInfoSettingNode::verifyCodeOf(text), number) << text;
}

}  // namespace
