// Sharing through a scripted phone, logged in against the peer: the record texts, the QQ
// fields by platform, the chat app missing, the WeChat picture and its thumbnail fetched over
// the peer's HTTP side, one task event per share, and the addresses a share answer may open.
#include <sys/stat.h>

#include <fstream>

#include "RecordsBed.h"
#include "common/config/CMNEventConfig.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "engine/services/UrlOpener.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/ShareController.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/quillo/QuilloUtils.h"
#include "sdk/rn/RNAppConfigs.h"
#include "sdk/sharesdk/ShareSDKUtils.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace L = LobbyEventConfig;
namespace S = LobbyEnums::ShareFuncType;
using SC = ShareController;

// Checks sharing from both ends: a scripted native side plays the phone, while the peer serves the
// login and the head pictures. startOn logs a client in, installs the phone and records the two
// task events. A test then shares through a channel, reads the parameters of the native call,
// answers it by its session and counts the events. Time must be advanced after an answer before
// its effects are checked. Dialogs are looked up on the panel stack, and opened addresses are read
// back from a file that a helper script writes.
const std::string kWx = "com/mirowa/sdk/wx/WeixinUtils";
const std::string kShareSdk = "com/mirowa/sdk/sharesdk/ShareSDKUtils";
const std::string kQuillo = "com/mirowa/sdk/chatquillo/ChatQuilloUtils";
const std::string kContacts = "com/mirowa/sdk/general/AppContactUtils";

// 2025-12-28 12:00:00 in Shanghai, where the tests run.
constexpr int64_t kEnd = 1766894400000;

class ShareControllerTest : public RecordsBed {
protected:
    void SetUp() override { startOn("android"); }
    // A new client logged in as on the desktop, then played by that phone; the peer stays.
    void startOn(const std::string& platform, bool quilloInstalled = false) {
        // The first call, from SetUp, finds no peer and starts everything. A later call in the
        // same test only boots and logs in a new client against the running peer.
        if (peer) {
            reboot();
        } else {
            start();
        }
        phone = ScriptedNativeSide::install(platform);
        // With the default of false the chat app counts as missing, which the test of the missing
        // app relies on.
        phone->answerWith(kContacts, "queryApp", {{"isInstalled", quilloInstalled}});
        // These calls are only accepted and recorded here; a test sends the answer itself when it
        // wants one.
        for (const char* m : {"shareImage", "shareText", "shareWeb"}) phone->provide(kWx, m);
        phone->provide(kShareSdk, "share");
        phone->provide(kQuillo, "share");
        for (const char* name : {L::TASK_FINISH_SHARE, L::TASK_SHARE_FAILURE}) {
            const std::string n = name;
            // The name is captured by value because the listener outlives this turn of the loop.
            // The data is kept too, so a test can check what was counted as well as how often.
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
    }
    SC& shares() { return SC::getInstance(); }
    std::size_t finished() const { return eventsNamed(L::TASK_FINISH_SHARE).size(); }
    std::size_t failed() const { return eventsNamed(L::TASK_SHARE_FAILURE).size(); }
    // Answers the latest call of that native method, as the phone does after the share.
    void answerLast(const std::string& cls, const std::string& method, const Json& answer) {
        // The answer is tied to its call by the session, so an earlier call of the same method is
        // left alone.
        const ScriptedNativeSide::Call* call = phone->lastCall(cls, method);
        ASSERT_NE(call, nullptr) << method;
        phone->answer(call->session(), answer);
        // Lets the answer reach the controller before the caller counts events.
        advance(0.1);
    }
    // Finds an open dialog by its exact text, or gives null. One that is closing is passed over,
    // since it can still be on the stack when the next dialog with the same text comes up.
    AlertClose* alert(const std::string& text) {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            auto* a = dynamic_cast<AlertClose*>(panels.getPanel(index));
            if (a && !a->isClosing() && a->tipTxt == text) return a;
        }
        return nullptr;
    }
    // The system browser: a helper that notes every address it is started with.
    std::filesystem::path recordBrowser() {
        const std::filesystem::path helper = dir_ / "browser.sh";
        // The script appends its first argument as one line to the file "opened" in its own
        // folder, so several openings are kept in order.
        std::ofstream(helper) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n";
        ::chmod(helper.c_str(), 0755);
        director().setService(std::make_unique<eng::UrlOpener>(helper.string()));
        return dir_ / "opened";
    }
    std::string opened(const std::filesystem::path& file) {
        // The helpers are separate processes, so the file is complete only once they have ended.
        // If none was started the file does not exist and the result is an empty string.
        director().getService<eng::UrlOpener>().waitForHelpers();
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The players stand out of rank order (2, 1, 3) to show that the text sorts them. The
    // proponent is the number 503 while the guids are strings, so finding the nickname has to
    // bridge the two types.
    static Json finishedRecord() {
        return {{"code", "246810"},
                {"game", "phz"},
                {"endTime", kEnd},
                {"config", {{"game", "phz"}, {"totalRound", 8}}},
                {"rounds", {{{"round", 1}, {"replayId", 11}}, {{"round", 2}, {"replayId", 12}}}},
                {"dismiss", {{"proponent", 503}}},
                {"players",
                 {{{"guid", "501"}, {"nickname", "乙"}, {"score", -5}, {"rank", 2}},
                  {{"guid", "502"}, {"nickname", "甲"}, {"score", 12}, {"rank", 1}},
                  {{"guid", "503"}, {"nickname", "丙"}, {"score", -7}, {"rank", 3}}}}};
    }

    std::shared_ptr<ScriptedNativeSide> phone;
};

TEST_F(ShareControllerTest, TheRecordTextListsTheRoomTheDismissalAndThePlayersByRank) {
    // The two entries in rounds and the totalRound of 8 give 2/8, and proponent 503 becomes the
    // nickname 丙. Rank 1 is written as 冠军, the others by their number.
    EXPECT_EQ(SC::getRecordShareText(finishedRecord()),
              "房间号：246810\n"
              "游戏：跑胡子\n"
              "局数：2/8\n"
              "结束时间：2025-12-28 12:00:00\n"
              "（本局由丙申请解散）\n"
              "甲：12    冠军\n"
              "乙：-5    第2名\n"
              "丙：-7    第3名\n");
}

TEST_F(ShareControllerTest, AFinishedRoomsTextCountsRoundsFromTheSavedRoom) {
    // This is the shape of a room and not of a record: roomInfo is a JSON string inside finalInfo,
    // so endTime must be parsed out of it. The player has no rank and, being alone, comes out
    // first.
    const Json finish = {{"room",
                          {{"code", 135790},
                           {"playingState", LobbyEnums::RoomState::GAMEOVER},
                           {"round", 5},
                           {"finalInfo", {{"roomInfo", Json{{"endTime", kEnd}}.dump()}}},
                           {"players", {{{"guid", "100234-3"}, {"nickname", "robot7"}, {"totalWinScore", 9}}}}}}};
    // No saved room: one round of one.
    EXPECT_EQ(SC::getRecordShareText(finish),
              "房间号：135790\n游戏：\n局数：1/1\n结束时间：2025-12-28 12:00:00\nrobot7：9    冠军\n");

    Json saved = finish["room"];
    // Differs from the 5 in the finish message, so the 6/10 below can only come from the saved
    // room.
    saved["round"] = 6;
    saved["config"] = {{"game", "phz"}, {"totalRound", 10}};
    saved["clubInfo"] = {{"clubName", "茶馆"}, {"clubId", 77}, {"playWayId", 1}};
    saved["playingState"] = LobbyEnums::RoomState::WAIT;
    LobbyRoomController& rooms = LobbyRoomController::getInstance();
    rooms.setCurRoom(std::make_unique<RoomData>(saved, kUserId));
    // The room has to be the current one when the finish is processed; afterwards the backup holds
    // a value, and the text takes its club, game and round count from it.
    rooms.processRoomFinish({{"room", saved}});
    ASSERT_TRUE(rooms.getRoomBackUp().has_value());
    EXPECT_EQ(SC::getRecordShareText(finish),
              "房间号：135790\n竞技馆：茶馆(77)\n游戏：跑胡子\n局数：6/10\n结束时间：2025-12-28 12:00:00\n"
              "robot7：9    冠军\n");
}

TEST_F(ShareControllerTest, QQTextSwapsTheIconAndTheDownloadPageByPlatformAndCountsOnSuccess) {
    const std::string download = std::string(LobbyResConfig::LOBBY_SHARE_SITE_URL) + SC::DOWNLOAD_PAGE_PATH;
    const std::string icon = RNAppConfigs::COMMON_GAME_ICON_URL;
    struct Case {
        const char* platform;
        std::string url, titleUrl;
    };
    // On Android the icon goes into url and the download page into titleUrl; on iOS the two change
    // places.
    for (const Case& c : {Case{"android", icon, download}, Case{"ios", download, icon}}) {
        SCOPED_TRACE(c.platform);
        // SetUp has already logged in on Android, so only the other platform needs a new client.
        // The events are cleared so that its counts start from zero.
        if (std::string(c.platform) != "android") {
            events.clear();
            startOn(c.platform);
        }
        shares().share(SC::SHARE_QQ, S::SHARE_RECORD_TEXT, finishedRecord());
        // The native class goes by its bare name on iOS and by its full path on Android, so the
        // lookup depends on the platform.
        const ScriptedNativeSide::Call* call =
            phone->lastCall(c.platform == std::string("ios") ? "ShareSDKUtils" : kShareSdk, "share");
        ASSERT_NE(call, nullptr);
        const Json& p = call->params();
        EXPECT_EQ(p["platformType"], 24);
        EXPECT_EQ(p["flags"], Json{LobbyEnums::ShareAppName});
        EXPECT_EQ(p["type"], 1);
        EXPECT_EQ(p["text"], SC::getRecordShareText(finishedRecord()));
        EXPECT_EQ(p["url"], c.url);
        EXPECT_EQ(p["titleUrl"], c.titleUrl);
        EXPECT_EQ(finished(), 0u) << "QQ counts on its answer";
        // Answered through the call already found, as its class name differs between the two
        // platforms.
        phone->answer(call->session(), {{"result", "success"}});
        advance(0.1);
        EXPECT_EQ(finished(), 1u);
        EXPECT_EQ(eventsNamed(L::TASK_FINISH_SHARE)[0].data,
                  (Json{{"sharePlatType", SC::SHARE_QQ}, {"shareFuncType", S::SHARE_RECORD_TEXT}}));
    }
}

TEST_F(ShareControllerTest, EveryChannelCountsASuccessfulShareOnce) {
    // SetUp installed a phone without the chat app, so the client is started again on one that has
    // it.
    startOn("android", true);                             // the chat app is there this time
    shares().openSharePanel(S::SHARE_DOWNLOAD, nullptr);  // learns that the chat app is installed
    // The answer about the installed app needs this moment to arrive; a share sent before it could
    // still take the app for missing.
    advance(0.1);
    struct Case {
        int channel;
        std::string cls, method;
    };
    for (const Case& c : {Case{SC::SHARE_WECHAT, kWx, "shareText"}, Case{SC::SHARE_QQ, kShareSdk, "share"},
                          Case{SC::SHARE_QUILLO, kQuillo, "share"}}) {
        SCOPED_TRACE(c.channel);
        // Cleared for each channel, so a count of 1 belongs to this share alone.
        events.clear();
        shares().share(c.channel, S::INVITE_JOIN_ROOM, nullptr);
        answerLast(c.cls, c.method, {{"result", "success"}});
        // Read after the answer, so a channel that counted both at the hand-over and on success
        // would show 2 here.
        EXPECT_EQ(finished(), 1u);
        EXPECT_EQ(failed(), 0u);
    }
    const Json quillo = phone->lastCall(kQuillo, "share")->params();
    EXPECT_EQ(quillo["shareContent"]["uid"], "100234-3");
    EXPECT_EQ(quillo["guid"], "100234-3") << "the chat app reads the player from guid";
}

TEST_F(ShareControllerTest, QuilloMissingOffersItsDownloadAndTakesTheShareBack) {
    // The recording browser must be in place before the dialog's button is run, because that opens
    // the address.
    const std::filesystem::path browser = recordBrowser();
    shares().share(SC::SHARE_QUILLO, S::SHARE_DOWNLOAD, nullptr);
    advance(0.1);
    EXPECT_TRUE(phone->callsTo(kQuillo, "share").empty()) << "the missing app is never called";
    // Both events are expected: the share is counted first, then the failure event takes it back.
    EXPECT_EQ(finished(), 1u);
    EXPECT_EQ(failed(), 1u) << "the early count is reverted";
    AlertClose* missing = alert(SC::QUILLO_MISSING_TEXT);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->okTxt, SC::QUILLO_MISSING_BUTTON);
    // Runs the button's callback directly, without a touch.
    missing->okFunc();
    EXPECT_EQ(opened(browser), std::string(QuilloUtils::ANDROID_DOWNLOAD_PAGE) + "\n");
}

TEST_F(ShareControllerTest, AWeChatPictureNeedsItsFileAndGetsTheHeadFromTheHttpSide) {
    // No picture file exists yet, so the share ends in a toast, with no event and no native call.
    shares().share(SC::SHARE_WECHAT, S::SHARE_GOLDRATE, nullptr);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{SC::WECHAT_NO_PICTURE_TEXT});
    EXPECT_EQ(finished(), 0u);
    EXPECT_TRUE(phone->callsTo(kWx, "shareImage").empty());

    // Plain text is enough, as the test compares the path handed over and not the image.
    std::ofstream(SC::getSharePicturePath()) << "picture";
    // Points the player's head at the peer's HTTP side, from where the thumbnail is downloaded.
    login().getCurUser()->updateHead(http->baseUrl() + "/head/7.png");
    shares().share(SC::SHARE_WECHAT, S::SHARE_GOLDRATE, nullptr);
    // The thumbnail has to come over HTTP first, so the native call is awaited and not expected at
    // once.
    ASSERT_TRUE(pumpUntil([this] { return !phone->callsTo(kWx, "shareImage").empty(); }));
    const Json p = phone->lastCall(kWx, "shareImage")->params();
    EXPECT_EQ(p["filepath"], SC::getSharePicturePath());
    EXPECT_EQ(p["quality"], 50);
    EXPECT_EQ(p["scene"], 0);
    const std::string thumb = p["thumbFilepath"];
    // The thumbnail is the local file ResManager keeps for that address, and it must already exist
    // when WeChat is handed its path.
    EXPECT_EQ(thumb, ResManager::getInstance().netResFile(http->baseUrl() + "/head/7.png"));
    EXPECT_TRUE(std::filesystem::exists(thumb));
    EXPECT_EQ(finished(), 1u) << "counted at the hand-over";
    answerLast(kWx, "shareImage", {{"result", "success"}});
    EXPECT_EQ(finished(), 1u) << "and not again on success";
}

// On an Android phone of level 23 the result picture is copied into the share folder, and that
// copy is the file WeChat is handed.
TEST_F(ShareControllerTest, OnALevel23PhoneWeChatGetsThePictureFromTheShareFolder) {
    const std::string system = "com/mirowa/sdk/general/SystemUtils";
    // Worked out before the phone's answers are scripted, because those change what
    // getSharePicturePath returns.
    const std::filesystem::path sdcard = std::filesystem::path(SC::getSharePicturePath()).parent_path() / "sdcard";
    phone->answerWith(system, "getSDKVersionInt", 23);
    phone->answerWith(system, "getSystemSdcardPath", sdcard.string());
    // On Android a grantResult of 0 means that the permission is granted.
    phone->answerWith("com/mirowa/sdk/general/PermissionsUtils", "requestPermissions",
                      {{PermissionsUtils::WRITE_EXTERNAL_STORAGE, {{"grantResult", 0}}}});
    // Empty until the callback runs, which keeps "not finished yet" apart from "finished with
    // false".
    std::optional<bool> made;
    DisplayUtils::clipScreenToImage(LobbyResConfig::LOBBY_SHARE_IMAGE_NAME, [&](bool ok) { made = ok; });
    ASSERT_TRUE(pumpUntil([&] { return made.has_value(); }));
    ASSERT_TRUE(*made);
    const std::string shared = (sdcard / "share" / LobbyResConfig::LOBBY_SHARE_IMAGE_NAME).string();
    // The path now leads to the share folder on the scripted card, so the controller and the copy
    // agree on one file.
    EXPECT_EQ(SC::getSharePicturePath(), shared);
    EXPECT_TRUE(std::filesystem::exists(shared));
    login().getCurUser()->updateHead(http->baseUrl() + "/head/7.png");
    shares().share(SC::SHARE_WECHAT, S::SHARE_GOLDRATE, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !phone->callsTo(kWx, "shareImage").empty(); }));
    EXPECT_EQ(phone->lastCall(kWx, "shareImage")->params()["filepath"], shared);
    // The card folder lies outside what this test set up for itself, so it is removed by hand.
    std::filesystem::remove_all(sdcard);
}

TEST_F(ShareControllerTest, OnlyHttpAddressesOfAnAnswerReachTheBrowser) {
    const std::filesystem::path browser = recordBrowser();
    // The dialog appears for all three addresses and its button is run each time; only the https
    // one may reach the helper, which leaves a single line in the file.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://qq.example/get"}) {
        // Handed straight to the controller, so no share or native call is needed to bring up the
        // dialog.
        shares().onShareAnswer({{"error", ShareSDKUtils::QQ_NOT_INSTALLED}, {"url", url}});
        AlertClose* missing = alert(SC::QQ_MISSING_TEXT);
        ASSERT_NE(missing, nullptr) << url;
        EXPECT_EQ(missing->okTxt, SC::QQ_MISSING_BUTTON);
        missing->okFunc();
        // The dialog is closed and given half a second to go, so the next turn finds its own
        // dialog and not this one.
        PanelManager::getInstance().closePanel(missing->getIndex(), true, true);
        advance(0.5);
    }
    EXPECT_EQ(opened(browser), "https://qq.example/get\n");
    // A failure is counted for each answer, whether or not its address may be opened.
    EXPECT_EQ(failed(), 3u);
}

}  // namespace
