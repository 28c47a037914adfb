// The club info pages, headless with their pictures cached: one refresh of the settings
// page's month-card block (the live club read, the time text, its colour and the sparks), and
// 20 rows of the activity log put before 2,000 held ones, with the reload to the top, alone and
// with the frame that draws it. Each timed run starts from cold caches.
#include <benchmark/benchmark.h>

#include "HeadlessClubs.h"

#include <memory>
#include <string>

#include "CacheSweep.h"
#include "Quiet.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/panels/club_info/ClubClubInfoSettingNode.h"
#include "club/views/panels/club_info/ClubClubInfoTrendsNode.h"
#include "core/manager/SceneManager.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/TableView.h"

namespace {

constexpr int64_t kClubId = 920001;
constexpr int kHeld = 2000;
constexpr int kPage = 20;

struct Pages : bench::HeadlessClubs {
    Json club;
    Pages() {
        // The owner's month-card club, its card ending within the warning days: red text, sparks.
        ClubManager::getInstance().initClubList(
            Json::array({{{"clubId", kClubId},
                          {"clubName", "竞技馆"},
                          {"operationMode", 2},
                          {"privileges", {{{"level", 2}}}},
                          {"nowMember", 120},
                          {"monthCard",
                           {{"itemId", 12064},
                            {"itemName", "初级月卡"},
                            {"level", 1},
                            {"expireTime", (TimeUtils::getServerTime() + 3 * 86400 + 7) * 1000}}}}}));
        club = ClubManager::getInstance().findClub(kClubId)->root();
    }
    eng::Node& layer() { return *SceneManager::getInstance().getSceneLayer(); }
};

// Rows of every length a log holds: one to four lines of text.
Json rows(int from, int count) {
    Json out = Json::array();
    for (int i = from; i < from + count; ++i) {
        std::string content = "玩家" + std::to_string(70000000 + i) + " 解散了牌桌 " + std::to_string(300000 + i);
        for (int k = 0; k < i % 4; ++k) content += "，并把本局的积分结算给了同桌的三位牌友";
        out.push_back(
            {{"_id", "t" + std::to_string(i)}, {"content", content}, {"time", 1767225600000LL - i * 60000LL}});
    }
    return out;
}

void BM_SettingsRefresh(benchmark::State& state) {
    bench::Quiet quiet;
    Pages pages;
    auto made = std::make_unique<ClubClubInfoSettingNode>(pages.club);
    made->setContentSize({1070, 630});
    ClubClubInfoSettingNode& page = pages.layer().addChild(std::move(made));
    pages.headless.stepFrames(1);
    if (!page.isRefreshing()) {
        state.SkipWithError("the month-card block is not refreshing");
        return;
    }
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        page.refreshMonthCard();
    }
}
BENCHMARK(BM_SettingsRefresh)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_TwentyTrendsBefore2000(benchmark::State& state) {
    bench::Quiet quiet;
    Pages pages;
    const Json held{{"trends", rows(kPage, kHeld)}};
    const Json newer{{"trends", rows(0, kPage)}};
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        pages.layer().removeAllChildren();
        auto made = std::make_unique<ClubClubInfoTrendsNode>(pages.club);
        made->setContentSize({1070, 630});
        ClubClubInfoTrendsNode& page = pages.layer().addChild(std::move(made));
        pages.headless.stepFrames(1);
        page.mergeTrends(held, false);
        page.table()->jumpToBottom();
        pages.headless.stepFrames(1, 0.f);
        sweep.run();
        state.ResumeTiming();
        page.mergeTrends(newer, true);
        // With the frame that draws the new rows, or the reload alone.
        if (state.range(0) == 1) {
            pages.headless.stepFrames(1, 0.f);
        } else {
            state.PauseTiming();
            pages.headless.stepFrames(1, 0.f);
            state.ResumeTiming();
        }
        if (page.trends().size() != kHeld + kPage || !page.table()->cellAtIndex(0)) {
            state.SkipWithError("the new rows are not shown at the top");
            return;
        }
    }
}
BENCHMARK(BM_TwentyTrendsBefore2000)->ArgName("frame")->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
