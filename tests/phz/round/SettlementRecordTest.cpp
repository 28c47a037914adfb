/*
 * Builds settlement records from hand-made rooms and checks how they are decoded. The settlement,
 * the room info and the gold info are JSON texts inside the room's JSON, so a record has to parse
 * twice and survive a text that fails. agent() makes one player's entry and room() wraps the
 * entries with timing; the last test writes its finish info by hand to break it.
 */
#include <gtest/gtest.h>

#include "core/util/TimeUtils.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/PHZEnums.h"

namespace {

using phz::PHZSettlementData;

Json agent(const std::string& guid, int scoreChange, int huCard) {
    return {{"guid", guid},
            {"cardsInfo", {{"handCards", Json::array()}, {"deskCards", Json::array()}, {"huCard", huCard}}},
            {"settleInfo", {{"scoreChange", scoreChange}}}};
}

// The next round starts 12 s after the current server second, given in milliseconds. Top-level
// keys of `extra` replace those set here, which is how a test changes playingState.
Json room(const Json& agents, Json extra = Json::object()) {
    Json r = {{"code", 1},
              {"playingState", 1},
              {"finishInfo",
               {{"settleInfo", Json({{"agentInfo", agents}, {"diCardInfo", {3, 4}}}).dump()},
                {"roomInfo",
                 Json({{"nextRoundStartTime", (TimeUtils::fixToSecondTime(TimeUtils::getServerTime()) + 12) * 1000},
                       {"readyTime", 15000}})
                     .dump()}}}};
    r.update(extra);
    return r;
}

TEST(SettlementRecord, ScoreLimitBoundsHuCardAndGoldFlags) {
    // The scores sit on and beside both bounds: 100 is not flagged but 101 is, and -99 is not but
    // -100 is. The upper bound itself is still free, while the lower one already counts.
    const Json agents = Json::array({agent("1", 100, 0), agent("2", 101, 7), agent("3", -99, 0), agent("4", -100, 12)});
    struct Case {
        Json range;
        std::vector<bool> flagged;
    };
    // A range with one bound, or none, flags nobody.
    const Case cases[] = {
        {Json::array({-100, 100}), {false, true, false, true}},
        {Json::array({-100}), {false, false, false, false}},
        {Json(), {false, false, false, false}},
    };
    // The guid is a number here, yet the lookup below by the text "2" has to find it.
    const Json gold = {{"finalInfo", {{"rateInfos", Json::array({{{"guid", 2}, {"isFengDing", true}}}).dump()}}}};
    for (const Case& c : cases) {
        const PHZSettlementData record(room(agents, gold), c.range);
        ASSERT_TRUE(record.isValid());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(record.getScoreLimitByUid(std::to_string(i + 1)), c.flagged[static_cast<std::size_t>(i)])
                << c.range.dump() << " player " << i + 1;
        EXPECT_EQ(record.getHuCardVal(), 12) << "the later positive hu card wins";
        EXPECT_TRUE(record.getGoldLimitByUid("2"));
        EXPECT_FALSE(record.getGoldLimitByUid("1"));
        EXPECT_EQ(record.getAgentInfos().size(), 4u);
    }
    // A hu card of 0 means none, so with no positive value the result is -1.
    const PHZSettlementData draw(room(Json::array({agent("1", 0, 0)})), Json());
    EXPECT_EQ(draw.getHuCardVal(), -1);
    EXPECT_FALSE(draw.getGoldLimitByUid("1"));
}

TEST(SettlementRecord, TimingCountsDownAndTheRoomEndIsRead) {
    const PHZSettlementData record(
        room(Json::array({agent("1", 0, 0)}), {{"playingState", phz::enums::ROOM_STATUS::ROOMEND}}), Json());
    // The tolerance of 1 allows for the server clock passing a second between building the room
    // and reading the record.
    EXPECT_NEAR(static_cast<double>(record.getNextTime()), 12, 1);
    // readyTime is 15000 ms, so the ready countdown ends 15 s after the next start, at about 27.
    EXPECT_EQ(record.getReadyTime(), record.getNextTime() + 15);
    EXPECT_TRUE(record.isGameEnd());
    EXPECT_FALSE(PHZSettlementData(room(Json::array()), Json()).isGameEnd());
}

// The embedded texts come from the server: what does not decode leaves an empty record.
TEST(SettlementRecord, UnusableTextsLeaveAnEmptyRecord) {
    struct Case {
        const char* what;
        Json finishInfo;
        bool valid;
        std::size_t agents;
    };
    const Json ok = Json({{"agentInfo", {agent("1", 5, 0)}}}).dump();
    // Damage stays local: a player without cards is left out of a record that is still valid, and
    // a broken room info costs only the times, which read 0.
    const Case cases[] = {
        {"settlement text that does not parse", {{"settleInfo", "{broken"}, {"roomInfo", "{}"}}, false, 0},
        {"settlement without players", {{"settleInfo", "{\"diCardInfo\": []}"}}, false, 0},
        {"settlement that is a number", {{"settleInfo", 42}}, false, 0},
        {"player without cards", {{"settleInfo", Json({{"agentInfo", {{{"guid", "1"}}}}}).dump()}}, true, 0},
        {"room info that does not parse", {{"settleInfo", ok}, {"roomInfo", "nope"}}, true, 1},
    };
    for (const Case& c : cases) {
        const PHZSettlementData record({{"finishInfo", c.finishInfo}}, Json::array({-1, 1}));
        EXPECT_EQ(record.isValid(), c.valid) << c.what;
        EXPECT_EQ(record.getAgentInfos().size(), c.agents) << c.what;
        EXPECT_EQ(record.getNextTime(), 0) << c.what;
        EXPECT_EQ(record.getReadyTime(), 0) << c.what;
        EXPECT_EQ(record.getCardsInfoByUid("1") != nullptr, c.agents == 1) << c.what;
    }
}

}  // namespace
