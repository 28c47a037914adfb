// The daily-task screens in the lobby against the peer: what a row shows in each state, what
// its buttons claim or where they lead, the take-all button, the award panel's block and its
// one flight, and that a held panel of the same name is not opened twice.
#include "common/controller/VideoAdController.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/TableView.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/task/TaskFinishItem.h"
#include "lobby/views/panel/task/TaskFinishPanel.h"
#include "lobby/views/panel/task/TaskItem.h"
#include "lobby/views/panel/task/TaskPanel.h"
#include "lobby/views/panel/task/TaskTap.h"
#include "match/views/panel/task/TaskPanel.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"

namespace {

namespace L = LobbyEventConfig;
namespace M = MatchEventConfig;
// All listeners of this fixture are registered under this one tag, so TearDown can remove them in
// a single call.
constexpr const char* kTag = "TaskScreensTest";

// Turns {id, num} pairs into the award records of a task, in the given order. An empty list gives
// an empty array, not null, because the result starts as Json::array().
Json amounts(std::initializer_list<std::pair<int, int>> list) {
    Json out = Json::array();
    for (auto [id, num] : list) out.push_back({{"itemId", id}, {"num", num}});
    return out;
}

// Builds one task record whose progress follows its status: 0 gives 1 of 3 and no completion, 1
// gives 3 of 3 still unclaimed, 2 gives 3 of 3 with one completion. By default the task has one
// plain award and one video award, so a test names only what it is about.
Json task(int id, int status, Json awards = amounts({{0, 3000}}), Json extra = Json::object(),
          Json adAwards = amounts({{0, 6000}})) {
    return {{"id", id},
            {"name", "完成3局跑胡子"},
            {"type", 1},
            {"status", status},
            {"current", status ? 3 : 1},
            {"target", 3},
            {"repetition", 1},
            {"completeTimes", status == 2 ? 1 : 0},
            {"awards", std::move(awards)},
            {"adAwards", std::move(adAwards)},
            {"extraType", std::move(extra)}};
}

// Wraps each value list in the shape a task's extraType has: {"3", {100, 500}} becomes the key "3"
// holding {"type": [100, 500]}.
Json extra(std::initializer_list<std::pair<const char*, Json>> entries) {
    Json out = Json::object();
    for (const auto& [key, values] : entries) out[key] = {{"type", values}};
    return out;
}

// Drives the task panel in two ways: through the controller, as a server reply would, and through
// the update event, as a loaded video does. Results are read from the rows' nodes and from the
// events recorded in `heard`. Updates can refill or move rows, so row() is called again after each
// one.
class TaskScreensTest : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }
    // The listeners capture the fixture, so they must go before it does; one left behind would
    // write into a destroyed `heard`.
    void TearDown() override { EventUtils::removeAllListeners(kTag); }

    LobbyTaskController& tasks() { return LobbyTaskController::getInstance(); }
    // Starts recording the named events, so it has to be called before the action under test. The
    // events of all names share one vector, which keeps the order in which they were raised.
    void hear(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string n = name;
            // Stores the event's "data" when it has one and otherwise the whole event. The name is
            // captured as a string of its own, since the listener outlives this loop.
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) { heard.push_back({n, e.value("data", e)}); });
        }
    }
    // Copies the payloads recorded under one name, oldest first; the result is empty when nothing
    // was raised.
    std::vector<Json> heardOn(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& [n, data] : heard) {
            if (n == name) out.push_back(data);
        }
        return out;
    }
    // A list as the server's reply brings it, then the panel as the task button opens it.
    TaskPanel* open(const std::vector<Json>& records) {
        // The list goes in before the panel is asked for, so the controller already holds these
        // records when it opens the dialog.
        listed(records);
        tasks().displayTaskPanel();
        if (!pumpUntil([] {
                BasePanel* p = LobbyPanels::find("TaskPanel");
                return p && p->isActive() && p->layout();
            }))
            return nullptr;
        advance(0.5);
        // Both areas have a panel called "TaskPanel", and the lookup goes by name. The cast gives
        // null when the match's popup holds the name, so callers check the result.
        return dynamic_cast<TaskPanel*>(LobbyPanels::find("TaskPanel"));
    }
    // Hands the controller a successful reply directly, without the peer. A panel that is already
    // open follows the new list, so tests also use this to change one in place.
    void listed(const std::vector<Json>& records) {
        tasks().processGetTasks({{"statusCode", 0}, {"tasks", Json(records)}});
    }
    // The video flag as the controller raises it once a rewarded video has loaded.
    void videoLoaded(const std::vector<Json>& records) {
        // The event carries the list together with the flag, because the panel ignores a payload
        // without a list. It bypasses processGetTasks, so the records have to be given again here.
        EventUtils::dispatchEvent(L::TASK_UPDATE_TASK_PANEL, {{"taskData", Json(records)}, {"hasAD", true}});
        advance(0.1);
    }
    // Gives null when the panel, its list, the cell or the item in it is missing. part() and
    // shown() accept that null, so the three can be chained without checks in between.
    static TaskItem* row(TaskPanel* panel, std::size_t i) {
        eng::TableViewCell* cell = panel && panel->list() ? panel->list()->cellAtIndex(i) : nullptr;
        return cell ? dynamic_cast<TaskItem*>(cell->getChildByName("taskItem")) : nullptr;
    }
    static eng::Node* part(TaskItem* item, const std::string& path) {
        return item && item->layout() ? item->layout()->getChildByPath(path) : nullptr;
    }
    static bool shown(eng::Node* n) { return n && NodeEx::isVisible(*n); }
    // A finger that reports `moves` tiny moves (below any drag threshold) before it lifts.
    void touchWithMoves(eng::Node* node, int moves) {
        // A failed ASSERT leaves only this helper: the test is marked as failed, but its body runs
        // on after the call.
        ASSERT_NE(node, nullptr);
        const eng::Vec2 at = eng::test::HeadlessDirector::centreOf(*node);
        director().dispatchTouch(eng::TouchPhase::Began, 0, at);
        // The moves alternate between 0 and 1 unit above the start, so six of them never lead
        // further than one unit away. It is their number that is tested, not the distance.
        for (int i = 0; i < moves; ++i) director().dispatchTouch(eng::TouchPhase::Moved, 0, {at.x, at.y + (i % 2)});
        director().dispatchTouch(eng::TouchPhase::Ended, 0, at);
        advance(0.05);
    }
    // Counts the open panels of a class, leaving out those already closing. find() returns a
    // single panel and so could not reveal a second one.
    static int held(const std::string& cls) {
        int n = 0;
        for (const std::string& index : PanelManager::getInstance().getStackPanels()) {
            BasePanel* p = PanelManager::getInstance().getPanel(index);
            if (p && p->getClsName() == cls && !p->isClosing()) ++n;
        }
        return n;
    }
    // Closed and gone, its close animation over: the controller opens no new one before.
    bool panelGone(const char* cls) {
        return pumpUntil([cls] { return PanelManager::getInstance().getPanel(cls) == nullptr; });
    }

    // Name and payload of each recorded event, in the order raised. It grows for the whole test
    // unless the test clears it.
    std::vector<std::pair<std::string, Json>> heard;
};

TEST_F(TaskScreensTest, ThePeersListFillsThePanelAndAClaimPopsItsAwardsThatFlyAway) {
    tasks().requestGetTasks();
    // The peer answers later; displaying the panel before the data is there would not test the
    // list it sent.
    ASSERT_TRUE(pumpUntil([&] { return tasks().taskData() != nullptr; }));
    tasks().displayTaskPanel();
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("TaskPanel") && LobbyPanels::find("TaskPanel")->isActive(); }));
    advance(0.5);
    auto* panel = dynamic_cast<TaskPanel*>(LobbyPanels::find("TaskPanel"));
    ASSERT_EQ(panel->data().size(), tasks().tasks().size());
    TaskItem* first = row(panel, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->data()->getStatus(), LobbyEnums::TaskStatus::TASK_DONE) << "the claimable task leads";
    EXPECT_TRUE(shown(part(first, "no_ad/receive_btn")));
    EXPECT_FALSE(NodeEx::isNodeClickDisabled(*panelNode("TaskPanel", "receive")));
    shoot("task_panel");

    // Taken before the tap: afterwards this row may be refilled with another task, and its awards
    // would no longer be the claimed ones.
    const int awardCount = static_cast<int>(first->data()->getAwards().size());
    // The reply rebuilds the list: rows are looked up afresh from here on.
    tapNode(part(first, "no_ad/receive_btn"));
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("TaskFinishPanel") != nullptr; }));
    auto* awards = dynamic_cast<TaskFinishPanel*>(LobbyPanels::find("TaskFinishPanel"));
    // The award panel closes itself after its flight, so `awards` may be used only until then; the
    // item count is checked before the wait for its end.
    ASSERT_TRUE(pumpUntil([&] { return awards->isActive() && !awards->items().empty(); }));
    advance(0.4);
    EXPECT_EQ(awards->dataNum(), awardCount);
    ASSERT_TRUE(panelGone("TaskFinishPanel")) << "it closes itself after the flight";
    // The claimed row shows the taken state once the reply has moved the task.
    TaskItem* taken = nullptr;
    // The claimed task may stand at another place after the reply, so all rows are searched by
    // status. Rows that have no cell give null and are passed over.
    for (std::size_t i = 0; i < panel->data().size(); ++i) {
        if (row(panel, i) && row(panel, i)->data()->getStatus() == LobbyEnums::TaskStatus::TASK_AWARD)
            taken = row(panel, i);
    }
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(shown(part(taken, "done")));
    EXPECT_FALSE(shown(part(taken, "no_ad")));
}

TEST_F(TaskScreensTest, ShortTitlesAreDrawnLargerAndWideOnesKeepTheLayoutsSize) {
    // The widths count a full-width character as two and an ASCII one as one, with the count
    // included. Twelve characters plus the two brackets make 28, and "0/1" adds 3, giving 31;
    // sixteen characters give 39 in the same way.
    const struct {
        std::string name;
        int width;
        bool large;
    } cases[] = {{"一二三四五六七八九十一二", 31, true}, {"一二三四五六七八九十一二三四五六", 39, false}};
    for (const auto& c : cases) {
        Json t = task(1, 0);
        t["name"] = c.name;
        t["repetition"] = 1;
        TaskItem item;
        // The layout's own size has to be read before the first fill, which may enlarge the font.
        // For the same reason each case gets a new item.
        const int layoutSize = dynamic_cast<eng::Label*>(part(&item, "task"))->getFontSize();
        item.updateData(TaskData(t), false, {});
        auto* title = dynamic_cast<eng::Label*>(part(&item, "task"));
        EXPECT_EQ(title->getString(), c.name + "（0/1）");
        EXPECT_EQ(TaskItem::titleWidth(title->getString()), c.width);
        EXPECT_EQ(title->getFontSize(), c.large ? TaskItem::SHORT_TITLE_FONT : layoutSize) << c.name;
    }
}

TEST_F(TaskScreensTest, EachStateShowsItsOwnPartsAndVideoModeMovesTheAwardsOntoTheButtons) {
    // Three awards where the row has room for two: the cases show that such a row uses its
    // two-award parts.
    const Json three = amounts({{0, 100}, {19, 2}, {2623, 1}});
    // In video mode the digit of a button follows the awards it carries: three plain awards lead
    // to receive_btn2, the single video award to video_btn1. A side without awards shows no button
    // at all.
    const struct {
        const char* what;
        Json record;
        bool hasAD;
        std::vector<const char*> visible;
        std::vector<const char*> hidden;
    } cases[] = {
        {"undone",
         task(1, 0, three),
         false,
         {"undone", "two_item", "two_item/bg1"},
         {"no_ad", "has_ad", "done", "one_item", "two_item/bg2"}},
        {"claimable",
         task(1, 1),
         false,
         {"no_ad/receive_btn", "one_item", "one_item/bg1"},
         {"undone", "has_ad", "done"}},
        {"taken",
         task(1, 2),
         false,
         {"done", "done_bg", "done_progress", "one_item/bg2"},
         {"undone", "no_ad", "has_ad", "one_item/bg1"}},
        {"video, three awards",
         task(1, 1, three),
         true,
         {"has_ad/receive_btn2", "has_ad/video_btn1"},
         {"has_ad/receive_btn1", "has_ad/video_btn2", "one_item", "two_item", "no_ad", "undone"}},
        {"video without adAwards",
         task(1, 1, amounts({{0, 5}}), {}, Json::array()),
         true,
         {"has_ad/receive_btn1"},
         {"has_ad/video_btn1", "has_ad/video_btn2", "has_ad/receive_btn2"}},
        {"video without awards",
         task(1, 1, Json::array()),
         true,
         {"has_ad/video_btn1"},
         {"has_ad/receive_btn1", "has_ad/receive_btn2", "one_item", "two_item"}},
    };
    TaskItem item;
    // One row refilled for every case, as the list reuses its rows.
    for (const auto& c : cases) {
        // What an earlier case switched on must be switched off again by this fill, so the hidden
        // lists matter as much as the visible ones.
        item.updateData(TaskData(c.record), c.hasAD, {});
        for (const char* p : c.visible)
            EXPECT_TRUE(item.layout()->getChildByPath(p)->isVisible()) << c.what << ": " << p;
        for (const char* p : c.hidden)
            EXPECT_FALSE(item.layout()->getChildByPath(p)->isVisible()) << c.what << ": " << p;
    }
    item.updateData(TaskData(task(1, 0, three)), false, {});
    EXPECT_EQ(textOf(part(&item, "two_item/award_label2")), "2") << "the first two of three awards";
    // After this many refills the slot must still hold a single icon: a fill replaces the old
    // picture and does not add to it.
    EXPECT_EQ(part(&item, "two_item/award_icon2")->getChildren().size(), 1u);
    item.updateData(TaskData(task(1, 2)), false, {});
    auto* icon = dynamic_cast<eng::Sprite*>(part(&item, "one_item/award_icon1")->getChildren().front().get());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->getEffect().kind() != eng::TextureEffect::Kind::None) << "a taken award's icon is grey";
    EXPECT_EQ(dynamic_cast<eng::Label*>(part(&item, "task"))->getTextColor(), (eng::Color4B{142, 142, 142, 255}));
}

TEST_F(TaskScreensTest, ATouchThatMovedSixTimesClaimsAndJumpsNothing) {
    hear({L::TASK_RECEIVE_AWARDS, L::LOBBY_EVT_SHARE});
    // The key "4" makes this unfinished task lead to the share, so its go button raises an event
    // the test can listen for.
    Json share = task(2, 0, amounts({{0, 10}}), extra({{"4", {0}}}));
    TaskPanel* panel = open({task(1, 1), share});
    ASSERT_NE(panel, nullptr);
    // Six moves are one too many or more for a tap. The same touch with MAX_MOVES moves goes
    // through further down, so the limit itself still counts as a tap.
    touchWithMoves(part(row(panel, 0), "no_ad/receive_btn"), 6);
    touchWithMoves(part(row(panel, 1), "undone"), 6);
    EXPECT_TRUE(heard.empty());
    touchWithMoves(part(row(panel, 0), "no_ad/receive_btn"), TaskTap::MAX_MOVES);
    ASSERT_EQ(heardOn(L::TASK_RECEIVE_AWARDS).size(), 1u);
    // The whole request is compared: a plain claim carries these three fields and none of the
    // ad's.
    EXPECT_EQ(heardOn(L::TASK_RECEIVE_AWARDS)[0]["request"], (Json{{"id", 1}, {"isAd", false}, {"isShare", false}}));
    // The claim holds the loading mask, which takes every touch, until its reply.
    ASSERT_TRUE(pumpUntil([] { return !LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible(); }));
    touchWithMoves(part(row(panel, 1), "undone"), TaskTap::MAX_MOVES);
    EXPECT_EQ(heardOn(L::LOBBY_EVT_SHARE).size(), 1u);
}

TEST_F(TaskScreensTest, AWatchedVideoClaimsTheAdAwardWithTheAdsChannelAndIncome) {
    hear({L::TASK_RECEIVE_AWARDS});
    TaskPanel* panel = open({task(7, 1)});
    ASSERT_NE(panel, nullptr);
    // The video button appears only with this update, so the row is looked up after it.
    videoLoaded({task(7, 1)});
    // The desktop's ad service plays every video to its end at once.
    tapNode(part(row(panel, 0), "has_ad/video_btn1"));
    ASSERT_TRUE(pumpUntil([&] { return !heardOn(L::TASK_RECEIVE_AWARDS).empty(); }));
    const Json request = heardOn(L::TASK_RECEIVE_AWARDS)[0]["request"];
    EXPECT_EQ(request["id"], 7);
    EXPECT_EQ(request["isAd"], true);
    EXPECT_EQ(request["isShare"], false);
    EXPECT_EQ(request["adMerchant"], "winTest");
    // Only the presence of the income is checked, since its amount is the ad service's matter.
    EXPECT_TRUE(request.contains("adIncome"));
    // Once the claim is out, no video may be left waiting for its result.
    EXPECT_EQ(VideoAdController::find()->pendingCount(), 0u);
}

TEST_F(TaskScreensTest, TheGoButtonLeadsByTheTasksGroupModeAndRooms) {
    const std::set<int> active = LobbyTaskController::activeTags();
    // The cases below name this game's group, so they can lead to its rooms only while the client
    // has it among its active tags.
    ASSERT_TRUE(active.count(LobbyEnums::TaskGameTag::PHZ)) << "this client plays Paohuzi";
    const int phz = LobbyEnums::TaskGameID(LobbyEnums::TaskGameTag::PHZ);
    hear({M::MATCH_EVT_ENTER_GAME_ROOM, M::MATCH_EVT_ENTER_RATE_MATCH, L::TASK_SKIP_REFUSH_UI, L::LOBBY_EVT_SHARE,
          L::LOBBY_EVT_ENTERLOBBY});
    // In extraType, "1" holds the game group (0 for any game), "2" the mode, "3" the rooms' rates
    // and "4" the share. With group 1, mode 4 and rates 100 and 500, the go button enters a room
    // with exactly these rates; without the rates the same mode enters the rate match instead.
    const struct {
        const char* what;
        Json extraType;
        std::vector<std::pair<std::string, Json>> raised;
        bool closes;
    } cases[] = {
        {"mode 4 with rooms",
         extra({{"1", {1}}, {"2", {4}}, {"3", {100, 500}}}),
         {{M::MATCH_EVT_ENTER_GAME_ROOM, {{"rates", {100, 500}}, {"gameId", phz}}}},
         true},
        {"mode 4 without rooms",
         extra({{"1", {1}}, {"2", {4}}}),
         {{M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}, {"gameId", phz}}},
          {L::TASK_SKIP_REFUSH_UI, {{"gameId", phz}}}},
         true},
        {"a download share naming a game",
         extra({{"1", {1}}, {"4", {0}}}),
         {{L::LOBBY_EVT_SHARE, {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_DOWNLOAD}}}},
         true},
        {"no template group", extra({{"2", {4}}}), {}, false},
        {"mode 1, in the lobby already", extra({{"1", {1}}, {"2", {1}}}), {{L::LOBBY_EVT_ENTERLOBBY, nullptr}}, false},
        {"any game", extra({{"1", {0}}, {"2", {4}}}), {}, true},
        {"mode 20",
         extra({{"1", {1}}, {"2", {20}}}),
         {{M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}, {"gameId", phz}}}},
         true},
    };
    for (const auto& c : cases) {
        // The listeners stay registered across the cases, so the events of the last case are
        // dropped before the next panel opens.
        heard.clear();
        TaskPanel* panel = open({task(1, 0, amounts({{0, 1}}), c.extraType)});
        ASSERT_NE(panel, nullptr) << c.what;
        tapNode(part(row(panel, 0), "undone"));
        // The lobby entry carries a callback token of its own: it is matched by name.
        for (auto& [name, data] : heard) {
            if (name == L::LOBBY_EVT_ENTERLOBBY) data = nullptr;
        }
        // Comparing the whole vector checks the order as well and rules out further recorded
        // events: without rooms, the match entry must come before the refresh of the skip.
        EXPECT_EQ(heard, c.raised) << c.what;
        if (c.closes) {
            EXPECT_TRUE(panelGone("TaskPanel")) << c.what;
        } else {
            // Gives a panel that wrongly closes time to go. It is then closed by hand, because the
            // next case has to open a new one with its own task.
            advance(0.3);
            EXPECT_NE(LobbyPanels::find("TaskPanel"), nullptr) << c.what;
            LobbyPanels::close("TaskPanel");
            ASSERT_TRUE(panelGone("TaskPanel"));
        }
        // The share opened the share panel over the lobby: it goes before the next tap.
        LobbyPanels::close("SharePanel");
        ASSERT_TRUE(panelGone("SharePanel"));
    }
}

TEST_F(TaskScreensTest, TheTakeAllButtonGreysWithNothingToClaimAndWorksAgainForALaterList) {
    // One task is unfinished and the other already taken, so there is nothing to claim.
    TaskPanel* panel = open({task(1, 0), task(2, 2)});
    ASSERT_NE(panel, nullptr);
    // The button and its label are fetched once and used to the end, which works because a later
    // list changes them in place.
    auto* receive = dynamic_cast<eng::Sprite*>(panelNode("TaskPanel", "receive"));
    auto* label = dynamic_cast<eng::Label*>(panelNode("TaskPanel", "receive/label"));
    EXPECT_TRUE(receive->isVisible());
    EXPECT_TRUE(NodeEx::isNodeClickDisabled(*receive));
    EXPECT_TRUE(receive->isGray());
    EXPECT_EQ(label->getStyle().outlineColor, (eng::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(label->getStyle().outlineWidth, 2);
    shoot("task_panel_nothing_to_claim");

    hear({L::TASK_RECEIVE_AWARDS});
    // Task 1 becomes claimable while the panel is open: the button has to come back to life
    // without the panel being opened again.
    listed({task(1, 1), task(2, 2)});
    advance(0.1);
    EXPECT_FALSE(NodeEx::isNodeClickDisabled(*receive));
    EXPECT_FALSE(receive->isGray()) << "enabling restores the look";
    EXPECT_NE(label->getStyle().outlineColor, (eng::Color4B{255, 255, 255, 255}));
    tapNode(receive);
    ASSERT_EQ(heardOn(L::TASK_RECEIVE_AWARDS).size(), 1u);
    // Taking all sends an empty object, whereas the claim of a single row sends a "request" with
    // the task's id.
    EXPECT_TRUE(heardOn(L::TASK_RECEIVE_AWARDS)[0].is_object() && heardOn(L::TASK_RECEIVE_AWARDS)[0].empty());

    // The claim's reply rebuilds the panel from the controller: the video comes after it.
    ASSERT_TRUE(pumpUntil([] { return !LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible(); }));
    advance(0.2);
    videoLoaded({task(1, 1, amounts({{0, 5}, {19, 1}})), task(2, 2)});
    EXPECT_FALSE(receive->isVisible()) << "with a video the button is hidden";
    EXPECT_TRUE(panel->hasAD());
    // The first task now has two plain awards, so its claim button is the one for two.
    EXPECT_TRUE(shown(part(row(panel, 0), "has_ad/receive_btn2")));
    advance(3);
    shoot("task_panel_video");
}

TEST_F(TaskScreensTest, SixAwardsStandAsABlockOfFourAndFlyAwayOnceTogether) {
    hear({L::TASK_CLOSE_AWARD_PANEL});
    const Json six = amounts({{0, 1000}, {19, 2}, {108, 3}, {2623, 4}, {0, 5}, {19, 6}});
    ASSERT_TRUE(LobbyPanels::open(LobbyTaskController::AWARD_PANEL, six));
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("TaskFinishPanel") != nullptr; }));
    auto* panel = dynamic_cast<TaskFinishPanel*>(LobbyPanels::find("TaskFinishPanel"));
    ASSERT_TRUE(pumpUntil([&] { return panel->isActive() && panel->items().size() == 6; }));
    // Asks for the same panel a second time while the first is held; the request must leave a
    // single panel.
    LobbyPanels::open(LobbyTaskController::AWARD_PANEL, six);
    advance(0.05);
    EXPECT_EQ(held("TaskFinishPanel"), 1) << "a held award panel is not opened twice";
    // The margin centres a full line of four cells in the list's width.
    const float left = (TaskFinishPanel::LIST_WIDTH - 4 * TaskFinishItem::WIDTH) / 2;
    const auto& cells = panel->items();
    for (int i = 0; i < 6; ++i) {
        // The column is i % 4, so cells 4 and 5 stand at the x of cells 0 and 1: the short second
        // line is aligned with the block and not centred by itself.
        EXPECT_FLOAT_EQ(cells[i]->getPosition().x, left + (i % 4) * TaskFinishItem::WIDTH) << i;
    }
    // The y axis points upwards, so the second line lies one cell height lower.
    EXPECT_FLOAT_EQ(cells[4]->getPosition().y, cells[0]->getPosition().y - TaskFinishItem::HEIGHT);
    // Each cell has a copy of its own, and it is the copies that fly.
    ASSERT_EQ(panel->clones().size(), 6u);
    advance(0.3);
    EXPECT_TRUE(panel->flightStarted());
    shoot("task_finish_six");
    // One flight for all: each copy moves by one sequence (a flight per cell would stack six
    // lifts onto every copy and throw it far off).
    advance(TaskFinishPanel::FLY_DELAY);
    // Each cell hides its own picture once its copy is under way, or the award would be seen
    // twice. Cells and copies belong to the panel, so they are checked before it closes.
    for (const TaskFinishItem* cell : cells) EXPECT_FALSE(cell->layout()->getChildByName("item")->isVisible());
    for (eng::Sprite* copy : panel->clones()) {
        EXPECT_TRUE(copy->isVisible());
        EXPECT_EQ(copy->getNumberOfRunningActions(), 1u);
    }
    // All six cells raise the closing event, yet the copies above carry one action each: the first
    // request starts the flight and the others must not add to it.
    EXPECT_EQ(heardOn(L::TASK_CLOSE_AWARD_PANEL).size(), 6u) << "every cell asked";
    EXPECT_TRUE(panelGone("TaskFinishPanel"));
}

TEST_F(TaskScreensTest, AHeldTaskPanelIsNotOpenedAgainAndFollowsTheControllersLists) {
    TaskPanel* panel = open({task(1, 0)});
    ASSERT_NE(panel, nullptr);
    tasks().displayTaskPanel();
    // The empty list makes a wrong reopening visible: had it been taken over, the panel would lose
    // its one row.
    LobbyPanels::open(LobbyTaskController::TASK_PANEL, {{"taskData", Json::array()}});
    advance(0.5);
    EXPECT_EQ(held("TaskPanel"), 1);
    EXPECT_EQ(LobbyPanels::find("TaskPanel"), panel);
    EXPECT_EQ(panel->data().size(), 1u) << "the second request changed nothing";
    // The flag comes alone here, and the panel must not take over half of a payload.
    EventUtils::dispatchEvent(L::TASK_UPDATE_TASK_PANEL, {{"hasAD", true}});
    EXPECT_FALSE(panel->hasAD()) << "a payload without a list is ignored";
    listed({task(1, 0), task(2, 0), task(3, 1)});
    advance(0.1);
    EXPECT_EQ(panel->data().size(), 3u);
    // Task 3 is the claimable one and moves to the front although it was listed last.
    EXPECT_EQ(row(panel, 0)->data()->getTaskId(), 3);
}

// A claim's reply brings the whole list again, mostly as it was: each row in view stays on its
// place and only the rows whose task changed are filled again; the others keep the texts and
// pictures they drew.
TEST_F(TaskScreensTest, AnUpdateRefillsOnlyTheRowsWhoseTaskChanged) {
    std::vector<Json> list;
    // Task 1 is claimable and leads anyway, so the panel keeps the order of the list: row i shows
    // task i + 1, and the indexes below fit both.
    for (int id = 1; id <= 6; ++id) list.push_back(task(id, id == 1 ? 1 : 0, amounts({{0, 100}, {19, 2}})));
    TaskPanel* panel = open(list);
    ASSERT_NE(panel, nullptr);
    // The frame is drawn because the pictures compared below are those of the last drawing.
    const auto update = [&] {
        EventUtils::dispatchEvent(L::TASK_UPDATE_TASK_PANEL, {{"taskData", Json(list)}, {"hasAD", false}});
        drawFrame();
    };
    // What a row drew: its row, its title's picture (which texture, painted how often) and its
    // award icons.
    constexpr std::size_t kParts = 5;
    // Gives five numbers for each row in view: the item's address, the title texture's id and
    // revision, and the addresses of the two icons. Equal numbers mean that the same objects are
    // still there and the title was not painted again.
    const auto drawn = [&] {
        std::vector<std::uintptr_t> out;
        for (eng::TableViewCell* cell : panel->list()->getCellsInView()) {
            TaskItem* item = row(panel, cell->getIdx());
            const auto& title = dynamic_cast<eng::Label*>(part(item, "task"))->getTexture();
            out.insert(out.end(), {reinterpret_cast<std::uintptr_t>(item), std::uintptr_t{title->id()},
                                   std::uintptr_t{title->revision()}});
            for (const char* slot : {"two_item/award_icon1", "two_item/award_icon2"})
                out.push_back(reinterpret_cast<std::uintptr_t>(part(item, slot)->getChildren().front().get()));
        }
        return out;
    };
    const std::vector<std::uintptr_t> before = drawn();
    // Row 3 is examined below, so at least four rows have to be in view.
    ASSERT_GE(before.size(), 4 * kParts);
    update();
    EXPECT_EQ(drawn(), before) << "the same list changes nothing";

    // Row 2 only gets further, from 1 to 2 of 3, while row 3 becomes a taken task.
    list[2]["current"] = 2;
    list[3]["status"] = 2;
    list[3]["completeTimes"] = 1;
    update();
    const std::vector<std::uintptr_t> after = drawn();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Splits the flat index back into row and part: 16 is row 3, part 1, the id of its title's
        // texture.
        const std::size_t idx = i / kParts, at = i % kParts;
        // A new progress leaves the title and the icons; the taken task's title is painted anew
        // (its count and colour), its icons only greyed.
        const bool remade = idx == 3 && (at == 1 || at == 2);
        if (remade) continue;
        EXPECT_EQ(after[i], before[i]) << "row " << idx << " part " << at;
    }
    // A repainted title may get a new texture or a new revision of the old one, so the two numbers
    // are compared as a sum.
    EXPECT_NE(after[3 * kParts + 1] + after[3 * kParts + 2], before[3 * kParts + 1] + before[3 * kParts + 2]);
    auto* grey = dynamic_cast<eng::Sprite*>(part(row(panel, 3), "two_item/award_icon1")->getChildren().front().get());
    EXPECT_NE(grey->getEffect().kind(), eng::TextureEffect::Kind::None);
    EXPECT_EQ(textOf(part(row(panel, 2), "progress_label")), "2/3");
    EXPECT_TRUE(shown(part(row(panel, 3), "done")));

    // Scrolled away, the list comes back at its start with each row showing its own task.
    panel->list()->setContentOffset({0, 0});
    panel->list()->updateCells();
    drawFrame();
    list[0]["status"] = 2;
    update();
    EXPECT_EQ(panel->list()->getContentOffset().y, panel->list()->startOffset().y);
    // Each visible cell must show the task the panel holds at its index, not one left over from
    // before the scrolling.
    for (eng::TableViewCell* cell : panel->list()->getCellsInView())
        EXPECT_EQ(row(panel, cell->getIdx())->data()->getTaskId(), panel->data()[cell->getIdx()].getTaskId());
    EXPECT_TRUE(shown(part(row(panel, 0), "done")));
}

// Open dialogs are found by their class name, whichever area made them: while the match's
// reward popup holds "TaskPanel", the lobby's task button opens nothing and the lobby's lists
// leave the popup as it was; once the popup is gone, the lobby's dialog opens.
TEST_F(TaskScreensTest, TheMatchsPopupOfTheSameNameHoldsTheLobbysTaskPanelOff) {
    // The popup is opened by its module path below, so its class has to be registered first.
    match::TaskPanel::registerClass();
    const Json popup{{"tasks", Json::array({{{"name", "福利宝箱"}, {"level", 2}, {"awards", amounts({{0, 1000}})}}})},
                     {"index", 1},
                     {"pos", {{"x", 600}, {"y", 300}}}};
    ASSERT_TRUE(LobbyPanels::open(match::TaskPanel::MODULE_PATH, popup));
    // The name alone cannot tell the two panels apart; the cast makes sure that it is the match's
    // popup that holds it.
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<match::TaskPanel*>(LobbyPanels::find("TaskPanel")) != nullptr; }));
    BasePanel* popupPanel = LobbyPanels::find("TaskPanel");
    advance(0.5);
    listed({task(1, 0)});
    tasks().displayTaskPanel();
    // The lobby's update event is sent as well, since the popup must not take it for its own
    // although the names are equal.
    EventUtils::dispatchEvent(L::TASK_UPDATE_TASK_PANEL, {{"taskData", Json::array({task(1, 0), task(2, 1)})}});
    // A full second gives a lobby dialog opened by mistake time to appear before the panels are
    // counted.
    advance(1);
    EXPECT_EQ(held("TaskPanel"), 1);
    EXPECT_EQ(LobbyPanels::find("TaskPanel"), popupPanel) << "the popup stays, the lobby's dialog did not open";
    EXPECT_EQ(dynamic_cast<TaskPanel*>(LobbyPanels::find("TaskPanel")), nullptr);
    popupPanel->destroy(true);
    ASSERT_TRUE(panelGone("TaskPanel"));
    // open() returns a panel only if it is the lobby's own class, so this also shows that the
    // popup no longer answers to the name.
    ASSERT_NE(open({task(1, 0)}), nullptr) << "the name is free again";
}

}  // namespace
