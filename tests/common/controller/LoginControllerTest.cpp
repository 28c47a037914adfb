// The login controller's own judgement, without a stream where none is needed: malformed
// replies, the token kept when a reply has none, the day check, the phone inputs, and the
// logins that must not be sent.
#include <gtest/gtest.h>

#include "common/config/LoginSettings.h"
#include "common/controller/ReconnectController.h"
#include "common/model/UserData.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "support/LoginTestBed.h"

namespace {

// Adds a builder for accepted replies to the login bed; each test starts the client itself with
// boot(), after any peer it needs.
class LoginControllerTest : public LoginTestBed {
protected:
    // A null token leaves the field out of the reply, while "" puts an empty token in. The token
    // test needs both, because an absent token and an empty one are different replies.
    static Json accepted(const std::string& guid, const Json& token) {
        Json reply = {{"result", 0}, {"userInfo", {{"guid", guid}, {"code", 1}}}};
        if (!token.is_null()) reply["token"] = token;
        return reply;
    }
    std::vector<std::string> toasts() { return toastTexts(); }
};

TEST_F(LoginControllerTest, NobodyIsLoggedInBeforeTheFirstAcceptedLogin) {
    boot();
    EXPECT_EQ(login().getCurUser(), nullptr);
    EXPECT_EQ(login().getCurUserID(), "");
    // The bed's controller already exists, and a second one beside it has to throw.
    EXPECT_THROW(LoginController second(director()), std::logic_error);
}

TEST_F(LoginControllerTest, AnAcceptedReplyWithoutAUsableUserRecordIsARefusal) {
    // Each reply reports success but has one defect: no user record, a record that is text, a
    // missing guid, an empty guid, bindInfo as an array, or a token that is a number. The last two
    // have a usable guid, so a good user record alone does not make a reply acceptable.
    const Json malformed[] = {
        {{"result", 0}},
        {{"result", 0}, {"userInfo", "not a record"}},
        {{"result", 0}, {"userInfo", {{"code", 1}}}},
        {{"result", 0}, {"userInfo", {{"guid", ""}}}},
        {{"authResult", 0}, {"userInfo", {{"guid", "1-3"}}}, {"bindInfo", Json::array()}},
        {{"result", 0}, {"userInfo", {{"guid", "1-3"}}}, {"token", 12}},
    };
    for (const Json& reply : malformed) {
        // Each reply gets a fresh start, so an alert or a user from the reply before cannot decide
        // the result.
        boot();
        login().processLogin(reply);
        EXPECT_EQ(login().getCurUser(), nullptr) << reply;
        EXPECT_TRUE(eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).empty()) << reply;
        EXPECT_TRUE(pumpUntil([this] { return alertShown(LoginSettings::kBadReplyText); })) << reply;
        events.clear();
    }
    boot();
    login().processLogin({{"authResult", 0}, {"userInfo_", {{"guid", "1-3"}}}});
    ASSERT_NE(login().getCurUser(), nullptr) << "authResult alone, and the record under its second name";
    EXPECT_EQ(login().getCurUserID(), "1-3");
}

TEST_F(LoginControllerTest, AReplyWithoutATokenKeepsTheTokenSavedForTheSameUser) {
    boot();
    login().processLogin(accepted("1-3", "t-first"));
    // Same user, no token field: the token from the first reply has to remain both in the current
    // user and in the saved record.
    login().processLogin(accepted("1-3", nullptr));
    EXPECT_EQ(login().getCurUser()->getToken(), "t-first");
    EXPECT_EQ((*login().getLastUserInfo())["token"], "t-first");
    const auto firsts = eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS);
    ASSERT_EQ(firsts.size(), 2u);
    // Only the first accepted login since the start counts as first; the second reports false
    // although it too raises the event.
    EXPECT_EQ(firsts[0].data["isFirst"], true);
    EXPECT_EQ(firsts[1].data["isFirst"], false);

    // A different user with an empty token. Falling back on the saved token here would give user
    // 2-3 the token of 1-3.
    login().processLogin(accepted("2-3", ""));
    EXPECT_EQ(login().getCurUser()->getToken(), "") << "never another user's token";
    EXPECT_EQ((*login().getLastUserInfo())["token"], "");
}

TEST_F(LoginControllerTest, TheDayCheckComparesYearMonthAndDayWithTheStoredDate) {
    struct Case {
        const char* what;
        Json stored;  // {year, month, day} or null for none
        bool first;
    };
    // Today is 1 February 2026 in every case. 31 January differs in month and day, and the same
    // date in 2025 differs only in the year, so comparing just month and day would wrongly take it
    // for today.
    const Case cases[] = {
        {"nothing stored", nullptr, true},
        {"last day of the month before", {{"year", 2026}, {"month", 1}, {"day", 31}}, true},
        {"today", {{"year", 2026}, {"month", 2}, {"day", 1}}, false},
        {"a year ago today", {{"year", 2025}, {"month", 2}, {"day", 1}}, true},
    };
    for (const Case& c : cases) {
        boot();
        // Sets the server clock to noon, 12 * 3600 = 43200 seconds after the day began, well away
        // from either midnight.
        TimeUtils::setServerTime(TimeUtils::getDayStartUnixTime(2026, 2, 1) + 12 * 3600);
        login().processLogin(accepted("7-3", "t"));
        auto& store = director().getService<eng::KeyValueStore>();
        const std::string key = std::string(LoginController::DAY_TIME_KEY) + "7-3";
        // Written after the login, so that the case's date is what the check reads, whatever the
        // login itself left under this user's key.
        store.setStringForKey(key, c.stored.is_null() ? "" : c.stored.dump());
        login().checkCurDayFirstLogin();
        EXPECT_EQ(login().getCurUserIsCurDayFirstLogin(), c.first) << c.what;
        // The stored cases have no guid, but the record read back does, so it is written anew even
        // when the date was already today's.
        EXPECT_EQ(Json::parse(store.getStringForKey(key)),
                  (Json{{"guid", "7-3"}, {"year", 2026}, {"month", 2}, {"day", 1}}))
            << c.what << ": rewritten";
    }
}

TEST_F(LoginControllerTest, PhoneInputsAreCheckedBeforeAnythingIsSent) {
    startPeer(
        Json::parse(R"([{"path": "auth.verifyPhone", "reply": {"body": {"result": 0, "message": "验证码已发送"}}}])"));
    boot();
    loginByAccount();
    // Five refusals in a row: a number of ten digits twice, then a code that is too short, one
    // with a letter in it and one that is absent. The toasts below must match them one for one.
    login().getPhoneCode("1380000000");
    login().authPhone("1380000000", "1234");
    login().authPhone("13800000000", "123");
    login().authPhone("13800000000", "12a4");
    login().authPhone("13800000000", std::nullopt);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"手机号不正确", "手机号不正确", "请输入4位验证码", "请输入4位验证码",
                                                  "请输入4位验证码"}));

    ASSERT_TRUE(waitForLobby());
    login().openLoginPhonePanel();
    ASSERT_TRUE(pumpUntil([] {
        auto* panel = PanelManager::getInstance().getPanel("LoginPhonePanel");
        return panel && panel->isActive();
    }));
    auto* dialog = dynamic_cast<LoginPhonePanel*>(PanelManager::getInstance().getPanel("LoginPhonePanel"));
    // The earlier toasts may have timed out while the lobby loaded: count from here.
    const std::size_t toastsBefore = toasts().size();
    // Twelve digits, one too many. With the dialog open, the message has to go to its tip line
    // instead of a toast.
    login().getPhoneCode("138000000001");
    auto* tip = dynamic_cast<eng::Label*>(dialog->layout()->getChildByName("tips1"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getString(), "手机号不正确") << "in the dialog's tip line while it is open";
    EXPECT_EQ(toasts().size(), toastsBefore) << "no toast while the dialog shows the tip";

    login().authPhone("13800000000", "1234");
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("auth.authPhone").empty(); }));
    // The first request the peer received on this path is the valid one, so none of the four
    // refused calls before it was sent.
    const Json body = bodyOf(receivedOn("auth.authPhone")[0]);
    EXPECT_EQ(body["phone"], "13800000000");
    EXPECT_EQ(body["msgCode"], "1234");
    // Asking for a code sends on this path, and both requests so far had a bad number. The peer
    // has already received a later request, so an earlier one would have shown up by now.
    EXPECT_TRUE(receivedOn("auth.verifyPhone").empty());

    login().getPhoneCode("13800000000");
    // The countdown stands at its full 60 seconds once the request for a code has been accepted.
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->getRemainingSeconds() == 60; })) << "the code is on its way";
    EXPECT_EQ(toasts().back(), "验证码已发送");
}

TEST_F(LoginControllerTest, ALoginByUserIdAloneIsNeverSentFromTheDesktop) {
    startPeer();
    boot();
    loginByAccount();
    // Tries both ways to log in by user id alone: a ready-made login record and the direct call.
    login().sendLogin({{"code", 0}, {"type", 3}, {"uid", "100234-3"}});
    login().authGuid("100234-3");
    // Frames arrive in order: an answer to a later question shows nothing went before it.
    bool answered = false;
    ReconnectController::getInstance().checkPlayingRoom([&answered](const Json&) { answered = true; });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_TRUE(receivedOn("auth.authByGuid").empty());
}

TEST_F(LoginControllerTest, AWechatReplyOfTenIsRetriedExactlyOnce) {
    startPeer(Json::parse(R"([{"path": "auth.authWeChat", "reply": {"body": {"result": 10}}}])"));
    boot();
    loginByAccount();
    login().wechatAppLogin();
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("auth.authWeChat").size() == 2; }));
    // Two more seconds give a third attempt time to arrive before the count is checked again.
    advance(2);
    EXPECT_EQ(receivedOn("auth.authWeChat").size(), 2u);
    // The retry sends the same desktop code again, not an empty one.
    EXPECT_EQ(bodyOf(receivedOn("auth.authWeChat")[1])["code"], LoginSettings::kDesktopWechatCode);
    EXPECT_EQ(login().getAuthRetryCount(), 1);
}

}  // namespace
