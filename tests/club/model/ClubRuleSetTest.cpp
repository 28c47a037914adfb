// A floor's rule sets: finding one and its template, and the two summary lines a rule-set row
// shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BuildPaths.h"
#include "club/config/ClubConsts.h"
#include "club/model/ClubCustomConfig.h"
#include "club/model/ClubPlayWay.h"
#include "common/model/RuleTemplateManager.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class ClubRuleSetTest : public eng::test::HeadlessDirectorTest {
protected:
    // The only payment fits 8 rounds, 3 players and type 30, and costs 4. The summary cases below
    // match or miss it on these values.
    void SetUp() override {
        const Json payment{{"totalRound", 8},
                           {"maxPlayers", 3},
                           {"type", 30},
                           {"priority", 1},
                           {"costs", {{{"itemId", 2623}, {"amount", 4}, {"name", "房卡"}}}}};
        RuleTemplateManager::set(Json{{"_id", "t-phz"},
                                      {"name", "经典跑胡子"},
                                      {"game", "phz"},
                                      {"fields", Json::array()},
                                      {"payments", {payment}}},
                                 RuleTemplateManager::CHANNEL::CLUB);
    }
    // The store is reached through static calls and outlives the fixture, so it is emptied after
    // each test.
    void TearDown() override { RuleTemplateManager::clear(); }

    // Fields in config override the defaults. A null config, which is what {} passes, must skip
    // update() because that call throws on anything but an object.
    static Json ruleSet(Json config) {
        Json c{{"templateId", "t-phz"}, {"totalRound", 8}, {"maxPlayers", 3}, {"baseScore", 1}};
        if (config.is_object()) c.update(config);
        return Json{{"configId", 7101}, {"customConfigName", "经典三人"}, {"config", c}};
    }
};

TEST_F(ClubRuleSetTest, AFloorFindsItsRuleSetsByIdAndTheirTemplates) {
    // Three cases in one floor: a numeric id with a stored template, a text id with a template not
    // in the store, and a configuration that is no object.
    const Json floor{{"playWayId", "pw1"},
                     {"customConfigs",
                      {ruleSet({}),
                       {{"configId", "7102"}, {"config", {{"templateId", "t-gone"}}}},
                       {{"configId", 7103}, {"config", "not a record"}}}}};
    ASSERT_NE(ClubPlayWay::findCustomConfig(floor, 7101), nullptr);
    EXPECT_EQ((*ClubPlayWay::findCustomConfig(floor, "7101"))["customConfigName"], "经典三人") << "text or number";
    EXPECT_EQ((*ClubPlayWay::findCustomConfig(floor, 7102))["configId"], "7102");
    EXPECT_EQ(ClubPlayWay::findCustomConfig(floor, 9999), nullptr);
    EXPECT_EQ(ClubPlayWay::findCustomConfig(floor, nullptr), nullptr);
    EXPECT_EQ(ClubPlayWay::findCustomConfig(Json::object(), 7101), nullptr) << "no rule sets";
    EXPECT_EQ(ClubPlayWay::findCustomConfig("x", 7101), nullptr);

    const auto found = ClubPlayWay::findTemplate(floor, 7101);
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)["name"], "经典跑胡子");
    EXPECT_FALSE(ClubPlayWay::findTemplate(floor, 7102)) << "a template the store does not hold";
    EXPECT_FALSE(ClubPlayWay::findTemplate(floor, 7103)) << "a rule set without a configuration";
    EXPECT_FALSE(ClubPlayWay::findTemplate(floor, 9999));
}

TEST_F(ClubRuleSetTest, SummariesOfNamePaymentCostAndBasics) {
    // The cost is the payment's amount plus extraCostAmount, so 4 + 2 gives 6. Type 40 prints the
    // month card wording though the template has no payment for it. With 16 rounds the payment for
    // 8 no longer fits and only the name is left; without a template even that is gone.
    const std::pair<Json, const char*> payments[] = {
        {{{"paymentType", 30}}, "(经典跑胡子  桌主  4房卡)"},
        {{{"paymentType", 30}, {"extraCostAmount", 2}}, "(经典跑胡子  桌主  6房卡)"},
        {{{"paymentType", 40}}, "(经典跑胡子 月卡模式)"},
        {{{"paymentType", 10}}, "(经典跑胡子)"},  // no cost for that payment
        {{{"paymentType", 30}, {"totalRound", 16}}, "(经典跑胡子)"},
        {{{"paymentType", 30}, {"templateId", "t-gone"}}, "()"},
    };
    for (const auto& [config, want] : payments)
        EXPECT_EQ(ClubCustomConfig::getSummaryWithNameAndPayment(ruleSet(config)), want) << config.dump();

    // A makeTime below 60 is shown in seconds, from 60 on in whole minutes rounded down, so 90
    // gives 1. CLUB_INT_MAX reads as unlimited, and 0 or a missing value drops that part of the
    // line. Numbers given as text are accepted too.
    const std::pair<Json, const char*> basics[] = {
        {{{"makeTime", clubConsts::CLUB_INT_MAX}}, "3人/8局/出牌不限时/得分倍率1倍"},
        {{{"makeTime", 15}}, "3人/8局/出牌时限15秒/得分倍率1倍"},
        {{{"makeTime", 59}}, "3人/8局/出牌时限59秒/得分倍率1倍"},
        {{{"makeTime", 60}}, "3人/8局/出牌时限1分钟/得分倍率1倍"},
        {{{"makeTime", 90}}, "3人/8局/出牌时限1分钟/得分倍率1倍"},
        {{{"makeTime", 0}}, "3人/8局/得分倍率1倍"},
        {Json::object(), "3人/8局/得分倍率1倍"},
        {{{"makeTime", "120"}, {"baseScore", 0.5}}, "3人/8局/出牌时限2分钟/得分倍率0.5倍"},
        {{{"maxPlayers", 2}, {"totalRound", 16}, {"baseScore", "3"}}, "2人/16局/得分倍率3倍"},
    };
    for (const auto& [config, want] : basics)
        EXPECT_EQ(ClubCustomConfig::getSummaryWithBasic(ruleSet(config)), want) << config.dump();
    EXPECT_EQ(ClubCustomConfig::getSummaryWithBasic(Json::object()), "0人/0局/得分倍率倍") << "no configuration";
}

// The demo world's clubs: every rule set a floor row shows names its score rate.
TEST_F(ClubRuleSetTest, TheDemoWorldsRuleSetsEachNameTheirScoreRate) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    // A file that can't be opened gives an empty string, on which parse throws, so a missing
    // scenario fails the test.
    const Json scenario = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    int seen = 0;
    for (const Json& club : scenario["club"]["clubs"]) {
        for (const Json& floor : club["playWays"]) {
            for (const Json& ruleSet : floor["customConfigs"]) {
                const std::string summary = ClubCustomConfig::getSummaryWithBasic(ruleSet);
                // This is the text a blank score rate leaves behind, as in the line for an empty
                // record above.
                EXPECT_EQ(summary.find("倍率倍"), std::string::npos) << summary;
                ++seen;
            }
        }
    }
    // Without this the test would pass on a scenario that has no rule sets.
    EXPECT_GT(seen, 0);
}

}  // namespace
