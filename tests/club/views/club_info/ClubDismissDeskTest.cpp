// The managers' desk closing: the keypad's six digits, the lookup on the sixth, the
// confirmation by the desk's state and the desk leaving the floor.
#include "club/views/club_info/ClubInfoBed.h"

namespace {

// Starts each test on the keypad: the login's own cost-mode club is opened and its second tab
// tapped. Tests then wait with pumpUntil for the dialogs that follow a lookup.
class ClubDismissDeskTest : public ClubInfoBed {
protected:
    void SetUp() override {
        start();
        open(kOwnCost);
        tapTab(1);
        ASSERT_NE(keypad(), nullptr);
    }
    ClubClubInfoDismissDeskInfo* keypad() const { return page<ClubClubInfoDismissDeskInfo>(); }
    // Taps the keys with those captions.
    void press(const std::vector<std::string>& captions) {
        // Taking captions, this press hides the inherited one that answers an alert, so the tests
        // reach that one as ClubFlowBed::press. A failed ASSERT here leaves this helper, not the
        // calling test.
        eng::Node* keys = clubGetChildByRoute(keypad()->layout(), "node.numbers");
        ASSERT_NE(keys, nullptr);
        for (const std::string& caption : captions) {
            bool found = false;
            for (const auto& key : keys->getChildren()) {
                if (labelText(key.get(), "txt") != caption) continue;
                tap(key.get());
                found = true;
                break;
            }
            ASSERT_TRUE(found) << caption;
        }
    }
    std::string shownNumber() const { return labelText(keypad()->layout(), "node.NOBG.label"); }
    std::size_t lookups() { return asks("club.getDeskInfo").size(); }
};

TEST_F(ClubDismissDeskTest, SixDigitsLookUpOnceAndDeletingStartsAnother) {
    // The sixth digit completes 300107, a desk seeded with status 7, which the dialog words as an
    // unknown state. The extra 9 must neither change the number nor send a second lookup.
    press({"3", "0", "0", "1", "0", "7", "9"});
    EXPECT_EQ(keypad()->inputNumber(), "300107") << "a seventh digit is ignored";
    EXPECT_EQ(shownNumber(), "  3  0  0  1  0  7");
    ASSERT_TRUE(pumpUntil([this] { return alertWith("牌桌: 300107 (未知状态)\n是否确认解散?") != nullptr; }));
    EXPECT_EQ(lookups(), 1u);
    ClubFlowBed::press("牌桌: 300107 (未知状态)\n是否确认解散?", false);
    EXPECT_EQ(keypad()->inputNumber(), "300107") << "cancel keeps the digits";
    // Deleting turns 300107 into 30010, and the 2 makes it six digits again, 300102, which is the
    // playing desk. Reaching six digits anew is what sends the second lookup.
    press({"删除", "2"});
    const std::string playing = "牌桌: 300102 (游戏中)\n是否确认解散?";
    ASSERT_TRUE(pumpUntil([this, playing] { return alertWith(playing) != nullptr; }));
    EXPECT_EQ(lookups(), 2u);
    EXPECT_EQ(asks("club.getDeskInfo").back()["code"], "300102");
    ClubFlowBed::press(playing, false);
    press({"清除"});
    EXPECT_EQ(keypad()->inputNumber(), "");
    EXPECT_EQ(shownNumber(), "");
    // No seeded desk has this code, so the lookup ends in the not-found alert.
    press({"9", "9", "9", "9", "9", "9"});
    ASSERT_TRUE(pumpUntil([this] { return alertWith("牌桌不存在") != nullptr; }));
    EXPECT_EQ(keypad()->inputNumber(), "999999") << "a failed lookup keeps the number";
}

TEST_F(ClubDismissDeskTest, AConfirmedDeskLeavesTheFloor) {
    const Json lookup{{"clubId", kOwnCost}, {"code", "300101"}};
    // Proves the desk can be found beforehand; otherwise the same request failing at the end would
    // say nothing about the dismissal.
    ASSERT_EQ(peer->clubRequestAs(kUserId, "club.getDeskInfo", lookup).body.value("result", -1), 0);
    press({"3", "0", "0", "1", "0", "1"});
    const std::string idle = "牌桌: 300101 (空闲)\n是否确认解散?";
    ASSERT_TRUE(pumpUntil([this, idle] { return alertWith(idle) != nullptr; }));
    ClubFlowBed::press(idle);
    ASSERT_TRUE(pumpUntil([this] { return alertWith("牌桌: 300101\n解散成功") != nullptr; }));
    // A successful dismissal empties the keypad, unlike a cancel or a failed lookup.
    EXPECT_EQ(keypad()->inputNumber(), "");
    EXPECT_EQ(shownNumber(), "");
    EXPECT_EQ(peer->clubRequestAs(kUserId, "club.getDeskInfo", lookup).body.value("msg", ""), "牌桌不存在");
    // Only managers close desks: the plain member's keypad is refused by the store.
    EXPECT_NE(peer->clubRequestAs(kUserId, "club.dismissClubDesk", {{"clubId", kMember}, {"code", "300101"}}).status,
              0);
}

TEST(ClubDismissDeskSpacing, EveryDigitAfterTwoSpaces) {
    EXPECT_EQ(ClubClubInfoDismissDeskInfo::spaced(""), "");
    EXPECT_EQ(ClubClubInfoDismissDeskInfo::spaced("123"), "  1  2  3");
}

}  // namespace
