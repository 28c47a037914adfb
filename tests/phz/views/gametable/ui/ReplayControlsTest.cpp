// The replay controls over a replayed table: previous and next only where the recording has
// them, the play, speed and hands buttons with their pictures, the touch shield, and the
// pause when the controls go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/LayerColor.h"
#include "engine/ui/Button.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZReplayController.h"
#include "phz/views/gametable/ui/PHZReplayGameUI.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

// Feeds a recording to the replay controller, lays the controls over the scene and works them by
// taps, then checks three outcomes: the controller's state, the events raised, and the pixels of a
// button before and after. A test calls start() first, because at(), press() and same() go through
// ui_, and opens the side menu before it uses the buttons there. The scene owns the controls and
// ui_ only points at them, so after a removal the path helpers are off limits until start() runs
// again.
class ReplayControlsTest : public ::testing::Test {
protected:
    ReplayControlsTest() {
        display().setConstants();
        ResManager::getInstance().addResMap("common.TextureMap");
        ResManager::getInstance().addResMap("phz.TextureMap");
        SceneManager::getInstance().init(&hd_.scene());
        ScheduleUtils::getInstance().init(hd_.scene());
        PHZNamespace::create();
        for (const char* name : {LobbyEventConfig::LOBBY_EVT_REPLAY_GAME, eventIdx::EVENT_SHOW_HANDCARDBOX})
            EventUtils::registeEventListener("test", name, [this, name](Json& e) {
                // An event without data is kept as a null Json, so the entry still counts in
                // raised.
                raised.push_back({name, e.contains("data") ? e["data"] : Json()});
            });
    }
    ~ReplayControlsTest() override { EventUtils::removeAllListeners("test"); }

    // Looked up through the namespace that the constructor created, so tests and controls work on
    // the same controller.
    PHZReplayController& replay() { return *PHZNamespace::find()->replayCtl; }
    // A recording of three steps of no path this game knows, 10 s apart, with these
    // neighbours, and fresh controls over the table.
    PHZReplayGameUI& start(Json next = nullptr, Json previous = nullptr) {
        // The times are in milliseconds. Gaps of 10 s are long against the single frames the
        // helpers wait, so the recording is still playing when a test checks it.
        Json steps = Json::array();
        for (long long t : {1000LL, 11000LL, 21000LL})
            steps.push_back({{"path", "x.none"}, {"data", Json::object()}, {"time", t}});
        replay().onReplay({{"data", {{"data", steps}}}, {"nextReplay", next}, {"preReplay", previous}});
        ui_ = &hd_.scene().addChild(std::make_unique<PHZReplayGameUI>(), 8);
        return *ui_;
    }
    eng::Node* at(const std::string& path) const { return ui_->layout()->getChildByPath(path); }
    // The screen's pixels where a control stands.
    eng::Image image(const std::string& path) {
        // The frame lets the last press reach the screen before the shot. The whole screen is
        // returned, and same() picks out the control's box later.
        hd_.stepFrames(1);
        shot_ = shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "replay", "last");
        return shot_;
    }
    // Whether two pictures of a control are the same.
    bool same(const eng::Image& a, const eng::Image& b, const std::string& path) const {
        // The box is read at the time of the comparison, so the control must stand where it stood
        // in both pictures.
        const eng::Rect r = at(path)->getWorldBoundingBox();
        const int x0 = static_cast<int>(r.origin.x) + 2, x1 = static_cast<int>(r.origin.x + r.size.width) - 2;
        // World y grows upwards while picture rows count from the top of a 750 high screen, so the
        // box's top gives the first row: a box from y 100 to 160 becomes rows 592 to 648. The 2
        // pixels cut from each side keep the blended border out of the comparison.
        const int y0 = 750 - static_cast<int>(r.origin.y + r.size.height) + 2,
                  y1 = 750 - static_cast<int>(r.origin.y) - 2;
        return changedPixels(a, b, x0, y0, x1, y1) == 0;
    }
    // The extra frame gives what the tap set off a chance to run before the test looks.
    void press(const std::string& path) {
        hd_.tap(eng::test::HeadlessDirector::centreOf(*at(path)));
        hd_.advance(1.0 / 60);
    }

    struct Raised {
        std::string name;
        Json data;
    };
    std::vector<Raised> raised;
    eng::test::HeadlessDirector hd_;
    PHZReplayGameUI* ui_ = nullptr;
    eng::Image shot_{1, 1};
};

TEST_F(ReplayControlsTest, PreviousAndNextOnlyWhereTheRecordingHasThem) {
    start();
    EXPECT_FALSE(at("CenterRight")->isVisible());
    press("RightTop/btn_replay_menu");
    ASSERT_TRUE(at("CenterRight")->isVisible());
    EXPECT_TRUE(NodeEx::isNodeClickDisabled(*at("CenterRight/btn_replay_per")));
    EXPECT_TRUE(NodeEx::isNodeClickDisabled(*at("CenterRight/btn_replay_next")));
    press("CenterRight/btn_replay_per");
    press("CenterRight/btn_replay_next");
    EXPECT_TRUE(raised.empty());

    // The first controls go before start() adds new ones; otherwise two sets would lie over each
    // other and compete for the taps.
    ui_->removeFromParent();
    hd_.advance(1.0 / 60);
    start("r-next", "");
    press("RightTop/btn_replay_menu");
    EXPECT_TRUE(NodeEx::isNodeClickDisabled(*at("CenterRight/btn_replay_per")));
    EXPECT_FALSE(NodeEx::isNodeClickDisabled(*at("CenterRight/btn_replay_next")));
    press("CenterRight/btn_replay_next");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].name, LobbyEventConfig::LOBBY_EVT_REPLAY_GAME);
    EXPECT_EQ(raised[0].data, "r-next");
    press("RightTop/btn_replay_menu");
    EXPECT_FALSE(at("CenterRight")->isVisible());
}

TEST_F(ReplayControlsTest, ButtonsShowTheStateTheyLeft) {
    start();
    press("RightTop/btn_replay_menu");
    // Speeds 2, 4, 0.5 and 1 in turn: four different pictures, the last the layout's own.
    const char* speed = "CenterRight/btn_replay_1";
    // Taken before any press, at speed 1, as the reference that the fourth press has to bring
    // back.
    const eng::Image first = image(speed);
    std::vector<eng::Image> speeds;
    for (int i = 0; i < 4; ++i) {
        press(speed);
        speeds.push_back(image(speed));
    }
    EXPECT_EQ(replay().getSpeed(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(same(speeds[i], first, speed)) << i;
        // The index wraps at 3, so the pairs are 0-1, 1-2 and 2-0, and no two of the changed
        // pictures may match.
        EXPECT_FALSE(same(speeds[i], speeds[(i + 1) % 3], speed)) << i;
    }
    EXPECT_TRUE(same(speeds[3], first, speed));
    EXPECT_STREQ(PHZReplayGameUI::speedImage(0.5), resIndex::REAPLY_SPEED_05);
    EXPECT_STREQ(PHZReplayGameUI::speedImage(4), resIndex::REAPLY_SPEED_4);
    // Pausing shows the play picture, resuming the layout's pause picture again.
    const char* play = "CenterRight/btn_replay_pause";
    ASSERT_TRUE(replay().getIsPlay());
    const eng::Image running = image(play);
    press(play);
    EXPECT_FALSE(replay().getIsPlay());
    EXPECT_FALSE(same(image(play), running, play));
    press(play);
    EXPECT_TRUE(replay().getIsPlay());
    EXPECT_TRUE(same(image(play), running, play));
    // The hands: hidden, then shown again, each announced to the table.
    const char* hands = "CenterRight/btn_replay_cardclose";
    const eng::Image open = image(hands);
    press(hands);
    EXPECT_FALSE(same(image(hands), open, hands));
    press(hands);
    EXPECT_TRUE(same(image(hands), open, hands));
    // Exactly two events also shows that the speed and play presses above raised neither of the
    // events listened for.
    ASSERT_EQ(raised.size(), 2u);
    // The event bus carries a false flag as no data.
    EXPECT_NE(raised[0].data, true);
    EXPECT_EQ(raised[1].data, true);
}

TEST_F(ReplayControlsTest, TheTableTakesNoTouchAndLeavingPausesTheReplay) {
    auto under = std::make_unique<eng::LayerColor>(eng::Color4B{24, 92, 60, 255}, 1334, 750);
    int touches = 0;
    // Only the start of a touch is counted, so one tap adds one even though it also has an end.
    NodeEx::registerScriptTouchFunc(*under, [&](const std::string& phase, float, float) {
        touches += phase == "began";
        return true;
    });
    hd_.scene().addChild(std::move(under), 0);
    start();
    hd_.advance(1.0 / 60);
    // The side menu is still closed and the point is an arbitrary one on the table, so it is the
    // shield and not a button that must stop the tap.
    hd_.tap({400, 300});
    EXPECT_EQ(touches, 0);
    press("RightTop/btn_replay_menu");
    hd_.stepFrames(1);
    shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "replay", "replay_controls");
    ASSERT_TRUE(replay().getIsPlay());
    ui_->removeFromParent();
    hd_.advance(1.0 / 60);
    EXPECT_FALSE(replay().getIsPlay());
    hd_.tap({400, 300});
    // The same point now reaches the layer, which shows that the zero above came from the controls
    // and not from a tap that missed.
    EXPECT_EQ(touches, 1);
}

// The counterpart of the test above: removing controls pauses the replay, but not when a newer
// recording has already started. The order matters here, onReplay first and the removal second.
TEST_F(ReplayControlsTest, TheNextRecordingPlaysOnWhenTheOldControlsGo) {
    PHZReplayGameUI& old = start();
    // The next recording starts; its table replaces the old controls with fresh ones.
    replay().onReplay({{"data",
                        {{"data",
                          {{{"path", "x.none"}, {"data", Json::object()}, {"time", 0}},
                           {{"path", "x.none"}, {"data", Json::object()}, {"time", 9000}}}}}}});
    ASSERT_TRUE(replay().getIsPlay());
    old.removeFromParent();
    PHZReplayGameUI& fresh = hd_.scene().addChild(std::make_unique<PHZReplayGameUI>(), 8);
    EXPECT_TRUE(replay().getIsPlay());
    // Asked through fresh, because ui_ still points at the removed controls.
    EXPECT_FALSE(fresh.layout()->getChildByName("CenterRight")->isVisible());
}

}  // namespace
}  // namespace phz
