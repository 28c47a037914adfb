// The logins only a phone offers, on a scripted phone against the peer: the carrier one-tap
// login through each of its answers, and the WeChat app login.
#include "lobby/views/panel/login/LoginPanel.h"
#include "platform/PlatformConfig.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/mwone/MWOneSdkUtils.h"
#include "sdk/vudara/VudaraService.h"
#include "sdk/wx/WeixinUtils.h"
#include "support/LoginTestBed.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// The token here is also the one the channel test expects back at its reconnect, so the two must
// be changed together.
const Json kAccepted = Json::parse(R"({"statusCode": 0, "result": 0, "token": "tk-phone",
                                       "userInfo": {"guid": "200001-3", "code": 5551}})");

// Native calls are answered from a script, one answer per class and method, while the server side
// is the real stream to the peer. The script has to be in place before the login step that makes
// the call.
class PhoneLoginsTest : public LoginTestBed {
protected:
    // A phone with nothing saved: the login panel waits for the player's choice.
    void bootPhone(int channel = PLT_MW_ANDROID) {
        // Every call installs a new phone, so answers set before it are lost and have to be given
        // again after it.
        boot({{"id", channel}}, [this] {
            phone = ScriptedNativeSide::install("android");
            phone->enableShell();
        });
        login().startLogin();
        ASSERT_TRUE(pumpUntil([this] { return panel() != nullptr; }));
    }
    // Looks the panel up afresh on every call, so it stays correct after another boot, when a
    // pointer kept from before would not.
    LoginPanel* panel() {
        for (const auto& child : SceneManager::getInstance().getRunScene()->getChildren()) {
            if (auto* p = dynamic_cast<LoginPanel*>(child.get())) return p;
        }
        return nullptr;
    }
    void answer(const std::string& cls, const std::string& method, const Json& retValue) {
        phone->answerWith(cls, method, retValue);
    }
    std::shared_ptr<ScriptedNativeSide> phone;
};

TEST_F(PhoneLoginsTest, EachOneTapAnswerEndsInItsAlertOrTheServerLogin) {
    startPeer(Json::parse(R"([{"path": "auth.authByAliyun", "reply": {"body": {"statusCode": 0, "result": 0,
                               "token": "tk-phone", "userInfo": {"guid": "200001-3", "code": 5551}}}}])"));
    const std::string cls = AliyunPhoneUtils::ANDROID_CLASS;
    struct Case {
        const char* what;
        // The three answers in the order the login asks for them. A null one is not scripted,
        // because the login should end before reaching that step.
        Json sim, data, token;
        const char* alert;  // nullptr: none
        bool allButtons;    // the choices come back
    };
    // With result "ok" but no token, the code decides: 700001 means the player left, which brings
    // the buttons back without an alert, while code 1 raises the alert for a missing token.
    // Missing mobile data is the one case here that does not bring the buttons back.
    const Case cases[] = {
        {"no SIM", {{"result", false}}, nullptr, nullptr, LoginController::NO_SIM_TEXT, true},
        {"no mobile data", {{"result", true}}, {{"result", false}}, nullptr, LoginController::NO_DATA_TEXT, false},
        {"left without a token",
         {{"result", true}},
         {{"result", true}},
         {{"result", "ok"}, {"resultCode", 700001}},
         nullptr,
         true},
        {"no token",
         {{"result", true}},
         {{"result", true}},
         {{"result", "ok"}, {"resultCode", 1}},
         LoginController::NO_TOKEN_TEXT,
         true},
        {"carrier failure",
         {{"result", true}},
         {{"result", true}},
         {{"result", "fail"}},
         LoginController::UNSTABLE_TEXT,
         true},
    };
    for (const Case& c : cases) {
        bootPhone();
        answer(cls, "simSupportedIsOK", c.sim);
        if (!c.data.is_null()) answer(cls, "checkDeviceCellularDataEnable", c.data);
        if (!c.token.is_null()) answer(cls, "getLoginTokenWithTimeout", c.token);
        login().loginAliyunPhone();
        if (c.alert) {
            ASSERT_TRUE(pumpUntil([&] { return alertShown(c.alert); })) << c.what;
        } else {
            // With no alert to wait for, the return of the buttons marks the end of the attempt,
            // and only then does an empty alert list mean anything.
            ASSERT_TRUE(pumpUntil([&] { return panel()->button("btn_tel")->isVisible(); })) << c.what;
            EXPECT_TRUE(alertTexts().empty()) << c.what;
        }
        // Gives the panel time to change after the alert. Without it, buttons due to come back
        // might be read too early, and buttons wrongly coming back might be missed.
        advance(0.2);
        EXPECT_EQ(panel()->button("btn_tel")->isVisible(), c.allButtons) << c.what;
        EXPECT_TRUE(receivedOn("auth.authByAliyun").empty()) << c.what;
        EXPECT_EQ(login().getCurUser(), nullptr) << c.what;
    }

    // The accepted login comes last, because the loop checks after every case that the peer has
    // seen no such request.
    bootPhone();
    answer(cls, "simSupportedIsOK", {{"result", true}});
    answer(cls, "checkDeviceCellularDataEnable", {{"result", true}});
    answer(cls, "getLoginTokenWithTimeout", {{"result", "ok"}, {"token", "carrier-token"}});
    login().loginAliyunPhone();
    ASSERT_TRUE(pumpUntil([this] { return login().getCurUser() != nullptr; }));
    EXPECT_EQ(bodyOf(receivedOn("auth.authByAliyun")[0])["accessToken"], "carrier-token");
    EXPECT_EQ(login().getCurUserID(), "200001-3");
    // The orientation travels with the mobile data check, the step before the token is fetched.
    EXPECT_EQ(phone->lastCall(cls, "checkDeviceCellularDataEnable")->params()["orientation"], "landscape");
}

TEST_F(PhoneLoginsTest, TheWechatAppLoginNeedsTheAppAndSendsItsCode) {
    startPeer(Json::array({{{"path", "auth.authWeChat"}, {"reply", {{"body", kAccepted}}}}}));
    const std::string cls = WeixinUtils::ANDROID_CLASS;
    bootPhone();
    answer(cls, "isWXAppInstalled", {{"isInstalled", false}});
    login().wechatAppLogin();
    ASSERT_TRUE(pumpUntil([this] { return alertShown(WeixinUtils::NOT_INSTALLED_ALERT); }));
    // A null result means that the call was never made: without the app installed, the login stops
    // before asking for a code.
    EXPECT_EQ(phone->lastCall(cls, "auth"), nullptr);

    bootPhone();
    answer(cls, "isWXAppInstalled", {{"isInstalled", true}});
    answer(cls, "auth", {{"resp", {{"errCode", 0}, {"code", "wx-code-1"}}}});
    login().wechatAppLogin();
    ASSERT_TRUE(pumpUntil([this] { return login().getCurUser() != nullptr; }));
    const Json body = bodyOf(receivedOn("auth.authWeChat")[0]);
    EXPECT_EQ(body["code"], "wx-code-1");
    EXPECT_EQ(body["channelId"], PLT_MW_ANDROID);
    EXPECT_TRUE(body.contains("extend"));
}

TEST_F(PhoneLoginsTest, AStoreChannelLogsInThroughItsSdkAtOnceAndByTokenOnReconnect) {
    // The peer's rules match on the credentials, so the logins succeed only if the client passes
    // on the right values. The store's authToken has to arrive as accessToken, and the reconnect
    // has to send the token from the first reply.
    startPeer(Json::array({{{"path", "auth.authByChannel"},
                            {"match", {{"accessToken", "at-1"}, {"openId", "open-1"}}},
                            {"setState", "in"},
                            {"reply", {{"body", kAccepted}}}},
                           {{"path", "auth.authToken"},
                            {"match", {{"token", "tk-phone"}}},
                            {"setState", "in"},
                            {"reply", {{"body", kAccepted}}}}}));
    bootPhone(PLT_OSKRA);
    ASSERT_EQ(PlatformManager::getInstance().getLoginType(), PlatformManager::LOGINTYPE_SDK);
    // Has to come after bootPhone, which installs the phone, and before the shell's answer below,
    // which sets off the store login.
    phone->answerWith(
        MWOneSdkUtils::CLASS, "login",
        {{"type", "login"}, {"result", true}, {"data", {{"openId", "open-1"}, {"authToken", "at-1"}, {"appId", "a"}}}});
    // No switch marker cached: the SDK login starts at once.
    phone->shellSend({{"msgType", VudaraService::MSG::ID_DSEGETCACHESTRING}, {"value", ""}});
    ASSERT_TRUE(pumpUntil([this] { return login().getCurUser() != nullptr; }));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->button("btn_sdkLogin")->isVisible()) << "the store's own button";
    const Json body = bodyOf(receivedOn("auth.authByChannel")[0]);
    EXPECT_EQ(body["appId"], "a");
    EXPECT_EQ(body["channelId"], PLT_OSKRA);

    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2; }));
    EXPECT_EQ(bodyOf(receivedOn("auth.authToken")[0])["token"], "tk-phone");
    // Still one channel login after the reconnect: the saved token is enough, and the store is not
    // asked again.
    EXPECT_EQ(receivedOn("auth.authByChannel").size(), 1u);

    phone->provide(MWOneSdkUtils::CLASS, "report");
    login().reportUser();
    const auto* report = phone->lastCall(MWOneSdkUtils::CLASS, "report");
    ASSERT_NE(report, nullptr);
    // The report carries the numeric code from the login reply, not the guid "200001-3" used as
    // the user id elsewhere.
    EXPECT_EQ(report->params()["data"]["uid"], 5551) << "the user code";
    EXPECT_EQ(report->params()["data"]["level"], 1);
}

}  // namespace
