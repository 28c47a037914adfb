// The rated match's screens against the peer's demo world, headless on the stepped clock: the
// lobby's pages at both screen widths, its touch blocker, the waiting screen's countdown, the
// recommendation's texts and its retry after coin gold is bought, and the three table screens.
#include <algorithm>
#include <map>

#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/rate/RateItem.h"
#include "match/views/panel/rate/RateMatchPanel.h"
#include "match/views/panel/rate/RateMatchRulePanel.h"
#include "match/views/panel/rate/RateMatchWaitPanel.h"
#include "match/views/panel/rate/RateRecommandPanel.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "support/engine/HeadlessDirector.h"

namespace {

namespace M = MatchEventConfig;

// The tests open the rated match's panels by an event, a controller call or the panel manager, let
// the stepped clock run, and read the result back by panel class name and node path. pumpUntil
// waits for something whose moment is not fixed, advance moves on by a known time. Requests that
// reached the peer are counted through receivedOn, so a test can tell that a tap asked for a
// table, or that it did not. The tests of plain text functions do without start(); the others need
// it before anything is opened.
class RateMatchScreensTest : public MatchScreensBed {
protected:
    // Goes through the event instead of creating the panel, so the event's handling is tested too.
    // It returns as soon as the panel exists, while the slides and the tile fades still run; the
    // touch blocker's test relies on that. A failed ASSERT leaves only this helper, so the caller
    // goes on and has to check what it uses next.
    void openLobby() {
        EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}, {"gameId", 1001}});
        ASSERT_TRUE(pumpUntil([] { return panel("RateMatchPanel") != nullptr; }));
    }
    RateMatchController& rated() { return RateMatchController::getInstance(); }
    // The lobby opened with 3000 coins, its tiles faded in: its page view.
    eng::PageView* lobbyPages() {
        // The balance is set before the lobby opens, so the panel is built with it.
        setCoins(3000);
        openLobby();
        advance(0.5);
        // The cast gives null for a missing node as well as for one of another type, so callers
        // assert on the result before using it.
        return dynamic_cast<eng::PageView*>(nodeOf("RateMatchPanel", "page"));
    }
};

// The rows of a page: how many tiles share each height, from the top.
std::vector<int> rowsOf(eng::Node& page) {
    // std::greater puts the largest y first, which is the top row. Tiles share a row only if their
    // y is exactly equal. Eight tiles at three heights, three, three and two of them, give {3, 3,
    // 2}.
    std::map<float, int, std::greater<>> rows;
    eng::Node* grid = page.getChildByName("grid");
    // A page without a grid gives an empty list, so the comparison in the test fails instead of
    // the walk crashing.
    if (!grid) return {};
    for (const auto& tile : grid->getChildren()) ++rows[tile->getPositionY()];
    std::vector<int> out;
    for (const auto& [y, n] : rows) out.push_back(n);
    return out;
}

// A screen width and the tiles expected in each row of the first page, from the top. The rows of a
// case add up to the eight tiles a page holds: 3 + 3 + 2 or 4 + 4.
struct PageCase {
    int width;
    std::vector<int> firstPage;
};

class RateLobbyWidthTest : public RateMatchScreensTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RateLobbyWidthTest, NineRoomsFillAPageOfEightAndOneInColumnsOfTheScreenWidth) {
    start(GetParam().width);
    setCoins(3000);
    openLobby();
    // Every tile has faded in: nine, 0.06 s apart, 0.17 s each.
    advance(1);
    auto* pages = dynamic_cast<eng::PageView*>(nodeOf("RateMatchPanel", "page"));
    ASSERT_NE(pages, nullptr);
    // Fatal, because both pages are indexed below.
    ASSERT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(rowsOf(*pages->getPage(0)), GetParam().firstPage);
    EXPECT_EQ(rowsOf(*pages->getPage(1)), (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(pages->getContentSize().width, director().getVisibleSize().width);
    // The grid stays inside the page, between the top bar and the quick start.
    eng::Node* grid = pages->getPage(0)->getChildByName("grid");
    // The height is taken after scaling, so a grid shrunk to fit its page passes. The half unit
    // leaves room for float rounding.
    EXPECT_LE(grid->getContentSize().height * grid->getScaleY(), RateMatchPanel::PAGE_HEIGHT + 0.5f);
    // The quick start names the match and the room that holds 3000 coins.
    EXPECT_EQ(textOf(nodeOf("RateMatchPanel", "quick/txt/match")), "跑胡子金币场");
    EXPECT_EQ(textOf(nodeOf("RateMatchPanel", "quick/txt/room")), "初级场");
    EXPECT_EQ(textOf(nodeOf("RateMatchPanel", "topRight/item_1/txt")), "3000");
    shoot("rate_lobby");
}

// The last argument names each case by its width, as in .../1334. Case names must differ within a
// suite, so a second case of the same width needs another naming.
INSTANTIATE_TEST_SUITE_P(Widths, RateLobbyWidthTest,
                         ::testing::Values(PageCase{1334, {3, 3, 2}}, PageCase{1624, {4, 4}}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(RateMatchScreensTest, TilesTakeTheirBackByPlaceAndTheirRangeText) {
    start();
    setCoins(3000);
    rated().requestEnterRate(1001, false);
    // The match may not be there yet when the request returns, and it is dereferenced below, so
    // the test stops here if it does not come.
    ASSERT_TRUE(pumpUntil([this] { return rated().getCurrentMatch() != nullptr; }));
    EXPECT_EQ(RateItem::backPicture(1), "match/rate/rate_back_1.png");
    EXPECT_EQ(RateItem::backPicture(4), "match/rate/rate_back_4.png");
    // Places count from 1, and from the fourth on the same back repeats: 5 and 9 both take picture
    // 4.
    EXPECT_EQ(RateItem::backPicture(5), "match/rate/rate_back_4.png");
    EXPECT_EQ(RateItem::backPicture(9), "match/rate/rate_back_4.png");
    const RateMatchData& match = *rated().getCurrentMatch();
    // Room indexes count from 0, so index 8 further down is the ninth room. The items are built
    // without a lobby around them, which keeps their texts apart from the panel's layout and
    // fades.
    RateItem open(match.rateRoomAt(2), true);  // 200000 and up: no range text
    EXPECT_EQ(textOf(open.layout()->getChildByName("rate")), "20万以上");
    RateItem ranged(match.rateRoomAt(0), true);
    // A bound of 50000 is written as 5万, while 1000 stays in digits.
    EXPECT_EQ(textOf(ranged.layout()->getChildByName("rate")), "1000-5万");
    RateItem hot(match.rateRoomAt(8), true);
    EXPECT_NE(hot.layout()->getChildByPath("rateBack/icon"), nullptr) << "the room's own picture lies over its back";
}

TEST_F(RateMatchScreensTest, ClosingTheLobbyBeforeItsSlidesEndLiftsTheTouchBlocker) {
    start();
    openLobby();
    EXPECT_TRUE(SceneManager::getInstance().isSwallow());
    // Closed right after opening, when the blocker is up and the animation has not reached its
    // end. A blocker lifted only by that end would stay and keep the scene deaf to touches.
    panel("RateMatchPanel")->destroy(true);
    advance(0.05);
    EXPECT_FALSE(SceneManager::getInstance().isSwallow());
    openLobby();
    // The slide and fade times come from the panel's own constants, so the test follows a change
    // to them; 0.05 s is the margin past the end.
    advance(RateMatchPanel::SLIDE_SECONDS + RateMatchPanel::FADE_INTERVAL + 0.05);
    EXPECT_FALSE(SceneManager::getInstance().isSwallow()) << "lifted once the tiles have faded in";
}

TEST_F(RateMatchScreensTest, TheWaitingScreenCountsDownTwentySecondsToTheTimeoutAlert) {
    // A server that takes the request but finds no table yet.
    more.push_back(
        Json{{"rules", {{{"path", "gameDispatcher.joinMatchRoom"}, {"reply", {{"body", {{"statusCode", 0}}}}}}}}});
    // The extra rule is in place before the start, so it holds for the join request of the tap
    // below. The reply reports status 0 but brings no table, which leaves the waiting screen up
    // for its whole countdown.
    start();
    eng::PageView* pages = lobbyPages();
    ASSERT_NE(pages, nullptr);
    // 3000 coins fit this room, so the tap leads to the waiting screen and not to the
    // recommendation.
    tapNode(pages->getPage(0)->getChildByPath("grid/tile_1"));
    ASSERT_TRUE(pumpUntil([] { return panel("RateMatchWaitPanel") != nullptr; }));
    advance(0.1);
    EXPECT_EQ(textOf(nodeOf("RateMatchWaitPanel", "ticker")), "20s");
    // Which tip appears is not fixed, so any entry of TIPS is accepted.
    const std::string tip = textOf(nodeOf("RateMatchWaitPanel", "tips"));
    EXPECT_TRUE(std::find(std::begin(RateMatchWaitPanel::TIPS), std::end(RateMatchWaitPanel::TIPS), tip) !=
                std::end(RateMatchWaitPanel::TIPS))
        << tip;
    // The back key is off while the screen waits and must work again once it has closed, whether
    // by the timeout here or by a refusal in the next test.
    EXPECT_FALSE(SceneManager::getInstance().isBackKeyEnable());
    shoot("rate_waiting");
    // About 19.1 s have now passed, so the ticker reads 1s and the alert is not up. The 1.2 s that
    // follow bring it to about 20.3 s, past the twenty.
    advance(19);
    EXPECT_EQ(textOf(nodeOf("RateMatchWaitPanel", "ticker")), "1s");
    EXPECT_FALSE(alertShown(RateMatchWaitPanel::TIMEOUT_TEXT));
    advance(1.2);
    EXPECT_EQ(panel("RateMatchWaitPanel"), nullptr);
    EXPECT_TRUE(alertShown(RateMatchWaitPanel::TIMEOUT_TEXT));
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
}

TEST_F(RateMatchScreensTest, ARefusedTableRequestClosesTheWaitingScreen) {
    start();
    // The panel is created directly, with no tap and no table request of the test's own, so the
    // error event alone has to close it.
    PanelManager::getInstance().createPanel(RateMatchWaitPanel::MODULE_PATH, {}, true, false, {{"gameId", 1001}});
    ASSERT_TRUE(pumpUntil([] { return panel("RateMatchWaitPanel") != nullptr; }));
    advance(0.5);
    EventUtils::dispatchEvent(M::MATCH_EVT_DISPATCH_ERROR);
    advance(0.5);
    EXPECT_EQ(panel("RateMatchWaitPanel"), nullptr);
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
}

// The ninth room stands alone on the second page: the finger that swipes there from a tile of
// the first turns the page without tapping that tile, and the ninth is then tapped as any.
TEST_F(RateMatchScreensTest, ASwipeFromATileTurnsThePageWithoutTappingTheTile) {
    start();
    eng::PageView* pages = lobbyPages();
    ASSERT_NE(pages, nullptr);
    // Later checks compare with this count, so requests made before the swipe do not matter.
    const std::size_t tables = receivedOn("gameDispatcher.joinMatchRoom").size();
    eng::TouchDispatcher& touches = director().getTouchDispatcher();
    const eng::Vec2 from = eng::test::HeadlessDirector::centreOf(*pages->getPage(0)->getChildByPath("grid/tile_6"));
    touches.dispatch(eng::TouchPhase::Began, 0, from);
    // Ten moves of 60 units, 0.02 s apart, make 600 units in 0.2 s. The clock runs between them so
    // that the swipe takes time instead of happening in one instant.
    for (int step = 1; step <= 10; ++step) {
        advance(0.02);
        touches.dispatch(eng::TouchPhase::Moved, 0, from - eng::Vec2{60.f * static_cast<float>(step), 0});
    }
    // The finger lifts where the last move left it, with the same touch id 0, so the three phases
    // form one gesture.
    touches.dispatch(eng::TouchPhase::Ended, 0, from - eng::Vec2{600, 0});
    // The second lets the page settle, and would also give a wrongly tapped tile time to open a
    // panel or send its request; the checks for nothing below depend on it.
    advance(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(panel("RateRecommandPanel"), nullptr);
    EXPECT_EQ(panel("RateMatchWaitPanel"), nullptr);
    EXPECT_EQ(receivedOn("gameDispatcher.joinMatchRoom").size(), tables);
    // Tile names count on across the pages: the second page begins with tile_9, not with tile_1.
    auto* ninth = dynamic_cast<RateItem*>(pages->getPage(1)->getChildByPath("grid/tile_9"));
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(textOf(ninth->layout()->getChildByName("name")), "传奇场");
    tapNode(ninth);
    // 3000 coins do not reach the legend room's range: its recommendation answers the tap.
    ASSERT_TRUE(pumpUntil([] { return panel("RateRecommandPanel") != nullptr; }));
    advance(0.5);
    EXPECT_EQ(textOf(nodeOf("RateRecommandPanel", "txt")), "您的金币不不足，无法进入：传奇场\n当前适合您的场次");
}

TEST_F(RateMatchScreensTest, TheRecommendationTextsFollowTheRoomsAndTheCoins) {
    // `other` names the room recommended instead and is empty if there is none; `tooMany` says
    // that the player holds too many coins for the chosen room.
    struct Case {
        std::string other;
        bool tooMany;
        std::string text;
    } cases[] = {
        {"中级场", false, "您的金币不不足，无法进入：初级场\n当前适合您的场次"},
        {"中级场", true, "您的牌技过高，无法在本场进行游戏\n推荐您去：中级场"},
        {"", false, "您的金币不不足，无法进入：初级场\n当前没有适合您的场次"},
        {"", true, "您的金币不不足，无法进入：初级场\n当前没有适合您的场次"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RateRecommandPanel::textFor("初级场", c.other, c.tooMany), c.text) << c.other << c.tooMany;
}

TEST_F(RateMatchScreensTest, BuyingCoinGoldRetriesTheChosenRoomNotTheRecommendedOne) {
    start();
    // 3000 coins: too few for the 100 room, which recommends the 20 room.
    setCoins(3000);
    rated().requestEnterRate(1001, false);
    ASSERT_TRUE(pumpUntil([this] { return rated().getCurrentMatch() != nullptr; }));
    // The balance does not fit this room, so the call opens the recommendation. The room asked for
    // here is the one the purchase has to try again.
    rated().enterRateGame(rated().getCurrentMatch()->getRateRoom("rate-phz-100"), false);
    ASSERT_TRUE(pumpUntil([] { return panel("RateRecommandPanel") != nullptr; }));
    advance(0.5);
    EXPECT_EQ(textOf(nodeOf("RateRecommandPanel", "txt")), "您的金币不不足，无法进入：中级场\n当前适合您的场次");
    EXPECT_TRUE(nodeOf("RateRecommandPanel", "btn_go")->isVisible());
    EXPECT_TRUE(nodeOf("RateRecommandPanel", "btn_get")->isVisible());
    EXPECT_NE(nodeOf("RateRecommandPanel", "node/item"), nullptr);
    shoot("rate_recommend");

    // Counted before the purchase, so exactly one more request means one retry.
    const std::size_t tables = receivedOn("gameDispatcher.joinMatchRoom").size();
    // The balance rises before the event is raised; a retry that still met 3000 coins would be
    // turned down again.
    setCoins(20000);
    // As the mall raises it for goods paid in an item that delivered coin gold.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK, {{"gainItemId", 0}});
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("gameDispatcher.joinMatchRoom").size() == tables + 1; }));
    // The id tells the two rooms apart: rate-phz-20 here would mean that the retry took the
    // recommended room.
    EXPECT_EQ(bodyOf(receivedOn("gameDispatcher.joinMatchRoom").back())["matchRoomDataId"], "rate-phz-100");
    // Another item bought asks for nothing.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK, {{"gainItemId", 108}});
    // A request that must not come cannot be waited for, so time passes first to let a wrong one
    // arrive before the count is compared.
    advance(0.5);
    EXPECT_EQ(receivedOn("gameDispatcher.joinMatchRoom").size(), tables + 1);
}

TEST_F(RateMatchScreensTest, NoFittingRoomLeavesOnlyTheShop) {
    start();
    // A null otherRoom is the case without a fitting room. The panel is asked for before the match
    // data, so the wait below covers both, in whichever order they come.
    PanelManager::getInstance().createPanel(RateRecommandPanel::MODULE_PATH, {}, true, false,
                                            {{"room", "rate-phz-100"}, {"otherRoom", nullptr}, {"isToUpRoom", false}});
    rated().requestEnterRate(1001, false);
    ASSERT_TRUE(pumpUntil([this] { return rated().getCurrentMatch() != nullptr && panel("RateRecommandPanel"); }));
    advance(0.5);
    EXPECT_FALSE(nodeOf("RateRecommandPanel", "btn_go")->isVisible());
    EXPECT_FALSE(nodeOf("RateRecommandPanel", "back")->isVisible());
    EXPECT_TRUE(nodeOf("RateRecommandPanel", "noGold")->isVisible());
    EXPECT_TRUE(nodeOf("RateRecommandPanel", "btn_get")->isVisible());
}

TEST_F(RateMatchScreensTest, RuleLinesAreTheSameForWindowsAndPlainLineEnds) {
    using R = RateMatchRulePanel;
    // A line end at the very end leaves an empty last line, so two lines of text give three
    // entries. An empty text gives the single NO_DETAIL line, so the list is not left blank.
    EXPECT_EQ(R::linesOf("底分20\r\n封顶\r\n"), (std::vector<std::string>{"底分20", "封顶", ""}));
    EXPECT_EQ(R::linesOf("底分20\r\n封顶"), R::linesOf("底分20\n封顶"));
    EXPECT_EQ(R::linesOf(""), (std::vector<std::string>{R::NO_DETAIL}));
}

TEST_F(RateMatchScreensTest, AtTheGoldTableTheBannerTheFeeAndTheRulesShow) {
    start();
    setCoins(3000);
    // A bare table scene: the banners lie over the table, not over the gold lobby.
    SceneManager::createSceneClass("testing.PHZGameScene",
                                   [](const Json&) { return std::make_unique<BaseScene>("PHZGameScene"); });
    SceneManager::getInstance().enterScene("testing.PHZGameScene");
    // The scene has to be running, be the table and have finished preparing before panels are
    // opened on it. The null check comes first because there may be no running scene in between.
    ASSERT_TRUE(pumpUntil([] {
        const BaseScene* scene = SceneManager::getInstance().getRunScene();
        return scene && scene->getClsName() == "PHZGameScene" && !SceneManager::getInstance().isPreparing();
    }));
    rated().requestEnterRate(1001, false);
    ASSERT_TRUE(pumpUntil([this] { return rated().getCurrentMatch() != nullptr; }));
    int started = 0, charged = 0;
    // stash turns the callback into a number, which a panel can carry in its Json parameters. The
    // counters are captured by reference, so the callbacks have to run before the test ends;
    // counting also shows one that runs twice.
    const int64_t startToken = EventCallbacks::getInstance().stash([&started](const Json&) { ++started; });
    rated().openRateMatchStartPanel(startToken);
    const int64_t feeToken = EventCallbacks::getInstance().stash([&charged](const Json&) { ++charged; });
    rated().openRateMatchSignUpCostPanel({{"data", {{"matchRoomDataId", "rate-phz-20"}}}, {"callback", feeToken}});
    ASSERT_TRUE(pumpUntil([] { return panel("RateMatchSignUpCostPanel") && panel("RuleMatchStartPanel"); }));
    advance(0.2);
    EXPECT_EQ(textOf(nodeOf("RateMatchSignUpCostPanel", "node/lab")), "本场报名费消耗200金币");
    shoot("rate_table_banners");
    advance(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(panel("RuleMatchStartPanel"), nullptr);
    // With the 0.2 s and 1 s before, this makes 3.7 s: the fee banner is in its fade and has not
    // called back. One second more makes 4.7 s, past its full 4 s.
    advance(2.5);
    EXPECT_EQ(charged, 0) << "the fee stays 3 s and fades for 1 s";
    advance(1);
    EXPECT_EQ(charged, 1);
    EXPECT_EQ(panel("RateMatchSignUpCostPanel"), nullptr);

    rated().openRateMatchRulePanel({{"name", "初级场"}, {"matchDetail", "底分20\r\n单局封顶\r\n赢分不超过携带金币"}});
    ASSERT_TRUE(pumpUntil([] { return panel("RateMatchRulePanel") != nullptr; }));
    advance(0.5);
    auto* list = dynamic_cast<eng::ListView*>(nodeOf("RateMatchRulePanel", "list"));
    ASSERT_NE(list, nullptr);
    // The text has two line ends and none at its end, so it gives three items. Items count from 0,
    // so getItem(1) is the second line.
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(textOf(list->getItem(1)), "单局封顶");
    EXPECT_EQ(textOf(nodeOf("RateMatchRulePanel", "title")), "初级场");
    shoot("rate_rules");
}

}  // namespace
