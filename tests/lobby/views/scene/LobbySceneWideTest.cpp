// The home scenes on screens 1334 and 1624 points wide, without a login: the lobby's centre
// buttons move right by half the width beyond 1334, and the gold lobby's entries, captions and
// right-hand buttons keep clear of each other whatever the width.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/run.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BaseScene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/run.h"
#include "lobby/views/bg/GoldLobbyBg.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"
#include "names/MatchEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace {

// The frame size is in pixels, designWidth in layout points. Both screens come out 750 points
// high: the narrow one maps 1:1, and the wide one has 2436 / 1624 = 1.5 pixels per point, so 1125
// / 1.5 = 750.
struct Screen {
    int frameWidth, frameHeight;
    float designWidth;
};
constexpr Screen kNarrow{1334, 750, 1334.f};
constexpr Screen kWide{2436, 1125, 1624.f};

// The client started on a fresh writable folder as an edition with both lobbies and two games,
// scene `cls` once its entrance is over.
class HomeScreen {
public:
    // Startup order matters here: the writable folder and the design resolution are set before the
    // managers start, and the edition is set before PlatformManager::init. The scene is entered
    // last, when both modules have run.
    HomeScreen(const Screen& screen, const char* scene, const char* bg, const std::string& cls)
        : hd_(screen.frameWidth, screen.frameHeight, screen.designWidth) {
        std::filesystem::create_directories(dir_);
        eng::test::HeadlessDirector::useWritableDir(hd_.director(), dir_.string());
        AppConfig::applyDesignResolution(hd_.director());
        SceneManager::getInstance().init(&hd_.scene());
        ScheduleUtils::getInstance().init(hd_.scene());
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["clientId"] = PLT_CLIENT_RM_PLT_LOBBY;
        edition.fields["gameList"] = {PLT_CLIENT_GAME_ID_PHZ, PLT_CLIENT_GAME_ID_PDK};
        PlatformManager::getInstance().setEdition(std::move(edition));
        PlatformManager::getInstance().init();
        common::run();
        lobby::run();
        SceneManager::getInstance().enterScene(scene, bg, false);
        // Waits for the scene by class name and for the scene manager to finish preparing. The
        // result is kept in a field because a fatal gtest assertion returns from its function and
        // can't be used in a constructor; tests must assert entered() before they look up nodes.
        entered_ = hd_.pumpUntil([&cls] {
            BaseScene* s = SceneManager::getInstance().getRunScene();
            return s && s->getClsName() == cls && !SceneManager::getInstance().isPreparing();
        });
        // Half a second more lets the entrance finish, so that positions are measured at rest.
        hd_.advance(0.5);
    }
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the program.
    ~HomeScreen() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    bool entered() const { return entered_; }
    eng::test::HeadlessDirector& hd() { return hd_; }
    // Looks the path up from the running scene's layout, not from this object, hence static.
    // Without a scene or a layout it gives null, so a path needs a null check before its first
    // use.
    static eng::Node* node(const std::string& path) {
        BaseScene* scene = SceneManager::getInstance().getRunScene();
        return scene && scene->layout() ? scene->layout()->getChildByPath(path) : nullptr;
    }

private:
    // The process id keeps test processes running side by side apart. Two HomeScreens in one
    // process would share the folder, so one must be gone before the next is built. Declared
    // before hd_, the path is ready first and outlives the director.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("phz_home_screen_" + std::to_string(::getpid()));
    eng::test::HeadlessDirector hd_;
    bool entered_ = false;
};

std::string describe(const eng::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}
// Touching edges count as inside, so a rectangle lies inside itself.
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The wide screen has 1624 - 1334 = 290 points more than the narrow one, and 72.5 is a quarter of
// that. The shift is the button's own position in the running scene minus the x written in the
// layout file.
TEST(LobbySceneWide, CentreButtonsSitSeventyTwoAndAHalfPointsRight) {
    HomeScreen home(kWide, LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, "LobbyScene");
    ASSERT_TRUE(home.entered());
    const auto doc = CreatorLoader::readLayout(LobbyScene::LAYOUT_PATH);
    ASSERT_NE(doc, nullptr);
    // Takes the first node of that name from the file. An unknown name gives -9999, which puts the
    // difference far from 72.5, so a renamed button fails the test instead of slipping through.
    auto layoutX = [&](const std::string& name) {
        for (const Json& r : (*doc)["nodes"]) {
            if (r.value("name", "") == name) return r["pos"]["x"].get<float>();
        }
        return -9999.f;
    };
    for (const char* name : {"btn_createRoom", "btn_joinRoom", "btn_tea"}) {
        const eng::Node* n = HomeScreen::node(std::string("center/") + name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_FLOAT_EQ(n->getPositionX() - layoutX(name), 72.5f) << name;
    }
    EXPECT_FALSE(SceneManager::getInstance().isSwallow()) << "the touch blocker is off once the groups arrived";
}

// The picker's tip bobs beside the picker button over two seconds; at no moment does it, nor
// any entry or button, cover another. The captions stay on their cards, and a tap on the
// timed-match card enters the timed match.
TEST(LobbySceneWide, GoldLobbyTipEntriesAndButtonsKeepClearOfEachOther) {
    // The HomeScreen lives for one pass of the loop, so its folder is removed before the next
    // width starts.
    for (const Screen& screen : {kNarrow, kWide}) {
        SCOPED_TRACE(screen.designWidth);
        HomeScreen home(screen, GoldLobbyScene::MODULE_PATH, GoldLobbyBg::MODULE_PATH, "GoldLobbyScene");
        ASSERT_TRUE(home.entered());
        eng::Node* tip = HomeScreen::node("rightNode/moreGameTips");
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isVisible()) << "the picker was never opened";
        const char* const clear[] = {"center/goldPosBg",   "center/matchPosBg",      "center/btn_rankMatch",
                                     "rightNode/btn_rank", "rightNode/btn_morePlay", "rightNode/btn_siren",
                                     "bottom/btn_chat",    "rtNode/btn_custom"};
        // Both start beyond any real position, so the first sample replaces them.
        float lowest = 1e9f, highest = -1e9f;
        // Eight samples 0.25 s apart cover the two seconds of one bob, from 0 to 1.75 s. The tip's
        // box must be read again for each sample because it moves.
        for (int sample = 0; sample < 8; ++sample) {
            const eng::Rect tipBox = tip->getCascadeBoundingBox();
            lowest = std::min(lowest, tipBox.getMinY());
            highest = std::max(highest, tipBox.getMinY());
            for (const char* path : clear) {
                const eng::Node* other = HomeScreen::node(path);
                ASSERT_NE(other, nullptr) << path;
                EXPECT_FALSE(tipBox.intersectsRect(other->getCascadeBoundingBox()))
                    << "tip " << describe(tipBox) << " covers " << path << " "
                    << describe(other->getCascadeBoundingBox());
            }
            home.hd().advance(0.25);
        }
        // A tip standing still would give 0 and fail, which also proves that the overlap checks
        // above saw it at different heights.
        EXPECT_NEAR(highest - lowest, 10.f, 0.5f) << "the tip bobs";
        // Starting j at i + 1 compares each pair once and no entry with itself: 8 paths make 28
        // pairs. The nodes need no null check, as the sampling loop has already asserted them.
        for (std::size_t i = 0; i < std::size(clear); ++i) {
            for (std::size_t j = i + 1; j < std::size(clear); ++j) {
                const eng::Rect a = HomeScreen::node(clear[i])->getCascadeBoundingBox();
                const eng::Rect b = HomeScreen::node(clear[j])->getCascadeBoundingBox();
                EXPECT_FALSE(a.intersectsRect(b))
                    << clear[i] << " " << describe(a) << " covers " << clear[j] << " " << describe(b);
            }
        }
        const eng::Rect tipBox = tip->getCascadeBoundingBox();
        const eng::Rect picker = HomeScreen::node("rightNode/btn_morePlay")->getCascadeBoundingBox();
        // This is the gap from the picker's top edge to the tip's bottom edge: a picker ending at
        // 180 and a tip starting at 200 give 20. Overlap was ruled out above, so here the distance
        // alone is limited.
        EXPECT_LT(tipBox.getMinY() - picker.getMaxY(), 30.f) << "the tip stands next to the picker";
        EXPECT_TRUE(inside(tipBox, eng::Rect(eng::Vec2{}, home.hd().director().getVisibleSize()))) << describe(tipBox);

        const std::pair<const char*, const char*> captions[] = {{"matchTitle", "center/matchPosBg"},
                                                                {"goldTitle", "center/goldPosBg"}};
        // The caption is looked up as a child of its card, and a missing card also leaves text
        // null, so one assertion covers both. World boxes put parent and child in the same
        // coordinates.
        for (const auto& [caption, card] : captions) {
            eng::Node* base = HomeScreen::node(card);
            const eng::Node* text = base ? base->getChildByName(caption) : nullptr;
            ASSERT_NE(text, nullptr) << caption;
            EXPECT_TRUE(inside(text->getWorldBoundingBox(), base->getWorldBoundingBox())) << caption;
            EXPECT_NEAR(text->getWorldBoundingBox().getMidX(), base->getWorldBoundingBox().getMidX(), 0.5f) << caption;
        }

        if (screen.designWidth > 1334.f)
            shootScreen(home.hd().director(), "test-artifacts/lobbyscene", "gold_lobby_wide");
        int timed = 0;
        // The listener holds a reference to timed, which ends with this pass of the loop, so it
        // has to be removed before then.
        EventUtils::registeEventListener("test", MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH,
                                         [&timed](Json&) { ++timed; });
        // The tap goes to the middle of the card, and a count of exactly 1 also rules out a second
        // event from the same tap.
        home.hd().tap(eng::test::HeadlessDirector::centreOf(*HomeScreen::node("center/matchPosBg")));
        home.hd().advance(0.05);
        EXPECT_EQ(timed, 1) << "the timed-match figure lies on its card";
        EventUtils::removeAllListeners("test");
    }
}

}  // namespace
