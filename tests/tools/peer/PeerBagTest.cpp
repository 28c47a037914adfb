// One bag per login, whichever host pays from it: coins the mall sells are the coins a rated
// match takes its fee from, and the pushes of both hosts tell the same bag.
#include <gtest/gtest.h>

#include "peer/PeerBag.h"
#include "peer/PeerMallStore.h"
#include "peer/PeerMatchHost.h"

namespace {

using peer::Json;
using peer::PeerBag;

// Gives back a copy of the row, or a null Json when the item is absent. Indexing that null
// temporary with a key yields null again, so a missing item shows up as a failed comparison and
// doesn't end the test. Each row must carry itemId, because a const Json can't be indexed by a key
// it lacks.
Json itemIn(const Json& list, int itemId) {
    for (const Json& item : list)
        if (item["itemId"] == itemId) return item;
    return nullptr;
}

TEST(PeerBagTest, TheSeedTakesTheLoginsOwnListAndTheMallsBagOverIt) {
    // Login 8 has a list of its own and login 7 has none, so 7 falls back to the common items. The
    // -5 is there to be raised to 0.
    const Json section{{"items", {{{"itemId", 0}, {"num", 1000}}, {{"itemId", 19}, {"num", -5}}}},
                       {"players", {{"8", {{{"itemId", 19}, {"num", 4}, {"userGoodsId", 77}}}}}}};
    // The amount for item 0 is the text "900", which must count as the number 900 and replace the
    // 1000 of the common list.
    const Json mall{
        {"bag", {{"108", {{"num", 20}, {"userGoodsId", 3}}}, {"x", {{"num", 1}}}, {"0", {{"num", "900"}}}}}};
    const Json seed = PeerBag::seedOf(section, mall);
    PeerBag bag;
    const Json seven = bag.items("7", seed)["itemList"];
    EXPECT_EQ(itemIn(seven, 0)["num"], 900) << "the mall's record overlays the list";
    EXPECT_EQ(itemIn(seven, 19)["num"], 0) << "a bag never holds less than nothing";
    EXPECT_EQ(itemIn(seven, 108)["userGoodsId"], 3);
    EXPECT_EQ(seven.size(), 3u) << "a key that is no item id is left out";
    const Json eight = bag.items("8", seed)["itemList"];
    EXPECT_EQ(itemIn(eight, 19)["userGoodsId"], 77);
    EXPECT_TRUE(itemIn(eight, 0)["num"] == 900 && itemIn(eight, 108)["num"] == 20);
    // The null seed would give an empty bag if it were read, so 900 shows that the bag made by the
    // first call is kept.
    EXPECT_EQ(bag.count("7", 0, Json()), 900) << "a bag is seeded once";

    EXPECT_FALSE(bag.take("7", 108, 21, seed));
    EXPECT_EQ(bag.count("7", 108, seed), 20) << "a take too large takes nothing";
    EXPECT_TRUE(bag.take("7", 108, 20, seed));
    EXPECT_FALSE(bag.take("7", 5, 1, seed)) << "an item not held";
    // The answer is the change really made: 900 are held, 1000 are asked off, the bag stops at 0,
    // hence -900.
    EXPECT_EQ(bag.change("7", 0, -1000, seed), -900);
    EXPECT_EQ(bag.record("7", 5, seed)["userGoodsId"], 6) << "a new holding gets an id of its own";
}

TEST(PeerBagTest, TheMallAndTheRatedMatchesPayFromOneBag) {
    // Declared ahead of both hosts built on it, so it is destroyed after them.
    PeerBag bag;
    peer::PeerMallStore mall(bag);
    peer::PeerMatchHost matches(bag);
    // One purchase turns 10 of item 108 into 5000 of item 0. The bag holds exactly 10, enough for
    // one order and not for a second.
    const Json mallConfig{{"goods",
                           {{{"mallId", 1001},
                             {"costItem", {{{"itemId", 108}, {"num", 10}}}},
                             {"gainItem", {{{"itemId", 0}, {"num", 5000}}}}}}},
                          {"bag", {{"108", {{"num", 10}, {"userGoodsId", 3}}}}}};
    const Json seed = PeerBag::seedOf({{"items", {{{"itemId", 0}, {"num", 50}}}}}, mallConfig);
    // Entry asks for 5000 coins and the fee is 100, so 50 coins are refused and 5050 are admitted.
    const Json room{{"matchRoomDataId", "a"},
                    {"matchId", "m"},
                    {"fees", {{{"type", 30}, {"section", {5000}}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}}}}};
    const Json rated{{"list", {{{"_id", "m"}, {"matchRooms", {room}}}}}};
    // The callback answers 0 whatever it is given, so the 1012 below can't come from the table.
    matches.setTables([](const std::string&, const Json&, const Json&, int, const Json&) {
        return peer::PeerMatchHost::Outcome{0, Json::object(), {}};
    });
    const Json join{{"matchId", "m"}, {"matchRoomDataId", "a"}};

    EXPECT_EQ(matches.request("7", "gameDispatcher.joinMatchRoom", join, rated, seed).status, 1012)
        << "50 coins are below the room";
    const peer::PeerMallStore::Outcome bought =
        mall.request("7", "mall.unifiedOrder", {{"mallId", "1001"}, {"payItemId", 108}, {"num", 1}}, mallConfig, seed);
    ASSERT_EQ(bought.body["codeMsgReply"]["resultCode"], 0);
    // An ASSERT, because the next lines index the first push and must not run on an empty list.
    ASSERT_FALSE(bought.pushes.empty());
    EXPECT_EQ(bought.pushes[0].path, "item.flushUserItems");
    EXPECT_EQ(itemIn(bought.pushes[0].body["itemList"], 0)["num"], 5050) << "the mall credits the same coins";
    EXPECT_EQ(itemIn(bought.pushes[0].body["itemList"], 108)["num"], 0);

    // The same join with the same seed, which still says 50 coins: only the bag itself can have
    // changed the answer. 5050 less the fee of 100 leaves 4950, so the refused join took nothing.
    const peer::PeerMatchHost::Outcome seated = matches.request("7", "gameDispatcher.joinMatchRoom", join, rated, seed);
    ASSERT_EQ(seated.status, 0) << "the coins bought seat the player";
    ASSERT_FALSE(seated.pushes.empty());
    EXPECT_EQ(itemIn(seated.pushes[0].body["itemList"], 0)["num"], 4950);
    EXPECT_EQ(itemIn(seated.pushes[0].body["itemList"], 108)["userGoodsId"], 3) << "the whole one bag is told";
    EXPECT_EQ(mall.held("7", 0, seed), 4950);
    // Item 108 is down to 0 after the first order, so the same order now fails for lack of
    // currency.
    EXPECT_EQ(
        mall.request("7", "mall.unifiedOrder", {{"mallId", "1001"}, {"payItemId", 108}, {"num", 1}}, mallConfig, seed)
            .body["codeMsgReply"]["resultCode"],
        peer::PeerMallStore::kLackOfCurrency);
}

}  // namespace
