// The club lobby's floors and desks, headless: entering the open lobby again (its record copies
// all five clubs of 200 desks each) up to the first drawn frame of a 60-desk floor; redrawing one
// full four-seat desk; and the desk list's reload with 200 desks held. Desks are the costly kind:
// four seats taken, long names, players offline, every game. Caches are swept before each pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CacheSweep.h"
#include "HeadlessClubs.h"
#include "Quiet.h"
#include "club/controller/ClubLobbyController.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/lobby/ClubLobbyDeskListNode.h"
#include "club/views/lobby/ClubLobbyDeskNode.h"
#include "club/views/panels/ClubLobbyPanel.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/TableView.h"

namespace {

// Ids run on from kFirstClub, so these are clubs 910001 to 910005.
constexpr int kClubs = 5;
constexpr int64_t kFirstClub = 910001;
// Each club's 200 desks: the shown floor of 60, then two more.
constexpr int kFloorDesks[] = {60, 70, 70};
// Only the reload benchmark uses this size: it sends the first club one floor "f0" this long,
// where the lobby was built with 60 desks.
constexpr int kLongFloor = 200;

// The index alone decides how a record varies, so the same arguments give the same desk on every
// run. Desk 0 has status 2 at seats 0 and 3, desk 1 only at seat 2. The code joins club, floor and
// index, which keeps it unique across the five clubs.
Json desk(int64_t clubId, const std::string& floorId, int i) {
    static const char* games[] = {"phz", "vxhzmj", "pdk", "xq", "csmj", "tosk"};
    Json players = Json::array();
    for (int s = 0; s < 4; ++s) {
        players.push_back({{"seat", s},
                           {"nickName", "很长很长的玩家名字" + std::to_string(s)},
                           {"avatar", ""},
                           {"status", (i + s) % 3 == 0 ? 2 : 3}});
    }
    return Json{{"clubId", clubId},
                {"playWayId", floorId},
                {"code", std::to_string(clubId) + floorId + std::to_string(i)},
                {"configId", 1},
                {"customConfigName", "四人跑胡子规则"},
                {"configName", "四人跑胡子"},
                {"game", games[i % 6]},
                {"maxPlayers", 4},
                {"round", i % 9},
                {"totalRound", 16},
                {"status", i % 2},
                {"deskPlayers", players}};
}

// The one rule set listed here has configId 1, the id every desk record carries, so each desk's
// rule can be found on its own floor.
Json floor(int64_t clubId, const std::string& id, int desks) {
    Json list = Json::array();
    for (int i = 0; i < desks; ++i) list.push_back(desk(clubId, id, i));
    return Json{
        {"playWayId", id},
        {"playWayName", "楼层" + id},
        {"notice", "公告"},
        {"customConfigs", {{{"configId", 1}, {"customConfigName", "四人跑胡子规则"}, {"config", Json::object()}}}},
        {"deskInfos", list}};
}

// The lobby open on the first club's 60-desk floor.
struct Lobby : bench::HeadlessClubs {
    // Order matters: the clubs must be listed before their floors can be filled in, and the
    // default club and floor are chosen before the lobby is entered.
    Lobby() {
        ClubManager& clubs = ClubManager::getInstance();
        Json briefs = Json::array();
        for (int c = 0; c < kClubs; ++c) briefs.push_back({{"clubId", kFirstClub + c}, {"clubName", "竞技馆"}});
        clubs.initClubList(briefs);
        for (const auto& club : clubs.getClubs()) {
            Json floors = Json::array();
            int n = 0;
            // The counter names the floors in array order: f0 gets 60 desks, f1 and f2 get 70
            // each.
            for (int desks : kFloorDesks) floors.push_back(floor(club->clubId(), "f" + std::to_string(n++), desks));
            club->updateRoot({{"playWays", floors}});
        }
        clubs.setDefaultClubId(kFirstClub);
        clubs.setDefaultPlayWayId("f0");
        ClubLobbyController::getInstance().isOpenClubLobbyPanel = true;
        ClubLobbyController::getInstance().enterClubLobby();
        headless.stepFrames(2);
    }
    // Null when no panel of that name is found or it has another type.
    ClubLobbyPanel* panel() const {
        return dynamic_cast<ClubLobbyPanel*>(PanelManager::getInstance().getPanel("ClubLobbyPanel"));
    }
};

void BM_EnterOpenLobbyTo60DeskFloor(benchmark::State& state) {
    bench::Quiet quiet;
    Lobby lobby;
    // After this call the library runs no pass of the loop below, so control goes straight to the
    // checks at the end.
    if (!lobby.panel()) state.SkipWithError("the lobby did not open");
    for (auto _ : state) {
        state.PauseTiming();
        // The sweep buffer is allocated on the first call, which also falls in the paused stretch.
        bench::sweep().run();
        state.ResumeTiming();
        ClubLobbyController::getInstance().enterClubLobby();
        lobby.headless.stepFrames(1, 0.f);
    }
    state.counters["redrawn_pixels"] = static_cast<double>(lobby.headless.director().getRenderer().getRedrawnPixels());
    // Looked up again after the loop, so the check is made on the panel the last entry left in
    // place.
    ClubLobbyPanel* panel = lobby.panel();
    if (!panel || !panel->deskList() || panel->deskList()->deskCount() != 60u)
        state.SkipWithError("the lobby does not show the 60-desk floor");
}
BENCHMARK(BM_EnterOpenLobbyTo60DeskFloor)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_UpdateFourSeatDesk(benchmark::State& state) {
    bench::Quiet quiet;
    Lobby lobby;
    // The two records differ in code, game, round, status and seat states, so switching between
    // them gives the view something to change.
    const Json records[] = {desk(kFirstClub, "f0", 0), desk(kFirstClub, "f0", 1)};
    auto& view = lobby.panel()->addChild(std::make_unique<ClubLobbyDeskNode>(
        records[0], nullptr, nullptr, ClubLobbyDeskNode::Listener(), ClubLobbyDeskNode::Listener()));
    lobby.headless.stepFrames(1, 0.f);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        // The view was built from record 0, so the increment comes first: pass one applies record
        // 1, pass two record 0, and no pass repeats the record already shown. No frame is stepped
        // here, so drawing is not in the figure.
        view.updateDeskInfo(records[++i % 2]);
    }
    if (!view.part("head4") || !view.part("head4")->isVisible()) state.SkipWithError("the fourth seat is not drawn");
}
BENCHMARK(BM_UpdateFourSeatDesk)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_SuperReloadWith200DesksHeld(benchmark::State& state) {
    bench::Quiet quiet;
    Lobby lobby;
    ClubManager& clubs = ClubManager::getInstance();
    clubs.findClub(kFirstClub)->updateRoot({{"playWays", {floor(kFirstClub, "f0", kLongFloor)}}});
    // Brings the longer floor to the list before the offset is set and the timing starts.
    clubs.dispatchGetDeskInfosWithLocal(kFirstClub, "f0");
    ClubLobbyDeskListNode* list = lobby.panel()->deskList();
    // Far along the list, where a reload keeps the reader's place.
    list->tableView()->setContentOffset({-30 * ClubLobbyDeskListNode::CELL_WIDTH, 0});
    lobby.headless.stepFrames(1, 0.f);
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        // Only the dispatch and what it runs before returning is timed, as no frame follows it.
        clubs.dispatchGetDeskInfosWithLocal(kFirstClub, "f0");
    }
    // Checked once, after the timed passes, so the check costs them nothing.
    if (list->deskCount() != static_cast<std::size_t>(kLongFloor)) state.SkipWithError("200 desks not shown");
}
BENCHMARK(BM_SuperReloadWith200DesksHeld)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
