/*
 * Checks how a finished room's record is turned into rounds, players and lines of statistics. The
 * tests start from one shared fixture, or a small club record, build a RoomRecordData and compare
 * what its players and rounds report. The statistics come from several JSON texts under finalInfo,
 * which are merged into one sorted list per player. Rounds and players belong to the record, and a
 * round points back to it, so the record has to stay alive while they are used.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "common/config/ResConfig.h"
#include "lobby/model/RoomRecordData.h"

namespace {

struct Line {
    std::string name;
    Json counts;
    int order;
};

// Copies the lines into plain values, so that an expected list can be written in braces and
// compared field by field.
std::vector<Line> linesOf(const RoomRecordPlayerData& player) {
    std::vector<Line> lines;
    for (const RecordResultLine& line : player.getResultList()) lines.push_back({line.name, line.counts, line.order});
    return lines;
}

// The size assertion guards the indexing below. It leaves this helper only, and the calling test
// goes on; the uid in the message tells which player failed.
void expectLines(const RoomRecordPlayerData& player, const std::vector<Line>& expected) {
    const std::vector<Line> actual = linesOf(player);
    ASSERT_EQ(actual.size(), expected.size()) << player.getPlayerUid();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << player.getPlayerUid() << " line " << i;
        EXPECT_EQ(actual[i].counts, expected[i].counts) << player.getPlayerUid() << " line " << i;
        EXPECT_EQ(actual[i].order, expected[i].order) << player.getPlayerUid() << " line " << i;
    }
}

// Two players, a repeated round, valid statistics, one broken statistics text and a favour table
// that has no entry for the second player.
Json fixture() {
    // Mixed types are deliberate: the code is a number, and one replay id is a number while
    // another is text.
    Json record = {
        {"_id", "rec1"},
        {"code", 654321},
        {"owner", "u1"},
        {"dismiss", {{"proponent", "u2"}}},
        {"players",
         {{{"guid", "u1"}, {"nickname", "one"}, {"avatar", "/0"}, {"score", 12}},
          {{"guid", "u2"}, {"nickname", "two"}, {"avatar", "http://h/2.png"}, {"score", -12}}}},
        {"rounds",
         {{{"round", 1},
           {"replayId", 880001},
           {"endTime", 1700000000000},
           {"players", {{{"guid", "u1"}, {"score", 5}}}}},
          {{"round", 1}, {"replayId", 999999}},
          {{"round", 2}, {"replayId", "880002"}, {"players", {{{"guid", "u2"}, {"score", -3}}}}}}},
    };
    // The second pattern has no name, and "nobody" is not among the players. Neither may produce a
    // line.
    Json scoreInfo = {
        {{"guid", "u1"},
         {"winNum", 3},
         {"zhaNiao", 0},
         {"dianPao", 0},
         {"patterns", {{{"name", "天胡"}, {"counts", 1}}, {{"counts", 9}}, {{"name", "地胡"}, {"counts", 2}}}}},
        {{"guid", "nobody"}, {"winNum", 9}}};
    // The statistics are JSON texts inside the JSON record, hence the dump() calls. Each is parsed
    // on its own, so the broken one must not cost the others their lines.
    record["finalInfo"] = {
        {"scoreInfo", scoreInfo.dump()},
        {"settleInfo", "{not json"},
        {"favourCountsByGuid", Json({{"u1", {{"pingHu", 2}, {"ziMo", 1}, {"dianPao", 0}}}}).dump()},
        {"xq", Json({{"players", {{{"guid", "u2"}, {"winCount", 1}, {"maxMultiKill", 2}}}}}).dump()},
    };
    return record;
}

TEST(RoomRecordDataTest, RoundsKeepTheFirstOfEachNumberAndAreFoundByReplayCodeText) {
    RoomRecordData record(fixture());
    // Three entries go in and two come out: the second one numbered 1 is dropped, and its replay
    // id 999999 can't be found below.
    ASSERT_EQ(record.getRounds().size(), 2u);
    EXPECT_EQ(record.getRounds()[0]->getReplayId(), 880001);
    EXPECT_EQ(record.getRoundById(880001), record.getRounds()[0].get());
    EXPECT_EQ(record.getRoundById("880001"), record.getRounds()[0].get());
    EXPECT_EQ(record.getRoundById(880002), record.getRounds()[1].get());
    EXPECT_EQ(record.getRoundById(999999), nullptr);

    const RoomRoundData& first = *record.getRounds()[0];
    EXPECT_EQ(first.getRecord(), &record);
    EXPECT_EQ(first.getScoreByUid("u1"), 5);
    // u2 has no entry in round 1 and gets the text "error" instead of a number, so a caller can't
    // assume that a score is numeric.
    EXPECT_EQ(first.getScoreByUid("u2"), "error");
    EXPECT_EQ(first.getReplayIdDes(), "回放码：880001");
    // The round's end in milliseconds reads as that second in local time.
    const std::time_t end = 1700000000;
    char local[32];
    // Formatted in the zone of the machine running the test, so the expected text holds in
    // whichever zone that is.
    std::strftime(local, sizeof local, "%Y-%m-%d %H:%M:%S", std::localtime(&end));
    EXPECT_EQ(first.getEndTimeDes(), std::string("结束时间：") + local);

    // A round also has to work without a record behind it: null input gives no owner, a text for
    // the missing replay code and round 0.
    RoomRoundData alone(Json(nullptr));
    EXPECT_EQ(alone.getRecord(), nullptr);
    EXPECT_EQ(alone.getReplayIdDes(), "回放码：为空");
    EXPECT_EQ(alone.getRound(), 0);
}

// Lines from the different tables are sorted by order, and equal orders keep the sequence win
// count, then favour table. Patterns number from 101 by their place in the array: the first gets
// 101, the nameless second is skipped but uses up 102, and the third gets 103.
TEST(RoomRecordDataTest, PlayersCarryFlagsRanksAndSortedStatistics) {
    RoomRecordData record(fixture());
    ASSERT_EQ(record.getPlayers().size(), 2u);
    const RoomRecordPlayerData& one = *record.getPlayers()[0];
    const RoomRecordPlayerData& two = *record.getPlayers()[1];
    EXPECT_TRUE(one.isCreator());
    EXPECT_FALSE(one.isDismiss());
    EXPECT_TRUE(two.isDismiss());
    EXPECT_EQ(one.getRank(), 1);
    EXPECT_EQ(two.getRank(), 2);
    EXPECT_EQ(one.getHead(), ResConfig::COMMON_DEFAULT_HEAD);
    EXPECT_EQ(two.getHead(), "http://h/2.png");

    // The broken settlement text adds nothing; the hidden zero of zhaNiao and of the favour
    // table's dianPao add nothing, while the default table's dianPao 0 shows.
    expectLines(
        one,
        {{"胜：", 3, 1}, {"平胡：", 2, 1}, {"自摸：", 1, 2}, {"点炮：", 0, 3}, {"天胡：", 1, 101}, {"地胡：", 2, 103}});
}

// The lines are worked out on the first ask, here of the second player: asking again, or
// asking the other player, adds none a second time.
TEST(RoomRecordDataTest, MissingFavourEntryAndChessStatistics) {
    RoomRecordData record(fixture());
    // With a favour table present but no entry for u2, its two counts show as 0. The chess lines
    // are labelled with a plain colon and a blank, unlike the wide colon of the others, and the
    // texts have to match exactly.
    const std::vector<Line> two = {{"平胡：", 0, 1}, {"胜: ", 1, 1}, {"自摸：", 0, 2}, {"连杀: ", 2, 4}};
    expectLines(*record.getPlayers()[1], two);
    // Asking for the first player in between shows that working out one list doesn't add to the
    // other.
    EXPECT_EQ(linesOf(*record.getPlayers()[0]).size(), 6u);
    expectLines(*record.getPlayers()[1], two);
}

TEST(RoomRecordDataTest, RecordFieldsAndTheirFallbacks) {
    RoomRecordData record(fixture());
    EXPECT_EQ(record.getRecordId(), "rec1");
    EXPECT_EQ(record.getRoomCode(), "654321");
    // The fixture has no round, config or club fields, so this and the next values are fallbacks:
    // round 1, no total, payment type 10.
    EXPECT_EQ(record.getCurRound(), 1);
    EXPECT_EQ(record.getTotalRound(), 0);
    EXPECT_EQ(record.getPaymentType(), 10);
    EXPECT_FALSE(record.isClubRoom());
    EXPECT_EQ(record.getRuleChannel(), 2);

    Json club = {{"round", 0},
                 {"roomType", 1},
                 {"config", {{"type", 2}, {"game", "phz"}, {"paymentType", 99}, {"totalRound", 8}}},
                 {"players", Json::array()},
                 {"finalInfo", {{"scoreInfo", "[]"}}}};
    RoomRecordData clubRecord(club);
    EXPECT_TRUE(clubRecord.isClubRoom());
    EXPECT_EQ(clubRecord.getRuleChannel(), 1);
    EXPECT_EQ(clubRecord.getCurRound(), 0);
    EXPECT_EQ(clubRecord.getGame(), "phz");
    // The payment type 99 reads as "AA", so the name isn't left empty.
    EXPECT_EQ(clubRecord.getPaymentName(), "AA");
    EXPECT_TRUE(clubRecord.getPlayers().empty());

    // With no statistics at all the list is empty. That differs from a favour table that lacks the
    // player, which gives zero lines.
    Json noStats = fixture();
    noStats.erase("finalInfo");
    RoomRecordData plain(noStats);
    EXPECT_TRUE(plain.getPlayers()[0]->getResultList().empty());
}

}  // namespace
