// The marquee against the peer: which broadcasts are due where and when, the order and timing
// of a pass, the 30 s re-check, the club notice and the places without a strip. The peer's
// reply sets the server clock to 2026-06-01 20:30:00; the test steps the virtual clock.
#include <functional>
#include <set>
#include <utility>

#include "CommonPeerTestBed.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/BroadController.h"
#include "common/model/BroadData.h"
#include "common/views/panel/broad/BroadNode.h"
#include "core/event/EventUtils.h"
#include "engine/draw/Label.h"
#include "lobby/views/scene/UpdateScene.h"
#include "platform/PlatformConfig.h"

namespace {

constexpr const char* kWelcome = "欢迎来到跑胡子";     // priority 2, lobby
constexpr const char* kMaintain = "今晚22点停服维护";  // priority 5, lobby
constexpr const char* kTable = "牌桌内请文明用语";     // game tables only
constexpr const char* kEvening = "夜间活动开始了";     // lobby, 20:40:00 to 20:45:00 only

class BroadControllerTest : public CommonPeerTestBed {
protected:
    BroadControllerTest() : CommonPeerTestBed("broadcast.json") {
        defineScene("PHZGameScene");
        definePanel("ClubLobbyPanel");
        definePanel("RoomPanel");
        enterScene(LobbyScene::MODULE_PATH);
    }

    BroadController& broad() { return BroadController::getInstance(); }
    BroadNode* strip() { return broad().getBroadNode(); }
    // The text on display, "" while the strip is hidden or has none.
    std::string onDisplay() {
        BroadNode* node = strip();
        if (!node || !node->isVisible() || !node->getCurBroadData()) return {};
        return node->getCurBroadData()->getContent();
    }
    std::string label(const char* name) {
        eng::Node* content = strip()->layout()->getChildByName("clip")->getChildByName("content");
        return static_cast<eng::Label*>(content->getChildByName(name))->getString();
    }
    void receiveBroadcasts() {
        // Asked once: the answer sets the server clock, which a reconnection under a loaded
        // machine must not set back.
        connect([asked = false]() mutable {
            if (!std::exchange(asked, true)) BroadController::getInstance().sendGetBroad();
        });
        ASSERT_TRUE(pumpUntil([this] { return !broad().getSystemEntries().empty(); }));
        start_ = director().getTotalTime();
    }
    // Steps the virtual clock to `seconds` after the broadcasts arrived.
    void at(double seconds) {
        const double left = start_ + seconds - director().getTotalTime();
        if (left > 0) hd_.advance(left);
    }
    void clubNotice(const Json& data) { EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CLUBBROADPUSH, data); }

    double start_ = 0;
};

TEST_F(BroadControllerTest, OnlyWellFormedBroadcastsForThisChannelAreKept) {
    receiveBroadcasts();
    std::vector<std::string> kept;
    for (const auto& entry : broad().getSystemEntries()) kept.push_back(entry->getContent());
    // Another channel's, the malformed ones and the one without a channel list are dropped.
    EXPECT_EQ(kept, (std::vector<std::string>{kMaintain, kWelcome, kTable, kEvening, "上个月的活动"}));
    EXPECT_EQ(requestsOn("player.getSystemRadio"), 1);
    const auto sent = peer_->received();
    for (const auto& r : sent) {
        if (r.path == "player.getSystemRadio") EXPECT_EQ(Json::parse(r.json), Json({{"gameId", kGameId}}));
    }
}

TEST_F(BroadControllerTest, ChannelFamilies) {
    struct Case {
        std::vector<int> platform;
        int channel;
        bool shows;
    };
    const Case cases[] = {
        {{100}, 101, true},  {{100}, PLT_MW_WIN_TEST, true},
        {{100}, 207, false}, {{100}, 200, false},
        {{300}, 300, true},  {{300}, 399, true},
        {{300}, 400, false}, {{300}, 101, false},
        {{207}, 207, true},  {{101, 207}, 207, true},
        {{}, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BroadController::matchesChannel(c.platform, c.channel), c.shows) << "channel " << c.channel;
    }
}

// Two due texts of priorities 5 and 2 in the lobby: the 2 enters at once and shows until 4.2 s,
// the 5 rolls in and shows until 7.7 s, the strip hides; the re-check 30 s later finds both
// due again and the strip enters with the 2.
TEST_F(BroadControllerTest, APassRollsThroughTheDueTextsAndTheRecheckBringsTheNext) {
    receiveBroadcasts();
    EXPECT_EQ(onDisplay(), kWelcome);
    EXPECT_EQ(label("title"), "系统公告：");
    EXPECT_EQ(label("txt"), kWelcome);
    at(4.1);
    EXPECT_EQ(onDisplay(), kWelcome);
    at(4.3);
    EXPECT_EQ(onDisplay(), kMaintain) << "rolled in";
    at(5.0);
    EXPECT_EQ(label("txt"), kMaintain) << "the roll has ended";
    at(7.6);
    EXPECT_EQ(onDisplay(), kMaintain);
    at(7.8);
    EXPECT_EQ(onDisplay(), "") << "the strip hides after the last";
    EXPECT_TRUE(broad().hasPendingRecheck());
    at(37.6);
    EXPECT_EQ(onDisplay(), "");
    at(37.8);
    EXPECT_EQ(onDisplay(), kWelcome) << "both due again; the entrance starts over with priority 2";
    EXPECT_FALSE(broad().hasPendingRecheck());
}

TEST_F(BroadControllerTest, ATableTextShowsOnlyAtTheTable) {
    receiveBroadcasts();
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {  // 50 s in the lobby
        hd_.advance(0.1);
        seen.insert(onDisplay());
    }
    EXPECT_FALSE(seen.count(kTable));
    enterScene("testing.PHZGameScene");
    EXPECT_EQ(broad().getShowPosition(), BroadController::SHOW_POS::ROOM);
    seen.clear();
    for (int i = 0; i < 500; ++i) {
        hd_.advance(0.1);
        seen.insert(onDisplay());
    }
    EXPECT_TRUE(seen.count(kTable));
    EXPECT_FALSE(seen.count(kWelcome)) << "lobby texts are not due at the table";
}

TEST_F(BroadControllerTest, ADailyWindowHoldsOnlyBetweenItsHours) {
    receiveBroadcasts();
    // 20:30:00 to 20:50:00, noting when the evening text is on display.
    std::vector<double> shownAt;
    for (double t = 0; t < 1200; t += 0.1) {
        at(t);
        if (onDisplay() == kEvening) shownAt.push_back(t);
    }
    ASSERT_FALSE(shownAt.empty());
    EXPECT_GE(shownAt.front(), 600.0) << "not before 20:40:00";
    EXPECT_LE(shownAt.back(), 900.0 + 4.2) << "not chosen after 20:45:00";
}

TEST_F(BroadControllerTest, TheClubNoticeHoldsTheStripAndChangesInPlace) {
    clubNotice({{"clubId", 8}, {"playWayId", 3}, {"content", "今晚八点茶楼比赛"}});
    EXPECT_EQ(onDisplay(), "") << "not in the club lobby yet";
    openPanel("ClubLobbyPanel");
    EXPECT_EQ(broad().getShowPosition(), BroadController::SHOW_POS::CLUB);
    EXPECT_EQ(onDisplay(), "今晚八点茶楼比赛");
    EXPECT_EQ(label("title"), "茶楼公告：");
    hd_.advance(10);
    EXPECT_EQ(onDisplay(), "今晚八点茶楼比赛") << "having only itself to follow, it stays";
    EXPECT_EQ(label("txt"), "今晚八点茶楼比赛");

    BroadData* entry = broad().getClubEntry().get();
    clubNotice({{"clubId", 8}, {"playWayId", 3}, {"content", "比赛改到九点"}});
    EXPECT_EQ(broad().getClubEntry().get(), entry) << "the same entry takes the new notice";
    EXPECT_EQ(label("txt"), "比赛改到九点") << "changed in place, without a roll";

    // A notice without content withdraws it.
    clubNotice({{"clubId", 8}, {"playWayId", 3}, {"content", ""}});
    EXPECT_EQ(broad().getClubEntry(), nullptr);
    EXPECT_EQ(onDisplay(), "");
}

TEST_F(BroadControllerTest, ClosingTheClubLobbyClearsTheStripAndTheLobbyTextsEnter) {
    openPanel("ClubLobbyPanel");
    clubNotice({{"clubId", 8}, {"playWayId", 3}, {"content", "今晚八点茶楼比赛"}});
    receiveBroadcasts();
    hd_.advance(10);
    EXPECT_EQ(onDisplay(), "今晚八点茶楼比赛") << "lobby texts are not due in the club";

    closePanel("ClubLobbyPanel");
    EXPECT_EQ(broad().getShowPosition(), BroadController::SHOW_POS::LOBBY);
    EXPECT_EQ(broad().getClubEntry(), nullptr);
    EXPECT_EQ(onDisplay(), kWelcome);
    eng::Node* icon = strip()->layout()->getChildByName("icon");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 2.f) << "with the entrance";
    hd_.advance(1.5);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.f);
}

// Two ways to a place without a strip: a room panel opened in the lobby (also after it closes,
// until the next scene) and a scene in no row, the update screen. The strip finishes what waits
// and takes nothing new until the lobby is entered again.
TEST_F(BroadControllerTest, PlacesWithoutAStripTakeNoNewTexts) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"room panel",
         [this] {
             openPanel("RoomPanel");
             EXPECT_EQ(broad().getShowPosition(), BroadController::SHOW_POS::NONE);
             closePanel("RoomPanel");
         }},
        {"update screen", [this] { enterScene(UpdateScene::MODULE_PATH); }},
    };
    receiveBroadcasts();
    double base = 0;
    for (const Case& c : cases) {
        at(base);
        c.leave();
        EXPECT_EQ(broad().getShowPosition(), BroadController::SHOW_POS::NONE) << c.what;
        at(base + 8);
        EXPECT_EQ(onDisplay(), "") << c.what << ": the waiting list finished";
        at(base + 80);
        EXPECT_EQ(onDisplay(), "") << c.what << ": re-checks find nothing due";
        enterScene(LobbyScene::MODULE_PATH);
        EXPECT_EQ(onDisplay(), kWelcome) << c.what;
        base += 100;
    }
}

}  // namespace
