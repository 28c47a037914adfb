/*
 * Runs the two developer aids of the ting search and judges them by the text they log: a table
 * dump that leaves tracing on, and a timed benchmark. The fixture puts a sink into RuleLog before
 * a test and takes it out afterwards, and the tests pick the gathered lines out by tag.
 */
#include "phz/rules/RuleLog.h"
#include "phz/rules/ting/TingSearchTiming.h"
#include "phz/rules/ting/tinghu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace phz {
namespace {

struct Line {
    std::string tag;
    std::string text;
};

// Collects the rules' log lines for the life of the fixture.
class CapturedLog : public ::testing::Test {
protected:
    void SetUp() override {
        RuleLog::setSink([this](std::string_view tag, std::string_view text) {
            lines.push_back({std::string(tag), std::string(text)});
        });
    }
    // The sink holds this fixture's address, so it has to go before the fixture is destroyed.
    void TearDown() override { RuleLog::setSink({}); }

    std::vector<std::string> texts(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.tag == tag) out.push_back(l.text);
        }
        return out;
    }

    std::vector<Line> lines;
};

TEST_F(CapturedLog, ShowTablePrintsNestedValuesAndSwitchesTheTraceOn) {
    tinghu::showTable(
        {{"line", 10}, {"hand", {3, 13}}, {"name", "red"}, {"cards", {{"handCards", nlohmann::json::array()}}}});
    // Keys come out in sorted order, arrays count from 1, and an empty array still prints its
    // braces.
    EXPECT_EQ(texts("tinghu"), (std::vector<std::string>{"{", "  cards = {", "    handCards = {", "    },", "  },",
                                                         "  hand = {", "    [1] = 3,", "    [2] = 13,", "  },",
                                                         "  line = 10,", "  name = \"red\",", "}"}));
    ASSERT_TRUE(tinghu::tracing());

    // The dump and the trace share one tag, so the dump must go before the trace is counted.
    lines.clear();
    tinghu search;
    tinghu::Input in;
    in.hand = {11, 12, 13, 15, 15};
    in.line = 10;
    ASSERT_EQ(search.checkTing(in).size(), 1u);
    const auto trace = texts("tinghu");
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "counts: 11x1 12x1 13x1 15x2");
    EXPECT_EQ(trace[1].rfind("ting 15 huXi 12 only_zimo", 0), 0u) << trace[1];
}

TEST_F(CapturedLog, DeveloperBenchmarkLogsTheTimeThenEveryDiscard) {
    double now = 100.0;
    // The first reading is 100.0 and the next 102.5, which gives the logged 2.500ms.
    TingSearchTiming::run([&] {
        const double t = now;
        now += 2.5;
        return t;
    });
    const auto out = texts("test");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], "计算耗时：2.500ms");
    int discards = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (out[i].rfind("出牌：", 0) == 0) {
            ++discards;
            ASSERT_LT(i + 1, out.size());
            EXPECT_EQ(out[i + 1].rfind("听牌：", 0), 0u) << "a listed discard keeps at least one ting";
        } else {
            EXPECT_EQ(out[i].rfind("听牌：", 0), 0u) << out[i];
            EXPECT_NE(out[i].find(" 胡息："), std::string::npos);
            EXPECT_NE(out[i].find(" 胡类型："), std::string::npos);
            EXPECT_NE(out[i].find(" 名堂："), std::string::npos);
        }
    }
    // Without this, a log holding no discard would pass the loop above.
    EXPECT_GT(discards, 0);
}

}  // namespace
}  // namespace phz
