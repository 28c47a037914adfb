// The match screens' hot paths, pictures loaded before the timed loop: the rated lobby of 24
// rooms built (layout, three pages of tiles), a hall of 30 entries and 5 banners redrawn on the
// player-count event, and the final record node drawn into the share picture file.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "CacheSweep.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/PageView.h"
#include "lobby/controller/ShareController.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/run.h"
#include "match/views/panel/rate/RateMatchPanel.h"
#include "match/views/panel/timer/TimerMatchSelectedPanel.h"
#include "names/MatchEventConfig.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int64_t kOpenUntilMs = 4102444800000;  // 2100-01-01

// The screens' world: the texture maps, the scene layers and the match module's services.
struct Screens {
    eng::test::HeadlessDirector hd{1624, 750, 1624.f};
    Screens() {
        AppConfig::applyDesignResolution(hd.director());
        for (const char* map : {"common.TextureMap", "lobby.TextureMap", "match.TextureMap"})
            ResManager::getInstance().addResMap(map);
        SceneManager::getInstance().init(&hd.scene());
        match::run();
    }
};

Json ratedMatch(int rooms) {
    Json list = Json::array();
    for (int r = 0; r < rooms; ++r) {
        list.push_back({{"matchRoomDataId", "room-" + std::to_string(r)},
                        {"matchId", "m"},
                        {"name", "场次" + std::to_string(r + 1)},
                        {"game", "phz"},
                        {"baseScore", 10 * (r + 1)},
                        {"onlinePlayerCount", 100 + r},
                        {"icons", r % 6 == 5 ? Json::array({"match/rate/rate_icon_hot.png"}) : Json::array()},
                        {"fees",
                         {{{"_id", "f" + std::to_string(r)},
                           {"type", 30},
                           {"section", {1000 * (r + 1), 100000 * (r + 2)}},
                           {"costs", {{{"itemId", 0}, {"amount", 100}, {"name", "金币"}}}}}}}});
    }
    return Json{{"_id", "m"}, {"name", "跑胡子金币场"}, {"matchRooms", list}};
}

void BM_RatedLobbyOf24RoomsBuilt(benchmark::State& state) {
    Screens screens;
    const RateMatchData match(ratedMatch(24), 5000);
    const Json layout = Json::parse(*screens.hd.director().getService<eng::FileUtils>().getStringFromFile(
        "match/layout/layout_rateMatch_scene.json"));
    {
        // Pictures and the tile layout loaded once, as an open lobby finds them.
        eng::PageView warm;
        RateMatchPanel::buildPages(warm, match, 1624);
    }
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        auto root = CreatorLoader::buildTree(screens.hd.director(), layout, "layout_rateMatch_scene.json");
        auto* pages = dynamic_cast<eng::PageView*>(root->getChildByName("page"));
        const std::vector<eng::Node*> tiles = RateMatchPanel::buildPages(*pages, match, 1624);
        benchmark::DoNotOptimize(tiles.size());
    }
    state.SetLabel("goal: under 8 ms");
}
BENCHMARK(BM_RatedLobbyOf24RoomsBuilt)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_HallOf30EntriesRedrawnOnPeopleCount(benchmark::State& state) {
    Screens screens;
    TimerMatchController& timer = TimerMatchController::getInstance();
    Json rooms = Json::array();
    Json items = Json::array();
    Json contain = Json::array();
    for (int i = 0; i < 30; ++i) {
        const std::string room = "timer-" + std::to_string(i);
        rooms.push_back({{"matchRoomId", room},
                         {"matchRoomDataId", room + "-1"},
                         {"name", "比赛" + std::to_string(i)},
                         {"startTime", 1700000000000 + i * 60000},
                         {"playerCount", i}});
        items.push_back({{"_id", "e" + std::to_string(i)},
                         {"type", "match"},
                         {"name", "比赛" + std::to_string(i)},
                         {"startDate", 0},
                         {"endDate", kOpenUntilMs},
                         {"matchRoom", {{"_id", room}}}});
        contain.push_back("e" + std::to_string(i));
    }
    for (int b = 0; b < 5; ++b) {
        items.push_back({{"_id", "b" + std::to_string(b)},
                         {"type", "banner"},
                         {"startDate", 0},
                         {"endDate", kOpenUntilMs},
                         {"backgroundUrl", "match/timer/hall/timer_banner_1.png"}});
        contain.push_back("b" + std::to_string(b));
    }
    timer.updateMatchInfo(rooms);
    TimerMatchLobbyData::ItemMap map;
    for (const Json& item : items) map[item["_id"].get<std::string>()] = std::make_unique<TimerMatchLobbyData>(item);
    TimerMatchLobbyData hall(Json{{"type", "hall"}, {"contain", contain}});
    hall.initContain(map);
    eng::Node& view = screens.hd.scene().addChild(std::make_unique<TimerMatchSelectedPanel>(&hall));
    if (hall.getMatchList().size() != 30 || hall.getAdList().size() != 5) state.SkipWithError("the hall is not whole");
    int counted = 0;
    for (auto _ : state) {
        EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
        ++counted;
    }
    benchmark::DoNotOptimize(counted);
    view.removeFromParent();
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_HallOf30EntriesRedrawnOnPeopleCount)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_RecordNodeDrawnIntoTheSharePicture(benchmark::State& state) {
    Screens screens;
    Json awards = Json::array();
    for (int i = 0; i < 5; ++i)
        awards.push_back({{"type", 70}, {"gains", {{"itemId", 0}, {"amount", 1000 * (i + 1)}, {"name", "金币"}}}});
    const Json data{{"resultData", {{"rank", 1}, {"awards", awards}, {"matchRoomDataId", "timer-0-1"}}},
                    {"matchRoomData", {{"name", "跑胡子三轮赛"}, {"game", "phz"}}}};
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        std::optional<bool> saved;
        ShareController::getInstance().shareTimerRecordClip(data, [&saved](bool ok) { saved = ok; });
        while (!saved) screens.hd.stepFrames(1, 0.f);
        if (!*saved) state.SkipWithError("the share picture was not written");
    }
    state.SetLabel("goal: under 30 ms");
}
BENCHMARK(BM_RecordNodeDrawnIntoTheSharePicture)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
