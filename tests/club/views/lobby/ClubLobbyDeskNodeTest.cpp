// One desk of the club lobby, drawn from records the server may send: the table picture by
// game, seat count and play, the seats at their places (a repeated seat, a seat off the table,
// no player list), the offline cover, clipped names; its taps (the rule button never seats,
// an open rule dialog closes on another desk's tap, which still seats); and the pictures of the
// two-, three- and four-seat floors on both screen widths.
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyDeskBed.h"
#include "club/views/panels/ClubLobbyDeskRulePanel.h"
#include "engine/draw/Label.h"

namespace {

class ClubLobbyDeskNodeTest : public ClubLobbyDeskBed {
protected:
    // A desk view on the lobby's scene, its taps counted.
    ClubLobbyDeskNode& place(const Json& deskInfo, const Json* rule = nullptr) {
        auto view = std::make_unique<ClubLobbyDeskNode>(
            deskInfo, rule, nullptr, [this](ClubLobbyDeskNode&) { ++ruleTaps; },
            [this](ClubLobbyDeskNode&) { ++deskTaps; });
        // On the lobby, whose full-screen panel takes every touch it does not hand to its own;
        // its desks are hidden, since a desk lets a touch through to what lies beneath.
        desks()->setVisible(false);
        auto& placed = lobby()->addChild(std::move(view), 1000);
        drawFrame();
        return placed;
    }
    static std::string label(const ClubLobbyDeskNode& d, const std::string& route) {
        auto* l = dynamic_cast<eng::Label*>(d.part(route));
        return l ? l->getString() : "<none>";
    }
    static std::vector<int> seatsShown(const ClubLobbyDeskNode& d, int seats) {
        std::vector<int> shown;
        for (int i = 1; i <= seats; ++i) {
            eng::Node* head = d.part("head" + std::to_string(i));
            if (head && head->isVisible()) shown.push_back(i);
        }
        return shown;
    }
    int ruleTaps = 0;
    int deskTaps = 0;
};

TEST(ClubLobbyDeskPictures, ByGameSeatsAndPlay) {
    struct Case {
        const char* game;
        Json seats;
        int status;
        const char* picture;
        int layout;
    };
    const Case cases[] = {
        {"phz", 2, 0, "club/lobby/14.png", 2},
        {"phz", 3, 0, "club/lobby/15.png", 3},
        {"phz", 4, 0, "club/lobby/16.png", 4},
        {"vxhzmj", 4, 0, "club/lobby/19.png", 4},
        {"vxzzmj", 3, 0, "club/lobby/18.png", 3},
        {"csmj", 2, 0, "club/lobby/17.png", 2},
        {"pdk", 3, 0, "club/lobby/12.png", 3},
        {"xq", 2, 0, "club/lobby/30.png", 2},
        {"xq", 4, 0, "club/lobby/30.png", 4},
        {"phz", 2, 1, "club/lobby/20.png", 2},
        {"xq", 3, 1, "club/lobby/21.png", 3},
        {"pdk", 4, 1, "club/lobby/22.png", 4},
        // Left to us: another game takes the Paohuzi tables, other seat counts the nearest.
        {"tosk", 3, 0, "club/lobby/15.png", 3},
        {"", 2, 0, "club/lobby/14.png", 2},
        {"phz", 6, 0, "club/lobby/16.png", 4},
        {"phz", 1, 0, "club/lobby/14.png", 2},
        {"phz", nullptr, 0, "club/lobby/14.png", 2},
        {"phz", "x", 1, "club/lobby/20.png", 2},
    };
    for (const Case& c : cases) {
        const Json d{{"game", c.game}, {"maxPlayers", c.seats}, {"status", c.status}};
        EXPECT_EQ(ClubLobbyDeskNode::deskPicture(d), c.picture) << c.game << " " << c.seats.dump();
        EXPECT_EQ(ClubLobbyDeskNode::layoutSeats(d), c.layout) << c.game << " " << c.seats.dump();
    }
}

TEST_F(ClubLobbyDeskNodeTest, SeatsFollowTheirSeatNumbersWhateverTheListHolds) {
    startDesks();
    struct Case {
        const char* what;
        int seats;
        Json players;
        std::vector<int> shown;
    };
    const Json a{{"seat", 0}, {"nickName", "甲"}, {"status", 1}};
    const Json b{{"seat", 2}, {"nickName", "乙"}, {"status", 1}};
    const Json later{{"seat", 2}, {"nickName", "丙"}, {"status", 2}};
    const Json off{{"seat", 7}, {"nickName", "丁"}, {"status", 1}};
    const Json noSeat{{"nickName", "戊"}, {"status", 1}};
    const Case cases[] = {
        {"seats 1 and 3 of 4", 4, {a, b}, {1, 3}},
        {"a repeated seat shows once", 4, {a, b, later}, {1, 3}},
        {"a seat off the table and a player without one", 3, {off, noSeat, a}, {1}},
        {"no player list", 4, nullptr, {}},
        {"a list of something else", 2, {1, "x", nullptr}, {}},
    };
    for (const Case& c : cases) {
        Json d{{"code", "1"}, {"game", "phz"}, {"maxPlayers", c.seats}, {"status", 0}};
        if (!c.players.is_null()) d["deskPlayers"] = c.players;
        ClubLobbyDeskNode& view = place(d);
        EXPECT_EQ(seatsShown(view, c.seats), c.shown) << c.what;
        view.removeFromParent();
    }
    // The last player of a repeated seat counts: its name and its offline cover.
    ClubLobbyDeskNode& view = place({{"code", "1"}, {"maxPlayers", 4}, {"deskPlayers", {a, b, later}}});
    EXPECT_EQ(label(view, "head3.label"), "丙");
    EXPECT_TRUE(view.part("head3.headbg.offline")->isVisible());
    EXPECT_FALSE(view.part("head1.headbg.offline")->isVisible());
    // Seat 1 upper left, 2 left, 3 right, 4 upper right.
    EXPECT_LT(view.part("head1")->getPositionX(), 0);
    EXPECT_GT(view.part("head1")->getPositionY(), view.part("head2")->getPositionY());
    EXPECT_GT(view.part("head3")->getPositionX(), 0);
    EXPECT_GT(view.part("head4")->getPositionX(), 0);
    EXPECT_GT(view.part("head4")->getPositionY(), view.part("head3")->getPositionY());
}

TEST_F(ClubLobbyDeskNodeTest, TextsOfAWaitingAndAPlayingDeskAndUpdatesOfItsOwnCode) {
    startDesks();
    const Json waiting{{"code", "308001"},
                       {"game", "phz"},
                       {"maxPlayers", 3},
                       {"status", 0},
                       {"configName", "经典三人"},
                       {"customConfigName", "五项"},
                       {"round", 0},
                       {"totalRound", 8},
                       {"deskPlayers", {{{"seat", 1}, {"nickName", "六个字的名字"}, {"status", 1}}}}};
    ClubLobbyDeskNode& view = place(waiting);
    EXPECT_EQ(label(view, "label1"), "经典三人");
    EXPECT_EQ(label(view, "label2"), "ID:308001");
    EXPECT_EQ(label(view, "node.label"), "五项 0/8局");
    EXPECT_EQ(label(view, "head2.label"), "六个字的名...") << "a name of six cut to five";
    EXPECT_FALSE(view.part("gaming")->isVisible());

    Json playing = waiting;
    playing["status"] = 1;
    playing["round"] = 3;
    playing["deskPlayers"][0]["status"] = 2;
    for (const char* code : {"308002", "308001"}) {
        playing["code"] = code;
        EventUtils::dispatchEvent(clubEventConfig::UPDATE_DESK_INFO, Json{{"deskInfo", playing}});
    }
    drawFrame();
    EXPECT_TRUE(view.part("gaming")->isVisible());
    EXPECT_FALSE(view.part("label1")->isVisible());
    EXPECT_FALSE(view.part("label2")->isVisible());
    EXPECT_EQ(label(view, "node.label"), "五项 3/8局") << "the rule line stays";
    EXPECT_TRUE(view.part("head2.headbg.offline")->isVisible());

    EventUtils::dispatchEvent(clubEventConfig::DELETE_DESK_INFO, Json{{"deskInfo", {{"code", "308002"}}}});
    EXPECT_TRUE(view.isVisible()) << "another desk's removal";
    EventUtils::dispatchEvent(clubEventConfig::DELETE_DESK_INFO, Json{{"deskInfo", {{"code", "308001"}}}});
    EXPECT_FALSE(view.isVisible());
    tap(view.part("desk"));
    EXPECT_EQ(deskTaps, 0) << "a removed desk takes no tap";
}

TEST_F(ClubLobbyDeskNodeTest, TheRuleButtonNeverSeatsAndOpenRulesCloseOnAnotherDesksTap) {
    startDesks();
    ClubLobbyDeskNode& view = place({{"code", "1"}, {"maxPlayers", 2}});
    tap(view.part("node.btnRule"));
    EXPECT_EQ(ruleTaps, 1);
    EXPECT_EQ(deskTaps, 0);
    tap(view.part("desk"));
    EXPECT_EQ(deskTaps, 1);
    view.removeFromParent();
    desks()->setVisible(true);

    // In the lobby: a desk whose rule set is gone, then one whose rules open, then another desk.
    ClubLobbyDeskListNode* list = desks();
    Json gone = (*list->deskInfoAt(0));
    gone["configId"] = 9999;
    gone["code"] = "pwA1-999";
    ClubManager::getInstance().addDeskInfo(kClubA, "pwA1", gone, 1);
    ClubManager::getInstance().dispatchGetDeskInfosWithLocal(kClubA, "pwA1");
    drawFrame();
    tap(list->deskAt(0)->part("node.btnRule"));
    const std::string ruleGone = "无法查看规则\n该牌桌的规则已被删除";
    ASSERT_TRUE(pumpUntil([&] { return alertWith(ruleGone) != nullptr; })) << testing::PrintToString(alertTexts());
    press(ruleGone);
    advance(0.5);
    const std::size_t asked = bodiesOn("room.getPlayingRooms").size();
    tap(list->deskAt(1)->part("node.btnRule"));
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("ClubLobbyDeskRulePanel") != nullptr; }));
    advance(0.5);  // the open animation, during which no touch closes it
    EXPECT_EQ(bodiesOn("room.getPlayingRooms").size(), asked) << "a rule tap seats nobody";
    tap(list->deskAt(2)->part("desk"));
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("ClubLobbyDeskRulePanel") == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return !bodiesOn("room.join").empty(); })) << "the same tap seats";
    EXPECT_EQ(Record::id(bodiesOn("room.join")[0], "code"), Record::id((*list->deskInfoAt(2)), "code"));
    ASSERT_TRUE(pumpUntil([&] { return !alertTexts().empty(); })) << "a seeded desk is no room";
}

class ClubLobbyDeskPictureTest : public ClubLobbyDeskNodeTest, public testing::WithParamInterface<float> {};

TEST_P(ClubLobbyDeskPictureTest, FloorsOfTwoThreeAndFourSeats) {
    const float width = GetParam();
    startDesks(width);
    const std::string w = std::to_string(static_cast<int>(width));
    // One floor per seat count, drawn from the records the list holds.
    for (int seats : {2, 3, 4}) {
        Json page = Json::array();
        for (int i = 0; i < 8; ++i) {
            Json d = desk("pwA2", i);
            d["maxPlayers"] = seats;
            d["game"] = i % 3 == 0 ? "pdk" : "phz";
            d["deskPlayers"] = Json::array();
            for (int s = 0; s < seats - (i % 2); ++s)
                d["deskPlayers"].push_back(
                    {{"seat", s}, {"nickName", "玩家名字" + std::to_string(s)}, {"status", (i + s) % 4 == 0 ? 2 : 1}});
            page.push_back(d);
        }
        ClubManager::getInstance().cleanDeskInfos(kClubA, "pwA2");
        ClubManager::getInstance().addDeskInfos(kClubA, "pwA2", page);
        ClubManager::getInstance().dispatchGetDeskInfosWithLocal(kClubA, "pwA2");
        shoot("desks_" + std::to_string(seats) + "_" + w);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ClubLobbyDeskPictureTest, testing::Values(1334.f, 1624.f));

}  // namespace
