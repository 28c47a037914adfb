// The club's member grid, headless on the wide screen with its pictures cached: the grid's
// keep-position reload of 500 members with the frame that draws it, binding one row of six
// tiles to other members, and 200 member updates heard by 48 tiles on screen (new remarks, or
// bans switched) with the frame that draws them. Each timed run starts from cold caches.
#include <benchmark/benchmark.h>

#include "HeadlessClubs.h"

#include <memory>
#include <string>
#include <vector>

#include "CacheSweep.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/run.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "club/views/panels/member_info/ClubMemberInfoMembersNode.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Renderer.h"
#include "engine/ui/TableView.h"
#include "lobby/run.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int64_t kClubId = 910001;
constexpr int kMembers = 500;
constexpr int kRowTiles = 6;
constexpr int kLiveTiles = 48;
constexpr int kUpdates = 200;

// Members of every kind a tile draws: online or gone for hours, remarks, groups, roles, bans,
// and nicknames long enough to be clipped.
Json memberRecord(int i) {
    Json m{{"guid", std::to_string(70000000 + i)},
           {"code", 70000000 + i},
           {"nickName", "一位名字很长的牌友" + std::to_string(i)},
           {"avatar", ""},
           {"online", i % 2 == 0},
           {"offlineTime", (TimeUtils::getServerTime() - 3600 * (i % 30)) * 1000}};
    if (i % 3 == 0) m["mark"] = "常客备注" + std::to_string(i);
    if (i % 4 == 0) m["parentPartner"] = {{"guid", "70000001"}, {"nickName", "合伙人甲乙丙"}, {"code", 70000001}};
    if (i % 5 == 0) m["privileges"] = {{{"title", "管理员"}, {"level", 1}, {"time", 0}}};
    if (i % 7 == 0) m["banGame"] = true;
    return m;
}

struct Grid : bench::HeadlessClubs {
    Json club;
    std::vector<std::shared_ptr<ClubMember>> members;
    Grid() : HeadlessClubs(2436, 1125, 1624.f) {
        ClubManager::getInstance().initClubList(Json::array({{{"clubId", kClubId},
                                                              {"clubName", "竞技馆"},
                                                              {"operationMode", 1},
                                                              {"privileges", {{{"level", 2}}}},
                                                              {"onlineMember", 250},
                                                              {"nowMember", kMembers}}}));
        club = ClubManager::getInstance().findClub(kClubId)->root();
        for (int i = 0; i < kMembers; ++i) members.push_back(ClubMember::create(kClubId, memberRecord(i)));
    }
    eng::Node& layer() { return *SceneManager::getInstance().getSceneLayer(); }
};

void BM_GridSuperReloadOf500(benchmark::State& state) {
    Grid grid;
    auto made = std::make_unique<ClubMemberInfoMembersNode>(grid.club, grid.members);
    made->setContentSize({1070 + 290, 630});
    ClubMemberInfoMembersNode& page = grid.layer().addChild(std::move(made));
    grid.headless.stepFrames(1);
    eng::TableView* table = page.table();
    if (!table || page.colMax() != 7) {
        state.SkipWithError("no grid of seven columns");
        return;
    }
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        ClubTableViewReloadComponent::superReload(*table);
        grid.headless.stepFrames(1, 0.f);
    }
}
BENCHMARK(BM_GridSuperReloadOf500)->Unit(benchmark::kMillisecond);

void BM_BindARowOfSixTiles(benchmark::State& state) {
    Grid grid;
    std::vector<ClubMemberInfoHeadNode*> tiles;
    for (int k = 0; k < kRowTiles; ++k) {
        auto tile = std::make_unique<ClubMemberInfoHeadNode>(grid.club);
        tile->setPosition(100 + 180 * k, 300);
        tiles.push_back(&grid.layer().addChild(std::move(tile)));
    }
    grid.headless.stepFrames(1);
    bench::CacheSweep sweep;
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        row = (row + 1) % (kMembers / kRowTiles);
        state.ResumeTiming();
        for (int k = 0; k < kRowTiles; ++k) tiles[k]->setMember(grid.members[row * kRowTiles + k]);
    }
}
BENCHMARK(BM_BindARowOfSixTiles)->Unit(benchmark::kMicrosecond);

void BM_200UpdatesWith48LiveTiles(benchmark::State& state) {
    const bool remarks = state.range(0) != 0;
    Grid grid;
    // Laid out as the page's grid lays its rows out, from the top of the grid under the page's
    // buttons (4 points in from its sides, 74 under its top): the rows past its view lie below
    // the screen, as they would in the scrolled grid.
    const float width = Grid::kWidePageWidth - 8.f, left = Grid::kWidePageX + 4.f;
    const float top = Grid::kWidePageY + Grid::kWidePageHeight - 74.f;
    const int columns = ClubMemberInfoGrid::columnsFor(width);
    const float interval = ClubMemberInfoGrid::intervalFor(width);
    for (int k = 0; k < kLiveTiles; ++k) {
        auto tile = std::make_unique<ClubMemberInfoHeadNode>(grid.club);
        const int row = k / columns, column = k % columns;
        tile->setPosition(left + ClubMemberInfoHeadNode::WIDTH / 2 + static_cast<float>(column) * interval,
                          top - (static_cast<float>(row) + 0.5f) * ClubMemberInfoMembersNode::ROW_HEIGHT);
        grid.layer().addChild(std::move(tile)).setMember(grid.members[k]);
    }
    grid.headless.stepFrames(1);
    bench::CacheSweep sweep;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        ++round;
        state.ResumeTiming();
        // Every update names a member on screen, so each one is bound again: with a new remark
        // (its line drawn anew) or with the ban switched (no text changes).
        for (int u = 0; u < kUpdates; ++u) {
            ClubMember& member = *grid.members[u % kLiveTiles];
            if (remarks) {
                member.updateMark("备注" + std::to_string(round * kUpdates + u));
            } else {
                member.updateRootWithKV("banGame", (round + u) % 2 == 0);
            }
        }
        // The frame that shows them: text set within it is painted when drawn.
        grid.headless.stepFrames(1, 0.f);
    }
    state.counters["redrawn_pixels"] = static_cast<double>(grid.headless.director().getRenderer().getRedrawnPixels());
}
BENCHMARK(BM_200UpdatesWith48LiveTiles)->ArgName("remarks")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
