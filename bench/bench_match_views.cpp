// The match screens' hot paths, pictures loaded before the timed loop: the rated lobby of 24
// rooms built (layout, three pages of tiles), a hall of 30 entries and 5 banners redrawn on the
// player-count event, the final record node drawn into the share picture file, the task data
// taken from a 3-player room.make, and a leader board of 100 places redrawn with its frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "CacheSweep.h"
#include "LobbyOnStream.h"
#include "Quiet.h"
#include "common/controller/LoginController.h"
#include "config/AppConfig.h"
#include "core/component/AsynListView.h"
#include "core/event/EventUtils.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/PageView.h"
#include "lobby/controller/ShareController.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/task/MatchTaskData.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/run.h"
#include "match/views/panel/rate/RateMatchPanel.h"
#include "match/views/panel/rate/RateRankPanel.h"
#include "match/views/panel/timer/TimerMatchSelectedPanel.h"
#include "names/MatchEventConfig.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// Milliseconds, which is why the type is 64-bit: the value is far beyond what a 32-bit integer
// holds. Paired with a startDate of 0 it gives the hall's entries a window that is open whenever
// the benchmark runs.
constexpr int64_t kOpenUntilMs = 4102444800000;  // 2100-01-01

// The screens' world: the texture maps, the scene layers and the match module's services.
struct Screens {
    // Members are constructed before the constructor's body runs, so the body can already hand
    // this director and its scene to the managers.
    eng::test::HeadlessDirector hd{1624, 750, 1624.f};
    Screens() {
        AppConfig::applyDesignResolution(hd.director());
        for (const char* map : {"common.TextureMap", "lobby.TextureMap", "match.TextureMap"})
            ResManager::getInstance().addResMap(map);
        SceneManager::getInstance().init(&hd.scene());
        match::run();
    }
};

// Room r takes one fee whose section starts at 1000 * (r + 1). With the 5000 the lobby benchmark
// passes beside this match, rooms 0 to 4 start at or below that amount (1000 to 5000) and room 5
// starts above it, at 6000. The icon goes to rooms where r % 6 is 5, so 24 rooms give four of
// them: 5, 11, 17 and 23.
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
    // The match data is made once and shared by all passes, so the figure covers the screen's tree
    // and tiles, not the parsing of rooms. The layout text is likewise read and parsed ahead of
    // the loop.
    const RateMatchData match(ratedMatch(24), 5000);
    const Json layout = Json::parse(*screens.hd.director().getService<eng::FileUtils>().getStringFromFile(
        "match/layout/layout_rateMatch_scene.json"));
    {
        // Pictures and the tile layout loaded once, as an open lobby finds them.
        eng::PageView warm;
        // Given the same match and width as the timed call, so it asks for the same tiles. The
        // block ends the warm view's life before timing starts.
        RateMatchPanel::buildPages(warm, match, 1624);
    }
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        // root leaves scope at the end of each pass while the clock is still running, so any
        // teardown done by its destructor counts in the result.
        auto root = CreatorLoader::buildTree(screens.hd.director(), layout, "layout_rateMatch_scene.json");
        auto* pages = dynamic_cast<eng::PageView*>(root->getChildByName("page"));
        const std::vector<eng::Node*> tiles = RateMatchPanel::buildPages(*pages, match, 1624);
        benchmark::DoNotOptimize(tiles.size());
    }
    // The goal is only text printed beside the result. A slower run still passes, so a regression
    // has to be noticed by reading the figures.
    state.SetLabel("goal: under 8 ms");
}
// With a fixed iteration count the library runs exactly 50 passes instead of raising the count
// until its minimum time is reached.
BENCHMARK(BM_RatedLobbyOf24RoomsBuilt)->Unit(benchmark::kMillisecond)->Iterations(50);

// Two sets of data are tied together by id: the runs cached in the controller, and the hall's
// entries that name those runs. The loop then only dispatches the event; no frame is stepped, so
// drawing is not part of the figure, and the counts stay the same from pass to pass.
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
        // The entry points at its run by matchRoomId, not by the run's own matchRoomDataId: entry
        // e7 names timer-7, while that run's data id is timer-7-1.
        items.push_back({{"_id", "e" + std::to_string(i)},
                         {"type", "match"},
                         {"name", "比赛" + std::to_string(i)},
                         {"startDate", 0},
                         {"endDate", kOpenUntilMs},
                         {"matchRoom", {{"_id", room}}}});
        // The hall refers to its contents by these ids, which must equal the keys of the map
        // below: e0 to e29, then b0 to b4.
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
    // The map owns the entries and is declared ahead of hall, so it is destroyed after it and the
    // entries it still holds outlive the hall that was filled from them.
    TimerMatchLobbyData::ItemMap map;
    for (const Json& item : items) map[item["_id"].get<std::string>()] = std::make_unique<TimerMatchLobbyData>(item);
    TimerMatchLobbyData hall(Json{{"type", "hall"}, {"contain", contain}});
    hall.initContain(map);
    eng::Node& view = screens.hd.scene().addChild(std::make_unique<TimerMatchSelectedPanel>(&hall));
    // Guards against timing a half-empty hall, as an id that found no entry would leave one of the
    // counts short. An error reported ahead of the loop makes the loop run no pass, and the
    // removal below still happens.
    if (hall.getMatchList().size() != 30 || hall.getAdList().size() != 5) state.SkipWithError("the hall is not whole");
    int counted = 0;
    for (auto _ : state) {
        EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
        ++counted;
    }
    benchmark::DoNotOptimize(counted);
    // The panel was given a pointer to hall, a local that is destroyed before screens and its
    // scene. Taking the view off the scene here keeps it from outliving the data it points to.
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
        // Empty until the callback answers, so "no answer yet" and "failed" stay apart: the wait
        // below tests whether a value is there, and the check after it tests the value itself. An
        // answer of false therefore ends the wait and is reported as an error.
        std::optional<bool> saved;
        ShareController::getInstance().shareTimerRecordClip(data, [&saved](bool ok) { saved = ok; });
        while (!saved) screens.hd.stepFrames(1, 0.f);
        if (!*saved) state.SkipWithError("the share picture was not written");
    }
    state.SetLabel("goal: under 30 ms");
}
BENCHMARK(BM_RecordNodeDrawnIntoTheSharePicture)->Unit(benchmark::kMillisecond)->Iterations(20);

// The lobby on its stream with the match module, logged in as one player.
struct LoggedIn : bench::LobbyOnStream {
    // roomMake gives seat 2 this same guid, which is what marks that seat as the logged-in
    // player's own.
    static constexpr const char* kGuid = "100234-3";
    LoggedIn() {
        // Started ahead of the login, so whatever the module hooks to a login is in place when the
        // reply is processed.
        match::run();
        // The login reply as the token login's handler takes it.
        LoginController::getInstance().processAuthToken(
            {{"result", 0}, {"userInfo", {{"guid", kGuid}, {"nickName", "robot7"}}}, {"token", "t"}});
        headless.stepFrames(3, eng::Director::kFrameInterval);
    }
};

// A room.make of a rated table: three seats with their hands, desks and decisions, the own one
// with five tasks of five awards.
Json roomMake(int code) {
    Json players = Json::array();
    for (int seat = 0; seat < 3; ++seat) {
        Json tasks = Json::array();
        for (int t = 0; t < 5; ++t) {
            Json awards = Json::array();
            for (int a = 0; a < 5; ++a) awards.push_back({{"itemId", a}, {"num", 100 * (a + 1)}});
            tasks.push_back({{"name", "任务" + std::to_string(t)},
                             {"level", t % 4},
                             {"awards", awards},
                             {"targets", {{{"type", "rounds"}, {"count", 3}}}},
                             {"done", false}});
        }
        Json cards = Json::array();
        // Card values 1 to 20, one of each.
        for (int c = 0; c < 20; ++c) cards.push_back(c % 20 + 1);
        Json desk = Json::array();
        // Six groups, from 1, 1, 11 up to 6, 6, 16. The same list serves as both the fixed and the
        // open decisions, adding bulk to the message around the tasks.
        for (int g = 0; g < 6; ++g) desk.push_back({{"actionId", g}, {"cards", {g + 1, g + 1, g + 11}}});
        // Seat 2 carries the player's guid as a string, the other seats plain numbers, 900000 and
        // 900001. Both arms are wrapped in Json because a conditional expression needs one common
        // type.
        players.push_back({{"guid", seat == 2 ? Json(LoggedIn::kGuid) : Json(900000 + seat)},
                           {"nickname", "玩家" + std::to_string(seat)},
                           {"cards", cards},
                           {"fixedDecisions", desk},
                           {"decisions", desk},
                           {"tasks", seat == 2 ? tasks : Json::array()}});
    }
    return {{"room",
             {{"code", code}, {"type", 4}, {"config", {{"game", "phz"}, {"maxPlayers", 3}}}, {"players", players}}}};
}

void BM_UpdateTaskOnAThreePlayerRoomMake(benchmark::State& state) {
    // Declared before the lobby, so it is in force during the lobby's start and login and is
    // released only after the lobby is torn down.
    bench::Quiet quiet;
    LoggedIn lobby;
    MatchTaskController& tasks = MatchTaskController::getInstance();
    const Json make = roomMake(123456);
    tasks.processGetTaskReply(make);
    // Only seat 2 has tasks, and it has five, so this count shows that the own seat was the one
    // picked. The timed loop then feeds in the same message again each pass.
    if (!tasks.getTaskData() || tasks.getTaskData()->getTasksNum() != 5) state.SkipWithError("no own tasks taken");
    for (auto _ : state) tasks.updateTask(make);
    benchmark::DoNotOptimize(tasks.getTaskData());
    state.SetLabel("goal: under 10 us");
}
BENCHMARK(BM_UpdateTaskOnAThreePlayerRoomMake)->Unit(benchmark::kMicrosecond)->Iterations(2000);

Json hundredPlaces() {
    Json rows = Json::array();
    // Scores fall by 10 a place, from 2990 for the first to 2000 for the hundredth. Each fifth
    // place carries cardsInfo text that is not valid JSON, 20 rows in all, so the redraw also
    // meets rows whose cards cannot be parsed.
    for (int place = 1; place <= 100; ++place)
        rows.push_back({{"rankInfo",
                         {{"nickName", "牌友" + std::to_string(place)},
                          {"abilityScore", 3000 - place * 10},
                          {"rank", place},
                          {"location", "长沙 岳麓区"}}},
                        {"cardsInfo", place % 5 ? "{}" : "{bad"}});
    return {{"statusCode", 0},
            {"game", "phz"},
            {"rankType", 1},
            {"rankNum", 100},
            {"minGameCount", 5},
            {"startTime", 1780000000000},
            {"endTime", kOpenUntilMs},
            {"rankInfos", rows},
            {"selfRankInfo",
             {{"nickName", "robot7"},
              {"abilityScore", 900},
              {"rank", 12},
              {"gameCount", 8},
              {"maxAbilityScore", 950},
              {"cardsInfo", "{bad"}}}};
}

void BM_HundredPlaceBoardRedrawn(benchmark::State& state) {
    bench::Quiet quiet;
    LoggedIn lobby;
    RateMatchController& rated = RateMatchController::getInstance();
    // The reply is processed before the panel is created, and its game and rank type match the
    // panel's parameters, so the board asked for is one the controller has already been given.
    rated.processRateRankData(hundredPlaces());
    BasePanel* board = PanelManager::getInstance().createPanel(RateRankPanel::MODULE_PATH, {}, false, false,
                                                               {{"game", "phz"}, {"rankType", 1}, {"gameKey", "phz"}});
    lobby.headless.stepFrames(5, eng::Director::kFrameInterval);
    auto* panel = dynamic_cast<RateRankPanel*>(board);
    // The tests run left to right: a panel that was not created, or is of another type, gives a
    // null pointer and stops the check before the list is touched.
    if (!panel || !panel->getList() || panel->getList()->getData().size() != 100) state.SkipWithError("no board");
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        // Every board the controller announces redraws the open one; the frame draws it.
        EventUtils::dispatchEvent(MatchEventConfig::RATE_RANK_DATE_UPDATE, {{"game", "phz"}, {"rankType", 1}});
        lobby.headless.stepFrames(1, 0.f);
    }
    state.SetLabel("goal: under 3 ms");
}
BENCHMARK(BM_HundredPlaceBoardRedrawn)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
