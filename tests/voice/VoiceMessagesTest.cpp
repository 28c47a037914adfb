/*
 * Runs the voice module through whole message lives and checks the order in which its events come
 * out. A pushed message goes into the record queue, is downloaded from the test store, plays and
 * then leaves the queue; a press on the mic button records the player's own message, which is
 * uploaded after the release and holds the queue back meanwhile. Tests read the event list, the
 * queue and the state of gme(). A room has to be entered first, because that makes the node whose
 * button is pressed and sets the room that pushes are matched against. Time moves by advance(),
 * while pumpUntil() waits for results of uploads, downloads and playing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "VoiceTestBed.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/gme/Consts.h"
#include "support/platform/ScriptedNativeSide.h"
#include "voice/VoiceHandler.h"

namespace {

using Strings = std::vector<std::string>;
// Kept as std::string so that kPlaying + ":A" builds the form in which the fixture records a
// message event, the name followed by the sender.
const std::string kPlaying = VOICE_EVENT_PLAYING;
const std::string kPlayed = VOICE_EVENT_PLAY_COMPLETE;

// Adds nothing to the bed but the suite's name. Each test gets a new fixture object, so the event
// list starts empty and node starts null.
class VoiceMessagesTest : public VoiceTestBed {};

TEST_F(VoiceMessagesTest, QueuePlaysInArrivalOrderAndAnInterruptedMessageNeverAgain) {
    ASSERT_TRUE(enterRoom());
    // A is the longest, so that the press below surely falls inside it. The sounds are in the
    // store before the pushes name their file ids.
    const std::string a = storedMessage(1.0), b = storedMessage(0.5), c = storedMessage(0.5);
    announce("A", a);
    announce("B", b);
    announce("C", c);
    // A is still counted while it plays: a record leaves the queue at the end of its message, not
    // at the start.
    ASSERT_TRUE(pumpUntil([&] { return count(kPlaying + ":A") == 1; }));
    EXPECT_EQ(records().size(), 3u);

    // The player presses while A plays: A stops and leaves; nothing plays while the own
    // message records and uploads.
    press();
    // The press stops the engine's playback, but the end of A is reported only on a later frame.
    // That is why PLAY_COMPLETE is absent here and present after 0.1 s.
    EXPECT_EQ(only({kPlaying, kPlayed}), (Strings{kPlaying + ":A"}));
    advance(0.1);
    EXPECT_EQ(only({kPlaying, kPlayed}), (Strings{kPlaying + ":A", kPlayed + ":A"}));
    // Together with the 0.1 s above the press lasts 1.5 s, long enough for the recording to be
    // kept and uploaded.
    advance(1.4);
    release();
    ASSERT_TRUE(pumpUntil([&] { return count(VOICE_EVENT_UPLOAD_COMPLETE) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return count(kPlayed + ":C") == 1; }));
    // The exact list also proves that A is not started a second time once the queue resumes.
    EXPECT_EQ(only({kPlaying, kPlayed}), (Strings{kPlaying + ":A", kPlayed + ":A", kPlaying + ":B", kPlayed + ":B",
                                                  kPlaying + ":C", kPlayed + ":C"}));
    EXPECT_TRUE(records().isEmpty());
    // B started only once the own message was done.
    const auto& all = events;
    const auto uploaded = std::find(all.begin(), all.end(), VOICE_EVENT_UPLOAD_COMPLETE);
    // If B had not played, std::find would return end() and this comparison would pass for
    // nothing; the exact list above already guarantees that B is there.
    EXPECT_LT(uploaded - all.begin(), std::find(all.begin(), all.end(), kPlaying + ":B") - all.begin());
}

TEST_F(VoiceMessagesTest, FailedDownloadLeavesTheQueueAndTheNextOnePlays) {
    ASSERT_TRUE(enterRoom());
    // This id was not put into the store, so the download fails. Neither DOWNLOAD_COMPLETE nor
    // PLAYING may follow for A.
    announce("A", "v404_missing");
    announce("B", storedMessage(0.5));
    // The queue works in order, so the end of B shows that A has been dealt with too.
    ASSERT_TRUE(pumpUntil([&] { return count(kPlayed + ":B") == 1; }));
    EXPECT_EQ(count(kPlaying + ":A"), 0);
    EXPECT_EQ(count(std::string(VOICE_EVENT_DOWNLOAD_COMPLETE) + ":A"), 0);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(VoiceMessagesTest, ConnectionLossForgetsTheQueue) {
    ASSERT_TRUE(enterRoom());
    announce("A", storedMessage(1.0));
    ASSERT_TRUE(pumpUntil([&] { return count(kPlaying + ":A") == 1; }));
    // The listeners run inside dispatchEvent, so the queue has to be empty right after it, with no
    // frame in between.
    EventUtils::dispatchEvent("CORE_GRPC_CLOSE", "DEFAULT_GRPC");
    EXPECT_TRUE(records().isEmpty());
    // A lasts 1.0 s, so 1.2 s goes past the moment at which its normal end would have been
    // reported.
    advance(1.2);
    EXPECT_EQ(count(kPlayed + ":A"), 0) << "the completion of a forgotten message changes nothing";
}

TEST_F(VoiceMessagesTest, HoldLengthBounds) {
    const std::string cancel = VOICE_EVENT_CANCEL_RECORDING;
    const struct {
        double seconds;
        std::string outcome;
    } cases[] = {
        {0.5, cancel + ":" + std::to_string(GMEConsts::CANCEL_REASON_LESS_MIN)},
        {0.98, cancel + ":" + std::to_string(GMEConsts::CANCEL_REASON_LESS_MIN)},
        {1.05, VOICE_EVENT_STOP_RECORDING},
        {58.5, VOICE_EVENT_STOP_RECORDING},
        {59.5, cancel + ":" + std::to_string(GMEConsts::CANCEL_REASON_MORE_MAX)},
    };
    ASSERT_TRUE(enterRoom());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        events.clear();
        hold(c.seconds);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), VOICE_EVENT_START_RECORDING);
        // only() matches by prefix, so a cancel with any other reason would also land in this list
        // and fail the comparison. Exactly one of the two outcomes may occur for a hold.
        EXPECT_EQ(only({VOICE_EVENT_STOP_RECORDING, cancel}), (Strings{c.outcome}));
        // A kept message is still being uploaded here, and a press during that time is refused, so
        // the next round must wait for idle.
        ASSERT_TRUE(pumpUntil([&] { return gme().isIdle(); }));
        EXPECT_EQ(gme().startCount, 0);
    }
    // The two are the holds of 1.05 s and 58.5 s; the three cancelled ones leave nothing in the
    // store.
    EXPECT_EQ(http.voiceStore().size(), 2u) << "only the kept messages were uploaded";
}

TEST_F(VoiceMessagesTest, ButtonAfterTooShortRecordingAndFailedUploads) {
    const std::string cancel = VOICE_EVENT_CANCEL_RECORDING;
    const std::string manual = cancel + ":" + std::to_string(GMEConsts::CANCEL_REASON_MANUAL);
    const struct {
        const char* why;
        double seconds;
        // Appended to the store's base address: "" keeps the working store and "/nostore" leads to
        // a path that refuses. The word "none" is replaced by an empty address below, so that the
        // upload cannot even begin.
        std::string storeUrl;  // where the voice store is said to be
        Strings outcome;
    } cases[] = {
        {"too short", 0.6, "", {cancel + ":" + std::to_string(GMEConsts::CANCEL_REASON_LESS_MIN)}},
        {"the store refuses the upload",
         1.5,
         "/nostore",
         {VOICE_EVENT_STOP_RECORDING, VOICE_EVENT_UPLOADING, VOICE_EVENT_UPLOAD_COMPLETE}},
        {"the upload cannot start", 1.5, "none", {VOICE_EVENT_STOP_RECORDING, manual}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(enterRoom());
        desktopEngine().setStoreUrl(c.storeUrl == "none" ? "" : http.baseUrl() + c.storeUrl);
        events.clear();
        hold(c.seconds);
        // The 0.6 s case is cancelled as too short and has no file to complete, so the
        // switched-off button is checked only for the longer holds.
        if (c.seconds > 1) {
            EXPECT_FALSE(node->micButton().isEnabled()) << "off while the file is completed";
        }
        // The extra one is START_RECORDING, which the expected outcome leaves out: the refused
        // upload lists three events and so waits for four.
        ASSERT_TRUE(pumpUntil([&] { return gme().isIdle() && events.size() >= c.outcome.size() + 1; }));
        // Gives a late or doubled event time to show up before the exact comparison.
        advance(0.1);
        EXPECT_EQ(only({VOICE_EVENT_STOP_RECORDING, cancel, VOICE_EVENT_UPLOADING, VOICE_EVENT_UPLOAD_COMPLETE}),
                  c.outcome);
        EXPECT_TRUE(node->micButton().isEnabled());
        EXPECT_EQ(http.voiceStore().size(), 0u);
        // UPLOAD_COMPLETE is raised for the refused upload as well, so the empty file id is what
        // tells a failure from a success.
        EXPECT_TRUE(gme().recordingRecord().fileId.empty()) << "no file id, so no speak";
    }
}

TEST_F(VoiceMessagesTest, PushedIdsNameFilesInsideTheVoiceFolderAndForeignRoomsAreDropped) {
    ASSERT_TRUE(enterRoom());
    // weakly_canonical resolves ".." and links even where the end of the path does not exist yet,
    // so the folders are compared by their real place and not by their spelling.
    const std::filesystem::path voiceDir = std::filesystem::weakly_canonical(scratch / "voice");
    // The sender with a NUL is built with its length of 7, because a plain literal would end at
    // the NUL and lose the "d". The numeric sender stays a JSON number, to show that an id need
    // not be text.
    const struct {
        const char* why;
        Json sender;
        Json room;
        bool queued;
    } cases[] = {
        {"a plain sender", "1001", kRoom, true},
        {"a sender climbing out", "../../../etc/passwd", kRoom, true},
        {"a sender with separators and a NUL", std::string("a/b\\c\0d", 7), kRoom, true},
        {"a numeric sender", 42, kRoom, true},
        {"another room", "1001", "R2", false},
        {"a room climbing out", "1001", "../R1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        records().reset();
        announce(c.sender, storedMessage(0.2), c.room);
        ASSERT_EQ(records().size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        // The path is copied now because the record is gone once the message has played, while the
        // file is looked at again after that.
        const std::filesystem::path file(records().first()->fileDir);
        EXPECT_EQ(std::filesystem::weakly_canonical(file.parent_path()), voiceDir);
        EXPECT_EQ(file.filename().string().find(".."), std::string::npos);
        EXPECT_EQ(file.extension(), ".rd");
        ASSERT_TRUE(pumpUntil([&] { return records().isEmpty(); }));
        // Leaving the queue does not delete the downloaded file.
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

TEST_F(VoiceMessagesTest, EngineStartsOncePerUserCodeAndAFailedStartIsNoSuccess) {
    testing::internal::CaptureStdout();
    ASSERT_TRUE(enterRoom(Json::array(), "R1", "7"));
    // A copy, since it is compared with the buffer held after later set-ups.
    const std::string firstBuffer = *gme().authBuffer();
    ASSERT_TRUE(enterRoom(Json::array(), "R2", "7"));
    EXPECT_EQ(count(VOICE_EVENT_INIT_SUCCESS), 2);
    EXPECT_EQ(gme().roomCode(), "R2");
    EXPECT_EQ(*gme().authBuffer(), firstBuffer);
    std::string log = testing::internal::GetCapturedStdout();
    // Takes log by reference, so text appended later is counted too. It counts occurrences, moving
    // on one character after each hit.
    auto lines = [&](const std::string& part) {
        int n = 0;
        for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(lines("op: Init,"), 1);
    EXPECT_EQ(lines("op: GenAuthBuffer,"), 1);
    // The same user in a second room skips Init and GenAuthBuffer, but the buffer and the length
    // limit are applied at each set-up, hence 2 against 1.
    EXPECT_EQ(lines("op: ApplyPTTAuthbuffer,"), 2);
    EXPECT_EQ(lines("op: SetMaxMessageLength,"), 2);
    EXPECT_EQ(lines(GMEConsts::SECRET_KEY()), 0) << "the secret key is never logged";

    // Another account starts afresh.
    gme().startCount = 3;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(enterRoom(Json::array(), "R2", "8"));
    log += testing::internal::GetCapturedStdout();
    // The log now holds both captures: one Init for user "7" and one for user "8". The count of 3
    // set beforehand makes the reset of startCount visible.
    EXPECT_EQ(lines("op: Init,"), 2);
    EXPECT_EQ(*gme().userCode(), "8");
    EXPECT_EQ(gme().startCount, 0);
    EXPECT_NE(*gme().authBuffer(), firstBuffer);

    // The engine refuses an account without a code: that set-up does not succeed, and the
    // next one tries again.
    events.clear();
    // The returned node is not checked, because one is made even when the engine's set-up fails;
    // the events alone tell the outcome.
    enterRoom(Json::array(), "R3", "");
    EXPECT_EQ(only({VOICE_EVENT_INIT_SUCCESS, VOICE_EVENT_INIT_FAILED}), (Strings{VOICE_EVENT_INIT_FAILED}));
    events.clear();
    enterRoom(Json::array(), "R3", "9");
    EXPECT_EQ(only({VOICE_EVENT_INIT_SUCCESS, VOICE_EVENT_INIT_FAILED}), (Strings{VOICE_EVENT_INIT_SUCCESS}));
}

TEST_F(VoiceMessagesTest, UnknownEngineEventsAreLoggedAndIgnored) {
    ASSERT_TRUE(enterRoom());
    announce("A", storedMessage(0.3));
    events.clear();
    testing::internal::CaptureStdout();
    // Calls the handler directly, without advancing a frame, so whatever changes afterwards comes
    // from these two reports. The second has a known type but an unreadable body, and must not end
    // the waiting message A.
    GMEUtils::Handler handler = [](int type, const std::string& json) { VoiceHandler::handle(type, json); };
    handler(5009, R"({"result":0})");
    handler(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE, "not json");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown eventType = 5009"), std::string::npos);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(records().size(), 1u);
}

}  // namespace

namespace {

TEST_F(VoiceMessagesTest, EngineFailuresAfterTheStopEndTheMessageAndFreeTheButton) {
    const struct {
        const char* why;
        int result;
        std::string outcome;
    } cases[] = {
        {"too short, reported late", GMEUtils::RESULT_TOO_SHORT,
         std::string(VOICE_EVENT_CANCEL_RECORDING) + ":" + std::to_string(GMEConsts::CANCEL_REASON_LESS_MIN)},
        {"any other failure", 7, VOICE_EVENT_STOP_RECORDING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(enterRoom());
        hold(1.5);
        ASSERT_TRUE(gme().isWaitingUpload());
        ASSERT_FALSE(node->micButton().isEnabled());
        // The release has already raised its own events. Clearing them leaves only what the
        // failure report itself raises.
        events.clear();
        // Delivered by hand before the engine's own report, while the message is still waiting for
        // its upload.
        VoiceHandler::handle(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE, Json{{"result", c.result}}.dump());
        EXPECT_EQ(events, (Strings{c.outcome}));
        EXPECT_TRUE(gme().isIdle());
        EXPECT_TRUE(node->micButton().isEnabled());
        // The engine's own completion of the file then finds nothing to upload.
        advance(0.2);
        EXPECT_EQ(count(VOICE_EVENT_UPLOADING), 0);
    }
    EXPECT_EQ(http.voiceStore().size(), 0u);
}

TEST_F(VoiceMessagesTest, UnplayableMessageEndsAndTheNextOnePlays) {
    ASSERT_TRUE(enterRoom());
    // The store does hold this text, so the download succeeds and only the playing fails. That is
    // the difference from a missing file, where DOWNLOAD_COMPLETE does not come either.
    announce("A", http.voiceStore().put("this is no sound"));
    announce("B", storedMessage(0.4));
    ASSERT_TRUE(pumpUntil([&] { return count(kPlayed + ":B") == 1; }));
    EXPECT_EQ(count(kPlaying + ":A"), 0);
    EXPECT_EQ(count(std::string(VOICE_EVENT_DOWNLOAD_COMPLETE) + ":A"), 1);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(VoiceMessagesTest, AndroidRecordsOnlyWithThePermissionAndTheFingerStillDown) {
    const std::string cls = "com/mirowa/sdk/general/PermissionsUtils";
    auto phone = ScriptedNativeSide::install("android");
    phone->provide(cls, "requestPermissions");
    phone->provide(cls, "isShouldOpenSetting");
    // On Android a grant result of 0 means granted and -1 means denied.
    const Json granted = {{PermissionsUtils::RECORD_AUDIO, {{"grantResult", 0}}}};
    const Json denied = {{PermissionsUtils::RECORD_AUDIO, {{"grantResult", -1}}}};
    ASSERT_TRUE(enterRoom());

    // Refused: nothing records; the settings are offered only when the system says so.
    press();
    ASSERT_EQ(phone->callsTo(cls, "requestPermissions").size(), 1u);
    phone->answer(phone->lastCall(cls, "requestPermissions")->session(), denied);
    advance(0.05);
    ASSERT_EQ(phone->callsTo(cls, "isShouldOpenSetting").size(), 1u);
    // A refusal leads to this second question, and its answer arrives separately. Each answer is
    // followed by a short advance so that it can take effect before the checks.
    phone->answer(phone->lastCall(cls, "isShouldOpenSetting")->session(), {{"isShouldOpenSetting", false}});
    advance(0.05);
    EXPECT_FALSE(gme().isRecording());
    release();

    // Granted after the finger was lifted: the grant is kept, but nothing records.
    press();
    // Lifting the finger before the answer is the point of this case: the grant must not start a
    // recording that no finger holds.
    release();
    phone->answer(phone->lastCall(cls, "requestPermissions")->session(), granted);
    advance(0.05);
    EXPECT_FALSE(gme().isRecording());
    EXPECT_TRUE(gme().permissionInAndroid());

    // With the grant held, a press records at once without asking again.
    press();
    EXPECT_TRUE(gme().isRecording());
    // The two requests are the refused one and the one granted late; the third press adds none.
    EXPECT_EQ(phone->callsTo(cls, "requestPermissions").size(), 2u);
    release();
}

}  // namespace

namespace {

TEST_F(VoiceMessagesTest, RecordingGivenUpBeforeTheInterruptedMessageEndsLetsTheNextOnePlay) {
    ASSERT_TRUE(enterRoom());
    announce("A", storedMessage(1.0));
    announce("B", storedMessage(0.4));
    ASSERT_TRUE(pumpUntil([&] { return count(kPlaying + ":A") == 1; }));
    // Press and slide off within one frame: the cancel comes before A's end is reported.
    press();
    // 400 to the side is far outside the icon of 96 by 96. No advance stands between press and
    // move, so the stop of A has not been reported when the cancel happens.
    director().dispatchTouch(eng::TouchPhase::Moved, 0, micCentre() + eng::Vec2{400, 0});
    ASSERT_TRUE(gme().isIdle());
    // The queue has to resume on A's late end although the recording that interrupted it is
    // already over; otherwise B would wait for good.
    ASSERT_TRUE(pumpUntil([&] { return count(kPlayed + ":B") == 1; }));
    EXPECT_EQ(only({kPlaying, kPlayed}), (Strings{kPlaying + ":A", kPlayed + ":A", kPlaying + ":B", kPlayed + ":B"}));
}

}  // namespace
