#pragma once

// The client in the lobby against the peer, whose records scenario answers the record lists'
// queries over the real stream, with a few more finished rooms found by nickname, room number
// and game group; helpers reach the record list and the playback list, type into their fields
// and drag their lists as a player does.
#include <string>
#include <utility>
#include <vector>

#include "config/AppConfig.h"
#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/LobbyTestBed.h"
#include "support/DebugLogLines.h"

class RecordPanelsBed : public LobbyTestBed {
protected:
    static constexpr const char* kRecordPanel = "RoomRecordPanel";
    static constexpr const char* kPlaybackPanel = "PlaybackPanel";
    // Found by nickname: a room of two whose players end on 0 and 1.
    static constexpr const char* kNickname = "阿明";
    // Found by room number: six rounds of three players; the second lacks the second player's score.
    static constexpr const char* kThreeRoom = "222333";
    static constexpr int kGroupRecords = 12;

    struct Seat {
        std::string guid;
        std::string nickname;
        int score;
    };

    // A finished room; each round gives every seat one point less than the seat before, and
    // the round numbered `shortRound` leaves the second seat out.
    static Json finishedRoom(const std::string& code, const std::vector<Seat>& seats, int rounds, int shortRound = 0) {
        Json players = Json::array(), list = Json::array();
        for (size_t i = 0; i < seats.size(); ++i) {
            players.push_back({{"guid", seats[i].guid},
                               {"nickname", seats[i].nickname},
                               {"avatar", ""},
                               {"score", seats[i].score},
                               {"rank", static_cast<int>(i) + 1}});
        }
        for (int r = 1; r <= rounds; ++r) {
            Json scores = Json::array();
            for (size_t i = 0; i < seats.size(); ++i) {
                if (r == shortRound && i == 1) continue;
                scores.push_back({{"guid", seats[i].guid}, {"score", 1 - static_cast<int>(i)}});
            }
            list.push_back({{"round", r},
                            {"replayId", 1736000000000LL + std::stoll(code) % 1000 * 10 + r},
                            {"endTime", 1766900000000LL + r * 60000},
                            {"players", scores}});
        }
        return {{"code", code},
                {"game", "phz"},
                {"round", rounds},
                {"endTime", 1766900000000LL + rounds * 60000},
                {"owner", seats.front().guid},
                {"config", {{"game", "phz"}, {"templateId", "t1"}, {"totalRound", 8}, {"maxPlayers", seats.size()}}},
                {"players", players},
                {"rounds", list}};
    }
    // The day the scenario's clock stands on, which the rooms below ended on; another day has none.
    static constexpr int64_t kScenarioDay = 1766851200000;
    static Json recordsRule(Json match, const Json& records) {
        match["startTime"] = kScenarioDay;
        return {{"path", "room.getRecords"},
                {"match", match},
                {"reply", {{"body", {{"statusCode", 0}, {"records", records}, {"totalCount", records.size()}}}}}};
    }
    static Json extraRules() {
        Json group = Json::array();
        for (int i = 0; i < kGroupRecords; ++i) {
            group.push_back(finishedRoom(std::to_string(400000 + i), {{"1", "甲", 3}, {"2", "乙", -3}}, 2));
        }
        Json rules = Json::array(
            {recordsRule({{"nicknames", {kNickname}}},
                         Json::array({finishedRoom("300001", {{"100234-3", kNickname, 0}, {"500002", "阿亮", 1}}, 1)})),
             recordsRule(
                 {{"code", kThreeRoom}},
                 Json::array({finishedRoom(kThreeRoom, {{"a", "一", 2}, {"b", "二", 0}, {"c", "三", -2}}, 6, 2)})),
             recordsRule({{"games", {"phz", "tosk"}}}, group)});
        const Json scenario = scenarioFile("records.json");
        for (const Json& rule : scenario["rules"]) rules.push_back(rule);
        return rules;
    }

    void SetUp() override { enterLobby(Json::object(), extraRules()); }
    void TearDown() override {
        for (const char* cls : {"SelectCalendarPanel", "SelectGamePanel", kPlaybackPanel, kRecordPanel})
            LobbyPanels::close(cls);
        advance(0.5);
    }

    LobbyRecordController& records() { return LobbyRecordController::getInstance(); }
    int repliesTaken() { return log.count("LobbyRecordController.processLobbyRecord"); }
    bool answered(int replies) {
        return pumpUntil([&] { return repliesTaken() >= replies; }) && (advance(0.3), true);
    }
    std::vector<Json> recordRequests() const {
        std::vector<Json> out;
        for (const peer::PeerRecord& r : receivedOn("room.getRecords")) out.push_back(bodyOf(r));
        return out;
    }

    // The lobby's record button, and the list on screen with the first page.
    void openRecordList() {
        const int before = repliesTaken();
        tapNode(sceneNode("bottom/btn_record"));
        ASSERT_TRUE(answered(before + 1));
        ASSERT_TRUE(pumpUntil([] { return listOf(kRecordPanel) != nullptr; }));
        advance(0.5);
    }
    static AsynListView* listOf(const char* cls) {
        return dynamic_cast<AsynListView*>(panelNode(cls, "show/list/listView"));
    }
    static size_t rowCount(const char* cls) {
        AsynListView* list = listOf(cls);
        return list ? list->getData().size() : 0;
    }
    template <class Row>
    static Row* row(const char* cls, int dataIndex) {
        AsynListView* list = listOf(cls);
        return list ? dynamic_cast<Row*>(list->getItemByDataIndex(dataIndex)) : nullptr;
    }
    static bool searchEnabled(const char* cls) {
        eng::Node* gray = panelNode(cls, "btn_search/gray");
        return gray && !gray->isVisible();
    }
    // Types into the field as a player does: a tap opens it, the text stands, the keyboard goes.
    void type(const char* cls, const char* field, const std::string& text) {
        auto* box = dynamic_cast<eng::EditBox*>(panelNode(cls, field));
        ASSERT_NE(box, nullptr) << field;
        tapNode(box);
        box->setText(text);
        box->closeKeyboard();
        advance(0.1);
    }
    // How far the list stands below its top, in points.
    static float belowTop(const char* cls) {
        eng::TableView& table = listOf(cls)->getTableView();
        return table.getContentOffset().y - table.minContainerOffset().y;
    }
    // A finger drags the list up by `points` (towards its bottom) and lets go.
    void dragUp(const char* cls, float points) {
        eng::TouchDispatcher& touches = director().getTouchDispatcher();
        eng::Vec2 at = eng::test::HeadlessDirector::centreOf(*listOf(cls));
        touches.dispatch(eng::TouchPhase::Began, 0, at);
        for (int step = 0; step < 10; ++step) {
            at.y += points / 10;
            touches.dispatch(eng::TouchPhase::Moved, 0, at);
            advance(1.0 / 60);
        }
        touches.dispatch(eng::TouchPhase::Ended, 0, at);
        advance(2);
    }
    // Opens the date picker and confirms it without a tap on a day.
    void pickTheSameDay(const char* cls) {
        tapNode(panelNode(cls, "btn_date"));
        ASSERT_TRUE(pumpUntil([] { return panelNode("SelectCalendarPanel", "btn_ok") != nullptr; }));
        advance(0.5);
        tapNode(panelNode("SelectCalendarPanel", "btn_ok"));
        advance(0.5);
    }
    // The list's date and game pickers each open wholly on the screen, where every day and every
    // game of them can be touched.
    void expectPickersOnScreen(const char* cls) {
        for (auto [button, picker] : {std::pair{"btn_date", "SelectCalendarPanel"}, {"btn_game", "SelectGamePanel"}}) {
            tapNode(panelNode(cls, button));
            ASSERT_TRUE(pumpUntil([picker] { return panelNode(picker, "back") != nullptr; })) << picker;
            advance(0.5);
            const eng::Rect box = panelNode(picker, "back")->getWorldBoundingBox();
            EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= AppConfig::DESIGN_WIDTH &&
                        box.getMaxY() <= AppConfig::DESIGN_HEIGHT)
                << picker << " spans " << box.getMinX() << "," << box.getMinY() << " to " << box.getMaxX() << ","
                << box.getMaxY();
            pressBack();
        }
    }
    // What the main scene does with the back key over a panel: the top panel closes.
    void pressBack() {
        PanelManager::getInstance().popPanel();
        advance(0.5);
    }
    eng::Image shootPanel(const std::string& name) {
        advance(0.3);
        return shoot(name);
    }

    // The record controller logs each reply it takes.
    DebugLogLines log;
};
