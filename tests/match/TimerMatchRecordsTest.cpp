// The timed-match records over server data: the hall's sorting and windows, the run's sign-up
// state and result state from the status bits, the revive cost, the sign-up limit texts, the
// award merge, the round plan and a finished table's match info, given as an object or as text.
#include <gtest/gtest.h>

#include "common/config/StatusCodeEnums.h"
#include "core/util/TimeUtils.h"
#include "match/config/MatchEnums.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/model/timer/TimerMatchResultData.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/model/timer/TimerMatchStatusData.h"
#include "peer/PeerTimedMatches.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using namespace MatchEnums;
// The clock value the hall test runs at, in seconds. Record dates built from it are multiplied by
// 1000 where the record carries milliseconds.
constexpr int64_t kNow = 1767250000;

// The same playerStatus field is read in two ways. A room counts as signed up for 1 or 2, and the
// other values tried give unsigned. In the result state 1 means still in: 1 and 3 await, and 5,
// which is 1 plus 4, offers a revive. Without the 1 the run has failed, so 2 is a sign-up for the
// room but a failure for the result.
TEST(TimerMatchStatusTest, StatusBitsGiveTheSignUpAndTheResultStates) {
    struct Case {
        int bits;
        int signUp;
    } const signUps[] = {{2, PLAYER_STATUS::SIGNUP},   {1, PLAYER_STATUS::SIGNUP},   {0, PLAYER_STATUS::UNSIGNUP},
                         {4, PLAYER_STATUS::UNSIGNUP}, {8, PLAYER_STATUS::UNSIGNUP}, {16, PLAYER_STATUS::UNSIGNUP}};
    for (const Case& c : signUps)
        EXPECT_EQ(TimerMatchRoomData(Json{{"playerStatus", c.bits}}).getPlayerStatus(), c.signUp) << c.bits;
    // A missing field is not the same as 0: 0 reads as not signed up, while no field leaves the
    // state unknown.
    EXPECT_EQ(TimerMatchRoomData(Json::object()).getPlayerStatus(), std::nullopt);

    struct Result {
        int bits;
        int state;
    } const results[] = {{5, timerResultStatus::REVIVE},
                         {2, timerResultStatus::FAILURE},
                         {0, timerResultStatus::FAILURE},
                         {1, timerResultStatus::AWAIT},
                         {3, timerResultStatus::AWAIT}};
    for (const Result& r : results) {
        // The waiting flag goes in with each status, to show that it is read apart from the bits
        // and does not change the state.
        const TimerMatchStatusData status(Json{{"playerStatus", r.bits}, {"waitingForNextRound", true}});
        EXPECT_EQ(status.getStatus(), r.state) << r.bits;
        EXPECT_TRUE(status.isWaitingForNextRound());
    }
    EXPECT_EQ(TimerMatchStatusData(Json::object()).getStatus(), std::nullopt);

    // An update without the status keeps the one derived before.
    TimerMatchRoomData room(Json{{"matchRoomDataId", "d"}, {"playerStatus", 2}});
    room.updateServerData(Json{{"matchRoomDataId", "d"}});
    EXPECT_EQ(room.getPlayerStatus(), PLAYER_STATUS::SIGNUP);
    // Keeping the old state is only for a missing field: a status that is present wins, even when
    // it takes the sign-up back.
    room.updateServerData(Json{{"matchRoomDataId", "d"}, {"playerStatus", 16}});
    EXPECT_EQ(room.getPlayerStatus(), PLAYER_STATUS::UNSIGNUP);
}

// The fees are tried in list order and the callback tells how much of an item the player holds.
// With 199 of item 7 the first fee of 200 cannot be paid, so 9000 coins pay the second fee of
// 5000. With 100 coins neither can be paid, yet a cost still comes back, so having a cost does not
// mean that the player can afford it.
TEST(TimerMatchRoomTest, ReviveCostTakesTheFirstFeeThePlayerCanPay) {
    const Json fees = Json::array(
        {{{"_id", "r1"}, {"type", FeeType::AVOIDRELEGATION}, {"costs", {{{"itemId", 7}, {"amount", 200}}}}},
         {{"_id", "r2"}, {"type", FeeType::AVOIDRELEGATION}, {"costs", {{{"itemId", 0}, {"amount", 5000}}}}},
         {{"_id", "s"}, {"type", FeeType::SIGNUP}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}}});
    const TimerMatchRoomData room(Json{{"fees", fees}});
    struct Case {
        int64_t item7, coins;
        int expectItem;
    } const cases[] = {
        {200, 9000, 7},  // exactly the amount pays it
        {201, 9000, 7},
        {199, 9000, 0},
        {199, 100, 0},  // none payable: the last coin-gold fee after the first
    };
    for (const Case& c : cases) {
        const auto cost = room.getReviveCost([&c](int id) { return id == 7 ? c.item7 : c.coins; });
        ASSERT_TRUE(cost.has_value());
        EXPECT_EQ((*cost)["itemId"], c.expectItem) << c.item7 << " " << c.coins;
    }
    // Without a revive fee there is no cost at all, which a caller must tell apart from a cost the
    // player cannot pay.
    EXPECT_EQ(TimerMatchRoomData(Json::object()).getReviveCost([](int) { return 0; }), std::nullopt) << "free";
    // The sign-up list holds the fees of the sign-up type alone, so the two revive fees in the
    // same record must not show up in it.
    ASSERT_EQ(room.getTimerSignUpCosts().size(), 1u);
    EXPECT_EQ(room.getTimerSignUpCosts()[0]->getFeeId(), "s");
}

TEST(TimerMatchRoomTest, LimitTextsCountsPropsAndThePlanAcrossUpdates) {
    namespace S = StatusCodeEnums::statusCode;
    // The room does not know item names itself, so the caller hands in the lookup. Only item 0 has
    // a real name here; other ids come back as their number.
    const auto nameOf = [](int id) { return id == 0 ? std::string("金币") : std::to_string(id); };
    struct Case {
        Json reason;
        std::optional<std::string> text;
    } const cases[] = {
        {{{"statusCode", S::checkItemOverLimit}, {"data", R"({"itemId":0,"amountLimit":[1000,50000]})"}},
         "您当前持有金币数量不符合要求无法报名。\n金币数量要求：1000~50000"},
        {{{"statusCode", S::checkWhiteListFailed}}, "您不属于比赛特邀用户，无法参赛"},
        {{{"statusCode", S::checkAgentFailed}}, "您不属于比赛特邀用户，无法参赛"},
        {{{"statusCode", S::itemNotEnough}}, StatusCodeEnums::statusCodeMsg(S::itemNotEnough)},
        {{{"statusCode", 4321}}, "报名限制条件：4321"},
        // Limit data that does not decode is read as absent: the status has no text of its own here.
        {{{"statusCode", S::checkItemOverLimit}, {"data", "{not json"}},
         StatusCodeEnums::statusCodeMsg(S::checkItemOverLimit)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerMatchRoomData(Json{{"interfaceStatus", {c.reason}}}).getLimitMessage(nameOf), c.text)
            << c.reason;
    // An empty list of reasons means nothing stands in the way, so there is no message, not an
    // empty one.
    EXPECT_EQ(TimerMatchRoomData(Json{{"interfaceStatus", Json::array()}}).getLimitMessage(nameOf), std::nullopt);

    // The record leaves out playerCount on purpose, so that the count starts as unknown. The two
    // rounds differ in their next-round condition: one goes by overall rank, the other by rank at
    // the table.
    TimerMatchRoomData room(
        Json{{"matchRoomId", "r"},
             {"matchRoomDataId", "d1"},
             {"name", "午间赛"},
             {"recordInfo", {{"bestRank", 3}}},
             {"roundConfig",
              {{"items",
                {{{"type", roundType::LIMITSCORE},
                  {"endRoundConditions", {{{"type", 10}, {"value", 9}}, {{"type", 11}, {"value", 2}}}},
                  {"nextRoundConditions", {{{"_id", "rank"}, {"value", 6}}}}},
                 {{"type", roundType::QUICK}, {"nextRoundConditions", {{{"_id", "rankAtTable"}, {"value", 1}}}}}}}}},
             {"awards", {{{"type", 70}, {"gains", Json::array()}}}}});
    EXPECT_EQ(room.getPlayerCount(), 0);
    room.addPlayerCount();
    EXPECT_EQ(room.getPlayerCount(), 0) << "no count known: none added";
    room.redPlayerCount();
    EXPECT_EQ(room.getPlayerCount(), 0);
    // Only now is a count known, so the steps take effect: 1 goes up to 2, and three reductions
    // would end at -1 without the floor at 0.
    room.setPlayerCount(1);
    room.addPlayerCount();
    room.redPlayerCount();
    room.redPlayerCount();
    room.redPlayerCount();
    EXPECT_EQ(room.getPlayerCount(), 0) << "never below 0";

    // Rounds are numbered from 1, as the round in the player props is, so 0 is as invalid as 3 in
    // a plan of two rounds. The result is a pointer that can be null and needs a check before use.
    const TimerRoundConfigItemData* first = room.getRoundConfigByIndex(1);
    ASSERT_NE(first, nullptr);
    // The number of hands is 2, from the second end condition, and not the 9 of the first.
    EXPECT_EQ(first->getAllRound(), 2);
    EXPECT_EQ(first->getNextRoundPlayerCount(), 6);
    EXPECT_FALSE(first->isRankTableNext());
    EXPECT_TRUE(room.getRoundConfigByIndex(2)->isRankTableNext());
    EXPECT_EQ(room.getRoundConfigByIndex(3), nullptr) << "past the plan";
    EXPECT_EQ(room.getRoundConfigByIndex(0), nullptr);
    // A round that is not known yet may be passed straight in and gives no plan entry.
    EXPECT_EQ(room.getRoundConfigByIndex(std::nullopt), nullptr);
    ASSERT_EQ(room.getRankAwards().size(), 1u);

    // The desk line is put together from three sources: round 1 of the props picks the plan entry
    // that gives the type, both ranks come from the props, and name and count come from the room,
    // whose count was brought down to 0 above.
    room.setPlayerProps({{"round", 1}, {"rank", 4}, {"rankAtTable", 2}});
    EXPECT_EQ(room.getDeskInfo(), (Json{{"types", roundType::LIMITSCORE},
                                        {"rank", 4},
                                        {"name", "午间赛"},
                                        {"playerCount", 0},
                                        {"rankAtTable", 2}}));
    // An update without a plan or a history keeps both; the props stay; the awards are rebuilt.
    room.updateServerData(Json{{"matchRoomId", "r"}, {"matchRoomDataId", "d1"}, {"playerCount", 12}});
    EXPECT_EQ(room.getRoundConfigs().getRoundMaxIndex(), 2);
    EXPECT_EQ(room.getRecord().getBestRank(), 3);
    EXPECT_EQ(room.getPlayerRank(), 4);
    EXPECT_EQ(room.getPlayerCount(), 12);
    // Missing awards mean that there are none, whereas a missing plan or history means unchanged.
    // A caller that sends a partial record therefore loses the awards but not the plan.
    EXPECT_TRUE(room.getRankAwards().empty());
}

// The room holds the raw record and the parts read from it. An update swaps the raw record whole,
// while a part is read again only if its field differs; the steps below go from no change in the
// parts, through every part changed, to records that lack them.
TEST(TimerMatchRoomTest, AnUpdateReplacesTheRecordAndReadsAgainWhatChanged) {
    // The id stays the same for every amount, so a changed fee can be told only by its content,
    // not by its id.
    const auto fee = [](int amount) {
        return Json{{"_id", "s"}, {"type", FeeType::SIGNUP}, {"costs", {{{"itemId", 0}, {"amount", amount}}}}};
    };
    const auto award = [](int amount) {
        return Json{{"type", awardType::RANK}, {"gains", {{{"itemId", 0}, {"amount", amount}}}}};
    };
    // Builds a plan of the given length, so that the highest round index shows which plan the room
    // is using.
    const auto rounds = [](int count) {
        Json items = Json::array();
        for (int i = 0; i < count; ++i) items.push_back({{"type", roundType::QUICK}});
        return Json{{"items", items}};
    };
    const Json first{
        {"matchRoomId", "r"}, {"matchRoomDataId", "d"}, {"playerCount", 10},        {"images", {"a.png"}},
        {"fees", {fee(100)}}, {"awards", {award(5)}},   {"roundConfig", rounds(2)}, {"recordInfo", {{"bestRank", 3}}}};
    TimerMatchRoomData room(first);
    room.setPlayerProps({{"rank", 4}});
    // The address is kept to compare it after the next update. It is not used once the fees have
    // changed, since the room may have replaced the object by then.
    const MatchFeeData* signUp = room.getTimerSignUpCosts()[0];

    // Counts moved, a field gone, one new: the record is the new one, what did not change stays.
    Json counts = first;
    counts["playerCount"] = 12;
    counts.erase("images");
    counts["interfaceStatus"] = Json::array();
    room.updateServerData(counts);
    // Comparing the whole record also catches a merge: if the new fields were only laid over the
    // old ones, the erased images would still be there.
    EXPECT_EQ(room.getServerData(), counts);
    EXPECT_EQ(room.getPlayerCount(), 12);
    EXPECT_EQ(room.getTimerSignUpCosts()[0], signUp) << "an unchanged fee is the same fee";

    // Every part changed: each is read from the new record.
    Json changed = counts;
    // The new lists differ in amount or in length from the old ones, so a part left over from the
    // previous record would show in the checks below.
    changed["fees"] = {fee(200)};
    changed["awards"] = {award(7), award(8)};
    changed["roundConfig"] = rounds(3);
    changed["recordInfo"] = {{"bestRank", 1}};
    room.updateServerData(changed);
    EXPECT_EQ(room.getServerData(), changed);
    ASSERT_EQ(room.getTimerSignUpCosts().size(), 1u);
    EXPECT_EQ(room.getTimerSignUpCosts()[0]->getFeeCost()[0]["amount"], 200);
    EXPECT_EQ(room.getRankAwards().size(), 2u);
    EXPECT_EQ(room.getRoundConfigs().getRoundMaxIndex(), 3);
    EXPECT_EQ(room.getRecord().getBestRank(), 1);

    // Without a plan and a history the record lacks them, and the room still has both.
    Json bare{{"matchRoomId", "r"}, {"matchRoomDataId", "d"}, {"recordInfo", nullptr}};
    room.updateServerData(bare);
    // The kept plan and history are not written back into the raw record, so getServerData and the
    // getters can disagree after such an update.
    EXPECT_EQ(room.getServerData(), bare);
    EXPECT_EQ(room.getRoundConfigs().getRoundMaxIndex(), 3);
    EXPECT_EQ(room.getRoundConfigByIndex(3)->getType(), roundType::QUICK);
    EXPECT_EQ(room.getRecord().getBestRank(), 1);
    // Fees and awards follow the new record even when it has none, unlike the plan and the
    // history.
    EXPECT_TRUE(room.getTimerSignUpCosts().empty());
    EXPECT_TRUE(room.getRankAwards().empty());

    // A record that is no object has no fields; the plan, the history and the props stay.
    room.updateServerData(Json::array());
    EXPECT_EQ(room.getServerData(), Json::array());
    EXPECT_EQ(room.getRoundConfigs().getRoundMaxIndex(), 3);
    EXPECT_EQ(room.getRecord().getBestRank(), 1);
    // The rank was set once through the props before the first update and has outlived every
    // record since, because the props are not part of the server record.
    EXPECT_EQ(room.getPlayerRank(), 4);
    // A full record after an unusable one is taken in as usual: the kept plan of 3 rounds gives
    // way to the 2 of this one, and the fee is back at 100.
    room.updateServerData(first);
    EXPECT_EQ(room.getServerData(), first);
    EXPECT_EQ(room.getRoundConfigs().getRoundMaxIndex(), 2);
    EXPECT_EQ(room.getTimerSignUpCosts()[0]->getFeeCost()[0]["amount"], 100);
}

// Client and peer each have their own constants, and tests that run against the peer rely on both
// meaning the same. Several pairs have different names on the two sides, so this list is what ties
// them together when a number changes.
TEST(StatusCodeEnumsTest, TheStatusesAreThoseThePeerAnswersWith) {
    namespace S = StatusCodeEnums::statusCode;
    using P = peer::PeerTimedMatches;
    EXPECT_EQ(S::itemNotEnough, P::kItemNotEnough);
    EXPECT_EQ(S::signUpClosed, P::kSignUpClosed);
    EXPECT_EQ(S::alreadySignedUp, P::kAlreadySignedUp);
    EXPECT_EQ(S::notSignedUp, P::kNotSignedUp);
    EXPECT_EQ(S::signedUpSimilarTimeMutexMatchRoom, P::kSameTimeClash);
    EXPECT_EQ(S::avoidRelegationRefused, P::kReviveRefused);
    EXPECT_EQ(S::checkItemOverLimit, P::kItemOverLimit);
}

// Gains are added up per kind and item, and each result entry carries a single gain object instead
// of a list. Item 0 of kind 70 gives 100 + 50 = 150, while the 10 of kind 60 stays on its own
// although it is the same item. Kind 70 comes first in the result even though kind 60 leads the
// input.
TEST(TimerMatchAwardsTest, AMergeAddsAnItemsGainsPerKindAndCanRunTwice) {
    const Json awards = Json::array({{{"type", 60}, {"gains", {{{"itemId", 0}, {"amount", 10}, {"name", "金币"}}}}},
                                     {{"type", 70},
                                      {"gains",
                                       {{{"itemId", 0}, {"amount", 100}, {"name", "金币"}},
                                        {{"itemId", 19}, {"amount", 2}},
                                        {{"itemId", 0}, {"amount", 50}}}}},
                                     {{"gains", {{{"itemId", 19}, {"amount", 3}}}}}});
    const Json once = TimerMatchController::initRecordReward(awards);
    // Adding the sums into the list passed in would make the second call start from larger amounts
    // and differ from the first.
    EXPECT_EQ(once, TimerMatchController::initRecordReward(awards)) << "the list given stays as it was";
    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(once[0], (Json{{"type", 70}, {"gains", {{"itemId", 0}, {"amount", 150}, {"name", "金币"}}}}));
    // The 3 from the award without a type joins the 2 of kind 70, so it is merged and does not get
    // an entry of its own.
    EXPECT_EQ(once[1]["gains"]["amount"], 5) << "an award without a kind is a rank award";
    EXPECT_EQ(once[2]["type"], 60);
    // A null list gives an empty array, so the caller can loop over the result without a check.
    EXPECT_EQ(TimerMatchController::initRecordReward(Json()), Json::array());
}

TEST(TimerMatchHallTest, HallsSortTheirItemsAndListThoseInTheirWindow) {
    eng::test::HeadlessDirector headless;
    TimeUtils::setDeviceClock([] { return kNow; });
    // The banners and the sub-hall carry milliseconds, while the match m1 below carries plain
    // seconds. Both must be read as the same window around kNow; milliseconds taken for seconds
    // would put the opening far in the future.
    const int64_t open = (kNow - 100) * 1000, close = (kNow + 100) * 1000;
    TimerMatchLobbyData::ItemMap items;
    const Json records =
        Json::array({{{"_id", "b1"},
                      {"type", "banner"},
                      {"startDate", open},
                      {"endDate", close},
                      {"web", {{"url", "https://x"}, {"browser", 2}}}},
                     {{"_id", "b2"}, {"type", "banner"}, {"startDate", open}, {"endDate", (kNow - 1) * 1000}},
                     {{"_id", "m1"},
                      {"type", "match"},
                      {"startDate", kNow - 100},
                      {"endDate", kNow + 100},
                      {"matchRoom", {{"_id", "r1"}}}},
                     {{"_id", "sub"}, {"type", "hall"}, {"startDate", open}, {"endDate", close}, {"contain", {"m1"}}}});
    // The map owns the items and is declared before the hall, so it is destroyed after it.
    for (const Json& r : records) items[r["_id"].get<std::string>()] = std::make_unique<TimerMatchLobbyData>(r);
    // The ids cover each outcome: an open banner, a closed one, an id with no item, a match and a
    // nested hall. The surviving entries keep this order within their list.
    TimerMatchLobbyData hall(Json{{"type", "hall"}, {"contain", {"b1", "b2", "gone", "m1", "sub"}}});
    // The ids are resolved against the map here, in one go; the windows are checked later, when a
    // list is asked for.
    hall.initContain(items);
    ASSERT_EQ(hall.getAdList().size(), 1u) << "a banner whose window closed is not listed";
    EXPECT_EQ(hall.getAdList()[0]->getWebType(), TimerMatchController::NormalBrowser);
    ASSERT_EQ(hall.getMatchList().size(), 2u) << "an id without an item is skipped";
    EXPECT_EQ(hall.getMatchList()[0]->getMatchRoomId(), "r1");
    // A nested hall sits in the match list next to the matches and has no room id, so code walking
    // the list must expect entries without one.
    EXPECT_EQ(hall.getMatchList()[1]->getMatchRoomId(), std::nullopt);
    // As time passes the entries leave the list, which itself stays whole.
    TimeUtils::setDeviceClock([] { return kNow + 200; });
    EXPECT_TRUE(hall.getMatchList().empty());
    TimeUtils::setDeviceClock([] { return kNow; });
    EXPECT_EQ(hall.getMatchList().size(), 2u);
    // The device clock is shared by the whole process, so the override is taken off for the tests
    // that run after this one.
    TimeUtils::setDeviceClock(nullptr);
}

TEST(TimerMatchResultTest, AFinishedTableReadsItsMatchInfoAsObjectOrText) {
    const Json info{{"players", {{{"status", 1}, {"rank", 0}, {"inningCount", 2}, {"rankAtTable", 1}}}},
                    {"round", 2},
                    {"alivePlayerCount", 6},
                    {"leftRoomCount", 1},
                    {"waitingForNextRound", true},
                    {"awards", {{{"type", 70}, {"gains", {{{"itemId", 0}, {"amount", 10}}}}}}}};
    // Wraps the match info the way a finished room carries it. The argument may be an object or a
    // string, since either is a Json value.
    const auto roomWith = [](const Json& match) {
        return Json{{"type", 3},
                    {"game", "phz"},
                    {"config", {{"matchRoomDataId", "d1"}, {"maxPlayers", 3}, {"type", 2}}},
                    {"finishInfo", {{"match", match}}}};
    };
    const TimerMatchResultData asObject(roomWith(info));
    const TimerMatchResultData asText(roomWith(info.dump()));
    for (const TimerMatchResultData* r : {&asObject, &asText}) {
        ASSERT_NE(r->getFinishMathInfo(), nullptr);
        EXPECT_EQ(r->getRank(), 999) << "rank 0 reads as 999";
        EXPECT_EQ(r->getPlayerStatus(), timerResultStatus::AWAIT);
        EXPECT_EQ(r->getRound(), 2);
        // The room data id and the seat count come from the room's config, while round, rank and
        // awards come from the match info, so both parts of the record are needed.
        EXPECT_EQ(r->getMatchRoomDataId(), "d1");
        EXPECT_EQ(r->getMaxDeskPlayers(), 3);
        EXPECT_EQ(r->getInningCount(), 2);
        EXPECT_TRUE(r->getIsWaitingForNextRound());
        EXPECT_EQ(r->getAwards().size(), 1u);
    }
    // The text is decoded in the constructor and the complaint goes to standard output, so the
    // capture has to enclose the construction.
    testing::internal::CaptureStdout();
    const TimerMatchResultData broken(roomWith("{\"players\": ["));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(broken.getFinishMathInfo(), nullptr);
    // Text that cannot be decoded gives no status rather than a failure, so a damaged record is
    // not shown as an elimination. The rank falls back to the same 999 that a rank of 0 gives.
    EXPECT_EQ(broken.getPlayerStatus(), std::nullopt);
    EXPECT_EQ(broken.getRank(), 999);
    EXPECT_NE(out.find("does not decode"), std::string::npos) << out;
    // A finished room without match info gives null as well, so a null result alone does not tell
    // whether the info was missing or unreadable.
    EXPECT_EQ(TimerMatchResultData(Json{{"finishInfo", Json::object()}}).getFinishMathInfo(), nullptr);
}

}  // namespace
