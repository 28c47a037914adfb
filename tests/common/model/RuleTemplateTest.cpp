// Rule templates: the conversion of the server's form into rule blocks and a cost table, the
// store's channels, costs and rule details, over the template the peer serves to the demo.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "common/model/RuleTemplateManager.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using Type = RuleTemplateManager::RuleItemType;
using Convert = ClubRuleTemplateConvert;

Json peerTemplate(const std::string& id) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    const Json scenario = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    for (const Json& t : scenario["club"]["templates"])
        if (t["_id"] == id) return t;
    return nullptr;
}

std::vector<std::string> titles(const Json& block) {
    std::vector<std::string> out;
    for (const Json& item : block) out.push_back(item["title"]);
    return out;
}

Json entry(const char* name, Json extra = Json::object()) {
    Json e{{"name", name}, {"present", 1}};
    e.update(extra);
    return e;
}

class RuleTemplateTest : public eng::test::HeadlessDirectorTest {
protected:
    void TearDown() override { RuleTemplateManager::clear(); }
};

TEST(RuleTemplateConvert, BlocksAndOrder) {
    struct Case {
        const char* what;
        Json fields;
        std::vector<std::vector<std::string>> blocks;
    } cases[] = {
        {"a first entry in block 3 makes blocks 1 to 3", Json::array({entry("c", {{"group", 3}})}), {{}, {}, {"c"}}},
        {"order 1 goes before the entries already there",
         Json::array({entry("a"), entry("b"), entry("c", {{"order", 1}})}),
         {{"c", "a", "b"}}},
        {"an order past the end appends",
         Json::array({entry("a"), entry("b", {{"order", 9}}), entry("c", {{"order", 2}})}),
         {{"a", "c", "b"}}},
        {"blocks numbered outside 1..32 are dropped",
         Json::array({entry("a", {{"group", 0}}), entry("b", {{"group", 33}}), entry("c", {{"group", "2"}}),
                      entry("d", {{"group", 1000000000}}), entry("e")}),
         {{"e"}}},
        {"entries of no object shape are skipped", Json::array({1, "x", nullptr, entry("a")}), {{"a"}}},
    };
    for (const Case& c : cases) {
        const Json blocks = Convert::s2cFields(c.fields);
        std::vector<std::vector<std::string>> got;
        for (const Json& b : blocks) got.push_back(titles(b));
        EXPECT_EQ(got, c.blocks) << c.what;
    }
    EXPECT_EQ(Convert::s2cFields("not a list"), Json::array());
}

TEST(RuleTemplateConvert, ItemsByPresentationCode) {
    const std::pair<int, int> codes[] = {{1, Type::RadioGroup},
                                         {12, Type::RadioGroup},
                                         {13, Type::RadioGroupText},
                                         {7, Type::Text},
                                         {9, Type::Consumption},
                                         {4, Type::InputNumber},
                                         {2, Type::CheckBoxGroup},
                                         {3, Type::CheckBoxGroup},
                                         {11, Type::CheckBoxGroup},
                                         {6, Type::ConsumptionDisplay},
                                         {10, Type::CascadeRadioGroup},
                                         {8, Type::PopRadioGroup},
                                         {5, Type::Unknown},
                                         {0, Type::Unknown}};
    for (const auto& [code, type] : codes) EXPECT_EQ(Convert::itemTypeOf(code), type) << code;

    Json server = peerTemplate("t-phz");
    const Json client = Convert::s2cTemplate(nullptr, server);
    EXPECT_EQ(client["type"], "t-phz");
    ASSERT_EQ(client["list"].size(), 3u);
    EXPECT_EQ(server["fields"].size(), 14u) << "the text entry decoded, the broken one dropped";
    for (const Json& f : server["fields"]) EXPECT_TRUE(f.is_object());
    EXPECT_EQ(server["clientTemplate"], client);
    EXPECT_FALSE(client["serverTemplate"].contains("clientTemplate")) << "records, not a cycle";

    const Json& chou = client["list"][1][0];
    EXPECT_EQ(chou["parent"]["2"], true);
    EXPECT_EQ(chou["parent"]["field"], "maxPlayers");
    const Json& xing = client["list"][1][1];
    EXPECT_EQ(xing["type"], Type::RadioGroupText);
    EXPECT_EQ(xing["relative"]["2"]["value"], 3);
    const Json& qiHu = client["list"][1][2];
    EXPECT_FALSE(qiHu["values"][0].contains("values"));
    EXPECT_EQ(qiHu["values"][0]["value"], 10);
    EXPECT_EQ(qiHu["values"][1]["values"].size(), 2u);
    EXPECT_FALSE(qiHu["values"][1].contains("value"));
    const Json& rules = client["list"][2][0];
    ASSERT_EQ(rules["rows"].size(), 2u);
    EXPECT_EQ(rules["rows"][0][0]["config"], false) << "a fixed entry is no box";
    EXPECT_EQ(rules["rows"][0][2]["tips"]["message"], "自摸时胡息翻倍");
    EXPECT_EQ(client["list"][0][3]["range"], (Json{{"min", 0}, {"max", 5}}));

    Json again = server;
    EXPECT_EQ(Convert::s2cTemplate("t-phz", again), client) << "a second conversion gives the same";
}

TEST(RuleTemplateConvert, CostTable) {
    const Json table = Convert::s2cPayments(Json::parse(R"([
        {"totalRound": 8, "maxPlayers": 3, "type": 30, "priority": 2, "costs": [{"itemId": 19, "amount": 500}]},
        {"totalRound": 8, "maxPlayers": 3, "type": 30, "priority": 1, "costs": [{"itemId": 2623, "amount": 3}]},
        {"totalRound": 8, "maxPlayers": 3, "type": 10, "priority": 1, "costs": []},
        {"totalRound": 16, "maxPlayers": 2, "type": 10, "priority": 7, "costs": [{"itemId": 2623, "amount": 4}]},
        "junk"
    ])"));
    EXPECT_EQ(table["8"]["3"]["30"], Json::parse(R"([{"itemId": 2623, "count": 3}, {"itemId": 19, "count": 500}])"));
    EXPECT_FALSE(table["8"]["3"].contains("10")) << "no cost, no entry";
    EXPECT_EQ(table["16"]["2"]["10"][0]["count"], 4) << "a priority past the end appends";
}

TEST_F(RuleTemplateTest, ChannelsAndCachedAnswers) {
    RuleTemplateManager::set("7", {{"_id", "7"}, {"name", "club"}}, RuleTemplateManager::CHANNEL::CLUB);
    RuleTemplateManager::set("7", {{"_id", "7"}, {"name", "private"}}, RuleTemplateManager::CHANNEL::PRIVATE);
    EXPECT_EQ((*RuleTemplateManager::get("7"))["name"], "club");
    EXPECT_EQ((*RuleTemplateManager::get("7", RuleTemplateManager::CHANNEL::PRIVATE))["name"], "private");
    EXPECT_FALSE(RuleTemplateManager::get("7", RuleTemplateManager::CHANNEL::MATCH));
    EXPECT_TRUE((*RuleTemplateManager::get("7"))["clientTemplate"].is_object()) << "stored converted";

    std::optional<Json> got;
    RuleTemplateManager::get(
        "7", [&got](const std::optional<Json>& t) { got = t; }, RuleTemplateManager::CHANNEL::CLUB);
    EXPECT_FALSE(got) << "never inside get";
    headless.advance(0.05);
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)["name"], "club");
}

TEST_F(RuleTemplateTest, CostsAndRuleDetailsOfEveryType) {
    RuleTemplateManager::set("t-phz", peerTemplate("t-phz"), RuleTemplateManager::CHANNEL::PRIVATE);
    const Json costs = RuleTemplateManager::getCosts("t-phz", 8, 3, 30);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0]["itemId"], 2623) << "priority 1 first though sent second";
    EXPECT_EQ(RuleTemplateManager::getCosts("t-phz", 8, 4, 30), Json::array());

    const Json config = Json::parse(R"({"templateId": "t-phz", "totalRound": 16, "maxPlayers": 3,
        "paymentType": 30, "extraCostAmount": 2, "baseScore": 4,
        "ziPai": {"qiHu": 153, "rules": [3, 2], "piao": {"score": 2}}, "makeTime": 15})");
    const Json lines = RuleTemplateManager::getRuleDetails(config, "", RuleTemplateManager::CHANNEL::PRIVATE);
    std::map<std::string, std::string> byTitle;
    for (const Json& l : lines) byTitle[l["title"]] = l["msg"];
    EXPECT_EQ(lines.size(), 14u) << "a line per rule item";
    EXPECT_EQ(byTitle["局数"], "16局");
    EXPECT_EQ(byTitle["支付"], "房主支付");
    EXPECT_EQ(byTitle["加价"], "房卡*8") << "16 rounds, 3 seats, owner: 6, plus 2";
    EXPECT_EQ(byTitle["房费"], "房卡*6");
    EXPECT_EQ(byTitle["抽牌"], "三人不抽牌") << "hidden by its visibility map";
    EXPECT_EQ(byTitle["醒"], "暂未实现") << "no value and the buttons offered";
    EXPECT_EQ(byTitle["起胡"], "15胡起3息1分");
    EXPECT_EQ(byTitle["底分"], "4");
    EXPECT_EQ(byTitle["玩法"], "必胡,自摸翻倍,海底胡");
    EXPECT_EQ(byTitle["飘分"], "飘2分");
    EXPECT_EQ(byTitle["规则"], "经典跑胡子");
    EXPECT_EQ(byTitle["限时"], "出牌限时");
    EXPECT_EQ(byTitle["旧选项"], "暂未实现");

    Json two = config;
    two["maxPlayers"] = 2;
    two["ziPai"] = {{"rules", Json::array()}, {"xing", 2}};
    std::map<std::string, std::string> other;
    for (const Json& l : RuleTemplateManager::getRuleDetails(two, "t-phz")) other[l["title"]] = l["msg"];
    EXPECT_EQ(other["醒"], "下醒");
    two["ziPai"]["xing"] = 3;
    for (const Json& l : RuleTemplateManager::getRuleDetails(two, "t-phz")) other[l["title"]] = l["msg"];
    EXPECT_EQ(other["醒"], "固定跟醒") << "the value fixed for two seats";
    EXPECT_EQ(other["玩法"], "必胡,海底胡") << "fixed entries always count";
    EXPECT_EQ(other["飘分"], "不飘");
    EXPECT_EQ(RuleTemplateManager::getRuleDetails(config, "unknown"), Json::array());
    EXPECT_EQ(RuleTemplateManager::getRuleDetails("garbage", "t-phz").size(), 14u) << "a bad config reads as empty";
}

}  // namespace
