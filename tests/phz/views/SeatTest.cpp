// Seats: the numeric clock and its end, the radial countdown around the avatar, the no-limit
// animation, and what the three table modes show differently.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/seat/BattlePlayer.h"
#include "phz/views/seat/NoLimitCircle.h"
#include "phz/views/seat/RadialCountdown.h"
#include "phz/views/seat/RatePlayer.h"
#include "phz/views/seat/SeatClass.h"
#include "phz/views/seat/TimerMatchPlayer.h"
#include "support/engine/HeadlessDirector.h"

namespace phz {
namespace {

// Drives seats on a headless scene whose frame time is also the clock they read, so advancing
// frames brings a deadline nearer. The fixture puts a seat into the scene over a record the test
// owns; the test starts a turn with a deadline in server seconds, then reads node paths and the
// guids that time-up events leave in timeUps_. Times are relative to kStart, the server time at
// frame zero. The RadialCountdownTest cases need no scene and check the ring's static arithmetic
// alone.
constexpr int64_t kStart = 1'800'000'000;

class SeatTest : public ::testing::Test {
protected:
    SeatTest() {
        ResManager::getInstance().addResMap("phz.TextureMap");
        // The cast drops the fraction, so the clock moves in whole seconds: 1.2 s of frames reads
        // kStart + 1. It is installed before setServerTime, so that the server time is set against
        // this clock and not the machine's.
        TimeUtils::setDeviceClock([this] { return kStart + static_cast<int64_t>(hd_.director().getTotalTime()); });
        TimeUtils::setServerTime(kStart);
        EventUtils::registeEventListener("test", eventIdx::EVENT_TIMEUP, [this](Json& e) {
            const Json& d = e.contains("data") ? e["data"] : e;
            timeUps_.push_back(d.value("guid", std::string()));
        });
    }
    // The lambdas hold this fixture but are stored outside it, so they must go before its members
    // do. timeUps_ is destroyed before hd_, and a seat torn down with the scene must find no
    // listener that still writes to it.
    ~SeatTest() override {
        EventUtils::removeAllListeners("test");
        TimeUtils::setDeviceClock(nullptr);
    }

    static Json record(const std::string& nick, Json location = nullptr) {
        return {{"guid", "g1"}, {"nickname", nick}, {"score", 120}, {"location", std::move(location)}};
    }
    // The scene owns the seat. The seat gets a getter instead of a copy, so a change to p shows at
    // its next update, and p must live as long as the seat may ask for it.
    template <class Seat>
    Seat& seat(PHZPlayerData& p, const char* dir = PlayerBase::LEFT_BOTTOM) {
        return hd_.scene().addChild(std::make_unique<Seat>([&p] { return &p; }, dir));
    }
    static std::string text(const PlayerBase& s, const char* path) {
        const auto* l = dynamic_cast<const eng::Label*>(s.node(path));
        return l ? l->getString() : "<none>";
    }
    // A missing node counts as not shown, so a false result does not prove that the node exists.
    static bool shown(const PlayerBase& s, const char* path) {
        const eng::Node* n = s.node(path);
        return n && n->isVisible();
    }

    eng::test::HeadlessDirector hd_;
    std::vector<std::string> timeUps_;
};

TEST_F(SeatTest, TheClockCountsDownAndTellsTheEndOnce) {
    PHZPlayerData p(record("甲"));
    BattlePlayer& s = seat<BattlePlayer>(p);
    // Three seconds are left at frame zero. After 1.2 s the clock reads kStart + 1 and 2 are left;
    // after 3.2 s it reads kStart + 3, nothing is left and the end is told.
    s._setCutDownClock(kStart + 3);
    EXPECT_TRUE(shown(s, "clock"));
    EXPECT_EQ(text(s, "clock/txt"), "3");
    hd_.advance(1.2);
    EXPECT_EQ(text(s, "clock/txt"), "2");
    EXPECT_TRUE(timeUps_.empty());
    hd_.advance(2.0);
    EXPECT_EQ(timeUps_, std::vector<std::string>{"g1"});
    EXPECT_FALSE(shown(s, "clock"));
    EXPECT_EQ(text(s, "clock/txt"), "00");
    EXPECT_EQ(s.getCutDownTime(), 0);
    hd_.advance(2.0);
    EXPECT_EQ(timeUps_.size(), 1u);
    // The scene shows the stopped clock again: it reads "00".
    s.setClockVisible(true);
    EXPECT_EQ(text(s, "clock/txt"), "00");

    // A deadline already past ends at once; a clock stopped by another turn tells nothing.
    timeUps_.clear();
    s._setCutDownClock(kStart - 10);
    EXPECT_EQ(timeUps_.size(), 1u);
    // The deadline is 5 s ahead and the wait below is 6 s, so without the stop a second event
    // would come.
    s._setCutDownClock(static_cast<int64_t>(kStart + hd_.director().getTotalTime()) + 5);
    s.stopCutDownClock();
    hd_.advance(6);
    EXPECT_EQ(timeUps_.size(), 1u);
    EXPECT_FALSE(shown(s, "clock"));
}

TEST_F(SeatTest, ALimitedTurnFillsTheRingAndRemovesItWhenFull) {
    PHZPlayerData p(record("甲"));
    BattlePlayer& s = seat<BattlePlayer>(p);
    s.setCutDownClock(kStart + 15);
    const eng::Node* root = s.node("circleRoot");
    ASSERT_EQ(root->getChildren().size(), 1u);
    const auto* ring = dynamic_cast<const RadialCountdown*>(root->getChildren().front().get());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(text(s, "clock/txt"), "15");
    hd_.advance(7.5);
    // Half of the 15 s is gone, hence about 50 percent. The number still reads 8, because 7.5 s
    // count as 7.
    EXPECT_NEAR(ring->getProgress(), 50, 7);
    EXPECT_EQ(text(s, "clock/txt"), "8");
    EXPECT_FALSE(dynamic_cast<const NoLimitCircle*>(s.node("avatarNode/noLimit"))->isOn());
    hd_.advance(7.7);
    // The order matters: root owns the ring, so once root is empty the pointer may dangle, and ||
    // then skips the read through it.
    EXPECT_TRUE(root->getChildren().empty() || ring->getChildren().empty());
    EXPECT_EQ(timeUps_.size(), 1u);
    // A turn already over when it is shown has no ring and no clock, and tells its end.
    s.setCutDownClock(static_cast<int64_t>(kStart + hd_.director().getTotalTime()) - 1);
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_FALSE(shown(s, "clock"));
    EXPECT_EQ(timeUps_.size(), 2u);
}

TEST_F(SeatTest, ATurnWithoutLimitOnlyCirclesTheAvatar) {
    PHZPlayerData p(record("甲"));
    BattlePlayer& s = seat<BattlePlayer>(p);
    const auto* circle = dynamic_cast<const NoLimitCircle*>(s.node("avatarNode/noLimit"));
    ASSERT_NE(circle, nullptr);
    // Both values mean no limit, so -1 must not be taken for a deadline long past, which would
    // tell the end at once.
    for (int64_t deadline : {static_cast<int64_t>(enums::INT32_INF), int64_t{-1}}) {
        s.setCutDownClock(deadline);
        EXPECT_TRUE(circle->isOn());
        EXPECT_FALSE(shown(s, "clock"));
        EXPECT_TRUE(s.node("circleRoot")->getChildren().empty());
        // Half a lap apart: after a quarter of the lap they stand at opposite corners.
        const eng::Size box = s.node("avatarNode")->getContentSize();
        hd_.advance(box.height / NoLimitCircle::kSpeed + 0.02);
        const eng::Vec2 a = circle->emitter(0)->getPosition(), b = circle->emitter(1)->getPosition();
        // Two points opposite each other about the centre add up to the box's width and height, so
        // the sums hold whichever corner each emitter has reached: (0, 0) with (w, h), or (w, 0)
        // with (0, h).
        EXPECT_NEAR(a.x + b.x, box.width, 2.5f);
        EXPECT_NEAR(a.y + b.y, box.height, 2.5f);
        s.stopCutDownClock();
        EXPECT_FALSE(circle->isOn());
    }
    EXPECT_TRUE(timeUps_.empty());
}

TEST_F(SeatTest, EachTableModeSeatsItsOwnClass) {
    PHZPlayerData p(record("甲"));
    namespace G = enums::GAME_TYPE;
    const std::vector<std::pair<int, std::string>> cases = {
        {G::RATE, "RatePlayer"}, {G::TIME_MATCH, "TimerMatchPlayer"}, {G::BATTLE, "BattlePlayer"}, {0, "BattlePlayer"}};
    for (const auto& [type, cls] : cases) {
        auto seat = SeatClass::create(
            type, [&p] { return &p; }, PlayerBase::LEFT_TOP);
        EXPECT_EQ(seat->getClsName(), cls) << type;
        EXPECT_EQ(seat->getName(), PlayerBase::LEFT_TOP);
    }
}

TEST_F(SeatTest, FramesWithoutANewNumberRasteriseNoText) {
    PHZPlayerData p(record("甲"));
    BattlePlayer& s = seat<BattlePlayer>(p);
    s.setCutDownClock(kStart + 30);
    // Counting starts after the first frames, which may still draw a new seat's texts. At 60
    // frames a second the next 40 end at about 0.72 s, within the first second; 40 more end at
    // about 1.38 s, where 30 has become 29.
    hd_.stepFrames(3);
    // Within one second of server time the clock ticks twice and writes the same number.
    const auto before = eng::Label::rasterizationCount();
    hd_.stepFrames(40);
    EXPECT_EQ(eng::Label::rasterizationCount(), before);
    hd_.stepFrames(40);  // past the next whole second: the number changes once
    EXPECT_EQ(eng::Label::rasterizationCount(), before + 1);
}

// Angles run down from 360 at twelve o'clock: 270 is the middle of the right edge, 180 of the
// bottom, 90 of the left. The pointer sits where the ray from the box's centre meets the frame,
// and in these cases its rotation depends on the edge alone.
TEST(RadialCountdownTest, ThePointerRidesTheFrameClockwise) {
    const eng::Size box{103, 150};
    // The ray into the top right corner lies atan(51.5 / 75), about 34.5 degrees, past twelve, so
    // the angle is about 325.5.
    const float corner = 360.f - std::atan2(51.5f, 75.f) * 180.f / 3.14159265f;
    struct Case {
        float angle;
        float x, y, rotation;
    };
    const std::vector<Case> cases = {
        {360, 51.5f, 150, -180},
        {270, 103, 75, -90},
        {180, 51.5f, 0, 0},
        {90, 0, 75, 90},
        {corner, 103, 150, -90},  // both the top and the right edge: the right one, tested last, wins
        {315, 103, 126.5f, -90},  // 45 degrees past twelve on a box taller than wide: the right edge
        {345, 51.5f + 75.f * std::tan(15.f * 3.14159265f / 180.f), 150, -180},
    };
    for (const Case& c : cases) {
        const auto p = RadialCountdown::pointerAt(c.angle, box);
        EXPECT_NEAR(p.pos.x, c.x, 0.05f) << c.angle;
        EXPECT_NEAR(p.pos.y, c.y, 0.05f) << c.angle;
        EXPECT_FLOAT_EQ(p.rotation, c.rotation) << c.angle;
    }
}

TEST(RadialCountdownTest, TheShownShareIsCorrectedByAngleOnlyWhereAsked) {
    // Each case is share, angle, corrected share: 30 and 220 take 3 off, 120 and 300 add 3, and
    // 20, 180 and 358 change nothing.
    const std::vector<std::tuple<float, float, float>> cases = {
        {50, 30, 47}, {50, 20, 50}, {50, 120, 53}, {50, 220, 47}, {50, 300, 53}, {50, 358, 50}, {50, 180, 50}};
    for (auto [p, a, q] : cases) {
        EXPECT_FLOAT_EQ(RadialCountdown::shownPercent(p, a, true), q) << a;
        EXPECT_FLOAT_EQ(RadialCountdown::shownPercent(p, a, false), p) << a;
    }
}

TEST_F(SeatTest, TheTableModesShowTheirOwnMarks) {
    Json located = {{"city", "长沙"}, {"district", "岳麓"}};
    // One record backs three of the seats, so what differs between those comes from the seat class
    // and not from the data.
    PHZPlayerData owner(record("一二三四五", nullptr));
    owner.setIsOwner(true);
    owner.setIsSelf(false);
    PHZPlayerData short4(record("一二三四", located));
    short4.setIsSelf(true);

    BattlePlayer& battle = seat<BattlePlayer>(owner, PlayerBase::RIGHT_TOP);
    RatePlayer& rate = seat<RatePlayer>(owner, PlayerBase::RIGHT_TOP);
    TimerMatchPlayer& match = seat<TimerMatchPlayer>(owner, PlayerBase::RIGHT_TOP);
    BattlePlayer& mine = seat<BattlePlayer>(short4);

    EXPECT_TRUE(shown(battle, "creator"));
    EXPECT_FALSE(shown(rate, "creator"));
    EXPECT_FALSE(shown(match, "creator"));
    EXPECT_FALSE(shown(mine, "creator"));
    // The limit counts characters, not bytes: five are cut to four and dots, while four stay
    // whole.
    EXPECT_EQ(text(battle, "avatarNode/nickName"), "一二三四...");
    EXPECT_EQ(text(mine, "avatarNode/nickName"), "一二三四");
    EXPECT_EQ(text(battle, "avatarNode/count"), "120");
    EXPECT_EQ(rate.node("avatarNode/count"), nullptr);
    EXPECT_EQ(text(battle, "location"), PlayerBase::NO_LOCATION);
    EXPECT_EQ(text(mine, "location"), "长沙-岳麓");

    // The location icon: own versus other seat, but on the gold table by the text.
    auto icon = [](const PlayerBase& s) {
        return dynamic_cast<const eng::Sprite*>(s.node("locationTag"))->getSpriteFrame().get();
    };
    // Frames are compared by address, so loadFrame has to hand out the same object for the same
    // name.
    const auto myIcon = ResManager::getInstance().loadFrame(resIndex::PLAYER_MY_LOCALTION);
    const auto otherIcon = ResManager::getInstance().loadFrame(resIndex::PLAYER_OTHER_LOCALTION);
    EXPECT_EQ(icon(battle), otherIcon.get());
    EXPECT_EQ(icon(match), otherIcon.get());
    EXPECT_EQ(icon(rate), myIcon.get());
    EXPECT_EQ(icon(mine), myIcon.get());

    // The right seat's marks sit at the avatar's right edge, further in on the gold table.
    const float half = battle.node("avatarNode")->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(battle.node("declarer")->getPositionX(), half - 17);
    EXPECT_FLOAT_EQ(rate.node("declarer")->getPositionX(), rate.node("avatarNode")->getContentSize().width / 2 - 22);
    EXPECT_LT(mine.node("declarer")->getPositionX(), 0);

    // The seat's box is its avatar box, anchored at the bottom-left corner.
    EXPECT_EQ(rate.getContentSize().height, 125);
    EXPECT_EQ(battle.getContentSize().height, 150);
    EXPECT_EQ(battle.getAnchorPoint().x, 0);

    // Dealer and offline marks follow the record.
    owner.setIsDealer(true);
    owner.setIsOffLine(true);
    // The setters change only the record; the marks follow when these two calls read it again.
    battle.updateDealer();
    battle.setOnlineStatus();
    EXPECT_TRUE(shown(battle, "declarer"));
    EXPECT_TRUE(shown(battle, "avatarNode/offline"));
    owner.setIsOffLine(false);
    battle.setOnlineStatus();
    EXPECT_FALSE(shown(battle, "avatarNode/offline"));
}

}  // namespace
}  // namespace phz
