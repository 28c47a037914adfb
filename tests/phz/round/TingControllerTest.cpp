/*
 * Drives the ting controller through a two-seat room record and checks what comes out: the stored
 * ting data, the events in the order raised, and the panel on top. A test seats a hand and runs
 * checkTing before it asks for the ting panel or the not-hu notice, as both depend on that result.
 * PanelManager is one shared instance, so a panel left open by one step would be seen by the next
 * check; closeAll separates such steps.
 */
#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ting/TingSearchTiming.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;

// The own player 1001 holds `hand` with `fixed` on its desk, in a room of line `line`.
class TingControllerTest : public RoundTestBed {
protected:
    void seat(std::vector<int> hand, Json fixed, Json line = 10) {
        Json room = room_records::twoSeats();
        room["players"][0]["cards"] = std::move(hand);
        room["players"][0]["fixedDecisions"] = std::move(fixed);
        // A null line removes the whole ziPai entry rather than setting huCountLine to null, so
        // the room carries no line.
        if (line.is_null()) {
            room["config"].erase("ziPai");
        } else {
            room["config"]["ziPai"]["huCountLine"] = line;
        }
        data().processGameData(room, "1001", false);
        // Dropping whatever loading the record raised lets the tests index raised from 0 and
        // compare names() exactly.
        raised.clear();
    }
    // An empty string means that no panel came up within the wait. A panel that is already open
    // ends the wait at once and is the one reported.
    std::string topPanel() {
        hd_.pumpUntil([] { return PanelManager::getInstance().getTopPanel() != nullptr; }, 0.f, 30);
        BasePanel* top = PanelManager::getInstance().getTopPanel();
        return top ? top->getClsName() : "";
    }
    void closeAll() {
        PanelManager::getInstance().closeAllPanel();
        hd_.pumpUntil([] { return PanelManager::getInstance().getTopPanel() == nullptr; }, 0.f, 30);
    }
    static Json eat(std::vector<int> cards) {
        return {{"id", 1}, {"type", D::EAT}, {"cards", cards}, {"keyCards", {cards.front()}}};
    }
};

TEST_F(TingControllerTest, PlainCheckShowsTheButtonThePanelAndTheNotHuNotice) {
    seat({2, 7, 10, 3, 3}, Json::array({eat({11, 12, 13})}));
    testing::internal::CaptureStdout();
    ting().checkTing(false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[PHZTINGCONTROLLER] ting check,handcard >> [2,7,10,3,3]\n"),
              std::string::npos);
    EXPECT_EQ(names(),
              (std::vector<std::string>{E::EVENT_UPDATE_TINGBTN, E::EVENT_HANDCARD_SHOWTING, E::EVENT_UPDATE_TINGBTN}));
    EXPECT_TRUE(raised[0].data.is_null()) << "a false flag travels as no data";
    EXPECT_EQ(raised[2].data, true);
    const auto& list = ting().getTingData().getTingDataList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getTingCardVal(), 3);
    EXPECT_EQ(list[0].getCardCount(), 2) << "two 3s are in the own hand";
    // The 11 lies only in the desk group, so the map has to count desk cards as well as the hand.
    EXPECT_EQ(ting().getCardNumMap().at(11), 1);

    ting().showTingPanel();
    EXPECT_EQ(topPanel(), "PHZTingPanel");
    ting().closeTingPanel();
    EXPECT_EQ(names().back(), E::EVENT_TING_LIGHT);
    closeAll();

    ting().checkNotHu(5);
    EXPECT_EQ(topPanel(), "") << "not a ting card";
    ting().checkNotHu(3);
    EXPECT_EQ(topPanel(), "PHZNotHuPanel");
    ting().closeNotHu();
    closeAll();

    // Above the line the 3 wins only when self-drawn: a played 3 is no missed hu.
    seat({2, 7, 10, 3, 3}, Json::array({eat({11, 12, 13})}), 11);
    ting().checkTing(false);
    // A triple completed by a played 3 is worth 1, giving 3 + 6 + 1 = 10, below 11; a self-drawn
    // one is worth 3 and gives 12.
    ASSERT_EQ(ting().getTingData().getTingDataList().at(0).getHuType(), "only_zimo");
    ting().checkNotHu(3);
    EXPECT_EQ(topPanel(), "");
}

TEST_F(TingControllerTest, PutPhaseTagsTheDiscardsAndOpensThePanelOnlyForOne) {
    // Discarding 7 leaves a 9 beside the four 8s, and a second 9 makes the pair that is allowed
    // next to a four; discarding 9 waits on a 7 in the same way. The four 8s stay together, so 8
    // is no useful discard.
    seat({9, 7, 8, 8, 8, 8}, Json::array({{{"id", 1}, {"type", D::BUMP}, {"cards", {18, 18, 18}}},
                                          eat({12, 13, 14}),
                                          {{"id", 3}, {"type", D::SWEEP_ALL_H}, {"cards", {1, 1, 1, 1}}}}));
    ting().checkTing(true);
    EXPECT_EQ(names().back(), E::EVENT_HANDCARD_SHOWTING);
    EXPECT_EQ(raised.back().data["isShow"], true);
    const phz::PHZTingData& result = ting().getTingData();
    EXPECT_TRUE(result.getTingDataList().empty()) << "a record holds one kind of result";
    for (int discard : {7, 9}) EXPECT_EQ(result.getTingStatus(discard), phz::enums::TING_STATUS::NORMAL) << discard;
    EXPECT_EQ(result.getTingStatus(8), phz::enums::TING_STATUS::NOTHING);

    ting().showTingPanel(8);
    EXPECT_EQ(topPanel(), "") << "a discard without ting cards opens nothing";
    ting().showTingPanel(7);
    EXPECT_EQ(topPanel(), "PHZTingPanel");
}

TEST_F(TingControllerTest, WithoutTheLineOrAfterAResetNothingIsReady) {
    seat({2, 7, 10, 3, 3}, Json::array({eat({11, 12, 13})}), nullptr);
    ting().checkTing(false);
    EXPECT_FALSE(ting().getTingData().isHasTing());
    seat({2, 7, 10, 3, 3}, Json::array({eat({11, 12, 13})}));
    ting().checkTing(false);
    ASSERT_TRUE(ting().getTingData().isHasTing());
    // checkTing has just raised its own events; without this the exact comparison after the reset
    // would include them.
    raised.clear();
    game().resetGame();
    EXPECT_FALSE(ting().getTingData().isHasTing());
    EXPECT_EQ(names(), (std::vector<std::string>{E::EVENT_UPDATE_TINGBTN, E::EVENT_HANDCARD_SHOWTING}));
    ting().showTingPanel();
    EXPECT_EQ(topPanel(), "");
}

// The patterns are read once for a room record; the next room's record brings its own.
TEST_F(TingControllerTest, TheRoomsPatternsCountUntilTheNextRoomRecord) {
    const auto patterns = [this](Json list) {
        seat({2, 7, 10, 3, 3}, Json::array({eat({11, 12, 13})}));
        // The seated record is copied back, given the pattern list and processed again, so the
        // list arrives as part of a new room record.
        Json room = data().getRoomData();
        room["config"]["ziPai"]["mingTangs"] = std::move(list);
        data().processGameData(room, "1001", false);
        ting().checkTing(false);
        const auto& tings = ting().getTingData().getTingDataList();
        std::vector<std::string> hits;
        if (!tings.empty() && tings[0].getEntry())
            for (const auto& hit : tings[0].getEntry()->mingTangs()) hits.push_back(hit.name);
        return hits;
    };
    Json all = Json::array();
    for (const phz::MingTangConfig& c : phz::TingSearchTiming::exampleConfiguration())
        all.push_back({{"type", c.type}, {"name", c.name}, {"baseScore", c.baseScore}, {"accumulate", c.accumulate}});
    const std::vector<std::string> withAll = patterns(all);
    ASSERT_FALSE(withAll.empty());
    // Running the empty list straight after the full one shows that the earlier room's patterns do
    // not linger.
    EXPECT_TRUE(patterns(Json::array()).empty());
    Json renamed = all;
    // Only the names change, so the same number of hits with an "x" in front proves that the names
    // come from the latest record.
    for (Json& c : renamed) c["name"] = "x" + c["name"].get<std::string>();
    const std::vector<std::string> afterRename = patterns(renamed);
    ASSERT_EQ(afterRename.size(), withAll.size());
    EXPECT_EQ(afterRename.front(), "x" + withAll.front());
}

}  // namespace
