// The phone-code dialog's wait of a minute, counted on the device clock from the last code
// request that succeeded and kept in the key-value store across openings.
#include "club/views/club_info/ClubInfoBed.h"
#include "core/util/TimeUtils.h"
#include "engine/services/KeyValueStore.h"

namespace {

// Follows the phone-code dialog through request, wait and confirmation on a device clock that the
// tests set by hand. A successful request stores its time; the dialog works out the seconds left
// from that time and now_, and state() reads the result from the screen. Because replies come
// later than the calls, tests wait with stored() or answersIn() before they judge the wait.
// Confirming is checked separately, with and without a callback.
class ClubVerifyPhoneTest : public ClubInfoBed {
protected:
    void SetUp() override {
        start();
        // The clock reads now_ at each call, so a test moves time by assigning to it; running
        // frames with advance does not change it.
        TimeUtils::setDeviceClock([this] { return now_; });
    }
    ClubVerifyPhonePanel& openDialog() {
        ClubVerifyPhonePanel::open("138****0000", {});
        EXPECT_TRUE(verifyShown());
        return *verify();
    }
    void close() {
        verify()->destroy(true, true);
        // Waits until the panel is really gone, so that the next openDialog is a true reopening
        // and not the old dialog still on its way out.
        ASSERT_TRUE(pumpUntil([this] { return verify() == nullptr; }));
    }
    // What the dialog shows now: the get-code button, or the wait sign's text.
    std::string state() {
        // Frames must run first, so that the dialog can redraw itself after a test has moved now_.
        advance(0.05);
        eng::Node* root = verify()->layout();
        const bool get = shown(root, "bg.btnGetCode"), wait = shown(root, "bg.btnWait");
        // Equal flags mean that both parts show or neither does. Returning this as text makes the
        // failed comparison say so.
        if (get == wait) return "both or neither";
        return get ? "button" : labelText(root, "bg.btnWait.txt");
    }
    int64_t stored() {
        // The default 0 stands for a device on which no code request has succeeded.
        return director().getService<eng::KeyValueStore>().getIntegerForKey(ClubVerifyPhonePanel::VERIFY_PHONE_CODE_KEY,
                                                                            0);
    }
    // The stream answers in order: once a later request is answered, the earlier ones were.
    bool answersIn() {
        bool done = false;
        // Used as a marker: its reply proves that the code requests sent before it have been
        // answered too.
        ClubManagerClubController::getInstance().sendGetClubList([&done] { done = true; });
        return pumpUntil([&done] { return done; });
    }
    int64_t now_ = 1767225600;
};

TEST_F(ClubVerifyPhoneTest, TheWaitSurvivesClosingAndEndsAfterAMinute) {
    openDialog();
    EXPECT_EQ(state(), "button") << "never asked on this device";
    tap(clubGetChildByRoute(verify()->layout(), "bg.btnGetCode"));
    // The time is written on success only, so this also waits for the reply.
    ASSERT_TRUE(pumpUntil([this] { return stored() == now_; }));
    EXPECT_EQ(state(), "60秒");
    EXPECT_EQ(asks("club.getVerifyCode").back()["type"], 0);
    close();
    now_ += 20;
    openDialog();
    EXPECT_EQ(state(), "40秒") << "reopened twenty seconds later";
    now_ += 1;
    EXPECT_EQ(state(), "39秒") << "counting down";
    // 20 + 1 + 39 makes exactly 60 seconds, and the button is already back at 60, not one second
    // later.
    now_ += 39;
    EXPECT_EQ(state(), "button") << "sixty seconds after the success";
    EXPECT_TRUE(clubIsVisible(clubGetChildByRoute(verify()->layout(), "bg.btnGetCode")));
}

TEST_F(ClubVerifyPhoneTest, EachSuccessRestartsTheWaitAndAClockSetBackWaitsNot) {
    openDialog();
    verify()->requestCode();
    verify()->requestCode();
    ASSERT_TRUE(pumpUntil([this] { return asks("club.getVerifyCode").size() == 2; }));
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(stored(), now_);
    now_ += 30;
    EXPECT_EQ(state(), "30秒");
    // Called directly, because the wait sign has taken the button's place while 30 seconds remain.
    verify()->requestCode();
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(state(), "60秒") << "a later success starts the wait again";
    // The device clock goes back an hour: the stored start lies ahead of it.
    now_ -= 3600;
    // The stored start now lies 3600 seconds ahead. Taken literally that would be a wait of 3660
    // seconds; it counts as no wait instead, and the stored value is left as it was.
    EXPECT_EQ(state(), "button");
    EXPECT_EQ(verify()->waitLeft(), 0);
    EXPECT_EQ(stored(), now_ + 3600);
}

TEST_F(ClubVerifyPhoneTest, ConfirmHandsOverTheTrimmedTextOrCloses) {
    std::vector<std::string> got;
    ClubVerifyPhonePanel::open("138****0000",
                               [&got](const std::string& code, ClubVerifyPhonePanel&) { got.push_back(code); });
    ASSERT_TRUE(verifyShown());
    type(verify()->layout(), "bg.editBox", "");
    // Empty text is not held back by the dialog: the callback receives "" and has to judge it. The
    // second entry arrives as "1234", without its spaces.
    tap(clubGetChildByRoute(verify()->layout(), "bg.btnConfirm"));
    type(verify()->layout(), "bg.editBox", " 1234 ");
    tap(clubGetChildByRoute(verify()->layout(), "bg.btnConfirm"));
    EXPECT_EQ(got, (std::vector<std::string>{"", "1234"}));
    EXPECT_NE(verify(), nullptr) << "the callback closes the dialog, not the button";
    // With no callback set, the button closes the dialog itself.
    verify()->setConfirmCallback({});
    tap(clubGetChildByRoute(verify()->layout(), "bg.btnConfirm"));
    EXPECT_TRUE(pumpUntil([this] { return verify() == nullptr; }));
}

}  // namespace
