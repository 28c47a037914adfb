#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/vudara/VudaraService.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

using MSG = VudaraService::MSG;

class VudaraServiceTest : public eng::test::HeadlessDirectorTest {
protected:
    VudaraServiceTest() {
        phone = ScriptedNativeSide::install("android");
        phone->enableShell();
    }
    VudaraService& shell() { return VudaraService::getInstance(); }
    std::shared_ptr<ScriptedNativeSide> phone;
};

TEST_F(VudaraServiceTest, RegistersItsCallbackWithTheShellOnce) {
    (void)shell();
    (void)shell();
    EXPECT_EQ(phone->reflectNames(), (std::vector<std::string>{VudaraService::REGISTER_NAME}));
}

TEST_F(VudaraServiceTest, OutgoingMessagesCarryGameIdsAsText) {
    shell().resetUpdate(9999);
    shell().enterGame("1001");
    shell().delGame(1002);
    shell().requestDownload(VudaraService::LOBBYID);
    shell().requestUpdate(9999, "", "__RES_FILES_WRITE__.json", "manifile.json", "http://h/1.0.2",
                          "__RES_FILES__BACKUP_.json", "mask");
    shell().requestDownloadFile({{"url", "http://h/app.apk?rand=1"}, {"fileName", "app.apk"}});
    shell().pushMessage({{"msgType", MSG::ID_DCESAVESTRING}, {"key", "K"}, {"value", "K"}, {"gameId", "9999"}});
    shell().enterLobby();

    const std::vector<Json>& sent = phone->shellMessages();
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0], (Json{{"msgType", MSG::ID_DCERESETGAMEUPDATE}, {"gameId", "9999"}}));
    EXPECT_EQ(sent[1]["gameId"], "1001");
    EXPECT_EQ(sent[2]["gameId"], "1002");
    EXPECT_EQ(sent[3], (Json{{"msgType", MSG::ID_DCESTARTDOWNLOAD}, {"gameId", "9999"}}));
    EXPECT_EQ(sent[4], (Json{{"msgType", MSG::ID_DCEUPDATEGAME},
                             {"gameId", "9999"},
                             {"dir", ""},
                             {"localFile", "__RES_FILES_WRITE__.json"},
                             {"dstFile", "manifile.json"},
                             {"url", "http://h/1.0.2"},
                             {"packageFile", "__RES_FILES__BACKUP_.json"},
                             {"maskPath", "mask"}}));
    EXPECT_EQ(sent[5]["file"]["fileName"], "app.apk");
    EXPECT_EQ(sent[6]["key"], "K");
    EXPECT_EQ(sent[7], (Json{{"msgType", MSG::ID_DCEENTERLOBBY}}));
}

TEST_F(VudaraServiceTest, IncomingMessagesReachEveryListenerInOrder) {
    std::vector<std::string> seen;
    auto a = VudaraService::makeListener([&](const Json& m) { seen.push_back("a" + m["msgType"].dump()); });
    auto failing = VudaraService::makeListener([&](const Json&) { throw std::runtime_error("listener broke"); });
    VudaraService::Listener once;
    once = VudaraService::makeListener([&](const Json&) {
        seen.push_back("once");
        shell().removeCallback(once);  // the login service removes itself on its answer
    });
    shell().addCallBack(a);
    shell().addCallBack(failing);
    shell().addCallBack(once);
    shell().addCallBack(a);

    phone->shellSend({{"msgType", MSG::ID_DSEGETCACHESTRING}, {"value", ""}});
    EXPECT_EQ(seen, (std::vector<std::string>{"a2005", "once", "a2005"}));

    seen.clear();
    shell().removeCallback(a);  // only its first occurrence goes
    shell().removeCallback(VudaraService::makeListener([](const Json&) {}));
    testing::internal::CaptureStdout();
    phone->shellSend({{"msgType", 123456}, {"token", "tok-9f2"}});  // unknown to every listener: reaches them all
    phone->shellText("garbage");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen, (std::vector<std::string>{"a123456"}));
    EXPECT_NE(out.find("==>VUDARA_SERVICE_CALLBACK:"), std::string::npos);
    EXPECT_EQ(out.find("tok-9f2"), std::string::npos);
}

class DesktopShellTest : public eng::test::HeadlessDirectorTest {};

TEST_F(DesktopShellTest, WithoutAReflectionCallMessagesAreOnlyLogged) {
    VudaraService& shell = VudaraService::getInstance();
    testing::internal::CaptureStdout();
    shell.resetUpdate(9999);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("==>PUSH_VUDARA_SERVICE:"), std::string::npos);
    EXPECT_EQ(shell.formatJson("{\"a\":1}"), "{\"a\":1}");
}

}  // namespace
