// The rule editor's hot paths over a 40-entry template: converting it, building the rule
// list (headless, textures cached after the first build) and writing its rule details.
#include <benchmark/benchmark.h>

#include "club/views/rule/ClubRuleItemList.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "common/model/RuleTemplateManager.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// Forty entries over four blocks: radios, check boxes, steppers, cascades and texts, priced
// for every combination of two round counts, two seat counts and two payment types.
Json fortyEntries() {
    Json fields = Json::array();
    // i % 5 picks the kind and i / 10 the block, so each block holds two entries of each kind: i =
    // 27 is a stepper in group 3.
    for (int i = 0; i < 40; ++i) {
        const int group = i / 10 + 1;
        const std::string field = "ziPai.f" + std::to_string(i);
        switch (i % 5) {
            case 0:
                fields.push_back({{"name", "选" + std::to_string(i)},
                                  {"field", field},
                                  {"present", 1},
                                  {"group", group},
                                  {"value",
                                   {{{"name", "一"}, {"value", 1}},
                                    {{"name", "二"}, {"value", 2}},
                                    {{"name", "三"}, {"value", 3}}}}});
                break;
            case 1:
                // Each option has a field number of its own beside its value, and the second is
                // also marked fixed.
                fields.push_back({{"name", "勾" + std::to_string(i)},
                                  {"field", field},
                                  {"present", 2},
                                  {"group", group},
                                  {"value",
                                   {{{"name", "甲"}, {"field", 1}, {"value", 1}},
                                    {{"name", "乙"}, {"field", 2}, {"value", 2}, {"fixed", true}}}}});
                break;
            case 2:
                fields.push_back({{"name", "数" + std::to_string(i)},
                                  {"field", field},
                                  {"present", 4},
                                  {"group", group},
                                  {"limit", {0, 9}},
                                  {"defaultValue", 3}});
                break;
            case 3:
                // The second option's value is itself a list of options, so a choice can lie one
                // level down: 151 is reached through 十五.
                fields.push_back({{"name", "级" + std::to_string(i)},
                                  {"field", field},
                                  {"present", 10},
                                  {"group", group},
                                  {"value",
                                   {{{"name", "十"}, {"value", 10}},
                                    {{"name", "十五"}, {"value", {{{"name", "1"}, {"value", 151}}}}}}}});
                break;
            default:
                // Text entries go in as dumped JSON strings, not objects, and have no field name,
                // so the array handed to the converter mixes both forms.
                fields.push_back(
                    Json({{"name", "文" + std::to_string(i)}, {"present", 7}, {"group", group}, {"value", "说明"}})
                        .dump());
        }
    }
    // Entry 0, built as a radio by the loop, becomes the round-count choice. Its values 8 and 16
    // must agree with the totalRound values in the payments below.
    fields[0]["field"] = "totalRound";
    fields[0]["value"] = {{{"name", "8局"}, {"value", 8}}, {{"name", "16局"}, {"value", 16}}};
    Json payments = Json::array();
    // Two values in each of three loops give eight payments; the amount r / 4 is 2 for 8 rounds
    // and 4 for 16.
    for (int r : {8, 16})
        for (int p : {2, 3})
            for (int t : {10, 30})
                payments.push_back({{"totalRound", r},
                                    {"maxPlayers", p},
                                    {"type", t},
                                    {"priority", 1},
                                    {"costs", {{{"itemId", 2623}, {"amount", r / 4}, {"name", "房卡"}}}}});
    return {{"_id", "b40"}, {"name", "四十项"}, {"game", "phz"}, {"payments", payments}, {"fields", fields}};
}

void BM_S2cTemplate(benchmark::State& state) {
    const Json sent = fortyEntries();
    for (auto _ : state) {
        // A fresh copy each time, so nothing the conversion does to its argument can carry into
        // the next iteration. The copy is made inside the timed loop and counts in the figure.
        Json server = sent;
        benchmark::DoNotOptimize(ClubRuleTemplateConvert::s2cTemplate("b40", server));
    }
}
BENCHMARK(BM_S2cTemplate)->Unit(benchmark::kMicrosecond);

void BM_RuleItemListBuild(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    res_test::ResTestFiles files{headless.director()};
    Json server = fortyEntries();
    const Json client = ClubRuleTemplateConvert::s2cTemplate("b40", server);
    { ClubRuleItemList warm(client, {1018, 530}); }
    for (auto _ : state) {
        // The list is also destroyed at the end of each iteration, so the time covers tear-down as
        // well as building.
        ClubRuleItemList list(client, {1018, 530});
        benchmark::DoNotOptimize(list.contentHeight());
    }
}
BENCHMARK(BM_RuleItemListBuild)->Unit(benchmark::kMillisecond);

void BM_GetRuleDetails(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    RuleTemplateManager::set("b40", fortyEntries(), RuleTemplateManager::CHANNEL::PRIVATE);
    // templateId names the template stored above; 16 rounds, 3 seats and type 30 match one of its
    // eight payments. Under ziPai, f1 takes both check box options, f3 the nested cascade value
    // 151 and f5 the radio value 2.
    const Json config{{"templateId", "b40"},
                      {"totalRound", 16},
                      {"maxPlayers", 3},
                      {"paymentType", 30},
                      {"ziPai", {{"f1", {1, 2}}, {"f3", 151}, {"f5", 2}}}};
    for (auto _ : state) benchmark::DoNotOptimize(RuleTemplateManager::getRuleDetails(config));
    // The template was stored through a static call and is not tied to this function's scope, so
    // it is dropped here, after the last lookup that needs it.
    RuleTemplateManager::clear();
}
BENCHMARK(BM_GetRuleDetails)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
