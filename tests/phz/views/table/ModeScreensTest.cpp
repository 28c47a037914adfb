// The table's mode screens over a live table: the private room's number, time and round line,
// the pile's count, the held ting button, and the gold-table and timed-match lines.
#include <gtest/gtest.h>

#include <ctime>

#include "core/event/EventCallbacks.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Touch.h"
#include "names/MatchEventConfig.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/gametable/ui/PHZTimeMatchGameUI.h"
#include "phz/views/gametable/ui/RateGameUI.h"
#include "phz/views/gametable/ui/SirenGameUI.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
// The room number label prints this code, so the text expected in the first test has to change
// with it.
constexpr long long kCode = 654321;

// The label shows local time, so the expected text goes through the local time zone as well.
// "HH:MM" and its end mark take six of the eight characters.
std::string hoursMinutes(int64_t t) {
    const auto at = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&at, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

// Every test starts from a two-seat private room whose table has come up. A fatal failure in SetUp
// keeps the test body from running, so the tests use scene without checking it again.
class ModeScreensTest : public RoundTestBed {
protected:
    void SetUp() override {
        phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats(kCode)}});
        ASSERT_TRUE(waitForTable());
        scene = dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
        ASSERT_NE(scene, nullptr);
    }
    // Gives null when the current screen is of another type. The pointer is good only until the
    // screen is replaced.
    template <class T>
    T* screen() {
        return dynamic_cast<T*>(scene->getChildByName(PHZGameScene::UI_LAYER));
    }
    // T and path must belong together, since the cast result is dereferenced. References to the
    // earlier screen must not be used afterwards. The frame runs with no time passing, so the new
    // screen settles without its timers moving on.
    template <class T>
    T& swapTo(const char* path) {
        scene->clearUILayer();
        EXPECT_TRUE(scene->addUILayer(path));
        hd_.stepFrames(1, 0.f);
        return *screen<T>();
    }
    // The frames after the touch let its results take hold without moving the clock, so what a
    // test sees next comes from the touch and not from a timer.
    void touch(eng::TouchPhase phase, const eng::Node& n) {
        hd_.director().dispatchTouch(phase, 0, eng::test::HeadlessDirector::centreOf(n));
        hd_.stepFrames(2, 0.f);
    }
    // A panel that is on its way out counts as gone, so a release can be checked at once without
    // waiting for the closing to finish.
    static std::string topPanel() {
        BasePanel* top = PanelManager::getInstance().getTopPanel();
        return top && !top->isClosing() ? top->getClsName() : "";
    }

    PHZGameScene* scene = nullptr;
};

TEST_F(ModeScreensTest, TheRoomNumberIsCutAfterSevenCharactersOrStandsInForNone) {
    // Seven characters still fit whole. With "12345678" the first seven stay and three dots
    // replace the rest.
    const std::pair<std::string, std::string> cases[] = {
        {"654321", "房间号:654321"},
        {"1234567", "房间号:1234567"},
        {"12345678", "房间号:1234567..."},
        {"", "房间号:- - - - - -"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(phz::SirenGameUI::roomIdText(code), text) << code;
    phz::SirenGameUI* siren = screen<phz::SirenGameUI>();
    ASSERT_NE(siren, nullptr) << "a private room carries the private-room screen";
    EXPECT_EQ(siren->textOf("LeftTop/RoomId"), "房间号:654321");
}

TEST_F(ModeScreensTest, TheInformationLineFollowsTheClockEveryThirtySecondsAndTheRoundOnItsEvent) {
    phz::SirenGameUI& siren = *screen<phz::SirenGameUI>();
    const std::string first = siren.textOf("LeftTop/Info");
    // This has to stop the test: substr(5) throws on a shorter text. The first five characters are
    // the time, and the round follows after four spaces.
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first.substr(5), "    1/8局") << first;
    EXPECT_EQ(first[2], ':');

    // Without an event the line stands until the 30 s repeat, which then rewrites the time.
    const int64_t now = TimeUtils::getServerTime();
    // Cutting to the full minute leaves 60 s until the minute changes, so the wait of 30.5 s
    // cannot move the expected text. Going back three hours makes the new time differ from the
    // first one.
    const int64_t later = now - now % 60 - 3 * 3600;
    TimeUtils::setServerTime(later);
    advance(29);
    EXPECT_EQ(siren.textOf("LeftTop/Info"), first);
    advance(1.5);
    EXPECT_EQ(siren.textOf("LeftTop/Info").substr(0, 5), hoursMinutes(later));
    // The data now says round 3, but the line is redrawn only by its event or the repeat.
    data().processGameData(room_records::twoSeats(kCode, 3), kSelf, false);
    EXPECT_NE(siren.textOf("LeftTop/Info").find("1/8局"), std::string::npos) << "no event, no change";
    EventUtils::dispatchEvent(E::EVENT_UPDATE_CURROUND);
    EXPECT_NE(siren.textOf("LeftTop/Info").find("3/8局"), std::string::npos);
}

TEST_F(ModeScreensTest, TheCountShowsFromTheFirstCountEventAfterTheScreenCame) {
    phz::SirenGameUI& siren = *screen<phz::SirenGameUI>();
    EXPECT_EQ(siren.textOf("LeftTop/Card"), "40") << "the room init's count after entering the table";
    // The screen that siren refers to is gone after this, and only fresh may be used. The new
    // screen does not fetch the count on its own.
    phz::SirenGameUI& fresh = swapTo<phz::SirenGameUI>(phz::SirenGameUI::MODULE_PATH);
    EXPECT_EQ(fresh.textOf("LeftTop/Card"), "") << "the layout's own text until the next count";
    EventUtils::dispatchEvent(E::EVENT_UPDATE_CARDCOUNT, 17);
    EXPECT_EQ(fresh.textOf("LeftTop/Card"), "17");
    EXPECT_TRUE(fresh.node("LeftTop/guidance") && !fresh.node("LeftTop/guidance")->isVisible());
}

TEST_F(ModeScreensTest, TheBadgeFollowsTheThemeAndFallsBackToTheDefault) {
    EXPECT_EQ(phz::SirenGameUI::cardBgOf(24), "phz/game/theme/24/cardnum_bg.png");
    // A theme without a picture of its own gets the default one.
    EXPECT_EQ(phz::SirenGameUI::cardBgOf(999), phz::PHZModeGameUI::DEFAULT_CARD_BG);
}

TEST_F(ModeScreensTest, HoldingTheTingButtonShowsThePanelOnlyWhileTheFingerIsDown) {
    phz::SirenGameUI& siren = *screen<phz::SirenGameUI>();
    eng::Node* button = siren.node("RightBottom/root/BtnTing");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());

    Json room = room_records::twoSeats(kCode);
    // Five cards in hand and one eat of three already laid down make a hand that is ready. The
    // button follows from this data, so changing the cards can keep it hidden.
    room["players"][0]["cards"] = {2, 7, 10, 3, 3};
    room["players"][0]["fixedDecisions"] = {{{"id", 1}, {"type", D::EAT}, {"cards", {11, 12, 13}}, {"keyCards", {11}}}};
    data().processGameData(room, kSelf, false);
    ting().checkTing(false);
    ASSERT_TRUE(button->isVisible()) << "a ready hand shows the button";

    // Both endings run on the same table, so the second pass also shows that the button opens the
    // panel again after a close.
    for (eng::TouchPhase end : {eng::TouchPhase::Ended, eng::TouchPhase::Cancelled}) {
        touch(eng::TouchPhase::Began, *button);
        // The panel's layout may still be read on a worker: wait for it without moving time.
        hd_.pumpUntil([] { return topPanel() == "PHZTingPanel"; }, 0.f, 600);
        EXPECT_EQ(topPanel(), "PHZTingPanel");
        touch(eng::TouchPhase::Moved, *button);
        EXPECT_EQ(topPanel(), "PHZTingPanel") << "moving the finger changes nothing";
        touch(end, *button);
        EXPECT_EQ(topPanel(), "") << "a release or a lost touch closes it";
    }
    EventUtils::dispatchEvent(E::EVENT_UPDATE_TINGBTN, false);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(ModeScreensTest, TheGoldTableNamesItsRoomAndPlacesTheTaskButton) {
    std::vector<Json> asked;
    // The listener has to be in place before the swap, because the screen sends its request while
    // it is being set up.
    EventUtils::registeEventListener("test", MatchEventConfig::MATCH_CREATE_TASK_BUTTON,
                                     [&](Json& e) { asked.push_back(e.value("data", Json())); });
    phz::RateGameUI& rate = swapTo<phz::RateGameUI>(phz::RateGameUI::MODULE_PATH);
    EXPECT_EQ(rate.textOf("LeftTop/RoomType"), "富豪场") << "no gold room info";
    EXPECT_EQ(rate.textOf("LeftTop/Info"), "休闲区—");
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the parent as a path and not as a node, so the path has to lead from the
    // scene to the very node the screen knows as its task root.
    EXPECT_EQ(scene->getChildByPath(asked[0]["parent"].get<std::string>()), rate.node(phz::RateGameUI::TASK_ROOT))
        << "the match side finds the task root from the running scene";
    // The listener holds a reference to asked, so it must go before that local does.
    EventUtils::removeAllListeners("test");
}

TEST_F(ModeScreensTest, TheTimedMatchLineFollowsTheRoundTypeOfEachAnswer) {
    std::vector<Json> asked;
    EventUtils::registeEventListener("test", MatchEventConfig::MATCH_EVT_GET_TIMER_INFO,
                                     [&](Json& e) { asked.push_back(e.value("data", Json())); });
    phz::PHZTimeMatchGameUI& match = swapTo<phz::PHZTimeMatchGameUI>(phz::PHZTimeMatchGameUI::MODULE_PATH);
    struct Case {
        Json desk;
        std::string info;
        std::string title;
    };
    // Type 2 shows the rank at the table with the round, and type 1 the overall rank of all
    // players, as in 5/60. Type 3 empties the line even though it carries a rank, and coming last
    // it shows that the text of the row before is cleared.
    const Case cases[] = {
        {{{"types", 2}, {"rankAtTable", 1}, {"name", "周赛"}}, "本桌:1/2,局数1/8", "周赛"},
        {{{"types", 1}, {"rank", 5}, {"playerCount", 60}, {"name", "快赛"}}, "排名:5/60", "快赛"},
        {{{"types", 3}, {"rank", 5}, {"name", "排位赛"}}, "", "排位赛"},
    };
    for (const Case& c : cases) {
        // Each event makes the screen ask anew with a callback of its own, so the answer goes to
        // the newest request.
        EventUtils::dispatchEvent(E::EVENT_UPDATE_CURROUND);
        ASSERT_FALSE(asked.empty());
        ASSERT_TRUE(EventCallbacks::getInstance().call(asked.back()["callback"], c.desk));
        EXPECT_EQ(match.textOf("LeftTop/Info"), c.info) << c.desk.dump();
        EXPECT_EQ(match.textOf("CenterTop/MatchTitle"), c.title);
    }
    // An answer without desk info leaves both labels as they were.
    EventUtils::dispatchEvent(E::EVENT_UPDATE_CURROUND);
    EventCallbacks::getInstance().call(asked.back()["callback"], nullptr);
    EXPECT_EQ(match.textOf("CenterTop/MatchTitle"), "排位赛");
    EventUtils::removeAllListeners("test");
}

}  // namespace
