// The gold-table and private-room result records: view ids and list order, gold results,
// the scoring lines and their alignment in UTF-8 bytes, and the private room's fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/views/result/PHZRateResultData.h"
#include "phz/views/result/PHZSirenResultData.h"
#include "phz/views/result/ScoreLines.h"

namespace phz {
namespace {

// Builds small rooms and records as JSON, hands them to the result classes and compares what the
// getters give back. A gold-table room is put together from the inside out: players, a settlement
// entry per player, then the room itself, where the settlement and the gold results are packed as
// JSON text that the record has to decode. The expected values also fix the fallbacks for absent
// fields and for text that does not parse. A private-room record is given finished items instead
// and marks the one whose guid the dismissal names.
Json players(const std::vector<std::string>& guids) {
    Json out = Json::array();
    for (const std::string& g : guids) out.push_back({{"guid", std::stoll(g)}, {"nickname", "p" + g}});
    return out;
}

// The guid is text here but a number in the players list and in the gold results, so the record
// has to match "1" with 1.
Json agent(const std::string& guid, Json settleInfo) {
    return {{"guid", guid},
            {"cardsInfo", {{"handCards", {{1, 2, 3}}}, {"deskCards", Json::array()}, {"huCard", 2}}},
            {"settleInfo", std::move(settleInfo)}};
}

// A gold-table room of these players with this settlement and these gold results.
Json rateRoom(const std::vector<std::string>& guids, const Json& agents, const Json* rates = nullptr) {
    Json room = {{"players", players(guids)},
                 {"seats", Json::array()},
                 {"finishInfo", {{"settleInfo", Json{{"agentInfo", agents}}.dump()}}},
                 {"finalInfo", Json::object()}};
    // Without rates the key is absent altogether, neither null nor an empty list; that is the room
    // in which the viewer's gold has to read 0.
    if (rates) room["finalInfo"]["rateInfos"] = rates->dump();
    return room;
}

TEST(ScoreLines, AlignMixedChineseAndDigitsInByteColumns) {
    struct Case {
        const char* what;
        std::vector<ScoreLine> lines;
        std::vector<std::string> out;
    };
    // Lengths are bytes, three to a Chinese character: "胡数:" has 7 and "海底捞月:" 13, so the shorter
    // name gets 6 spaces in front. The expected gaps before a value come to three spaces for each
    // whole three bytes it leaves of 20: "12" leaves 18 and "1" leaves 19, both giving 18 spaces,
    // "二" leaves 17 and gets 15, and 20 bytes leave no gap.
    const std::string g6(18, ' ');
    const std::vector<Case> cases = {
        {"two lines of equal names", {{"胡数:", "12"}, {"自摸:", "1"}}, {"胡数:" + g6 + "12", "自摸:" + g6 + "1"}},
        {"a single line is its own reference", {{"倒:", "二"}}, {"倒:" + std::string(15, ' ') + "二"}},
        {"a longer pattern name sets the name column",
         {{"胡数:", "12"}, {"海底捞月:", "3"}},
         {std::string(6, ' ') + "胡数:" + std::string(15, ' ') + "12", "海底捞月:" + g6 + "3"}},
        {"a short name and a numeral value pad both",
         {{"红胡:", "20"}, {"倒:", "二"}},
         {"红胡:" + g6 + "20", std::string(3, ' ') + "倒:" + std::string(15, ' ') + "二"}},
        {"a value of 20 bytes or more stays as it is",
         {{"胡数:", std::string(20, '9')}, {"自摸:", "1"}},
         {"胡数:" + std::string(20, '9'), "自摸:" + g6 + "1"}},
        {"equal lengths: the first is the reference",
         {{"自摸:", "1"}, {"充囤:", "2"}},
         {"自摸:" + g6 + "1", "充囤:" + g6 + "2"}},
        {"no lines", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(alignScoreLines(c.lines), c.out) << c.what;
}

TEST(RateResult, ViewIdsAndListOrderStartFromTheViewer) {
    struct Case {
        std::vector<std::string> seated;
        std::string own;
        std::vector<int> views;  // by listed player
        std::vector<std::string> list;
    };
    // The viewer has view 1 and the seats after it count on, wrapping round: with 2 as viewer,
    // player 3 gets view 2 and player 1 gets view 3. A viewer who is not seated fits an index of
    // -1, so the first player gets (0 + 1) % 3 + 1 = 2. The list begins with the highest view and
    // goes on with 1, 2.
    const std::vector<Case> cases = {
        {{"1", "2", "3"}, "2", {3, 1, 2}, {"1", "2", "3"}},
        {{"1", "2", "3"}, "1", {1, 2, 3}, {"3", "1", "2"}},
        {{"1", "2"}, "2", {2, 1}, {"1", "2"}},
        {{"1", "2", "3"}, "9", {2, 3, 1}, {"2", "3", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        const PHZRateResultData r({{"room", rateRoom(c.seated, Json::array())}}, c.own, 1);
        for (std::size_t i = 0; i < c.seated.size(); ++i)
            EXPECT_EQ(r.getPlayerDataByGUid(c.seated[i])->getViewId(), c.views[i]) << c.seated[i];
        EXPECT_EQ(r.getListSeq(), c.list);
        EXPECT_EQ(r.getPlayerNum(), static_cast<int>(c.seated.size()));
    }
}

TEST(RateResult, GoldResultsCardsAndScoringLines) {
    // Player 7 has an entry but no place in the room built below. Player 2 has a score change
    // alone, so its other fields are absent.
    const Json agents = {agent("1", {{"scoreChange", 30},
                                     {"huShu", 12},
                                     {"ziMo", 0},
                                     {"dao", 2},
                                     {"mingTangs", {{{"name", "红胡"}, {"settlementScore", 4}}}}}),
                         agent("2", {{"scoreChange", -30}}), agent("7", {{"scoreChange", 5}})};
    const Json rates = {{{"guid", 1}, {"changeGold", 300}, {"changeAbilityScore", 8}, {"isFengDing", true}}};
    const PHZRateResultData won(rateRoom({"1", "2"}, agents, &rates), "1", 2);
    EXPECT_TRUE(won.getIsWin());
    EXPECT_EQ(won.getGoldChange(), 300);
    EXPECT_EQ(won.getChangeAbilityScore(), 8);
    EXPECT_TRUE(won.getIsGoldFengDing());
    EXPECT_FALSE(won.getNoAbilityScore());
    EXPECT_EQ(won.getFinalscoreByGUid("1"), 30);
    EXPECT_EQ(won.getHuCardByGUid("1"), 2);
    EXPECT_EQ(won.getHandsByGUid("1"), Json::parse("[[1,2,3]]"));
    // The own lines, aligned: "自摸:" stays with 0, "倒:" reads its numeral.
    const std::string g6(18, ' ');
    // The longest names take 7 bytes and "倒:" takes 4, hence its 3 leading spaces. The dao count 2
    // is written as a numeral of 3 bytes, so its gap is 15 where the digits get 18.
    EXPECT_EQ(won.getMingtangsByGUid("1"),
              (std::vector<std::string>{"胡数:" + g6 + "12", "自摸:" + g6 + "0", "   倒:" + std::string(15, ' ') + "二",
                                        "红胡:" + g6 + "4"}));
    // A settlement entry of a player not in the room is left out.
    EXPECT_EQ(won.getResultData().count("7"), 0u);
    EXPECT_EQ(won.getFinalscoreByGUid("7"), 0);
    // This room has no rateRoomInfo, so the expected name is the default one; the next record
    // supplies a name and gets it back.
    EXPECT_EQ(won.getRoomName(), "跑胡子 — 平民场");

    // Without gold results, or with a text that does not decode, the viewer's gold reads 0.
    Json room = rateRoom({"1", "2"}, agents);
    room["rateRoomInfo"] = {{"name", "高级场"}};
    const PHZRateResultData lost(room, "2", 1);
    EXPECT_FALSE(lost.getIsWin());
    EXPECT_EQ(lost.getGoldChange(), 0);
    EXPECT_EQ(lost.getChangeAbilityScore(), 0);
    EXPECT_FALSE(lost.getIsGoldFengDing());
    EXPECT_EQ(lost.getRoomName(), "跑胡子 — 高级场");
    // Both packed texts are cut off, yet the record must still be built. The list order keeps its
    // two players because it comes from the room's own player list and not from the settlement.
    room["finalInfo"]["rateInfos"] = "[{broken";
    room["finishInfo"]["settleInfo"] = "{broken";
    const PHZRateResultData broken(room, "1", 1);
    EXPECT_EQ(broken.getRateInfos(), nullptr);
    EXPECT_TRUE(broken.getResultData().empty());
    EXPECT_EQ(broken.getListSeq().size(), 2u);
}

TEST(SirenResult, RoomFieldsAndTheDismissalMark) {
    // The final 2 turns a finalScore of 15 into a score of 30. The item leaves out the zimo count,
    // which then reads 0, and spells its key "mingtangs", unlike "mingTangs" in a settlement.
    auto item = [](const std::string& guid, double finalScore) {
        return PHZSirenResultItemData({{"guid", std::stoll(guid)},
                                       {"finalScore", finalScore},
                                       {"pingHu", 3},
                                       {"mingtangs", {{{"name", "红胡"}, {"counts", 2}}}}},
                                      nullptr, 2);
    };
    const Json record = {
        {"gameId", "跑胡子"}, {"roomCode", "123456789012"},       {"round", 8},
        {"paymentType", 99},  {"dismiss", {{"proponent", 1002}}}, {"roomFinish", {{"config", {{"totalRound", 8}}}}}};
    const PHZSirenResultData r(record, {item("1001", 15), item("1002", -15)});
    // Twelve digits are cut to the first ten and three dots; the six digits further down stay
    // whole.
    EXPECT_EQ(r.getRoomCode(), "1234567890...");
    EXPECT_EQ(r.getType(), "AA");
    EXPECT_EQ(r.getTotleRound(), 8);
    EXPECT_EQ(r.getCurRound(), 8);
    EXPECT_EQ(r.getDismissGUid(), "1002");
    EXPECT_FALSE(r.getPlayerInfos()[0].getDissmis());
    EXPECT_TRUE(r.getPlayerInfos()[1].getDissmis());
    EXPECT_EQ(r.getPlayerInfos()[0].getScore(), 30);
    EXPECT_EQ(r.getPlayerInfos()[0].getPingHu(), 3);
    EXPECT_EQ(r.getPlayerInfos()[0].getZiMo(), 0);
    EXPECT_EQ(r.getPlayerInfos()[0].getMingTangs()[0]["counts"], 2);

    // The same record with its optional parts removed: no dismissal reads as guid "0" and marks
    // nobody, and without the finish config the total is 0. The room code is a number this time
    // and must still come out as text.
    Json quiet = record;
    quiet.erase("dismiss");
    quiet["paymentType"] = 20;
    quiet["roomCode"] = 654321;
    quiet.erase("roomFinish");
    const PHZSirenResultData q(quiet, {item("1001", 1)});
    EXPECT_EQ(q.getDismissGUid(), "0");
    EXPECT_FALSE(q.getPlayerInfos()[0].getDissmis());
    EXPECT_EQ(q.getType(), "大赢家支付");
    EXPECT_EQ(q.getRoomCode(), "654321");
    EXPECT_EQ(q.getTotleRound(), 0);
    EXPECT_EQ(PHZSirenResultData(Json(), {}).getRoomCode(), "");
}

}  // namespace
}  // namespace phz
