#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "common/controller/UploadController.h"
#include "config/BuildSettings.h"
#include "config/CoreEventDefines.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/util/TimeUtils.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ZlibCodec.h"
#include "support/PeerHttpFixture.h"

namespace {

// 2026-03-04 05:06:07 in the tests' time zone (Asia/Shanghai).
constexpr int64_t kServerTime = 1772571967;

std::string lines(std::initializer_list<const char*> texts) {
    std::string out;
    for (const char* t : texts) out += std::string("[SCRIPT-print] ") + t + "\n";
    return out;
}

class UploadControllerTest : public peer_test::PeerHttpFixture {
protected:
    UploadControllerTest() {
        // File names are local dates; the cases are written for this zone.
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        eng::test::HeadlessDirector::useWritableDir(director(), scratch.string());
        TimeUtils::setDeviceClock([] { return kServerTime; });
        EventUtils::registeEventListener("test", CORE_SHOW_TOAST,
                                         [this](const Json& e) { toasts.push_back(e["data"]["str"]); });
        routes(R"({"http": [{"method": "POST", "path": "/log/ok", "body": "{\"code\":0}"},
                            {"method": "POST", "path": "/log/no", "body": "{\"code\":7}"},
                            {"method": "POST", "path": "/log/down", "status": 502},
                            {"method": "POST", "path": "/log/html", "body": "<html>busy</html>"},
                            {"method": "POST", "path": "/log/text", "body": "{\"code\":\"0\"}"}]})");
        identity.curUser = Json{{"guid", 42}, {"nickName", "牌友"}, {"code", "12345678"}};
        identity.env = "test";
        identity.logUrl = url("/log/ok");
        upload.setIdentitySource([this] { return identity; });
    }
    ~UploadControllerTest() override { TimeUtils::setDeviceClock(nullptr); }

    // Uploads and waits for the toast; what the peer received, inflated.
    std::string uploadAndWait() {
        const std::size_t before = toasts.size();
        upload.uploadLogFile();
        EXPECT_TRUE(pumpUntil([&] { return toasts.size() > before; }));
        const auto got = received();
        if (got.empty() || got.back().files.empty()) return "<nothing sent>";
        return eng::ZlibCodec::inflate(got.back().files[0].content).value_or("<not deflated>");
    }

    LogManager log{scratch.string()};
    UploadController& upload = UploadController::getInstance();
    UploadController::Identity identity;
    std::vector<std::string> toasts;
};

TEST_F(UploadControllerTest, SendsTheDeflatedLogWithTheUsersFieldsAndStartsItAnew) {
    log.log("first line");
    EXPECT_EQ(uploadAndWait(), lines({"first line"}));
    EXPECT_EQ(toasts.back(), "上传日志成功");
    const auto sent = received().back();
    EXPECT_EQ(sent.path, "/log/ok");
    EXPECT_EQ(sent.fields, (NetHttp::Fields{{"game", "tuvo"},
                                            {"type", "normal"},
                                            {"uid", "42"},
                                            {"nickName", "牌友"},
                                            {"code", "12345678"},
                                            {"env", "test"},
                                            {"token", BuildSettings::logUploadToken()}}));
    ASSERT_EQ(sent.files.size(), 1u);
    EXPECT_EQ(sent.files[0].field, "file");
    EXPECT_EQ(std::filesystem::path(sent.files[0].filename).filename(), "20260304-050607.log");
    EXPECT_FALSE(std::filesystem::exists(sent.files[0].filename)) << "the upload file is removed";

    log.log("second line");
    EXPECT_EQ(uploadAndWait(), lines({"second line"})) << "only what came after the first upload";
}

TEST_F(UploadControllerTest, ARefusedUploadKeepsItsLinesForTheNextTry) {
    // A refusal, a failed request, an answer that is not JSON and one whose code is no number.
    for (const char* path : {"/log/no", "/log/down", "/log/html", "/log/text"}) {
        identity.logUrl = url(path);
        log.log(std::string("during ") + path);
        uploadAndWait();
        EXPECT_EQ(toasts.back(), "上传日志失败") << path;
    }
    identity.logUrl = url("/log/ok");
    log.log("after");
    EXPECT_EQ(uploadAndWait(),
              lines({"during /log/no", "during /log/down", "during /log/html", "during /log/text", "after"}));
    EXPECT_EQ(toasts.back(), "上传日志成功");
    EXPECT_EQ(upload.keptBytes(), 0u);
    log.log("later");
    EXPECT_EQ(uploadAndWait(), lines({"later"}));
}

TEST_F(UploadControllerTest, WithoutALoggedInUserTheDeviceAndTheSavedLoginSpeak) {
    const std::string token = BuildSettings::logUploadToken();
    NetHttp::Fields device = {{"game", "tuvo"},
                              {"type", "except"},
                              {"uuid", DeviceManager::getPhoneUUid()},
                              {"system", DeviceManager::getPhoneSystem()},
                              {"phone", DeviceManager::getPhoneModel()},
                              {"env", "test"},
                              {"token", token}};
    UploadController::Identity nobody;
    nobody.env = "test";
    EXPECT_EQ(UploadController::formFields(nobody), device);

    nobody.lastUserInfo = Json{{"guid", 7}, {"nickName", ""}};
    NetHttp::Fields withSaved = device;
    withSaved.emplace_back("uid", "7");
    withSaved.emplace_back("nickName", "");
    EXPECT_EQ(UploadController::formFields(nobody), withSaved);

    UploadController::Identity unnamed;
    unnamed.curUser = Json{{"guid", "9"}, {"nickName", ""}, {"code", 1}};
    EXPECT_EQ(UploadController::formFields(unnamed)[3], (std::pair<std::string, std::string>{"nickName", "null9"}));
}

TEST_F(UploadControllerTest, FileNamesPadEveryField) {
    EXPECT_EQ(UploadController::uploadFileName(kServerTime), "20260304-050607.log");
    EXPECT_EQ(UploadController::uploadFileName(1767196799), "20251231-235959.log");
}

// A caller that waits for the outcome is told it instead of the toast, also when nothing could
// be sent.
TEST_F(UploadControllerTest, ACallerIsToldTheOutcome) {
    std::vector<bool> told;
    for (const char* path : {"/log/ok", "/log/no"}) {
        identity.logUrl = url(path);
        log.log(path);
        const std::size_t before = told.size();
        upload.uploadLogFile([&](bool ok) { told.push_back(ok); });
        EXPECT_TRUE(pumpUntil([&] { return told.size() > before; })) << path;
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toasts.empty());
    log.save();
    std::filesystem::remove(log.getFilePath());
    upload.uploadLogFile([&](bool ok) { told.push_back(ok); });
    EXPECT_EQ(told.back(), false) << "no log file";
    log.resetFile();
}

TEST_F(UploadControllerTest, NoLogFileSendsNothing) {
    log.save();
    std::filesystem::remove(log.getFilePath());
    upload.uploadLogFile();
    headless.advance(0.2);
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(toasts.empty());
    log.resetFile();
}

}  // namespace
