// The profile and its bindings against a scripted server and phone: what is checked before a
// request, what each reply changes in the current user, and which dialogs open when.
#include "PlayerServicesBed.h"
#include "common/config/CMNEventConfig.h"
#include "core/util/StringUtil.h"
#include "lobby/controller/UserInfoController.h"
#include "names/LobbyEventConfig.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace L = LobbyEventConfig;
using U = UserInfoController;
const std::string kWx = "com/mirowa/sdk/wx/WeixinUtils";
const std::string kPanels = "lobby.views.panel.userInfo.";

// Each test scripts both sides: sent() and bodies() read what the controller asked for, reply()
// answers it, and settle() lets the outcome reach panels, toasts and the user before anything is
// expected.
class UserInfoControllerTest : public PlayerServicesBed {
protected:
    U& info() { return U::getInstance(); }
    // Answers the reward request with a different list per binding, so a dialog opened with the
    // wrong one shows: 5 of item 19 for the phone, 88 for WeChat by default, and an empty general
    // list. It settles itself, so whoever waited for the rewards has been served when it returns.
    void rewards(const Json& wechat = Json::array({{{"itemId", 19}, {"num", 88}}})) {
        reply("player.getBindAwardConf", {{"statusCode", 0},
                                          {"items", Json::array()},
                                          {"bindPhoneItems", {{{"itemId", 19}, {"num", 5}}}},
                                          {"bindWechatItems", wechat}});
        settle();
    }
};

TEST_F(UserInfoControllerTest, NicknameChangesAreFreeFirstThenNeedThePrice) {
    // 150 lies below the price of 200 on purpose: the first change must pass without it, the
    // second must fail on it.
    holdItems({{{"itemId", 19}, {"num", 150}}});
    info().openModifyNick();
    settle();
    ASSERT_EQ(sent("player.getChangeNickNameInfo").size(), 1u);
    EXPECT_EQ(openedCount(kPanels + "ModifyNickPanel"), 0) << "the price is not held yet";
    // An empty price list counts as received and means 200 of item 19.
    reply("player.getChangeNickNameInfo", {{"statusCode", 0}, {"freeTimes", 1}, {"items", Json::array()}});
    settle();
    ASSERT_EQ(openings(kPanels + "ModifyNickPanel"), (std::vector<Json>{{{"itemId", 19}, {"num", 200}}}));

    info().modifyNickName("新名字");
    settle();
    ASSERT_EQ(bodies("player.changeNickName").size(), 1u) << "a free change does not look at the balance";
    // Both codes must be 0 for success. Only then does the user take the new name, and the one
    // free change is used up, 1 to 0.
    reply("player.changeNickName", {{"statusCode", 0}, {"resultCode", 0}});
    settle();
    EXPECT_EQ(user.getName(), "新名字");
    EXPECT_EQ(info().getFreeTimes(), 0);

    // With no free change left the price counts: 150 against 200 stops the change before it is
    // sent, so the request count stays at 1.
    info().modifyNickName("再改");
    settle();
    EXPECT_EQ(bodies("player.changeNickName").size(), 1u) << "150 of the 200 needed";
    EXPECT_EQ(toasts(), std::vector<std::string>{"您的道具不足，无法修改昵称"});
    // Holding 200 for a price of 200 is enough.
    holdItems({{{"itemId", 19}, {"num", 200}}});
    info().modifyNickName("再改");
    settle();
    EXPECT_EQ(bodies("player.changeNickName").size(), 2u);
}

TEST_F(UserInfoControllerTest, ADialogWaitingForRewardsOpensOnceTheyArrive) {
    // Asked twice before any reply, the dialog fetches twice but opens once when the single reply
    // below arrives.
    info().openBindPhone();
    info().openBindPhone();
    settle();
    EXPECT_EQ(sent("player.getBindAwardConf").size(), 2u) << "each request fetches while the list is missing";
    rewards();
    EXPECT_EQ(openings(kPanels + "BindPhonePanel"), (std::vector<Json>{{{{"itemId", 19}, {"num", 5}}}}));
    // The ID card dialog takes the general list, which is empty here. An empty list still counts
    // as held, so nothing is fetched and the dialog opens with an empty array.
    info().openBindCNID();
    settle();
    EXPECT_EQ(sent("player.getBindAwardConf").size(), 2u) << "held lists are not fetched again";
    EXPECT_EQ(openings(kPanels + "BindCNIDPanel"), (std::vector<Json>{Json::array()}));
}

TEST_F(UserInfoControllerTest, TheWechatRewardCallbackWaitsForTheRewards) {
    std::vector<size_t> calls;
    info().getWechatReward([&](const auto& items) { calls.push_back(items.size()); });
    settle();
    EXPECT_TRUE(calls.empty()) << "not called before the rewards are here";
    // The second entry has item id 0 and is still passed on, so the callback sees two items.
    rewards(Json::array({{{"itemId", 19}, {"num", 1}}, {{"itemId", 0}, {"num", 2}}}));
    EXPECT_EQ(calls, std::vector<size_t>{2});
    // No settle() follows, so this holds only if the callback runs inside the call itself.
    info().getWechatReward([&](const auto& items) { calls.push_back(items.size()); });
    EXPECT_EQ(calls, (std::vector<size_t>{2, 2})) << "held: at once";
}

TEST_F(UserInfoControllerTest, BindingInputIsCheckedBeforeItIsSent) {
    // One input and its outcome: whether a request goes out on the path, and the toast that must
    // appear. A null toast leaves the toasts unchecked.
    struct Case {
        std::function<void()> act;
        const char* path;
        bool sends;
        const char* toast;
    };
    // Rows sit on both sides of a limit. The code is checked for length, not digits: "abcd"
    // passes, "1234 " has five characters and fails. A phone number needs eleven digits. A
    // nickname may be 14 wide, with a Chinese character counting two: seven of them or 14 Latin
    // letters pass, eight (16) or 15 letters do not.
    const Case cases[] = {
        {[&] { info().bindPhone("13800000000", "abcd"); }, "player.bindPhone", true, nullptr},
        {[&] { info().bindPhone("13800000000", "1234 "); }, "player.bindPhone", false, "请输入4位验证码"},
        {[&] { info().bindPhone("1380000000a", "1234"); }, "player.bindPhone", false, "手机号不正确"},
        {[&] { info().getPhoneMsgCode("138000000001"); }, "player.checkPhone", false, "手机号不正确"},
        {[&] { info().bindIDCards("43010219900101123Y", "张三"); }, "player.bindIDCard", true, nullptr},
        {[&] { info().bindIDCards("43010219900101123x", "张三"); }, "player.bindIDCard", false, "身份证号错误"},
        {[&] { info().bindIDCards("430102199001011234", ""); }, "player.bindIDCard", false, "姓名为空"},
        {[&] {
             info().requestRegister({{"name", "一二三四五六七"}, {"sex", 1}, {"avatar", "a"}});
         },
         "player.changeUserInfoFirstTime", true, nullptr},
        {[&] {
             info().requestRegister({{"name", "一二三四五六七八"}, {"sex", 1}});
         },
         "player.changeUserInfoFirstTime", false, "您的昵称过长"},
        {[&] {
             info().requestRegister({{"name", "abcdefghijklmn"}});
         },
         "player.changeUserInfoFirstTime", true, nullptr},
        {[&] {
             info().requestRegister({{"name", "abcdefghijklmno"}});
         },
         "player.changeUserInfoFirstTime", false, "您的昵称过长"},
        {[&] { info().modifySex(2); }, "player.changeUserInfo", false, "选择的性别格式不对"},
    };
    for (const Case& c : cases) {
        // Several rows share a path and earlier requests stay counted, so each row is measured
        // against the count just before it.
        const size_t before = sent(c.path).size();
        c.act();
        settle(20);
        EXPECT_EQ(sent(c.path).size(), before + (c.sends ? 1 : 0)) << c.path;
        // Kept in a local because the search below needs begin and end of the same vector. The
        // toast is searched for, not compared with the whole list, as others may be there too.
        const std::vector<std::string> shown = toasts();
        if (c.toast) EXPECT_NE(std::find(shown.begin(), shown.end(), c.toast), shown.end()) << c.toast;
        // The accepted requests get no reply in this test, so the loading display is hidden by
        // hand before the next row.
        DisplayUtils::hideLoading();
        headless.stepFrames(300);
    }
    EXPECT_EQ(bodies("player.bindIDCard").at(0), Json({{"idCard", "43010219900101123Y"}, {"name", "张三"}}));
}

TEST_F(UserInfoControllerTest, ProfileRepliesChangeTheUserByTheirUpdateType) {
    // Recording has to start before the reply that raises the events.
    record({L::LOBBY_EVT_UPDATEUSERINFO, L::LOBBY_EVT_UPDATEUSERINFO_HEAD});
    info().modifyHeadImage();
    settle();
    // Type 6 sends no picture of its own: the user info goes out empty, and the avatar is taken
    // from the reply.
    ASSERT_EQ(bodies("player.changeUserInfo").at(0), Json({{"userInfo", Json::object()}, {"updateType", 6}}));
    reply("player.changeUserInfo", {{"statusCode", 0},
                                    {"codeMsgReply", {{"resultCode", 0}}},
                                    {"userInfo", {{"avatar", "wx.png"}}},
                                    {"updateType", 6}});
    settle();
    EXPECT_EQ(user.getHead(), "wx.png");
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_UPDATEUSERINFO_HEAD).size(), 1u);

    // A fix equal to the stored location sends nothing; an answer without a fix clears it.
    user.userData["location"] = R"({"city":"x"})";
    info().modifyLocation(R"({"city":"x"})");
    // An empty object is an answer without a fix and gives empty text; null is no answer and gives
    // no value at all. The difference matters because empty text is sent on and clears the stored
    // location.
    EXPECT_EQ(U::locationText(Json::object(), "windows"), "");
    EXPECT_EQ(U::locationText(nullptr, "windows"), std::nullopt);
    info().modifyLocation(*U::locationText(Json::object(), "android"));
    settle();
    // The picture and the clearing make two. A third would mean that the unchanged location had
    // been sent.
    ASSERT_EQ(bodies("player.changeUserInfo").size(), 2u);
    EXPECT_EQ(bodies("player.changeUserInfo")[1], Json({{"userInfo", {{"location", ""}}}, {"updateType", 3}}));

    // Status 0 only says that the call went through; the refusal is the result code 3 inside,
    // whose message becomes the toast. The stored location is still there afterwards, so sending
    // the change must not touch the user ahead of the reply.
    reply("player.changeUserInfo", {{"statusCode", 0}, {"codeMsgReply", {{"resultCode", 3}, {"message", "不行"}}}});
    settle();
    EXPECT_EQ(toasts().back(), "不行");
    EXPECT_EQ(user.getLocation(), R"({"city":"x"})") << "a refusal changes nothing";
}

TEST_F(UserInfoControllerTest, AWechatBoundElsewhereIsTakenOverOnlyAfterTheConfirmation) {
    auto phone = ScriptedNativeSide::install("android");
    // Both answers must be in place before the dialog opens, since the binding asks the phone for
    // the app and then for the login code.
    phone->answerWith(kWx, "isWXAppInstalled", {{"isInstalled", true}});
    phone->answerWith(kWx, "auth", {{"resp", {{"errCode", 0}, {"code", "wx-code"}}}});
    info().openWechat(false);
    settle();
    ASSERT_EQ(bodies("player.bindWechat").size(), 1u);
    const Json first = bodies("player.bindWechat")[0];
    EXPECT_EQ(first["code"], "wx-code");
    EXPECT_EQ(first["checkWechat"], true);
    EXPECT_EQ(first["syncUserInfo"], false);

    // The inner reply is spelled with a capital C on this path, unlike in player.changeUserInfo.
    // Result 14 means bound elsewhere and leads to a question, not to the server's message.
    reply("player.bindWechat", {{"statusCode", 0}, {"CodeMsgReply", {{"resultCode", 14}, {"message", "x"}}}});
    settle();
    ASSERT_EQ(alertTexts(), std::vector<std::string>{U::WECHAT_TAKEN_ALERT});
    // The alert is taken from the top of the panel stack, so no other panel may open over it
    // before this point.
    auto* alert = dynamic_cast<AlertClose*>(
        PanelManager::getInstance().getPanel(PanelManager::getInstance().getStackPanels().back()));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->okTxt, "确定");
    EXPECT_EQ(alert->cancelTxt, "取消");
    alert->okFunc();
    settle();
    ASSERT_EQ(bodies("player.bindWechat").size(), 2u);
    // The confirmed request carries no login code and turns the check off, so the server does not
    // answer with the same question again.
    const Json takeover = bodies("player.bindWechat")[1];
    EXPECT_FALSE(takeover.contains("code"));
    EXPECT_EQ(takeover["checkWechat"], false);

    // Success marks the user as bound and starts two follow-ups: a new look at the gold transfer,
    // and the offer of the WeChat head, because the dialog was opened with sync off.
    reply("player.bindWechat",
          {{"statusCode", 0}, {"CodeMsgReply", {{"resultCode", 0}}}, {"bindWxInfo", {{"nickName", "微信名"}}}});
    settle();
    EXPECT_TRUE(user.isBindWechat());
    EXPECT_EQ(sent("player.getItemTransferInfo").size(), 1u) << "the gold transfer looks again";
    const std::vector<std::string> alerts = alertTexts();
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), U::WECHAT_HEAD_ALERT), alerts.end())
        << "without sync the head is offered";
}

TEST_F(UserInfoControllerTest, RandomNamesJoinAFirstAndALastName) {
    // The width is measured in input units against the registration limit, as a longer name would
    // be refused by requestRegister.
    const std::string name = info().getRandomName();
    EXPECT_FALSE(name.empty());
    EXPECT_LE(StringUtil::getInputStringWidth(name), U::MAX_REGISTER_WIDTH) << "every name may be registered";
}

}  // namespace
