/*
 * Times one put-phase search on a fixed hand and logs the outcome. The clock is read right before
 * and right after the search, and the formatting and logging come later. Printing an entry asks
 * for its hu type and patterns, and a winning hand that is first built at that point adds nothing
 * to the logged time.
 */
#include "phz/rules/ting/TingSearchTiming.h"

#include "phz/rules/RuleLog.h"
#include "phz/rules/ting/tinghu.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace phz {
namespace {

constexpr const char* kTag = "test";

// The input is the same on each call, so times from different runs can be compared.
tinghu::Input fixedHand() {
    tinghu::Input in;
    in.hand = {2, 7, 10, 1, 2, 3, 4, 5, 6, 8, 8, 9, 11, 12, 13, 15, 15, 15, 17, 18, 19};
    in.line = 10;
    in.patterns = TingSearchTiming::exampleConfiguration();
    return in;
}

std::string entryLine(const TingEntry& e) {
    std::string line = "听牌：" + std::to_string(e.tingCard) + " 胡息：" + std::to_string(e.huXi) + " 胡类型：" +
                       e.huType() + " 名堂：";
    for (const auto& m : e.mingTangs()) line += m.name + " " + std::to_string(m.score) + " ";
    return line;
}

}  // namespace

std::vector<MingTangConfig> TingSearchTiming::exampleConfiguration() {
    return {
        {1, "天胡", 6, false},    {2, "地胡", 6, false},    {3, "点胡", 4, false},    {4, "红胡", 2, true},
        {5, "乌胡", 6, false},    {6, "对对胡", 6, false},  {7, "大字胡", 6, false},  {8, "小字胡", 8, false},
        {9, "海底胡", 6, false},  {10, "听胡", 6, false},   {11, "项项息", 3, false}, {12, "印", 2, true},
        {13, "耍猴", 8, false},   {14, "黄番", 2, true},    {15, "大团圆", 8, false}, {16, "七行息", 8, false},
        {17, "假行行", 4, false}, {18, "四七红", 3, false}, {19, "背靠背", 8, false}, {20, "夹红", 4, false},
        {21, "红对胡", 6, false}, {22, "乌对胡", 8, false}, {23, "夹红对", 8, false}, {24, "红乌", 4, false},
    };
}

// Only the difference of two readings means anything; the steady clock never goes back, so a span
// cannot come out negative.
double TingSearchTiming::steadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void TingSearchTiming::run(const Clock& nowMs) {
    const tinghu::Input in = fixedHand();
    tinghu search;
    const double start = nowMs();
    const auto result = search.checkTingForPutCard(in);
    const double took = nowMs() - start;
    char text[64];
    // snprintf cuts the text to the buffer, terminator included.
    std::snprintf(text, sizeof text, "计算耗时：%.3fms", took);
    RuleLog::print(kTag, text);
    for (const auto& [discard, entries] : result) {
        RuleLog::print(kTag, "出牌：" + std::to_string(discard));
        for (const auto& e : entries) RuleLog::print(kTag, entryLine(e));
    }
}

}  // namespace phz
