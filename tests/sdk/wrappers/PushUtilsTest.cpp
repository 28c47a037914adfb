#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrapperTable.h"
#include "sdk/NativeBridge.h"
#include "sdk/push/PushUtils.h"
#include "sdk/push/telma/TELMA.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using wrappers::Row;

const std::string kPushA = PushUtils::ANDROID_CLASS;
const std::string kPushI = PushUtils::IOS_CLASS;

// A push operation on the phones of its row; the row names the class per platform, so the
// table holds one row per platform.
Row push(const char* name, void (*op)(NativeParams), const std::string& platform, bool persistent = false) {
    const Json answer{{"op", name}};
    return {name,       op,         platform == "ios" ? kPushI : kPushA,
            name,       persistent, {platform},
            {platform}, answer,     {{platform, {answer}}}};
}

struct Op {
    const char* name;
    void (*op)(NativeParams);
    bool iosOnly;
};

const std::vector<Op>& ops() {
    static const std::vector<Op> all{
        {"setNotificationConfigure", PushUtils::setNotificationConfigure, false},
        {"setPresentationOptions", PushUtils::setPresentationOptions, true},
        {"start", PushUtils::start, false},
        {"stop", PushUtils::stop, false},
        {"reportLocation", PushUtils::reportLocation, true},
        {"setBadge", PushUtils::setBadge, true},
        {"setXgApplicationBadgeNumber", PushUtils::setXgApplicationBadgeNumber, true},
        {"getXgApplicationBadgeNumber", PushUtils::getXgApplicationBadgeNumber, true},
        {"getDeviceTokenString", PushUtils::getDeviceTokenString, false},
        {"getXGTokenString", PushUtils::getXGTokenString, false},
        {"bindWithIdentifier", PushUtils::bindWithIdentifier, false},
        {"unbindWithIdentifier", PushUtils::unbindWithIdentifier, false},
        {"bindWithIdentifiers", PushUtils::bindWithIdentifiers, false},
        {"unbindWithIdentifiers", PushUtils::unbindWithIdentifiers, false},
        {"clearAllIdentifiers", PushUtils::clearAllIdentifiers, false},
        {"updateBindedIdentifiers", PushUtils::updateBindedIdentifiers, true},
        {"identifiersWithType", PushUtils::identifiersWithType, true},
        {"deviceNotificationIsAllowed", PushUtils::deviceNotificationIsAllowed, false},
        {"sdkVersion", PushUtils::sdkVersion, true},
        {"sendLocalNotification", PushUtils::sendLocalNotification, false},
        {"cancelLocalNotification", PushUtils::cancelLocalNotification, false},
        {"cancelAllLocalNotification", PushUtils::cancelAllLocalNotification, false},
    };
    return all;
}

TEST(PushUtilsTest, EachOperationOnEachPlatform) {
    for (const Op& op : ops()) {
        const bool persistent = std::string(op.name) == "start";
        // The desktop sends nothing and never answers; an iOS-only operation sends nothing on
        // Android (setBadge among them).
        wrappers::expectRow("windows", push(op.name, op.op, "none", persistent));
        wrappers::expectRow("ios", push(op.name, op.op, "ios", persistent));
        wrappers::expectRow("android", push(op.name, op.op, op.iosOnly ? "none" : "android", persistent));
    }
}

TEST(PushUtilsTest, TheTelmaReceiverIsAnAndroidClass) {
    const std::string cls = TELMA::CLASS;
    for (const auto& [name, op] :
         std::vector<std::pair<const char*, void (*)(NativeParams)>>{{"turnOnPush", TELMA::turnOnPush},
                                                                     {"getApiKey", TELMA::getApiKey},
                                                                     {"getAppId", TELMA::getAppId},
                                                                     {"getRegId", TELMA::getRegId}}) {
        const Json answer{{"op", name}};
        const Row row{name, op, cls, name, false, {"android", "ios"}, {"android"}, answer, {{"android", {answer}}}};
        for (const char* platform : {"android", "ios", "windows"}) wrappers::expectRow(platform, row);
    }
}

class PushServiceTest : public eng::test::HeadlessDirectorTest {
protected:
    PushServiceTest() { phone_ = ScriptedNativeSide::install("android"); }
    NativeParams recording(std::vector<Json>& into) {
        return {{{"accessId", "id"}, {"accessKey", "key"}},
                [&into](const Json& ret, const Json&) { into.push_back(ret); }};
    }
    std::size_t starts() const { return phone_->callsTo(kPushA, "start").size(); }
    int64_t startSession() const { return phone_->lastCall(kPushA, "start")->session(); }
    void tick() { headless.stepFrames(1); }

    std::shared_ptr<ScriptedNativeSide> phone_;
};

TEST_F(PushServiceTest, ASecondStartWhileStartedSendsNothingAndKeepsTheFirstCallback) {
    phone_->provide(kPushA, "start");
    std::vector<Json> first, second;
    PushUtils::start(recording(first));
    PushUtils::start(recording(second));
    EXPECT_EQ(starts(), 1u);
    EXPECT_TRUE(PushUtils::isStarted());
    phone_->answer(startSession(), {{"registered", true}}, true);
    phone_->answer(startSession(), {{"notification", "n"}}, true);
    tick();
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(second.empty());
}

TEST_F(PushServiceTest, StopThenStartMakesANewSessionAndTheOldOneIsDeaf) {
    phone_->provide(kPushA, "start");
    phone_->provide(kPushA, "stop");
    std::vector<Json> first, second;
    PushUtils::start(recording(first));
    const int64_t old = startSession();
    PushUtils::stop();
    EXPECT_FALSE(PushUtils::isStarted());
    EXPECT_EQ(phone_->lastCall(kPushA, "stop")->request.value("persistent", false), false);
    PushUtils::start(recording(second));
    ASSERT_EQ(starts(), 2u);
    EXPECT_NE(startSession(), old);
    phone_->answer(old, {{"late", true}}, true);
    phone_->answer(startSession(), {{"registered", true}}, true);
    tick();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<Json>{{{"registered", true}}}));
}

TEST_F(PushServiceTest, ARefusedStartLeavesTheServiceStoppedSoALaterStartTriesAgain) {
    std::vector<Json> refused, later;
    PushUtils::start(recording(refused));  // the phone has no push class yet
    EXPECT_EQ(starts(), 1u);
    EXPECT_FALSE(PushUtils::isStarted());
    EXPECT_FALSE(NativeBridge::getInstance().hasCallback(startSession()));

    phone_->provide(kPushA, "start");
    PushUtils::start(recording(later));
    EXPECT_EQ(starts(), 2u);
    EXPECT_TRUE(PushUtils::isStarted());
}

TEST(PushServiceOnDesktopTest, AStartThatCannotBeMadeLeavesTheServiceStopped) {
    eng::test::HeadlessDirector headless;
    PushUtils::start({{{"accessId", "id"}, {"accessKey", "key"}}, [](const Json&, const Json&) {}});
    EXPECT_FALSE(PushUtils::isStarted());
    EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 0u);
}

}  // namespace
