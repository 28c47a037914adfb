// The game's side of the embedded chat app on a scripted phone: its commands, the pushes of
// the app's background and foreground, and the unread count.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "engine/services/AudioEngine.h"
#include "im/IM.h"
#include "im/ImTestCommands.h"
#include "im/run.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

const std::string kRnA = IM::ANDROID_CLASS;
constexpr const char* kMusic = "sound/lobby.wav";

class ImTest : public eng::test::HeadlessDirectorTest {
protected:
    // The phone and its method are put in place before im::run(), so whatever that starts finds
    // them there.
    ImTest() {
        phone_ = ScriptedNativeSide::install("android");
        phone_->provide(kRnA, "__GAME_TO_IM__");
        im::run();
    }
    // Looks the file up by name; INVALID_ID stands for not playing.
    bool musicPlays() const { return AudioManager::getPlayingId(kMusic) != AudioManager::INVALID_ID; }

    std::shared_ptr<ScriptedNativeSide> phone_;
};

// Each row sets up the music, sends one message as the chat app would, and checks three results:
// the log, whether the music plays and what goes back. No frame is stepped, so all of it must
// happen during the send itself.
TEST_F(ImTest, ChatAppCommands) {
    res_test::ResTestFiles files(director());
    files.writeWav(kMusic, 30);
    // Without an audio device nothing would ever count as playing, so the rows could not be told
    // apart.
    if (!director().getService<eng::AudioEngine>().isAvailable()) GTEST_SKIP() << "no audio output";
    AudioManager::init();

    struct Row {
        const char* what;
        bool musicOn;
        bool playingBefore;
        std::function<void(ScriptedNativeSide&)> send;
        const char* logged;
        bool playingAfter;
        std::optional<Json> reply;  // what goes back to the chat app
    };
    // Builds a sender for one command. The inner lambda copies just the pointer, which is fine for
    // the string literals passed here.
    const auto push = [](const char* cmd) { return [cmd](ScriptedNativeSide& p) { p.imPush(cmd, {{"from", "im"}}); }; };
    const std::vector<Row> rows{
        {"pause stops the music", true, true, push("pauseAllAudios"), "[IM] ==>> recv pauseAllAudios from IM", false},
        {"resume plays the last music again", true, false, push("resumeAllAudios"),
         "[IM] ==>> recv resumeAllAudios from IM", true},
        {"music switched off stays off", false, false, push("resumeAllAudios"), "recv resumeAllAudios", false},
        {"a test push is only logged", true, true, push("testPush"), "[IM_TEST] ==>> recv testPush from IM", true},
        {"a test request is answered", true, true,
         [](ScriptedNativeSide& p) {
             p.imRequest(9, "testRequest", {{"n", 1}});
         },
         "[IM_TEST] ==>> recv testRequest from IM", true,
         Json{{"action", "response"},
              {"session", 9},
              {"cmd", "testRequest"},
              {"params", {{"rep", im::testCommandSample("responseFromGame")}}}}},
        {"an unknown request gets no answer", true, true,
         [](ScriptedNativeSide& p) { p.imRequest(10, "nobodyHome", {}); }, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Switched on first because an earlier row may have left it off, as the third does before
        // the fourth. The music is started even for rows that begin in silence: it is then
        // stopped, so that a resume has a last music to return to.
        AudioManager::setPlayMusic(true);
        AudioManager::playBackMusic(kMusic, true);
        if (!row.playingBefore) AudioManager::stopBackMusic();
        AudioManager::setPlayMusic(row.musicOn);
        // Catches a wrong starting state, which would make the check after the message
        // meaningless.
        ASSERT_EQ(musicPlays(), row.playingBefore && row.musicOn);
        // Drops what the set-up sent, so toIM() below holds only the answer to this row's message.
        phone_->clear();

        // The capture covers just the send. It has to be ended before the next one starts, so no
        // ASSERT stands between the two calls.
        testing::internal::CaptureStdout();
        row.send(*phone_);
        const std::string log = testing::internal::GetCapturedStdout();

        EXPECT_NE(log.find(row.logged), std::string::npos) << log;
        EXPECT_EQ(musicPlays(), row.playingAfter);
        const std::vector<Json> sent = phone_->toIM();
        if (row.reply) {
            // The reply carries the request's session, 9, and its command, which ties it to the
            // question. A reply too many would fail as well, as the whole list is compared.
            EXPECT_EQ(sent, std::vector<Json>{*row.reply});
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

// The fixture has already called im::run() once. Were the second call to add its listeners again,
// each event would be pushed twice and the list would hold four entries.
TEST_F(ImTest, BackgroundAndForegroundArePushedUnderTheirEventTexts) {
    im::run();  // a later login reply starts nothing twice
    EventUtils::dispatchEvent(CORE_ENTER_BACKGROUND);
    EventUtils::dispatchEvent(CORE_ENTER_FOREGROUND);
    const auto pushOf = [](const char* cmd) {
        return Json{{"action", "push"}, {"cmd", cmd}, {"params", {{"req", Json::object()}}}};
    };
    EXPECT_EQ(phone_->toIM(), (std::vector<Json>{pushOf("enterBackground"), pushOf("enterForeground")}));
}

TEST_F(ImTest, TheTestCallsPushAndAsk) {
    im::pushTestCommand();
    im::requestTestCommand();
    const std::vector<Json> sent = phone_->toIM();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["params"]["req"], im::testCommandSample("testPushFromGame"));
    EXPECT_EQ(sent[1]["params"]["req"], im::testCommandSample("testRequestFromGame"));
    testing::internal::CaptureStdout();
    // Answers under the session taken from the request that was sent, so the response belongs to
    // that question.
    phone_->imResponse(sent[1]["session"].get<int64_t>(), "testRequest", {{"ok", true}});
    EXPECT_NE(testing::internal::GetCapturedStdout().find("==>> testRequest response from IM"), std::string::npos);
}

// The answer never arrives inside the call but on a later frame, so counts is empty until one is
// stepped. The callback writes to a local vector, so the frames must be stepped while it is in
// scope.
TEST_F(ImTest, UnreadCountFromThePhone) {
    std::vector<int> counts;
    const auto record = [&](int n) { counts.push_back(n); };
    phone_->answerWith(kRnA, "getIMUnreadMessageNumber", {{"imUnreadMessageNumber", 12}});
    IM::getIMUnreadMessageNumber(record);
    EXPECT_TRUE(counts.empty());
    headless.stepFrames(1);
    EXPECT_EQ(counts, std::vector<int>{12});

    // No retValue, or one without the field: 0.
    phone_->script(kRnA, "getIMUnreadMessageNumber", [](const ScriptedNativeSide::Call& call, ScriptedNativeSide& p) {
        // Sends back the session alone, so the call is answered but has no value in it.
        p.answerText(Json{{"session", call.session()}}.dump());
    });
    IM::getIMUnreadMessageNumber(record);
    phone_->answerWith(kRnA, "getIMUnreadMessageNumber", {{"other", 3}});
    IM::getIMUnreadMessageNumber(record);
    headless.stepFrames(1);
    EXPECT_EQ(counts, (std::vector<int>{12, 0, 0}));
    // An answer without a usable count is not a refusal and leaves the service enabled.
    EXPECT_TRUE(IM::isEnabled());
}

// The phone provides the setter but not the getter. The getter's refusal turns off the setter,
// while the getter itself is still sent each time, so the phone records a call even after the
// disabling.
TEST_F(ImTest, ARefusedCallDisablesTheCountPushButNotTheQuestion) {
    phone_->provide(kRnA, "setIMUnreadMessageNumber");
    IM::setIMUnreadMessageNumber(4);
    // Checked first because the next line reads through the pointer.
    ASSERT_NE(phone_->lastCall(kRnA, "setIMUnreadMessageNumber"), nullptr);
    EXPECT_EQ(phone_->lastCall(kRnA, "setIMUnreadMessageNumber")->params(), (Json{{"unreadMessageNumber", 4}}));

    std::vector<int> counts;
    IM::getIMUnreadMessageNumber([&](int n) { counts.push_back(n); });  // no such method here
    EXPECT_FALSE(IM::isEnabled());
    phone_->clear();
    IM::setIMUnreadMessageNumber(5);
    EXPECT_TRUE(phone_->calls().empty()) << "disabled: nothing is sent";
    IM::getIMUnreadMessageNumber([&](int n) { counts.push_back(n); });
    EXPECT_EQ(phone_->calls().size(), 1u) << "the question is still asked";
    headless.stepFrames(2);
    // A refused question does not run its callback, not even with 0, however many frames pass.
    EXPECT_TRUE(counts.empty());
    IM::enable();
    EXPECT_TRUE(IM::isEnabled());
}

TEST_F(ImTest, TheDesktopCountIsRandomAndComesOnTheNextTick) {
    // Takes over from the Android phone that the fixture installed.
    auto desktop = ScriptedNativeSide::install("windows");
    std::vector<int> counts;
    // With 200 draws, all of them being equal by chance is next to impossible, which the low <
    // high check relies on.
    for (int i = 0; i < 200; ++i) IM::getIMUnreadMessageNumber([&](int n) { counts.push_back(n); });
    EXPECT_TRUE(counts.empty());
    headless.stepFrames(1);
    ASSERT_EQ(counts.size(), 200u);
    // Both start outside the expected results, so the first count replaces them.
    int low = 1000, high = -1;
    for (int n : counts) {
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, IM::DESKTOP_MAX_UNREAD);
    EXPECT_LT(low, high) << "not one fixed number";
    // The counts are made without asking the native side at all.
    EXPECT_TRUE(desktop->calls().empty());
}

}  // namespace
