// The activities against the peer: the panel's tabs and seen-marks, the red dot of the lobby's
// activity button, the login-time pop-ups and where the full-screen close button goes.
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/model/ActivityData.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/activity/ActivityBtnItem.h"
#include "lobby/views/panel/activity/ActivityPanel.h"
#include "lobby/views/panel/activity/FullSceneActivityPanel.h"
#include "names/LobbyEnums.h"
#include "support/ServedPictures.h"

namespace {

const std::string kPics = "lobby/panel/activity/";

Json normal(Json id, Json sortId, const char* name, int pic) {
    Json a = {{"confType", 1}, {"image", kPics + "act_" + std::to_string(pic) + ".png"}};
    if (!id.is_null()) a["id"] = id;
    if (!sortId.is_null()) a["sortId"] = sortId;
    if (name) a["name"] = name;
    return a;
}

Json fullScreen(int id, Json x, Json y) {
    Json a = {{"id", id}, {"confType", 2}, {"image", kPics + "act_full_1.png"}, {"sortId", id}};
    if (!x.is_null()) a["xAxis"] = x;
    if (!y.is_null()) a["yAxis"] = y;
    return a;
}

Json activityRule(const Json& list, int popupType) {
    return {{"path", "player.getActivityConf"},
            {"reply", {{"body", {{"statusCode", 0}, {"popupType", popupType}, {"activityConfList", list}}}}}};
}

class ActivityScreensTest : public LobbyTestBed {
protected:
    // Starts the client with the server holding that list; what the login queued (pop-ups,
    // the environment's own information panel) is put away.
    void serve(const Json& list, int popupType = 0) {
        // The login scenario's player has a head: no register dialog.
        enterLobby(Json::object(), Json::array({activityRule(list, popupType)}));
        // The main scene follows the pop-up queue in the program; the test bed has no main scene.
        PopManager::init();
        ASSERT_TRUE(pumpUntil([this] { return !receivedOn("player.getActivityConf").empty(); }));
        putAwayLoginDialogs();
    }
    static bool shown(const std::string& cls) {
        BasePanel* p = LobbyPanels::find(cls);
        return p && p->isActive() && p->layout();
    }
    ActivityPanel* openPanel() {
        tapNode(sceneNode("bottom/btn_act"));
        EXPECT_TRUE(pumpUntil([] { return shown("ActivityPanel"); }));
        advance(0.5);
        return dynamic_cast<ActivityPanel*>(LobbyPanels::find("ActivityPanel"));
    }
    bool dotShown() {
        eng::Node* red = sceneNode("bottom/btn_act/red");
        return red && red->isVisible();
    }
    static std::vector<std::string> tabNames(const ActivityPanel& panel) {
        std::vector<std::string> names;
        for (ActivityBtnItem* item : panel.items())
            names.push_back(textOf(item->layout()->getChildByPath("select/txt")));
        return names;
    }
    static bool tabDot(const ActivityPanel& panel, size_t i) {
        return panel.items().at(i)->layout()->getChildByName("red")->isVisible();
    }
    void tapTab(ActivityPanel& panel, size_t i) {
        tapNode(panel.items().at(i)->layout()->getChildByName("select"));
        advance(0.2);
    }
    int fetches() const { return static_cast<int>(receivedOn("player.getActivityConf").size()); }
    std::vector<Json> stats() const {
        std::vector<Json> out;
        for (const auto& r : receivedOn("player.buttonStat"))
            out.push_back(Json::parse(bodyOf(r).value("extra", "{}")));
        return out;
    }
};

TEST_F(ActivityScreensTest, TabsComeSortedAndTheDotStaysUntilEveryTabWasSeen) {
    // Shuffled, one without a name, one without an id or a sort position, and a pop-up that is
    // no tab.
    serve({normal(12, 3, "三号", 3), fullScreen(20, nullptr, nullptr), normal(11, 1, "一号", 1),
           normal(13, 2, nullptr, 2), normal(nullptr, nullptr, "无编号", 4)});
    ActivityPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tabNames(*panel), (std::vector<std::string>{"无编号", "一号", "test activity", "三号"}));
    EXPECT_FALSE(NodeEx::isVisible(*panel->layout()->getChildByName("noItem")));
    // The first tab (which has no id) is selected and shows its picture; it carries no dot.
    EXPECT_TRUE(panel->items()[0]->layout()->getChildByName("btn")->isVisible());
    EXPECT_NE(panel->layout()->getChildByPath("activity/container/activityPicture"), nullptr);
    EXPECT_FALSE(tabDot(*panel, 0));
    EXPECT_TRUE(tabDot(*panel, 1) && tabDot(*panel, 2) && tabDot(*panel, 3));
    EXPECT_TRUE(dotShown());
    shoot("activity_panel");
    tapTab(*panel, 1);
    tapTab(*panel, 2);
    EXPECT_FALSE(tabDot(*panel, 1));
    EXPECT_TRUE(dotShown()) << "one tab is still unseen";
    tapTab(*panel, 3);
    EXPECT_FALSE(dotShown());
    EXPECT_EQ(panel->selected()->getId(), "12");
    // Selecting the id-less tab again marks nothing and lights nothing.
    tapTab(*panel, 0);
    EXPECT_FALSE(dotShown());
}

TEST_F(ActivityScreensTest, WithoutTabActivitiesThePanelIsEmptyAndTheDotHides) {
    serve({fullScreen(20, 0, 0)});
    ActivityPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(NodeEx::isVisible(*panel->layout()->getChildByName("noItem")));
    EXPECT_FALSE(NodeEx::isVisible(*panel->layout()->getChildByName("activity")));
    EXPECT_TRUE(panel->items().empty());
    EXPECT_FALSE(dotShown());
    shoot("activity_panel_empty");
}

TEST_F(ActivityScreensTest, TwoTapsBeforeTheReplyOpenOnePanel) {
    serve({normal(11, 1, "一号", 1)});
    const int before = fetches();
    // The button's loading mask takes the second tap: the opening is asked for twice directly.
    ActivityController::getInstance().openActivityPanel();
    ActivityController::getInstance().openActivityPanel();
    ASSERT_TRUE(pumpUntil([] { return shown("ActivityPanel"); }));
    advance(1);
    int panels = 0;
    for (const std::string& index : PanelManager::getInstance().getStackPanels()) panels += index == "ActivityPanel";
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(fetches(), before + 2);
}

TEST_F(ActivityScreensTest, TheFullScreenCloseGoesWhereTheActivitySaysOrToThePicturesCorner) {
    serve({});
    struct Case {
        Json x, y;
        eng::Vec2 close;
    };
    // The picture is 900 by 540, centred on the screen.
    const Case cases[] = {{0, 0, {450, 270}},
                          {nullptr, 200, {450, 270}},
                          {300, nullptr, {450, 270}},
                          {300, 200, {300, 200}},
                          {0, -150, {0, -150}}};
    int id = 30;
    for (const Case& c : cases) {
        LobbyPanels::open(FullSceneActivityPanel::MODULE_PATH, fullScreen(id, c.x, c.y));
        ASSERT_TRUE(pumpUntil([] { return shown("FullSceneActivityPanel"); }));
        advance(0.5);
        eng::Node* close = panelNode("FullSceneActivityPanel", "close");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->getPosition().x, c.close.x) << c.x << "," << c.y;
        EXPECT_EQ(close->getPosition().y, c.close.y) << c.x << "," << c.y;
        if (id == 30) shoot("full_scene_activity");
        tapNode(panelNode("FullSceneActivityPanel", "container/activityPicture"));
        ASSERT_TRUE(pumpUntil([&] { return stats().size() >= 2u * (id - 29); }));
        tapNode(close);
        ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("FullSceneActivityPanel") == nullptr; }));
        ++id;
    }
    const std::vector<Json> sent = stats();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Json{{"action", 1}, {"id", "30"}})) << "shown";
    EXPECT_EQ(sent[1], (Json{{"action", 2}, {"id", "30"}})) << "tapped";
}

TEST_F(ActivityScreensTest, FirstLoginListsPopUpOncePerDayAndSeenMarksSurviveARestart) {
    serve({normal(11, 1, "一号", 1), normal(12, 2, "二号", 2), fullScreen(20, 300, 200)},
          LobbyEnums::activityPopupType::FIRST_LOGIN);
    // This run's login was the day's first: the pop-up, then the panel from the same list.
    ActivityController::getInstance().checkLoginOpenView();
    ASSERT_TRUE(pumpUntil([] { return shown("FullSceneActivityPanel"); }));
    const int afterLogin = fetches();
    PanelManager::getInstance().closePanel("FullSceneActivityPanel", true);
    ASSERT_TRUE(pumpUntil([] { return shown("ActivityPanel"); }));
    EXPECT_EQ(fetches(), afterLogin) << "the queued panel uses the login list";
    auto* panel = dynamic_cast<ActivityPanel*>(LobbyPanels::find("ActivityPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selected()->getId(), "11");
    // A second start on the same day: the pop-up again, the panel not, and the mark is kept.
    boot({{"clientId", PLT_CLIENT_RM_PLT_LOBBY}});
    PopManager::init();
    loginByAccount();
    ASSERT_TRUE(waitForLobby());
    ASSERT_TRUE(pumpUntil([this, afterLogin] { return fetches() > afterLogin; }));
    ASSERT_TRUE(pumpUntil([] { return shown("FullSceneActivityPanel"); }));
    PanelManager::getInstance().closePanel("FullSceneActivityPanel", true);
    advance(2);
    EXPECT_FALSE(shown("ActivityPanel"));
    EXPECT_TRUE(ActivityController::isSeen(ActivityData(Json{{"id", 11}})));
    EXPECT_FALSE(ActivityController::isSeen(ActivityData(Json{{"id", 12}})));
    EXPECT_TRUE(dotShown()) << "the second tab is unseen";
    const int beforeTap = fetches();
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(fetches(), beforeTap + 1) << "an unused login list that queued nothing is not reused";
    EXPECT_TRUE(tabDot(*panel, 1));
}

TEST_F(ActivityScreensTest, ANewDayRebuildsTheOpenPanelWithTheFreshList) {
    serve({normal(11, 1, "一号", 1), normal(12, 2, "二号", 2)});
    ActivityPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapTab(*panel, 1);
    EXPECT_EQ(panel->selected()->getId(), "12");
    const int before = fetches();
    EventUtils::dispatchEvent(CORE_NEXT_DAY);
    ASSERT_TRUE(pumpUntil([&] { return fetches() == before + 1 && panel->selected()->getId() == "11"; }));
    EXPECT_EQ(panel->items().size(), 2u);
    EXPECT_TRUE(panel->items()[0]->layout()->getChildByName("btn")->isVisible());
}

// The demo world's activities, their pictures served by the peer's HTTP side: the selected tab
// shows the one fetched; one the peer does not have, or an address of another scheme, leaves the
// panel's own backdrop, one log line a failed fetch and one for the refused address.
class ActivityPicturesTest : public ActivityScreensTest {
protected:
    void serveWorld(const std::map<std::string, std::string>& images = {}) {
        const Json demo = worldFile("demo.json");
        Json list;
        for (const Json& rule : demo["rules"])
            if (rule.value("path", "") == "player.getActivityConf") list = rule["reply"]["body"]["activityConfList"];
        for (Json& a : list) {
            const auto it = images.find(std::to_string(a.value("id", 0)));
            if (it != images.end()) a["image"] = it->second;
        }
        pictureScenarios = {demo};
        serve(list);
    }
    std::string served(const std::string& name) const { return peerHttp->baseUrl() + "/pictures/" + name; }
    int fetched(const std::string& path) const {
        int n = 0;
        for (const peer::PeerHttpRecord& r : peerHttp->script().received()) n += r.path == path;
        return n;
    }
    static eng::Node* picture(ActivityPanel& panel) {
        return panel.layout()->getChildByPath("activity/container/activityPicture");
    }
};

TEST_F(ActivityPicturesTest, TheSelectedActivityShowsThePictureThePeerServes) {
    serveWorld();
    ActivityPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->selected()->getId(), "101");
    EXPECT_TRUE(pumpUntil([&] { return test_support::showsDownloaded(picture(*panel), served("act_1.png")); }))
        << test_support::textureOf(picture(*panel));
    shoot("activity_served");
    tapTab(*panel, 1);
    EXPECT_TRUE(pumpUntil([&] { return test_support::showsDownloaded(picture(*panel), served("act_2.png")); }));
}

TEST_F(ActivityPicturesTest, AMissingOrRefusedPictureLeavesThePanelsBackdrop) {
    const std::string foreign = "data:image/png;base64,iVBORw0KGgo=";
    testing::internal::CaptureStdout();
    serveWorld({{"101", "{http}/pictures/none.png"}, {"102", foreign}});
    ActivityPanel* panel = openPanel();
    const bool asked = pumpUntil([&] {
        // Asked, and the answer taken in: the peer records a request as it arrives.
        return fetched("/pictures/none.png") > 0 && ResManager::getInstance().getDownloadsInFlight() == 0;
    });
    advance(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(test_support::textureOf(picture(*panel)), "");
    tapTab(*panel, 1);
    EXPECT_EQ(test_support::textureOf(picture(*panel)), "");
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(NodeEx::isVisible(*panel->layout()->getChildByPath("activity/back3")));
    EXPECT_EQ(test_support::linesWith(log, "download failed: status 404"), fetched("/pictures/none.png"));
    EXPECT_EQ(test_support::linesWith(log, "refused picture address:" + foreign), 1);
    EXPECT_EQ(test_support::linesWith(log, "load sprite error"), 0);
    shoot("activity_refused_picture");
}

}  // namespace
