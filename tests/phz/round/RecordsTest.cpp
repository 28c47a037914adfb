/*
 * Feeds hand-made room records to the game and player models and checks what they derive from
 * them: seats as seen from the own player, defaults, emoji cooldowns and the groups on the desk.
 * processGameData builds the whole state from one room, creating a player record for each entry,
 * and clear() takes it back to the state without a room. The static checks checkRoom and
 * checkCards work on the raw record instead and give a reason when they refuse it. Most tests
 * start from a valid room of the shared helpers and change only the fields they are about.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RoomRecords.h"
#include "core/util/TimeUtils.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"
#include "support/engine/HeadlessDirector.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;

// The own player is view 1 and the others count on from there in seat order, wrapping at the end.
// With the seats 1002, 1001, 1003 the own seat is 2, so seat 3 is view 2 and seat 1 comes last as
// view 3, which gives {3, 1, 2}.
TEST(GameRecords, ViewIdsFollowTheOwnSeat) {
    struct Case {
        std::vector<std::string> seats;  // guids in seat order; the own player is 1001
        std::vector<int> views;          // view id of each seat
    };
    const Case cases[] = {
        {{"1001", "1002"}, {1, 2}},
        {{"1002", "1001"}, {2, 1}},
        {{"1001", "1002", "1003"}, {1, 2, 3}},
        {{"1002", "1001", "1003"}, {3, 1, 2}},
        {{"1002", "1003", "1001"}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        PHZGameData data;
        data.processGameData(room_records::room(c.seats), "1001", false);
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            PHZPlayerData* p = data.getPlayerByGUid(c.seats[i]);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->getAgentId(), static_cast<int>(i) + 1);
            EXPECT_EQ(p->getViewId(), c.views[i]) << c.seats.size() << " seats, seat " << i + 1;
            EXPECT_EQ(data.getPlayerByViewId(c.views[i]), p);
        }
        EXPECT_EQ(data.getMyPlayer()->getViewId(), 1);
    }
    // Views are laid out for two or three seats; in a room of four the record is still read, but
    // another player is left without a view id.
    PHZGameData four;
    four.processGameData(room_records::room({"1001", "1002", "1003", "1004"}), "1001", false);
    EXPECT_FALSE(four.getPlayerByGUid("1002")->getViewId());
}

TEST(GameRecords, ReplayOfAnotherPlayerDealerAndDefaults) {
    PHZGameData data;
    EXPECT_EQ(data.getRoomCode(), -1);
    EXPECT_EQ(data.getDecisionTime(), 10);
    EXPECT_EQ(data.getPaymentType(), 30);
    EXPECT_EQ(data.getBaseScore(), 1);
    EXPECT_EQ(data.getPlayerNum(), 3);
    EXPECT_EQ(data.getGameType(), enums::GAME_TYPE::BATTLE);
    EXPECT_FALSE(data.isGetRoomData());

    // The guid passed in, 1001, holds no seat here. With the replay tag set, the player of the
    // first seat takes the own place, so that the table still has a view 1.
    Json room = room_records::room({"2002", "2003"});
    // A dealer of 0 means that there is none, and a makeTime of 0 leaves the default of 10 in
    // force instead of giving no time to decide.
    room["dealer"] = 0;
    room["config"]["makeTime"] = 0;
    room["_replayTag"] = true;
    data.processGameData(room, "1001", false);
    EXPECT_EQ(data.getSelfGUid(), "2002");
    EXPECT_EQ(data.getMyPlayer()->getGUid(), "2002");
    EXPECT_EQ(data.getMyPlayer()->getViewId(), 1);
    EXPECT_FALSE(data.getDealerGUid());
    EXPECT_FALSE(data.getMyPlayer()->getIsDealer());
    EXPECT_EQ(data.getDecisionTime(), 10);
    EXPECT_TRUE(data.getIsOpenCardBox());
    EXPECT_EQ(data.getOwner()->getGUid(), "2002");
    EXPECT_EQ(data.getRoomCode(), 654321);
    EXPECT_EQ(data.getPlayerNum(), 2);

    // The code has to return to -1, the value that stands for "no room", and the own guid to "0",
    // or a cleared table would still pass for the old room.
    data.clear();
    EXPECT_EQ(data.getRoomCode(), -1);
    EXPECT_TRUE(data.getPlayers().empty());
    EXPECT_EQ(data.getSelfGUid(), "0");
}

TEST(GameRecords, HistoryStartsTheCooldownOfTheFirstEntryOfEachType) {
    eng::test::HeadlessDirector hd;  // the server clock lives on the director's services
    // The fixed clock counts seconds, while the sendTime and cdTime values below are in
    // milliseconds.
    TimeUtils::setDeviceClock([] { return int64_t{1'000'000}; });
    Json room = room_records::twoSeats();
    room["config"]["emojis"] = Json::array({{{"id", 1}, {"type", 1}, {"cdTime", 30000}},
                                            {{"id", 2}, {"type", 1}, {"cdTime", 30000}},
                                            {{"id", 3}, {"type", 2}, {"cdTime", 10500}}});
    // Emoji 9 is not configured and is skipped. The entry of emoji 2 is then the first of type 1
    // and sets the time for the whole type, so the later time of emoji 1 in the last entry is not
    // used.
    room["historyEmojis"] = Json::array({{{"emojiId", 9}, {"sendTime", 999'999'000}},
                                         {{"emojiId", 2}, {"sendTime", 999'990'000}},
                                         {{"emojiId", 1}, {"sendTime", 999'999'000}}});
    PHZGameData data;
    data.processGameData(room, "1001", false);
    EXPECT_EQ(data.getEmojiCfg(1)->getSendTmp(), 999'990);
    EXPECT_EQ(data.getEmojiCfg(2)->getSendTmp(), 999'990);
    // Sent at 999,990 and now 1,000,000, so 10 of the 30 seconds have passed and 20 remain,
    // although emoji 1 itself was not the one that counted.
    EXPECT_EQ(data.getEmojiCfg(1)->getCurCD(), 20);
    EXPECT_EQ(data.getEmojiCfg(3)->getSendTmp(), 0);
    // 10500 ms becomes 10 whole seconds; the fraction is cut off.
    EXPECT_EQ(data.getEmojiCfg(3)->getCDCfg(), 10);
    EXPECT_LE(data.getEmojiCfg(3)->getCurCD(), 0);
    const PHZEmojiData none;
    EXPECT_EQ(none.getId(), -1);
    EXPECT_EQ(none.getType(), 1);
    EXPECT_EQ(none.getCDCfg(), 0);
    // Removes the fixed clock, so that its time does not carry over into later tests.
    TimeUtils::setDeviceClock({});
}

TEST(PlayerRecords, FixedDecisionsRebuildTheDeskInLivePlayOrder) {
    // Eleven zeros make a hand of unseen cards: the size is known, the values are not.
    Json entry = room_records::player("1002", std::vector<int>(11, 0));
    // A 0 inside the cards of one decision separates groups, so the first entry yields two. In an
    // eaten group the key card goes first and the other two follow from high to low: {2, 7, 10}
    // with key 7 becomes {7, 10, 2}. The discarded 20 goes to the discard list, and the drawn 4
    // ends up in neither list.
    entry["fixedDecisions"] = Json::array({
        {{"id", 3}, {"type", D::EAT}, {"cards", {3, 1, 2, 0, 15, 15, 15}}, {"keyCards", {1}}},
        {{"id", 4}, {"type", D::EAT}, {"cards", {2, 7, 10}}, {"keyCards", {7}}},
        {{"id", 5}, {"type", D::BUMP}, {"cards", {9, 9, 9}}},
        {{"id", 6}, {"type", D::DISCARD}, {"cards", {20}}},
        {{"id", 7}, {"type", D::MOCARD}, {"cards", {4}}},
    });
    PHZPlayerData player(entry);
    const PHZCardSetData& cards = *player.getCardSetData();
    std::vector<std::vector<int>> desk;
    for (const CardList& g : cards.getShowCardList()) desk.push_back(g.getCardList());
    EXPECT_EQ(desk, (std::vector<std::vector<int>>{{1, 3, 2}, {15, 15, 15}, {7, 10, 2}, {9, 9, 9}}));
    EXPECT_EQ(cards.getDiscardList(), std::vector<int>{20});
    EXPECT_EQ(cards.getShowCardList()[0].getActionType(), D::EAT);

    // Re-read without decisions: the desk stays; a shorter hand is trimmed.
    Json again = room_records::player("1002", std::vector<int>(8, 0));
    player.init(again);
    EXPECT_EQ(player.getCardSetData()->getShowCardList().size(), 4u);
    EXPECT_EQ(player.getCardSetData()->getOriginalCards().size(), 8u);
}

TEST(PlayerRecords, ValuesAndTheirDefaults) {
    // A record of null must still give a usable player, with each getter falling back to its
    // default; the agent id of -1 says that no seat is known.
    PHZPlayerData empty(Json(nullptr));
    EXPECT_EQ(empty.getGUid(), "");
    EXPECT_EQ(empty.getSex(), 0);
    EXPECT_EQ(empty.getChangeScore(), 0);
    EXPECT_FALSE(empty.getIsOffLine());
    EXPECT_FALSE(empty.isTokenOver());
    EXPECT_EQ(empty.getAgentId(), -1);

    struct Loc {
        Json location;
        const char* shown;
    };
    // A location that was not sent at all and one with empty names give the same text; only real
    // names are joined with a dash.
    for (const Loc& l : {Loc{nullptr, "未授权定位"}, Loc{{{"city", ""}, {"district", ""}}, "未授权定位"},
                         Loc{{{"city", "长沙"}, {"district", "岳麓"}}, "长沙-岳麓"}}) {
        Json entry = room_records::player("1003", {});
        if (!l.location.is_null()) entry["location"] = l.location;
        EXPECT_EQ(PHZPlayerData(entry).getLocationFormat(), l.shown);
    }
}

TEST(GameRecords, UnusableRoomsAreRefusedWithTheirReason) {
    // Changes a fresh copy of a valid room, so that a refusal can come only from that one change.
    auto with = [](auto change) {
        Json r = room_records::threeSeats();
        change(r);
        return r;
    };
    // The cases cover missing or mistyped fields, card values just outside the range (-1 and 21),
    // and conflicts between entries that are fine one by one, such as a guid seated twice or a
    // player listed twice.
    const Json bad[] = {
        Json::array(),
        with([](Json& r) { r.erase("code"); }),
        with([](Json& r) { r["code"] = "12ab"; }),
        with([](Json& r) { r.erase("seats"); }),
        with([](Json& r) { r["players"] = "x"; }),
        with([](Json& r) { r["players"][1]["cards"][0] = 21; }),
        with([](Json& r) { r["players"][1]["cards"][0] = -1; }),
        with([](Json& r) { r["cards"][0] = "x"; }),
        with([](Json& r) { r["seats"].push_back(1004); }),
        with([](Json& r) { r["seats"][1] = 1001; }),
        with([](Json& r) { r["players"].push_back(r["players"][0]); }),
        with([](Json& r) { r["players"][0].erase("guid"); }),
        with([](Json& r) { r["config"]["maxPlayers"] = 9; }),
        with([](Json& r) {
            r["players"][0]["fixedDecisions"] = {{{"type", 5}, {"cards", {30, 30, 30}}}};
        }),
    };
    for (const Json& r : bad) {
        std::string why;
        EXPECT_FALSE(PHZGameData::checkRoom(r, &why)) << r.dump();
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(PHZGameData::checkRoom(room_records::threeSeats()));
    // A code given as text is accepted when it is a number throughout, whereas "12ab" above is
    // refused.
    EXPECT_TRUE(PHZGameData::checkRoom(with([](Json& r) { r["code"] = "654321"; })));
}

// The reason names both the list and the first value that does not fit, so the exact text is
// compared. In keyCards {7, 22} the 7 passes and the message reports 22.
TEST(GameRecords, CardChecksNameTheListThatFailed) {
    struct Case {
        std::function<void(Json&)> change;
        std::string why;
    };
    const Case cases[] = {
        {[](Json& r) { r["cards"] = 3; }, "room cards is not a list"},
        {[](Json& r) { r["players"][1]["cards"][0] = 21; }, "player cards holds 21"},
        {[](Json& r) {
             r["finalDecisions"] = {{{"type", 1}, {"keyCards", {7, 22}}}};
         },
         "finalDecisions keyCards holds 22"},
        {[](Json& r) {
             r["players"][0]["fixedDecisions"] = {{{"cards", "x"}}};
         },
         "fixedDecisions cards is not a list"},
        {[](Json& r) { r["players"][2]["decisions"] = {1}; }, "offered decisions holds 1"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since the change is made in place and would otherwise carry
        // over into the next one.
        Json room = room_records::threeSeats();
        c.change(room);
        std::string why;
        EXPECT_FALSE(PHZGameData::checkCards(room, &why)) << c.why;
        EXPECT_EQ(why, c.why);
    }
    EXPECT_TRUE(PHZGameData::checkCards(room_records::threeSeats()));
}

}  // namespace
}  // namespace phz
