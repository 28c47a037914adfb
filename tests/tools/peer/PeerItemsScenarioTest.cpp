/*
 * Checks the scripted answers for items, cosmetics and relief by asking the scenario directly,
 * with no server or stream. The fixture loads the rules, and its helpers look up the rule that
 * fits a path, a body and a state. Matching only returns the rule: its pushes and its next state
 * are read from it and not carried out. A test that needs a later state therefore passes it in
 * itself, and one that needs the effect of a push applies it to its own copy of the data.
 */
#include <gtest/gtest.h>

#include <map>

#include "BuildPaths.h"
#include "peer/PeerScenario.h"

namespace {

using peer::Json;

class PeerItemsScenarioTest : public ::testing::Test {
protected:
    PeerItemsScenarioTest() {
        std::string error;
        EXPECT_TRUE(scenario.loadFile(std::string(PHZ_SOURCE_DIR) + "/res/peer/items.json", &error)) << error;
    }
    // Asked on the stream of player 10001, logged in.
    const peer::PeerRule* ask(const std::string& path, const Json& body, const std::string& state = "in") {
        // The body is passed as a function that returns a reference. The return type is written
        // out because a lambda would otherwise return a copy of the body.
        return scenario.match(
            path, [&body]() -> const Json& { return body; }, state, "10001");
    }
    // Gives a null value when no rule fits or the rule has no reply. Looking up a field in it
    // yields null again, so a comparison fails without ending the test.
    Json replyOf(const std::string& path, const Json& body, const std::string& state = "in") {
        const peer::PeerRule* rule = ask(path, body, state);
        return rule && rule->reply ? rule->reply->body : Json();
    }

    peer::PeerScenario scenario;
};

TEST_F(PeerItemsScenarioTest, RecyclingAnswersOnlyTheLoggedInUser) {
    const Json own = {{"itemInfo", {{"itemId", 90}, {"num", 1}}},
                      {"userInfo", {{"code", 1}, {"nickName", "demo"}, {"uid", "10001"}}}};
    const Json other = {{"itemInfo", {{"itemId", 90}, {"num", 1}}},
                        {"userInfo", {{"code", 1}, {"nickName", "x"}, {"uid", "666"}}}};
    EXPECT_EQ(replyOf("item.itemRecycle", own)["itemList"].size(), 1u);
    // An absent list would count as empty too; the message on the next line shows that a rule
    // really answered with a refusal.
    EXPECT_TRUE(replyOf("item.itemRecycle", other)["itemList"].empty());
    EXPECT_EQ(replyOf("item.itemRecycle", other)["codeMsgReply"]["message"], "用户信息不符");
}

// The flush after a recycle leaves the bag as the reply tells: one piece fewer of the recycled
// item and each gained item up by its amount, counted over all of its instances.
TEST_F(PeerItemsScenarioTest, ARecyclesFlushAddsWhatItsReplyGave) {
    const Json own = {{"itemInfo", {{"itemId", 90}, {"num", 1}}},
                      {"userInfo", {{"code", 1}, {"nickName", "demo"}, {"uid", "10001"}}}};
    const peer::PeerRule* recycle = ask("item.itemRecycle", own);
    ASSERT_TRUE(recycle && recycle->reply);
    // Has to stop the test on any other count, since pushes[0] is read below.
    ASSERT_EQ(recycle->pushes.size(), 1u);
    Json bag = replyOf("item.synAllItems", Json::object())["itemList"];
    // Refers to the bag and does not copy it, so the same function counts before and after the
    // flush is applied.
    const auto total = [&bag](const Json& itemId) {
        int count = 0;
        for (const Json& piece : bag)
            if (piece["itemId"] == itemId) count += piece["num"].get<int>();
        return count;
    };
    // Worked out before the bag is changed. For example, a bag with 5 of item 90 must end with 4,
    // and an item held 10 times and gained 3 times must end with 13.
    std::map<int, int> expected = {{90, total(90) - 1}};
    for (const Json& gain : recycle->reply->body["itemList"])
        expected[gain["itemId"].get<int>()] = total(gain["itemId"]) + gain["num"].get<int>();
    // A flushed piece carries its new amount, which replaces the old one and is not added to it.
    // Pieces are found by userGoodsId, so a flushed piece that is not in the bag changes nothing
    // and its gain shows up as missing below.
    for (const Json& flushed : recycle->pushes[0].body["itemList"])
        for (Json& piece : bag)
            if (piece["userGoodsId"] == flushed["userGoodsId"]) piece["num"] = flushed["num"];
    for (const auto& [itemId, count] : expected) EXPECT_EQ(total(itemId), count) << "item " << itemId;
}

TEST_F(PeerItemsScenarioTest, OnlyOwnedCosmeticsAreWornAndEachWearIsFlushed) {
    // Wearing takes two messages: the reply with result 0, and one push on item.flushUserAttired.
    const peer::PeerRule* worn = ask("item.changeUserAttired", {{"attiredId", 1}});
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->reply->body["result"], 0);
    ASSERT_EQ(worn->pushes.size(), 1u);
    EXPECT_EQ(worn->pushes[0].path, "item.flushUserAttired");
    EXPECT_EQ(replyOf("item.changeUserAttired", {{"attiredId", 3}})["result"], 1) << "for sale, not owned";
    // The path is the same in these three requests; goodsVaryId alone chooses the rule, giving
    // codes 0, 13 and 1.
    EXPECT_EQ(replyOf("item.itemSynthetize", {{"goodsVaryId", 1}, {"num", 1}})["codeMsgReply"]["resultCode"], 0);
    EXPECT_EQ(replyOf("item.itemSynthetize", {{"goodsVaryId", 2}, {"num", 1}})["codeMsgReply"]["resultCode"], 13);
    EXPECT_EQ(replyOf("item.itemSynthetize", {{"goodsVaryId", 3}, {"num", 1}})["codeMsgReply"]["resultCode"], 1);
    EXPECT_EQ(replyOf("item.usePhoneRechargeItem", {{"messages", ""}})["result"], 15);
    // The text sent decides the answer: 1234 is accepted and 9999 refused.
    EXPECT_EQ(replyOf("item.usePhoneRechargeItem", {{"messages", "1234"}})["result"], 0);
    EXPECT_EQ(replyOf("item.usePhoneRechargeItem", {{"messages", "9999"}})["result"], 1);
}

TEST_F(PeerItemsScenarioTest, ReliefIsGrantedOnlyWhileThePlayerQualifies) {
    // No rule fits at all without a login, which is different from a rule that answers with a
    // refusal.
    EXPECT_EQ(ask("player.getRelieveConfig", Json::object(), ""), nullptr) << "nobody logged in";
    EXPECT_EQ(replyOf("player.getRelieveConfig", Json::object())["usedTimes"], 1);
    const peer::PeerRule* claim = ask("player.getRelieve", Json::object());
    ASSERT_NE(claim, nullptr);
    // The state the claim leads to. The last two checks pass it in by hand: there the used count
    // has gone from 1 to 2 and a second claim gets only a message.
    EXPECT_EQ(claim->setState, "relieved");
    EXPECT_EQ(claim->pushes.at(0).body["itemList"][0]["num"], 6000) << "above the threshold afterwards";
    EXPECT_EQ(replyOf("player.getRelieveConfig", Json::object(), "relieved")["usedTimes"], 2);
    EXPECT_EQ(replyOf("player.getRelieve", Json::object(), "relieved")["message"], "当前不满足领取条件");
}

TEST(PeerItemsNewPlayerScenario, ANewPlayerWearsNoClothUntilTheDefaultsAreAsked) {
    peer::PeerScenario scenario;
    std::string error;
    // Loaded first, its answer wins over the one of the common scenario.
    ASSERT_TRUE(scenario.loadFile(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/items_newplayer.json", &error))
        << error;
    ASSERT_TRUE(scenario.loadFile(std::string(PHZ_SOURCE_DIR) + "/res/peer/items.json", &error)) << error;
    const Json empty = Json::object();
    // Both files are now in one scenario, and the state is that of a logged-in player. The empty
    // list shows that the rule loaded first was the one returned.
    const peer::PeerRule* rule = scenario.match(
        "item.getUserAttired", [&empty]() -> const Json& { return empty; }, "in");
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->reply->body["tableList"].empty());
}

// A nested match compares only the fields it names. An extra name beside the right uid still fits,
// another uid does not, and plain text in place of the record is simply no match.
TEST_F(PeerItemsScenarioTest, NestedMatchFieldsNameFieldsOfTheRecord) {
    peer::PeerScenario nested;
    ASSERT_TRUE(nested.add({{"rules", {{{"path", "a.b"}, {"match", {{"user", {{"uid", "1"}}}}}}}}}));
    auto at = [&](const Json& body) {
        return nested.match(
            "a.b", [&body]() -> const Json& { return body; }, "");
    };
    EXPECT_NE(at({{"user", {{"uid", "1"}, {"name", "n"}}}}), nullptr);
    EXPECT_EQ(at({{"user", {{"uid", "2"}}}}), nullptr);
    EXPECT_EQ(at({{"user", "1"}}), nullptr);
}

}  // namespace
