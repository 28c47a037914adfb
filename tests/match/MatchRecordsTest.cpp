// The match records over server data: sections and their kinds, the rated rooms' coin ranges and
// default room, the match's online count, the request builder, the leader-board records and the
// field defaults, with a mistyped field read as absent and logged.
#include <gtest/gtest.h>

#include "config/PlatformSettings.h"
#include "core/util/TimeUtils.h"
#include "match/config/MatchEnums.h"
#include "match/controller/RateMatchController.h"
#include "match/model/base/GetMatchInfoRequestData.h"
#include "match/model/base/MatchBaseData.h"
#include "match/model/base/MatchSection.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateRankData.h"
#include "match/model/rate/RateRankGetRewardData.h"
#include "match/model/rate/RateRecordData.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using namespace MatchEnums;

// Builds small Json records in the server's shape, hands them to the match model classes and
// checks what the getters give back. The rated rooms come from this helper, while the other tests
// write their Json in place. No peer or stream takes part, and each test makes its own objects.
// Two things reach beyond a test's own objects: the device clock, which the leader-board test sets
// and later clears, and stdout, which the mistyped-field test captures for a while.
Json room(const std::string& id, int baseScore, const Json& section) {
    Json fee{{"_id", "f-" + id}, {"type", FeeType::ENTRY}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}};
    // A null section leaves the key out altogether, which differs from an empty list. Room "e"
    // below uses this to have no range.
    if (!section.is_null()) fee["section"] = section;
    return Json{{"matchRoomDataId", id}, {"baseScore", baseScore}, {"game", "phz"}, {"fees", {fee}}};
}

TEST(MatchSectionTest, SectionsTakeTheirEndsAndKind) {
    // With fewer than two values the maximum stays at 2147483647, the largest signed 32-bit
    // integer. The kind depends on the values as well as on the length of the list: {500} has an
    // open top, but {-10} counts as unlimited although it keeps -10 as its minimum.
    struct Case {
        Json list;
        int64_t min, max;
        int type;
    } const cases[] = {
        {Json::array(), 0, 2147483647, SectionType::UNLIMIT}, {{500}, 500, 2147483647, SectionType::UP_UNLIMIT},
        {{1000, 1000}, 1000, 1000, SectionType::SINGLE},      {{0, 5000}, 0, 5000, SectionType::SECTION},
        {{-10}, -10, 2147483647, SectionType::UNLIMIT},
    };
    for (const Case& c : cases) {
        const MatchSection s(c.list);
        EXPECT_EQ(s.getSectionMin(), c.min) << c.list;
        EXPECT_EQ(s.getSectionMax(), c.max) << c.list;
        EXPECT_EQ(s.getSectionType(), c.type) << c.list;
        // Both ends belong to the section, and one below the minimum is outside. This holds for
        // the unlimited kind too: an empty list starts at 0 and refuses -1.
        EXPECT_TRUE(s.checkInSection(c.min)) << c.list;
        EXPECT_TRUE(s.checkInSection(c.max)) << c.list;
        EXPECT_FALSE(s.checkInSection(c.min - 1)) << c.list;
    }
    // Without a number to compare, the answer is false.
    EXPECT_FALSE(MatchSection(Json{1, 2}).checkInSection(std::nullopt));
}

TEST(RateMatchDataTest, RangeTextsAndTheDefaultRoomFollowTheCoins) {
    const Json match{{"_id", "m"},
                     {"onlinePlayerCount", 0},
                     {"matchRooms",
                      {room("a", 20, {1000, 50000}), room("b", 100, {15000, 100000}), room("c", 500, {200000}),
                       room("d", 1, {1000, 1000}), room("e", 1, nullptr)}}};
    // The second argument is the player's coins, from which the constructor already picks the
    // default room.
    RateMatchData data(match, 50000);
    ASSERT_EQ(data.getMatchList().size(), 5u);
    // 万 is ten thousand: 50000 becomes 5万, 15000 keeps two decimals as 1.50万, and 1000 stays in
    // plain digits. A range without an upper end is written with 以上 instead of a second number.
    EXPECT_EQ(data.rateRoomAt(0).getRateDesc(), "1000-5万");
    EXPECT_EQ(data.rateRoomAt(1).getRateDesc(), "1.50万-10万");
    EXPECT_EQ(data.rateRoomAt(2).getRateDesc(), "20万以上");
    // The text is empty both for a range of a single value and for a room without a section, so it
    // does not tell them apart. A null getRateSection marks the room without one.
    EXPECT_EQ(data.rateRoomAt(3).getRateDesc(), "");
    EXPECT_EQ(data.rateRoomAt(4).getRateDesc(), "");
    EXPECT_EQ(data.rateRoomAt(4).getRateSection(), nullptr);
    // Coins at a range's maximum are inside it; the first room that holds them is the default.
    EXPECT_EQ(data.getDefaultRateRoom()->getMatchRoomDataId(), "a");
    // 60000 is past the 50000 where room "a" ends and inside the 15000 to 100000 of room "b", so
    // the default moves without the data being built again.
    data.processDefaultMatch(60000);
    EXPECT_EQ(data.getDefaultRateRoom()->getMatchRoomDataId(), "b");
    // 10 is under each minimum given above, and room "e", which has no section, is not taken as a
    // match either.
    data.processDefaultMatch(10);
    EXPECT_EQ(data.getDefaultRateRoom()->getMatchRoomDataId(), "a") << "none holds them: the first room";
    EXPECT_EQ(data.getRateRoom("c")->getBaseScore(), 500);
    EXPECT_EQ(data.getOnlineNum(), 0);
}

TEST(MatchBaseDataTest, RoomsKeepServerOrderFeesGroupAndOnlineAddsUp) {
    MatchBaseData match(Json{{"_id", "m"},
                             {"onlinePlayerCount", 0},
                             {"matchRooms",
                              {{{"matchRoomDataId", "x"}, {"onlinePlayerCount", 30}, {"fees", {{{"_id", 1}}}}},
                               {{"matchRoomDataId", "y"}, {"onlinePlayerCount", 12}, {"awards", {Json::object()}}}}}});
    // The match's own count is 0, so 42 has to be the rooms' 30 + 12.
    EXPECT_EQ(match.getOnlineNum(), 42);
    ASSERT_EQ(match.getMatchList().size(), 2u);
    EXPECT_EQ(match.getDefaultMatchRoom(), match.getMatchRoom("x"));
    // Indexes count from 1, so the room at position 1 has index 2.
    EXPECT_EQ(match.getMatchList()[1]->getIndex(), 2);
    const MatchBaseRoomData& x = *match.getMatchRoom("x");
    ASSERT_NE(x.getFeeData(FeeType::AVOIDRELEGATION), nullptr) << "a fee without type is of type 10";
    EXPECT_EQ(x.getFeeData(FeeType::ENTRY), nullptr);
    // The record holds the number 1 as the id, and it is read as text.
    EXPECT_EQ(x.getFees()[0].getFeeId(), "1");
    // The award is an empty object and is still found under RANK, so that is the type used when
    // none is given.
    EXPECT_NE(match.getMatchRoom("y")->getAwardData(awardType::RANK), nullptr);
    EXPECT_EQ(x.getMatchType(), -1);
    // A match without rooms has no default room, so callers have to be ready for null.
    EXPECT_EQ(MatchBaseData(Json::object()).getDefaultMatchRoom(), nullptr);
}

TEST(MatchFieldsTest, AMistypedFieldIsReadAsAbsentAndLogged) {
    // The log is read from stdout, so the capture has to start before the record is built.
    // GetCapturedStdout ends it again.
    testing::internal::CaptureStdout();
    MatchBaseData match(Json{{"_id", "m"}, {"matchRooms", "rooms"}, {"name", Json::object()}});
    // A string where a list belongs gives no rooms and does not throw.
    EXPECT_TRUE(match.getMatchList().empty());
    EXPECT_EQ(match.getName(), "");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("matchRooms is mistyped"), std::string::npos) << out;
    EXPECT_NE(out.find("name is mistyped"), std::string::npos) << out;
}

TEST(GetMatchInfoRequestDataTest, FieldsSetToNothingAreLeftOut) {
    GetMatchInfoRequestData builder;
    // A new builder already holds these four fields, with guid as a number. Others, such as
    // matchId and types, appear once they are set.
    EXPECT_EQ(builder.getData(), (Json{{"cacheToken", ""}, {"game", ""}, {"guid", 0}, {"sceneId", ""}}));
    // Nothing and an empty string differ: the default sceneId is sent as "", while nullopt takes
    // the key out of the request.
    builder.setScene(std::nullopt);
    builder.setMatchId("m1");
    builder.setTypes(std::vector<int>{50});
    EXPECT_FALSE(builder.getData().contains("sceneId"));
    EXPECT_EQ(builder.getData()["matchId"], "m1");
    EXPECT_EQ(builder.getData()["types"], Json::array({50}));
    EXPECT_EQ(std::string(MatchGame::MJ), MatchGame::VXHZMJ);
    // The two lookups are not inverses: 1005 leads to "vxzzmj", but "vxzzmj" leads back to 1003.
    EXPECT_EQ(MatchGameGroup(1005), "vxzzmj");
    EXPECT_EQ(matchIdChangeInt("vxzzmj"), 1003);
    EXPECT_EQ(MatchGameGroupScene("vxzzmj"), "gameId_101_xxc_qnmj");
    EXPECT_EQ(MatchGameGroup(9999), std::nullopt);
    EXPECT_EQ(RateMatchController::HelpUrl("phz"),
              std::string(kMatchSettings.gameRuleHost) + "/Home/gameRule/index/title/qmtfirst");
    // Cutting off the host by its length leaves the path to compare. The page's title is "hzmj",
    // not the game's own key.
    EXPECT_EQ(
        RateMatchController::HelpUrl("vxhzmj").value_or("").substr(std::string(kMatchSettings.gameRuleHost).size()),
        "/Home/gameRule/index/title/hzmj");
    // A game without a help page gives nullopt, so a caller has to check before opening anything.
    EXPECT_EQ(RateMatchController::HelpUrl("csmj"), std::nullopt);
}

TEST(RateRankRecordsTest, BoardsAwardsAndHistoryReadTheirFields) {
    eng::test::HeadlessDirector headless;
    // The device clock is in seconds, while the board's times below are in milliseconds.
    // 1767250000 falls between 1767196800 and 1767283199, so the board is still running.
    TimeUtils::setDeviceClock([] { return int64_t{1767250000}; });
    const RateRankData board(Json{{"game", "phz"},
                                  {"startTime", 1767196800000},
                                  {"endTime", 1767283199000},
                                  {"rankInfos", {{{"rankInfo", {{"nickName", "a"}, {"rank", 1}}}}, {{"rank", 2}}}},
                                  {"selfRankInfo", {{"rank", 9}, {"gameCount", 4}, {"time", 0}}}},
                             100);
    EXPECT_EQ(board.getRankType(), RateRankType::DAY);
    // The two entries have different shapes: the first wraps its fields in "rankInfo", the second
    // carries them directly. Both count as places on the board.
    ASSERT_EQ(board.getRankList().size(), 2u);
    EXPECT_EQ(board.getRankList()[0].getName(), "a");
    EXPECT_EQ(board.getRankList()[1].getLocation(), "未授权定位");
    EXPECT_EQ(board.getRankList()[1].getBestCardInfo(), std::nullopt);
    ASSERT_NE(board.getMyRankInfo(), nullptr);
    EXPECT_EQ(board.getMyRankInfo()->getGameCount(), 4);
    // A time of 0 means there is no best time, so its text is empty and not a date of 1970.
    EXPECT_EQ(board.getMyRankInfo()->getBestTimeDesc(), "");
    // The start is 16:00 UTC on 31 December 2025, which is midnight of 1 January at UTC+8. The
    // expected dates hold in that zone.
    EXPECT_EQ(board.getActiveTimeDesc(), "2026-01-01~2026-01-01");
    EXPECT_FALSE(board.isRankOver());
    // Without any times the board counts as over, yet its time text says that it has not started.
    EXPECT_TRUE(RateRankData(Json::object(), 0).isRankOver());
    EXPECT_EQ(RateRankData(Json::object(), 0).getActiveTimeDesc(), "未开始");

    // The reward's times are in seconds, unlike the board's. 1767800000 is 603200 seconds after
    // the start, a little under seven days, so the range ends on the 7th.
    EXPECT_EQ(
        RateRankGetRewardData(Json{{"rankType", 2}, {"startTime", 1767196800}, {"endTime", 1767800000}}).getTimeDesc(),
        "2026-01-01~2026-01-07");
    EXPECT_EQ(RateRankGetRewardData(Json::object()).getRank(), 1000);
    // The record has no time of its own, and the date shown is that of the clock set above.
    EXPECT_EQ(RateRecordData(Json::object()).getTimeDesc(), "2026-01-01");
    // The clock is shared by the whole process, so it is cleared here to keep this fixed time out
    // of later tests.
    TimeUtils::setDeviceClock(nullptr);
}

}  // namespace
