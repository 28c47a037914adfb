// The desk layer on the game scene: seats by view id for two and three players, the dealer and
// offline marks, players sitting down later, one turn clock at a time, and screenshots of the
// seated desk kept under test-artifacts/desk.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/desk/DeskLayout.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "phz/views/seat/BattlePlayer.h"
#include "phz/views/seat/PlayerBase.h"
#include "phz/views/seat/RatePlayer.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace E = phz::eventIdx;
constexpr long long kCode = 654321;
constexpr int64_t kStart = 1'800'000'000;

class DeskLayoutTest : public RoundTestBed {
protected:
    // Server time follows the virtual clock.
    DeskLayoutTest() {
        TimeUtils::setDeviceClock([this] { return kStart + static_cast<int64_t>(hd_.director().getTotalTime()); });
        TimeUtils::setServerTime(kStart);
    }
    ~DeskLayoutTest() override { TimeUtils::setDeviceClock(nullptr); }

    phz::DeskLayout& enter(Json room) {
        phz::PHZWatcher::dispatch("room.init", {{"room", std::move(room)}});
        EXPECT_TRUE(waitForTable());
        scene = dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
        phz::DeskLayout* desk = scene ? phz::PHZTableLayers::of(*scene)->desk() : nullptr;
        if (!desk) throw std::runtime_error("no desk layer");
        advance(3);     // the deal
        (void)table();  // the own hand is not this test's
        return *desk;
    }
    static bool shown(const phz::PlayerBase& seat, const char* path) {
        const eng::Node* n = seat.node(path);
        return n && n->isVisible();
    }
    static std::string text(const phz::PlayerBase& seat, const char* path) {
        const auto* l = dynamic_cast<const eng::Label*>(seat.node(path));
        return l ? l->getString() : "<none>";
    }
    void shoot(const std::string& name) {
        hd_.stepFrames(1, 0.f);
        (void)shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "desk", name);
    }
    void cutDown(int agentId, int64_t deadline) {
        EventUtils::dispatchEvent(E::EVENT_CUTDOWN, {{"agentId", agentId}, {"deadTime", deadline}});
    }

    PHZGameScene* scene = nullptr;
};

// Each view id sits at its place of the table positions, under its place's name, and the
// dealer (the first seat of these rooms) alone shows the dealer mark.
TEST_F(DeskLayoutTest, EveryPlayerSitsAtTheSeatOfItsViewId) {
    struct Case {
        Json room;
        std::vector<const char*> names;
    };
    const Case cases[] = {{room_records::twoSeats(kCode), {"LEFT_BOTTOM", "RIGHT_TOP"}},
                          {room_records::threeSeats(kCode, 2), {"LEFT_BOTTOM", "RIGHT_TOP", "LEFT_TOP"}}};
    for (const Case& c : cases) {
        phz::DeskLayout& desk = enter(c.room);
        const int count = static_cast<int>(c.names.size());
        ASSERT_EQ(desk.getPlayerCount(), c.names.size());
        for (int view = 1; view <= count; ++view) {
            const phz::PHZPlayerData* p = data().getPlayerByViewId(view);
            ASSERT_NE(p, nullptr);
            const phz::PlayerBase* seat = desk.getPlayer(p->getAgentId());
            ASSERT_NE(seat, nullptr) << view;
            EXPECT_NE(dynamic_cast<const phz::BattlePlayer*>(seat), nullptr);
            EXPECT_EQ(seat->getName(), c.names[view - 1]);
            EXPECT_EQ(seat->getPosition(), phz::GameTableUIConfig::get().playerPos(count, view)->pos);
            EXPECT_EQ(shown(*seat, "declarer"), p->getIsDealer()) << view;
            EXPECT_EQ(text(*seat, "avatarNode/nickName"), StringUtil::clipString(p->getNickName(), 4));
        }
        EXPECT_EQ(desk.getChildrenCount(), c.names.size()) << "a rebuild leaves no seat of the last table";
        shoot("desk_" + std::to_string(count) + "_players");
    }
}

// A player who sits down later gets a seat; a reset takes every seat away.
TEST_F(DeskLayoutTest, LateSeatsJoinAndAResetClearsThem) {
    Json room = room_records::threeSeats(kCode);
    const Json third = room["players"][2];
    room["players"].erase(2);
    phz::DeskLayout& desk = enter(room);
    ASSERT_EQ(desk.getPlayerCount(), 2u);
    Json sitDown = room;
    sitDown["players"] = Json::array({third});
    game().onSitDown({{"room", sitDown}});
    ASSERT_EQ(desk.getPlayerCount(), 3u);
    const phz::PlayerBase* late = desk.getPlayer(3);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->getName(), "LEFT_TOP");

    EventUtils::dispatchEvent(E::EVENT_GAME_RESET, Json());
    EXPECT_EQ(desk.getPlayerCount(), 0u);
    hd_.stepFrames(1, 0.f);
    EXPECT_EQ(desk.getChildrenCount(), 0u);
}

// The turn clock runs on one seat at a time; once it ran out it stays up at "00". The offline
// mark and the location follow their pushes.
TEST_F(DeskLayoutTest, OneClockRunsAtATimeAndStaysUpWhenItRunsOut) {
    phz::DeskLayout& desk = enter(room_records::threeSeats(kCode));
    phz::PlayerBase& own = *desk.getPlayer(1);
    phz::PlayerBase& right = *desk.getPlayer(2);
    const int64_t now = TimeUtils::getServerTime();
    cutDown(2, now + 12);
    EXPECT_TRUE(shown(right, "clock"));
    EXPECT_EQ(text(right, "clock/txt"), "12");
    EXPECT_FALSE(shown(own, "clock"));

    phz::PHZWatcher::dispatch("room.offline",
                              {{"room", {{"code", kCode}, {"players", {{{"guid", 1003}, {"isOffline", true}}}}}}});
    phz::PHZWatcher::dispatch(
        "room.location",
        {{"room",
          {{"code", kCode},
           {"players",
            {{{"guid", 1002},
              {"location", {{"city", "长沙"}, {"district", "岳麓"}, {"longitude", 112.9}, {"latitude", 28.2}}}}}}}}});
    advance(0.3);
    EXPECT_TRUE(shown(*desk.getPlayer(3), "avatarNode/offline"));
    EXPECT_FALSE(shown(right, "avatarNode/offline"));
    EXPECT_EQ(text(right, "location"), "长沙-岳麓");
    EXPECT_EQ(text(own, "location"), "未授权定位");
    advance(2);
    shoot("desk_3_players_clock_offline");

    // The next turn stops the running clock; a clock that runs out stays up at "00".
    cutDown(1, TimeUtils::getServerTime() + 2);
    EXPECT_FALSE(shown(right, "clock"));
    EXPECT_TRUE(shown(own, "clock"));
    advance(2.6);
    EXPECT_TRUE(shown(own, "clock"));
    EXPECT_EQ(text(own, "clock/txt"), "00");
    // Decisions coming stop every clock.
    EventUtils::dispatchEvent(E::EVENT_ACTIONCOME, Json());
    EXPECT_FALSE(shown(own, "clock"));
}

// Each push of a turn names its deadline again: the running clock goes on as it was (no label
// drawn anew, the same countdown around the avatar), while a new deadline or another seat's turn
// starts the clock afresh.
TEST_F(DeskLayoutTest, APushRepeatingTheTurnsDeadlineLeavesItsClockRunning) {
    phz::DeskLayout& desk = enter(room_records::threeSeats(kCode));
    phz::PlayerBase& right = *desk.getPlayer(2);
    phz::PlayerBase& own = *desk.getPlayer(1);
    const int64_t deadline = TimeUtils::getServerTime() + 12;
    cutDown(2, deadline);
    const eng::Node* countdown = right.node("circleRoot")->getChildren().at(0).get();
    const auto rasterised = eng::Label::rasterizationCount();
    advance(0.2);
    cutDown(2, deadline);
    cutDown(2, deadline);
    EXPECT_EQ(eng::Label::rasterizationCount(), rasterised);
    ASSERT_EQ(right.node("circleRoot")->getChildrenCount(), 1u);
    EXPECT_EQ(right.node("circleRoot")->getChildren().at(0).get(), countdown);
    EXPECT_TRUE(right.countsDownTo(deadline));
    advance(1.0);
    EXPECT_EQ(text(right, "clock/txt"), "11");

    cutDown(2, deadline + 5);
    EXPECT_TRUE(right.countsDownTo(deadline + 5));
    EXPECT_EQ(text(right, "clock/txt"), "16");
    cutDown(1, deadline);
    EXPECT_FALSE(shown(right, "clock"));
    EXPECT_FALSE(right.countsDownTo(deadline + 5));
    EXPECT_EQ(right.node("circleRoot")->getChildrenCount(), 0u);
    EXPECT_TRUE(own.countsDownTo(deadline));
}

// The next round's room push keeps the seat of every player who sits where they sat and shows
// the new record on it: new dealer, score and name, clocks stopped, offline mark gone; a player
// now sitting elsewhere gets a new seat. The kept seats look as seats built anew would.
TEST_F(DeskLayoutTest, TheNextRoundKeepsSeatsAndShowsItsRecordOnThem) {
    phz::DeskLayout& desk = enter(room_records::threeSeats(kCode));
    // Seats are told apart by their references: a new seat may take a gone one's address.
    const eng::NodeRef own = desk.getPlayer(1)->getRef();
    const eng::NodeRef right = desk.getPlayer(2)->getRef();
    const eng::NodeRef left = desk.getPlayer(3)->getRef();
    const auto* rightSeat = static_cast<const phz::PlayerBase*>(right.get());
    const auto* leftSeat = static_cast<const phz::PlayerBase*>(left.get());
    cutDown(2, TimeUtils::getServerTime() + 12);
    phz::PHZWatcher::dispatch("room.offline",
                              {{"room", {{"code", kCode}, {"players", {{{"guid", 1003}, {"isOffline", true}}}}}}});
    advance(0.3);
    ASSERT_TRUE(shown(*rightSeat, "clock"));
    ASSERT_TRUE(shown(*leftSeat, "avatarNode/offline"));

    // Round two: 1002 deals, has another score and name; 1001 and 1003 change places.
    Json next = room_records::room({"1003", "1002", "1001"}, kCode, 2);
    next["dealer"] = 1002;
    next["players"][1]["score"] = 87;
    next["players"][1]["nickname"] = "第二局的名字";
    phz::DeskLayout& again = enter(next);
    ASSERT_EQ(&again, &desk);
    ASSERT_EQ(desk.getPlayerCount(), 3u);
    EXPECT_EQ(desk.getChildrenCount(), 3u);
    const phz::PlayerBase& kept = *desk.getPlayer(2);
    EXPECT_EQ(&kept, right.get()) << "the player who sits where they sat keeps the seat";
    EXPECT_EQ(data().getPlayerByGUid("1002")->getViewId(), 2);
    EXPECT_EQ(own.get(), nullptr) << "a player sitting elsewhere gets a new seat";
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_FALSE(shown(kept, "clock"));
    EXPECT_EQ(text(kept, "clock/txt"), "00");
    EXPECT_TRUE(shown(kept, "declarer"));
    EXPECT_EQ(text(kept, "avatarNode/count"), "87");
    EXPECT_EQ(text(kept, "avatarNode/nickName"), StringUtil::clipString("第二局的名字", 4));
    EXPECT_FALSE(shown(*desk.getPlayer(3), "avatarNode/offline"));
    hd_.stepFrames(1, 0.f);
    const eng::Image reseated =
        shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "desk", "desk_3_players_next_round");

    // The same record seated from nothing, and told who deals as the room push tells it, shows
    // the same picture.
    desk.clear();
    desk.onSendInfo();
    EventUtils::dispatchEvent(E::EVENT_UPDATE_DEALER, Json());
    ASSERT_EQ(right.get(), nullptr);
    hd_.stepFrames(1, 0.f);
    const eng::Image fresh = shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "desk",
                                         "desk_3_players_next_round_fresh");
    ASSERT_EQ(reseated.width(), fresh.width());
    EXPECT_EQ(changedPixels(reseated, fresh, 0, 0, fresh.width(), fresh.height()), 0);
}

TEST_F(DeskLayoutTest, AGoldTableSeatsGoldTableSeats) {
    Json room = room_records::twoSeats(kCode);
    room["type"] = phz::enums::ROOM_TYPE::MIX;
    room["config"]["type"] = phz::enums::MATCH_TYPE::GOLD;
    phz::DeskLayout& desk = enter(room);
    ASSERT_EQ(desk.getPlayerCount(), 2u);
    EXPECT_NE(dynamic_cast<phz::RatePlayer*>(desk.getPlayer(1)), nullptr);
    // A score refresh passes over seats that show no score.
    EventUtils::dispatchEvent(E::EVENT_UPDATE_SCORE, Json());
    EXPECT_EQ(desk.getPlayer(1)->node("avatarNode/count"), nullptr);
}

// A table of a player count without positions seats nobody.
TEST(DeskLayoutAlone, ARecordOfAnUnknownPlayerCountSeatsNobody) {
    eng::test::HeadlessDirector hd;
    phz::PHZGameData four;
    Json room = room_records::room({"1001", "1002", "1003", "1004"});
    four.processGameData(room, "1001", false);
    ASSERT_EQ(four.getNumType(), 4);
    phz::DeskLayout& desk = hd.scene().addChild(std::make_unique<phz::DeskLayout>([&four] { return &four; }));
    desk.onSendInfo();
    EXPECT_EQ(desk.getPlayerCount(), 0u);
}

}  // namespace
