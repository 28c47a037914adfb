/*
 * Checks what the player sees of the voice node: the button's tint and whether it is enabled, the
 * recording hint, the blinking speakers and the toasts. Touches go through the director to the
 * button, which starts or cancels a recording in gme(); the events raised there reach the node,
 * which updates its views. Some tests skip that path and call the node or raise an event
 * themselves. The node pointer follows the latest enterRoom(), so a test with two nodes must save
 * the first one.
 */
#include <gtest/gtest.h>

#include "core/manager/SceneManager.h"
#include "engine/draw/Label.h"
#include "sdk/gme/Consts.h"
#include "support/ToastTexts.h"
#include "voice/VoiceTestBed.h"
#include "voice/views/VoiceRecordingHintNode.h"
#include "voice/views/VoiceSpeakerNode.h"

namespace {

// The helpers read through node, so they need an earlier enterRoom() and switch to the new node
// after each further one.
class VoiceViewsTest : public VoiceTestBed {
protected:
    eng::Color3B tint() const { return node->micButton().micIcon()->getColor(); }
    VoiceRecordingHintNode& hint() const { return node->recordingHint(); }
    // Gives an empty list when the layer for toasts does not exist.
    static std::vector<std::string> toasts() {
        const eng::Node* layer = SceneManager::getInstance().getWindNode();
        return layer ? test_support::toastTextsUnder(*layer) : std::vector<std::string>{};
    }
    // The recorded form of a cancel by the player: the event's name, a colon and the number of the
    // reason.
    const std::string manual =
        std::string(VOICE_EVENT_CANCEL_RECORDING) + ":" + std::to_string(GMEConsts::CANCEL_REASON_MANUAL);
};

TEST_F(VoiceViewsTest, ButtonTracksOneFingerAndASlideOffCancels) {
    ASSERT_TRUE(enterRoom());
    // 300 to the right of the centre, while the icon of 96 reaches only 48 to each side.
    const eng::Vec2 away = micCentre() + eng::Vec2{300, 0};
    press(0);
    EXPECT_EQ(gme().startCount, 1);
    // Grey marks the held button; the slide-off below has to bring back plain white.
    EXPECT_EQ(tint(), (eng::Color3B{128, 128, 128}));
    EXPECT_TRUE(gme().isRecording());
    press(1);
    EXPECT_EQ(gme().startCount, 1) << "a second finger is refused";
    advance(0.5);
    EXPECT_TRUE(hint().isVisible());
    EXPECT_TRUE(hint().recordingLook()->isVisible());

    // Leaving the button cancels at once, without waiting for the finger to lift. The count is
    // back at 0 here, so the later lift must not lower it again.
    director().dispatchTouch(eng::TouchPhase::Moved, 0, away);
    EXPECT_EQ(gme().startCount, 0);
    EXPECT_EQ(tint(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(only({VOICE_EVENT_START_RECORDING, VOICE_EVENT_CANCEL_RECORDING}),
              (std::vector<std::string>{VOICE_EVENT_START_RECORDING, manual}));
    // Coming back and lifting the finger changes nothing more.
    director().dispatchTouch(eng::TouchPhase::Moved, 0, micCentre());
    director().dispatchTouch(eng::TouchPhase::Ended, 0, micCentre());
    // The press of finger 1 was refused, so its lift has nothing to end.
    director().dispatchTouch(eng::TouchPhase::Ended, 1, micCentre());
    EXPECT_EQ(gme().startCount, 0);
    EXPECT_EQ(count(manual), 1);
    EXPECT_EQ(count(VOICE_EVENT_START_RECORDING), 1);

    // The cancel look shows the reason for 1.618 s.
    EXPECT_FALSE(hint().recordingLook()->isVisible());
    EXPECT_TRUE(hint().cancelLook()->isVisible());
    ASSERT_NE(hint().label(), nullptr);
    EXPECT_EQ(hint().label()->getString(), VoiceNode::TEXT_CANCEL_MANUAL);
    // 1.55 s is still inside the 1.618 s, and the further 0.1 s makes 1.65 s, just past it.
    advance(1.55);
    EXPECT_TRUE(hint().isVisible());
    advance(0.1);
    EXPECT_FALSE(hint().isVisible());
}

TEST_F(VoiceViewsTest, PressWhileTheOwnMessageUploadsStartsNothing) {
    ASSERT_TRUE(enterRoom());
    hold(1.5);
    ASSERT_TRUE(gme().isWaitingUpload());
    EXPECT_FALSE(node->micButton().isEnabled());
    // A node made meanwhile has its button on; its press is refused with the toast.
    ASSERT_TRUE(enterRoom());
    // The waiting upload belongs to gme() and not to a node, so the new button is on although the
    // message is still under way. The refusal has to come from that shared state.
    ASSERT_TRUE(node->micButton().isEnabled());
    events.clear();
    testing::internal::CaptureStdout();
    press();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("==>> pressListener => 1"), std::string::npos);
    EXPECT_TRUE(events.empty());
    release();
    // The refused press must leave no count behind, or later presses would start from a wrong
    // number.
    EXPECT_EQ(gme().startCount, 0);
    ASSERT_TRUE(pumpUntil([&] { return count(VOICE_EVENT_UPLOAD_COMPLETE) == 1; }));
    EXPECT_TRUE(node->micButton().isEnabled());
}

TEST_F(VoiceViewsTest, HintLinesCycleEvery115Seconds) {
    ASSERT_TRUE(enterRoom());
    // Called directly, without a recording, so that the cycle starts exactly at the zero of the
    // sample times.
    hint().setRecording();
    // Opacity of the three lines at moments of the first and the second cycle.
    const struct {
        // Seconds since setRecording(). The lines fade in one after another, 0.3 s each: at 0.45
        // the first is full and the second halfway. They fade out together from 1.0 to 1.15, so
        // 1.075 is the middle, and 1.30 looks like 0.15 again.
        double at;
        int line1, line2, line3;
    } samples[] = {
        {0.15, 128, 0, 0},      {0.45, 255, 128, 0},      {0.75, 255, 255, 128},        {0.95, 255, 255, 255},
        {1.075, 128, 128, 128}, {1.15 + 0.15, 128, 0, 0}, {1.15 + 0.75, 255, 255, 128},
    };
    // Frames of 1/60 s: a fade-out moves some 28 steps a frame.
    constexpr int kFrameSlack = 30;
    double now = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        // The samples count from the start but advance() takes a step, so only the difference is
        // passed: from 0.15 to 0.45 it is 0.3.
        advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(hint().line(1)->getOpacity(), s.line1, kFrameSlack);
        EXPECT_NEAR(hint().line(2)->getOpacity(), s.line2, kFrameSlack);
        EXPECT_NEAR(hint().line(3)->getOpacity(), s.line3, kFrameSlack);
    }
    hint().finishRecording();
    EXPECT_FALSE(hint().isVisible());
}

TEST_F(VoiceViewsTest, SpeakerDotsStepEveryHalfSecondAtTheFirstSeatOfAnId) {
    ASSERT_TRUE(enterRoom(Json::array({{{"guid", "A"}, {"wpos", {{"x", 400}, {"y", 300}}}},
                                       {{"guid", "B"}, {"uid", "A"}, {"wpos", {{"x", 600}, {"y", 300}}}},
                                       {{"guid", "C"}, {"wpos", {{"x", 800}, {"y", 300}}}}})));
    // The second seat has guid "B" but uid "A", so two seats share the id A and the third is C.
    const auto& speakers = node->speakers();
    ASSERT_EQ(speakers.size(), 3u);
    for (VoiceSpeakerNode* s : speakers) EXPECT_FALSE(s->isVisible());

    node->playSpeaker("A");
    EXPECT_TRUE(speakers[0]->isVisible());
    EXPECT_FALSE(speakers[1]->isVisible()) << "uid wins over guid, and only the first seat of an id blinks";
    // The dots have four states and wrap: index 3 is followed by 0 after another half second.
    for (int expected : {0, 1, 2, 3, 0, 1}) {
        EXPECT_EQ(speakers[0]->dotIndex(), expected);
        advance(0.5);
    }
    // An id without a seat must not light up some other seat.
    node->playSpeaker("nobody");
    EXPECT_FALSE(speakers[2]->isVisible());
    node->stopSpeaker("A");
    EXPECT_FALSE(speakers[0]->isVisible());

    node->enterPlayer({{"guid", "C"}, {"wpos", {{"x", 1}, {"y", 1}}}});
    EXPECT_EQ(node->speakers().size(), 3u) << "a seated id is not added again";
    // Adds a fourth seat, whose numeric uid becomes the text "9". Removing A then takes only its
    // first seat, which leaves the second A, C and 9 in that order.
    node->enterPlayer({{"uid", 9}, {"wpos", {{"x", 1}, {"y", 1}}}});
    node->exitPlayer("A");
    ASSERT_EQ(node->players().size(), 3u);
    EXPECT_EQ(node->players()[0].guid, "A") << "the second seat of A stays";
    EXPECT_EQ(node->players()[2].guid, "9");
    EXPECT_EQ(node->speakers().size(), 3u);
}

TEST_F(VoiceViewsTest, ReenteringTheSceneListensAndPlacesAgain) {
    ASSERT_TRUE(enterRoom(Json::array({{{"guid", "A"}, {"wpos", {{"x", 400}, {"y", 300}}}}})));
    // detachChild hands over ownership, and off keeps the node alive, so the node pointer stays
    // usable while it is out of the scene.
    std::unique_ptr<eng::Node> off = scene().detachChild(*node);
    EventUtils::dispatchEvent(VOICE_EVENT_START_RECORDING);
    EXPECT_FALSE(hint().isVisible()) << "off the tree the node does not listen";

    // Moving the node tests that its seats are placed anew on entering. Their wpos is a place in
    // the world, so the speaker must still be at 400 and not shift with its parent.
    off->setPosition(100, 50);
    scene().addChild(std::move(off));
    EXPECT_EQ(eng::test::HeadlessDirector::centreOf(*node->speakers()[0]).x, 400);
    EventUtils::dispatchEvent(VOICE_EVENT_START_RECORDING);
    EXPECT_TRUE(hint().isVisible());
}

TEST_F(VoiceViewsTest, AFailedSetUpOrARecordingThatCannotStartToastsAndLeavesTheButtonOff) {
    // The engine refuses an account without a code: the set-up fails before the node exists.
    ASSERT_TRUE(enterRoom(Json::array(), kRoom, ""));
    // The failure is raised before this node can listen, so its button has to take the off state
    // from the module and not from the event.
    EXPECT_EQ(count(VOICE_EVENT_INIT_FAILED), 1);
    EXPECT_FALSE(node->micButton().isEnabled());
    EXPECT_EQ(toasts(), (std::vector<std::string>{GMEUtilsEx::TEXT_INIT_FAILED}));
    press();
    release();
    EXPECT_EQ(count(VOICE_EVENT_START_RECORDING), 0) << "a button that is off takes no press";
    EXPECT_EQ(gme().startCount, 0);

    // A set-up that succeeds turns it on again.
    ASSERT_TRUE(enterRoom());
    EXPECT_TRUE(node->micButton().isEnabled());

    // Without a microphone the recording cannot start: the message stays idle, no hint shows.
    desktopEngine().setSampleSource(std::make_unique<ToneSampleSource>(true));
    // Nothing is advanced before the checks: the failed start is known within the press itself.
    press();
    EXPECT_TRUE(gme().isIdle());
    EXPECT_EQ(count(VOICE_EVENT_START_RECORDING), 0);
    EXPECT_EQ(count(VOICE_EVENT_START_FAILED), 1);
    EXPECT_FALSE(hint().isVisible());
    EXPECT_FALSE(node->micButton().isEnabled());
    ASSERT_FALSE(toasts().empty());
    // Looks at the last toast only, because the one from the failed set-up may still be on the
    // layer.
    EXPECT_EQ(toasts().back(), GMEUtilsEx::TEXT_START_FAILED);
    release();
    // Leaves time for a late stop or cancel, which must not come for a recording that did not
    // start.
    advance(2);
    EXPECT_EQ(count(VOICE_EVENT_STOP_RECORDING) + count(VOICE_EVENT_CANCEL_RECORDING), 0);
    EXPECT_EQ(gme().startCount, 0);
}

TEST_F(VoiceViewsTest, LeavingTheRoomForgetsItAndItsMessages) {
    ASSERT_TRUE(enterRoom());
    VoiceNode* first = node;
    // A second screen of the same room (the table over the waiting room) keeps the room.
    ASSERT_TRUE(enterRoom());
    announce("1001", storedMessage(0.5));
    ASSERT_EQ(records().size(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return count(VOICE_EVENT_PLAYING + std::string(":1001")) == 1; }));
    // The room is left only with its last node, so removing the first keeps the code and the
    // message in the queue.
    scene().removeChild(*first);
    EXPECT_EQ(gme().roomCode(), kRoom);
    EXPECT_EQ(records().size(), 1u);

    // The last one leaves: the playing message stops and the room's next messages are dropped.
    scene().removeChild(*node);
    // The pointer is cleared because its node has left the scene and must not be used again.
    node = nullptr;
    EXPECT_EQ(gme().roomCode(), "");
    EXPECT_TRUE(records().isEmpty());
    announce("1001", storedMessage(0.5));
    EXPECT_TRUE(records().isEmpty()) << "a push for the left room is not played";
    // Longer than the 0.5 s message, so a dropped push would have had time to play. The single
    // PLAYING is the one from before the leaving.
    advance(1);
    EXPECT_EQ(count(VOICE_EVENT_PLAYING + std::string(":1001")), 1);
}

}  // namespace
