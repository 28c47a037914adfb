// The floor settings and the invitation page, headless on the design screen: the settings of a
// floor with 30 rule sets built with the frame that draws them, the same screen rebuilt on a
// rule-set push, and one half-second tick of an invitation page whose 8 rows all count their
// cool-downs, with its frame. Each timed run starts from cold caches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CacheSweep.h"
#include "HeadlessClubs.h"
#include "Quiet.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMemberItem.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMembersNode.h"
#include "club/views/panels/playWay/ClubPlayWayPanel.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/PrescaledCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"

// Every run is preceded by an untimed sweep of twice the last-level cache (a tenth of a second
// on a large cache), so the runs are counted out: left to a minimum time, the library would
// repeat a sub-millisecond run thousands of times and the program would not end for minutes.
namespace {

constexpr int64_t kClubId = 920001;
constexpr int kRuleSets = 30;
constexpr int kRows = 8;

// Rule sets of every kind a row draws: long names, the automatic mark, both summaries.
Json ruleSet(int i) {
    return Json{{"configId", 8000 + i},
                {"customConfigName", "一套名字相当长的跑胡子规则" + std::to_string(i)},
                {"autoCreate", i % 3 == 0},
                {"config",
                 {{"game", "phz"},
                  {"maxPlayers", 2 + i % 3},
                  {"totalRound", 8 + 8 * (i % 2)},
                  {"paymentType", i % 2 ? 10 : 30}}}};
}

struct Floors : bench::HeadlessClubs {
    Floors() {
        ClubManager& clubs = ClubManager::getInstance();
        clubs.initClubList(Json::array({{{"clubId", kClubId}, {"clubName", "竞技馆"}}}));
        Json rules = Json::array();
        for (int i = 0; i < kRuleSets; ++i) rules.push_back(ruleSet(i));
        clubs.findClub(kClubId)->updateRoot(
            {{"playWays",
              {{{"playWayId", "f1"}, {"playWayName", "一楼"}, {"notice", "公告"}, {"customConfigs", rules}},
               {{"playWayId", "f2"}, {"playWayName", "二楼"}}}}});
        clubs.setDefaultClubId(kClubId);
        clubs.setDefaultPlayWayId("f1");
    }
    Json params() const {
        const auto club = ClubManager::getInstance().findClub(kClubId);
        return Json{{"club", club->root()}, {"playWay", *club->findPlayWayWithPlayWayId("f1")}};
    }
    ClubPlayWayPanel* panel() const {
        return dynamic_cast<ClubPlayWayPanel*>(PanelManager::getInstance().getPanel("ClubPlayWayPanel"));
    }
    bool listsAll() const {
        return panel() && panel()->listView() && panel()->listView()->getItems().size() == kRuleSets + 1u;
    }
};

void BM_FloorSettingsWith30RuleSets(benchmark::State& state) {
    bench::Quiet quiet;
    Floors floors;
    PanelManager& panels = PanelManager::getInstance();
    const Json params = floors.params();
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        eng::DrawServices::of(floors.headless.director()).prescaled().clear();
        state.ResumeTiming();
        panels.createPanel(ClubPlayWayPanel::MODULE_PATH, {}, false, true, params);
        floors.headless.stepFrames(1, 0.f);
        state.PauseTiming();
        if (!floors.listsAll()) {
            state.SkipWithError("the screen does not list 30 rule sets and the add row");
            break;
        }
        panels.closePanel("ClubPlayWayPanel", true, true);
        floors.headless.stepFrames(2, 0.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorSettingsWith30RuleSets)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_RebuildOnARuleSetPush(benchmark::State& state) {
    bench::Quiet quiet;
    Floors floors;
    PanelManager::getInstance().createPanel(ClubPlayWayPanel::MODULE_PATH, {}, false, true, floors.params());
    floors.headless.stepFrames(2, 0.f);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        Json changed = ruleSet(round % kRuleSets);
        changed["customConfigName"] = "改过的规则" + std::to_string(++round);
        state.ResumeTiming();
        ClubManager::getInstance().updateCustomConfig(kClubId, "f1", changed);
        floors.headless.stepFrames(1, 0.f);
    }
    if (!floors.listsAll()) state.SkipWithError("the rebuilt screen does not list every rule set");
}
BENCHMARK(BM_RebuildOnARuleSetPush)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_TickOf8CountingRows(benchmark::State& state) {
    bench::Quiet quiet;
    Floors floors;
    auto made = std::make_unique<ClubInviteJoinRoomMembersNode>(
        Json{{"clubInfo", {{"clubId", kClubId}}},
             {"room", {{"code", "123456"}}},
             {"viewSize", {{"width", 550}, {"height", kRows * ClubInviteJoinRoomMemberItem::HEIGHT}}},
             {"friendType", 0}});
    ClubInviteJoinRoomMembersNode& page = SceneManager::getInstance().getSceneLayer()->addChild(std::move(made));
    Json friends = Json::array();
    // Invited just now: every row counts for the whole run.
    const int64_t sent = TimeUtils::getServerTime() * 1000 + 3600 * 1000;
    for (int i = 0; i < kRows; ++i)
        friends.push_back(
            {{"code", 1000 + i}, {"nickName", "牌友" + std::to_string(i)}, {"state", i % 2}, {"inviteTime", sent}});
    page.onFriends(Json{{"token", "t"}, {"friends", friends}});
    floors.headless.stepFrames(2, 0.f);
    for (int i = 0; i < kRows; ++i) {
        if (!page.rowOf(i) || !page.rowOf(i)->isCounting()) {
            state.SkipWithError("not every row counts");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        floors.headless.stepFrames(1, ClubInviteJoinRoomMemberItem::TICK);
    }
}
BENCHMARK(BM_TickOf8CountingRows)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
