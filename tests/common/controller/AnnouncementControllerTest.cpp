// Announcements against the peer: the notice chosen from the reply, the push that replaces it,
// one request per run, and the back key while a notice that cannot be closed is shown.
#include "CommonPeerTestBed.h"
#include "common/controller/AnnouncementController.h"
#include "common/views/common/AlertExit.h"
#include "common/views/panel/announcement/AnnouncementPanel.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/AppEvent.h"
#include "engine/draw/Label.h"

namespace {

class AnnouncementControllerTest : public CommonPeerTestBed {
protected:
    AnnouncementControllerTest() : CommonPeerTestBed("announcement.json") {}

    AnnouncementController& notices() { return AnnouncementController::getInstance(); }
    AnnouncementPanel* shown() { return notices().getCurrentPanel(); }
    std::string shownTitle() { return shown() ? shown()->getAnnouncementData()->getTitle() : std::string(); }
    std::string boardText(const char* name) {
        eng::Node* board = shown() && shown()->layout() ? shown()->layout()->getChildByName("board") : nullptr;
        auto* label = board ? dynamic_cast<eng::Label*>(board->getChildByName(name)) : nullptr;
        return label ? label->getString() : std::string();
    }
    void connectAndWaitForNotice() {
        addProbe();
        connect();
        ASSERT_TRUE(pumpUntil([this] { return shown() != nullptr; }));
    }
    void backKey() { director().dispatchAppEvent(eng::AppEvent::BackKey); }
};

TEST_F(AnnouncementControllerTest, TheNewestValidNoticeIsShownAndAPushReplacesIt) {
    connectAndWaitForNotice();
    // Of the notices valid at 12:00 for game 1001 on channel 100, two start latest at 11:00
    // (one ends exactly at 12:00): the first of them. Other channels and games, ended or not
    // yet begun windows and malformed records are passed over, however late they start.
    EXPECT_EQ(shownTitle(), "午间公告");
    EXPECT_EQ(boardText("title"), "午间公告");
    EXPECT_EQ(boardText("info"), "运营团队\n2026年6月1日");
    EXPECT_NE(shown()->getCloseButton(), nullptr);
    EXPECT_FALSE(scenes().isBackKeyEnable());
    tapCentre();
    EXPECT_EQ(probeClicks, 0) << "the screen below takes no touches";

    AnnouncementPanel* first = shown();
    ASSERT_TRUE(pumpUntil([&] { return shown() && shown() != first; })) << "the pushed notice";
    hd_.stepFrames(2);
    EXPECT_EQ(shownTitle(), "停服维护");
    EXPECT_EQ(scenes().getAnounncementNode()->getChildrenCount(), 1u) << "the old board is gone";
    EXPECT_FALSE(scenes().isBackKeyEnable()) << "the key stays off across the replacement";
    EXPECT_EQ(shown()->getCloseButton(), nullptr);
    eng::Node* board = shown()->layout()->getChildByName("board");
    EXPECT_EQ(board->getChildByName("closeButton"), nullptr) << "no close button on the board";
}

TEST_F(AnnouncementControllerTest, TheCloseButtonRemovesTheBoardAndFreesTheScreen) {
    connectAndWaitForNotice();
    ASSERT_NE(shown()->getCloseButton(), nullptr);
    tapNode(*shown()->getCloseButton());
    hd_.stepFrames(2);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(scenes().isBackKeyEnable());
    tapCentre();
    EXPECT_EQ(probeClicks, 1);
}

TEST_F(AnnouncementControllerTest, OneRequestPerRunWhateverTheReconnections) {
    int connections = 0;
    EventUtils::registeEventListener("AnnouncementControllerTest", CORE_GRPC_CONNECTED, [&](Json&) { ++connections; });
    connect();
    ASSERT_TRUE(pumpUntil([this] { return shown() != nullptr; }));
    EXPECT_EQ(requestsOn("player.getNotice"), 1);

    closeStreamOnceOpen(1);
    ASSERT_TRUE(waitForStream([&] { return connections == 2; }));
    hd_.advance(1);
    EXPECT_EQ(requestsOn("player.getNotice"), 1) << "a reconnection does not ask again";

    notices().resetLoginRaiseMark();
    closeStreamOnceOpen(2);
    ASSERT_TRUE(waitForStream([&] { return connections == 3; }));
    EXPECT_TRUE(waitForStream([this] { return requestsOn("player.getNotice") == 2; })) << "asked again after the reset";

    // Leaving the application ends the run, and with it the mark (the next start asks again).
    ASSERT_TRUE(notices().isLoginRaised());
    DeviceManager::exitGame();
    EXPECT_FALSE(notices().isLoginRaised());
    EventUtils::removeAllListeners("AnnouncementControllerTest");
}

// A notice that cannot be closed must not shut the player in: the back key still asks whether
// to quit, with the board out of the way, and the board comes back when the player stays.
TEST_F(AnnouncementControllerTest, TheBackKeyStillOffersToQuitUnderANoticeThatCannotClose) {
    connectAndWaitForNotice();
    AnnouncementPanel* first = shown();
    ASSERT_TRUE(pumpUntil([&] { return shown() && shown() != first; }));
    hd_.stepFrames(2);
    ASSERT_EQ(shown()->getCloseButton(), nullptr);

    backKey();
    ASSERT_NE(AlertExit::getLiveAlert(), nullptr) << "the exit alert opens";
    hd_.stepFrames(2);
    EXPECT_FALSE(shown()->isVisible()) << "the board steps aside for the alert";
    eng::Node* cancel = AlertExit::getLiveAlert()->layout()->getChildByName("btn_cancel");
    ASSERT_NE(cancel, nullptr);
    tapNode(*cancel);
    hd_.stepFrames(3);
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr);
    EXPECT_TRUE(shown()->isVisible()) << "staying brings the notice back";
    EXPECT_FALSE(scenes().isBackKeyEnable());
    tapCentre();
    EXPECT_EQ(probeClicks, 0);

    backKey();
    backKey();
    hd_.stepFrames(3);
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr) << "a second press closes the alert again";
    EXPECT_TRUE(shown()->isVisible());

    backKey();
    hd_.stepFrames(2);
    eng::Node* ok = AlertExit::getLiveAlert()->layout()->getChildByName("btn_ok");
    ASSERT_NE(ok, nullptr);
    tapNode(*ok);
    EXPECT_TRUE(director().isEnded()) << "the player can always leave";
}

// Upright, the board comes from the portrait layout, with the same names; the dim layer covers
// the turned screen.
TEST_F(AnnouncementControllerTest, UprightTheBoardUsesThePortraitLayout) {
    struct Case {
        bool upright;
        eng::Size board, scroll;
    };
    for (const Case& c : {Case{false, {800, 600}, {650, 313}}, Case{true, {600, 900}, {475, 582}}}) {
        if (c.upright) scenes().portrait();
        notices().applyNewAnnouncement({{"title", "公告"},
                                        {"content", "正文"},
                                        {"startTime", "2026-06-01 10:00:00"},
                                        {"endTime", "2026-06-01 12:00:00"},
                                        {"canClose", true}});
        hd_.stepFrames(1);
        ASSERT_NE(shown(), nullptr);
        eng::Node* board = shown()->layout()->getChildByName("board");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getContentSize(), c.board) << "upright " << c.upright;
        EXPECT_EQ(board->getChildByName("scrollview")->getContentSize(), c.scroll);
        EXPECT_NE(board->getChildByName("closeButton"), nullptr);
        EXPECT_EQ(shown()->getChildByName("shade")->getContentSize(), eng::Size(display().width, display().height));
    }
}

}  // namespace
