// The timed-match hall and its sign-up screens against the peer's demo world: the hall with and
// without banners, a sub-hall and back twice, the entries' live player counts, the banner and
// entry pictures fetched from the peer's HTTP side.
#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/timer/TimerMatchPanel.h"
#include "match/views/panel/timer/TimerMatchSelectedPanel.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "support/ServedPictures.h"

namespace {

namespace M = MatchEventConfig;

class TimerHallScreensTest : public MatchScreensBed {
protected:
    TimerMatchController& timer() { return TimerMatchController::getInstance(); }
    static std::string entryText(eng::ListView* list, std::size_t i, const char* path) {
        auto* item = static_cast<BaseView*>(list->getItem(i));
        return textOf(item->layout()->getChildByPath(path));
    }
};

TEST_F(TimerHallScreensTest, TheHallShowsItsOpenEntriesBesideItsBannersAndASubHallInItsPlace) {
    start();
    openHall();
    eng::Node* main = view("selected");
    ASSERT_NE(main, nullptr);
    eng::ListView* list = listOf(main);
    // The closed entry is left out: the three-round match and the sub-hall remain.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(entryText(list, 0, "infonode/title"), "跑胡子三轮赛");
    const int before = timer().getMatchInfoById(std::string("timer-phz"), std::nullopt)->getPlayerCount();
    EXPECT_EQ(entryText(list, 0, "infonode/numlab"), std::to_string(before));
    EXPECT_NE(entryText(list, 0, "infonode/timelab"), "");
    EXPECT_FALSE(static_cast<BaseView*>(list->getItem(1))->layout()->getChildByPath("infonode")->isVisible());
    auto* pager =
        dynamic_cast<eng::PageView*>(static_cast<BaseView*>(main)->layout()->getChildByPath("adNode/pageview"));
    ASSERT_EQ(pager->getPageCount(), 2u);
    eng::Node* dots = static_cast<BaseView*>(main)->layout()->getChildByPath("adNode/indicator");
    EXPECT_TRUE(dots->getChildByPath("dot_0/sel")->isVisible());
    EXPECT_FALSE(dots->getChildByPath("dot_1/sel")->isVisible());
    // The list stands beside the pager, inside the screen less its margins.
    EXPECT_FLOAT_EQ(list->getContentSize().width,
                    1334 - TimerMatchSelectedPanel::SIDE_MARGIN - 300 - TimerMatchSelectedPanel::PAGER_GAP);
    shoot("timer_hall");

    // Another player signs up: the entry's count follows the room's on the next refresh event.
    timer().getMatchInfoById(std::string("timer-phz"), std::nullopt)->addPlayerCount();
    EventUtils::dispatchEvent(M::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
    EXPECT_EQ(entryText(list, 0, "infonode/numlab"), std::to_string(before + 1));

    // The sub-hall opens in the hall's place; back closes it, and only a second back leaves.
    tapNode(static_cast<BaseView*>(list->getItem(1))->layout()->getChildByPath("clickbg"));
    advance(0.1);
    eng::Node* sub = view("other");
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(listOf(sub)->getItems().size(), 4u);
    EXPECT_FALSE(static_cast<BaseView*>(sub)->layout()->getChildByName("adNode")->isVisible());
    EXPECT_FLOAT_EQ(listOf(sub)->getContentSize().width, 1334 - TimerMatchSelectedPanel::SIDE_MARGIN);
    shoot("timer_subhall");
    int replays = 0;
    EventUtils::registeEventListener("hall-test", LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION,
                                     [&replays](Json&) { ++replays; });
    tapNode(nodeOf("TimerMatchPanel", "lefttop/backBtn"));
    EXPECT_EQ(view("other"), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(panel("TimerMatchPanel"), nullptr);
    EXPECT_EQ(replays, 0);
    tapNode(nodeOf("TimerMatchPanel", "lefttop/backBtn"));
    advance(0.5);
    EXPECT_EQ(panel("TimerMatchPanel"), nullptr);
    EXPECT_EQ(replays, 1);
    EventUtils::removeAllListeners("hall-test");
}

class TimerHallPicturesTest : public TimerHallScreensTest {
protected:
    // The world's timed hall with the banners' and the entry's pictures at those addresses.
    static Json hallPictured(const std::string& firstBanner, const std::string& secondBanner,
                             const std::string& entry) {
        Json halls = worldFile("match.json")["matches"]["halls"];
        for (Json& item : halls["phz"]["items"]) {
            const std::string id = item.value("_id", "");
            if (id == "banner-phz") item["backgroundUrl"] = firstBanner;
            if (id == "banner-phz-new") item["backgroundUrl"] = secondBanner;
            if (id == "match-phz") item["backgroundUrl"] = entry;
        }
        return {{"matches", {{"halls", halls}}}};
    }
    std::string served(const std::string& name) const { return peerHttp->baseUrl() + "/pictures/" + name; }
    eng::PageView* banners() {
        return dynamic_cast<eng::PageView*>(
            static_cast<BaseView*>(view("selected"))->layout()->getChildByPath("adNode/pageview"));
    }
    eng::Node* entryPicture() {
        auto* item = static_cast<BaseView*>(listOf(view("selected"))->getItem(0));
        return item->layout()->getChildByPath("loadbg/picture");
    }
    int fetched(const std::string& path) const {
        int n = 0;
        for (const peer::PeerHttpRecord& r : peerHttp->script().received()) n += r.path == path;
        return n;
    }
};

TEST_F(TimerHallPicturesTest, BannersAndAnEntryShowThePicturesThePeerServes) {
    using test_support::showsDownloaded;
    start();
    openHall();
    eng::PageView* pager = banners();
    ASSERT_TRUE(pager && pager->getPageCount() == 2u);
    ASSERT_NE(entryPicture(), nullptr);
    EXPECT_TRUE(pumpUntil([&] {
        return showsDownloaded(pager->getPage(0)->getChildByName("picture"), served("timer_banner_1.png")) &&
               showsDownloaded(pager->getPage(1)->getChildByName("picture"), served("timer_banner_2.png")) &&
               showsDownloaded(entryPicture(), served("timer_entry_phz.png"));
    })) << test_support::textureOf(pager->getPage(0)->getChildByName("picture"));
    EXPECT_EQ(pager->getPage(0)->getChildByName("picture")->getContentSize(), eng::Size(300, 510));
    shoot("timer_hall_served");
}

// A banner the peer does not have and one of another scheme show the hall's own backdrop: no
// stand-in picture over it, one log line a failed fetch and one for the refused address.
TEST_F(TimerHallPicturesTest, AMissingOrRefusedBannerLeavesTheHallsBackdrop) {
    const std::string foreign = "file:///tmp/banner.png";
    more = {hallPictured("{http}/pictures/none.png", foreign, "{http}/pictures/timer_entry_phz.png")};
    testing::internal::CaptureStdout();
    start();
    openHall();
    const bool asked = pumpUntil([&] {
        // Asked, and the answer taken in: the peer records a request as it arrives.
        return fetched("/pictures/none.png") > 0 && ResManager::getInstance().getDownloadsInFlight() == 0;
    });
    advance(1);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(asked);
    eng::PageView* pager = banners();
    ASSERT_TRUE(pager && pager->getPageCount() == 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(test_support::textureOf(pager->getPage(i)->getChildByName("picture")), "") << i;
    }
    EXPECT_TRUE(static_cast<BaseView*>(view("selected"))->layout()->getChildByPath("adNode/bg")->isVisible());
    EXPECT_EQ(test_support::linesWith(log, "download failed: status 404"), fetched("/pictures/none.png"));
    EXPECT_EQ(test_support::linesWith(log, "refused picture address:" + foreign), 1);
    EXPECT_EQ(test_support::linesWith(log, "load sprite error"), 0);
    shoot("timer_hall_missing_banners");
}

}  // namespace
