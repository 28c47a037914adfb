// Every button of the gold lobby and of the private-room lobby, touched as a player touches it,
// against the peer with the demo world's scenario files (those the run script loads): each
// request a button or the screen it opens sends has an answer there. A request that no rule,
// room or club of the peer answers, or that stays unanswered, fails the test with the button
// that led to it.
#include <gtest/gtest.h>

#include <algorithm>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "MyApp.h"
#include "common/controller/AnnouncementController.h"
#include "common/controller/ItemController.h"
#include "common/controller/MiniGameController.h"
#include "common/model/ItemData.h"
#include "common/views/panel/announcement/AnnouncementPanel.h"
#include "config/AppConfig.h"
#include "config/ServerBase.h"
#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/ui/EngineServices.h"
#include "journey/JourneyDriver.h"
#include "journey/LoginPopUps.h"
#include "journey/play/FramePacer.h"
#include "journey/touch/ScreenTouches.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/panel/mall/MallDeskRegion.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "tools/journey/RunPeer.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = eng::Director::kFrameInterval;

// The buttons of each lobby, by their layout paths; the one that leaves for the other lobby last.
const std::vector<std::string> kGoldButtons = {
    "top/btn_buy",          "top/btn_vb",          "bottom/btn_mail",        "bottom/btn_task",
    "bottom/btn_act",       "bottom/btn_shop",     "bottom/btn_bag",         "bottom/btn_chat",
    "center/btn_rankMatch", "ltNode/cnidnode/btn", "ltNode/bindWxnode/btn",  "ltNode/bindtelnode/btn",
    "ltNode/gtNode/gt_btn", "rightNode/btn_rank",  "rightNode/btn_morePlay", "rtNode/btn_custom",
    "rtNode/btn_set",       "rtNode/btn_share",    "rtNode/btn_rule",        "rightNode/btn_siren"};
const std::vector<std::string> kPrivateButtons = {
    "top/btn_buy",         "bottom/btn_act",        "bottom/btn_mail",        "bottom/btn_shop",   "bottom/btn_record",
    "bottom/btn_bag",      "bottom/btn_task",       "bottom/btn_chat",        "center/btn_tea",    "ltNode/btn_copy",
    "ltNode/cnidnode/btn", "ltNode/bindWxnode/btn", "ltNode/bindtelnode/btn", "rtNode/btn_custom", "rtNode/btn_set",
    "rtNode/btn_share",    "center/btn_joinRoom",   "center/btn_createRoom"};

BaseScene* shownScene(const std::string& cls) {
    SceneManager& scenes = SceneManager::getInstance();
    BaseScene* scene = scenes.getRunScene();
    return !scenes.isPreparing() && scene && scene->getClsName() == cls ? scene : nullptr;
}

class LobbyButtonsTest : public ::testing::Test {
protected:
    LobbyButtonsTest() {
        std::string pattern = (fs::temp_directory_path() / "phz-lobby-buttons-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~LobbyButtonsTest() override {
        app_.reset();
        director_.reset();
        ::unsetenv(ServerBase::ENV_VAR);
        world_.stop();
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    void SetUp() override {
        // Free ports, the client pointed at them as `--server` points it: the test runs beside
        // anything else on the machine, other runs of the demo world included.
        // The demo world as the run script loads it.
        world_.start();
        if (HasFatalFailure()) return;
        ::setenv(ServerBase::ENV_VAR, world_.serverUrl().c_str(), 1);
        startClient();
    }

    // The client as the journey program starts it, headless, in the edition with both lobbies.
    void startClient() {
        eng::DirectorConfig config;
        config.headless = true;
        config.writableDir = (dir_ / "writable").string();
        config.searchPaths = AppConfig::searchPaths();
        director_ = std::make_unique<eng::Director>(config);
        app_ = std::make_unique<MyApp>(*director_);
        eng::createEngineServices(*director_);
        director_->setFrameInterval(AppConfig::FRAME_INTERVAL);
        ASSERT_TRUE(tryCall([&] {
            app_->onCreate();
            AppConfig::applyDesignResolution(*director_);
            journey::JourneyDriver::chooseEdition();
            std::srand(1);
            app_->run();
        }));
        pacer_ = std::make_unique<journey::FramePacer>(*director_);
        touches_ = std::make_unique<journey::ScreenTouches>(*director_);
    }

    void frames(double seconds) {
        for (const double end = clock_ + seconds; clock_ < end; clock_ += kFrame) {
            pacer_->beforeFrame(clock_ + kFrame);
            director_->update(kFrame);
        }
    }
    template <class Reached>
    bool waitFor(Reached reached, double budget) {
        for (const double end = clock_ + budget; clock_ < end; frames(kFrame)) {
            if (reached()) return true;
        }
        return reached();
    }

    // Whether the peer's scenario, logins, rooms, clubs, matches or mall answer the request.
    bool peerAnswers(const peer::PeerRecord& r) const {
        if (r.path.empty()) return true;  // a heartbeat
        const peer::Json body = peer::Json::parse(r.json, nullptr, false);
        auto bodyOf = [&]() -> const peer::Json& { return body; };
        for (const char* state : {"", "in", "relieved"}) {
            if (world_.server().scenario().match(r.path, bodyOf, state)) return true;
        }
        return peer::PeerServer::hostsAnswer(r.path);
    }

    // Files what went unanswered since the last look under `what`.
    void noteUnanswered(const std::string& what) {
        const std::vector<peer::PeerRecord> all = world_.server().received();
        for (std::size_t i = seen_; i < all.size(); ++i) {
            if (!peerAnswers(all[i])) missing_.insert(what + ": " + all[i].path);
        }
        seen_ = all.size();
        // The HTTP routes the screens fetch from (images, pages, uploads) are the demo's too.
        const std::vector<peer::PeerHttpRecord> http = world_.http().script().received();
        const std::uint64_t total = world_.http().script().total();
        const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(total - httpSeen_, http.size()));
        for (std::size_t i = http.size() - fresh; i < http.size(); ++i) {
            if (http[i].status == 404) missing_.insert(what + ": HTTP " + http[i].method + " " + http[i].path);
        }
        httpSeen_ = total;
        const std::vector<std::string>& silent = pacer_->unanswered();
        for (std::size_t i = silentSeen_; i < silent.size(); ++i)
            missing_.insert(what + ": " + silent[i] + " (silent)");
        silentSeen_ = silent.size();
    }

    // Touches each button of the lobby scene `cls`, lets its screen come and ask for its data,
    // then closes what it opened and waits for the lobby again.
    void walk(const std::string& cls, const std::vector<std::string>& buttons) {
        for (const std::string& path : buttons) {
            BaseScene* scene = shownScene(cls);
            ASSERT_NE(scene, nullptr) << "back in " << cls << " before " << path;
            eng::Node* button = scene->layout() ? scene->layout()->getChildByPath(path) : nullptr;
            if (!button || !button->isVisible()) {
                hidden_.push_back(cls + " " + path);
                continue;
            }
            touches_->tapNode(*button);
            frames(3);
            noteUnanswered(cls + " " + path);
            if (path == "bottom/btn_bag") walkBag(cls);
            PanelManager::getInstance().closeAllPanel();
            frames(1);
        }
    }

    // Every item the open bag shows: its detail, with the recipes and kinds it asks for, and
    // each of the detail's buttons (use or wear, merge, recycle) with the dialog it opens.
    void walkBag(const std::string& cls) {
        auto* bag = dynamic_cast<BagPanel*>(PanelManager::getInstance().getPanel("BagPanel"));
        ASSERT_NE(bag, nullptr) << "the bag button opens the bag";
        EXPECT_GT(bag->getShownItems().size(), 3u) << "the demo player holds items of several kinds";
        std::vector<int> kinds;
        for (ItemData* item : bag->getShownItems()) kinds.push_back(item->getItemId());
        for (int kind : kinds) {
            for (const char* slot : {"", "btn_use", "btn_merge", "btn_recycle"}) {
                ItemController& store = ItemController::getInstance();
                store.openBagPanel();
                if (ItemData* item = store.getItemData(kind)) store.openItemDetail(item);
                frames(2);
                const std::string what = cls + " bag, item " + std::to_string(kind) + " " + slot;
                BasePanel* detail = PanelManager::getInstance().getTopPanel();
                eng::Node* button = *slot && detail && detail->getClsName() == "ItemDetailPanel" && detail->layout()
                                        ? detail->layout()->getChildByPath(slot)
                                        : nullptr;
                if (button && button->isVisible()) {
                    touches_->tapNode(*button);
                    frames(2);
                }
                noteUnanswered(what);
                PanelManager::getInstance().closeAllPanel();
                frames(1);
            }
        }
        ItemController::getInstance().openBagPanel();
        frames(1);
    }

    fs::path dir_;
    RunPeer world_;
    std::unique_ptr<eng::Director> director_;
    std::unique_ptr<MyApp> app_;
    std::unique_ptr<journey::FramePacer> pacer_;
    std::unique_ptr<journey::ScreenTouches> touches_;
    double clock_ = 0;
    std::size_t seen_ = 0;
    std::size_t silentSeen_ = 0;
    std::uint64_t httpSeen_ = 0;
    std::set<std::string> missing_;
    std::vector<std::string> hidden_;
};

TEST_F(LobbyButtonsTest, EveryButtonOfBothLobbiesFindsItsDataInTheDemoWorld) {
    ASSERT_TRUE(waitFor(
        [] { return shownScene("GoldLobbyScene") && AnnouncementController::getInstance().getCurrentPanel(); }, 60));
    frames(1);
    noteUnanswered("the start and the login");
    touches_->tapNode(*AnnouncementController::getInstance().getCurrentPanel()->getCloseButton());
    frames(1);
    // The new player registers, then the binding and activity pop-ups of the first login go.
    for (int round = 0; round < 16; ++round) {
        frames(1);
        std::string what;
        eng::Node* control = journey::LoginPopUps::next(what);
        if (control) {
            touches_->tapNode(*control);
        } else if (!journey::LoginPopUps::pending()) {
            break;
        }
    }
    noteUnanswered("the first login's dialogs");
    walk("GoldLobbyScene", kGoldButtons);
    ASSERT_TRUE(waitFor([] { return shownScene("LobbyScene") != nullptr; }, 20)) << "the private-room lobby";
    frames(1);
    walk("LobbyScene", kPrivateButtons);
    // The mall the walk opened lists cloths under every tab of its attire region, in the run's
    // environment (whose desk region the client asks for).
    for (const CMNEnums::AttiredTableTab& tab : MallDeskRegion::shownTypes(
             CMNEnums::AttiredTableTypeOpen, MiniGameController::getInstance().getActiveAttiredTagsMap()))
        EXPECT_FALSE(MallController::getInstance().getMallByTableType(tab.type).empty()) << tab.name;
    for (const std::string& h : hidden_) std::printf("not shown in this edition: %s\n", h.c_str());
    EXPECT_TRUE(missing_.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing_) all += "\n  " + m;
        return "requests the demo world does not answer:" + all;
    }();
    EXPECT_EQ(world_.server().unansweredCount(), 0) << "requests the peer refused for want of a rule";
}

}  // namespace
