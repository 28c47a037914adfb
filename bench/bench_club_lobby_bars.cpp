// The club lobby's bars, headless with their pictures cached: building the top bar with a
// switcher of 20 clubs, one refresh of the month-card countdown, and opening the desk rule
// dialog of a 12-line template (its first frame, drawn at the opening scale, with no text or
// resized copy left from an earlier open).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessClubs.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/lobby/ClubLobbyTopNode.h"
#include "club/views/panels/ClubLobbyDeskRulePanel.h"
#include "common/model/RuleTemplateManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/PrescaledCache.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kClubs = 20;
constexpr int kRuleLines = 12;

struct Lobby : bench::HeadlessClubs {
    Lobby() {
        Json briefs = Json::array();
        for (int i = 0; i < kClubs; ++i) {
            const bool monthCard = i == 0;
            Json brief{{"clubId", 900001 + i},
                       {"clubName", "竞技馆" + std::to_string(i)},
                       {"presidentNickName", "馆主" + std::to_string(i)},
                       {"operationMode", monthCard ? 2 : 1}};
            // Less than a day left: the countdown shows hours, minutes and seconds.
            if (monthCard)
                brief["monthCard"] = {{"itemName", "月卡"}, {"expireTime", (TimeUtils::getServerTime() + 3600) * 1000}};
            briefs.push_back(brief);
        }
        ClubManager::getInstance().initClubList(briefs);
    }
    Json props(int index) const {
        Json clubs = Json::array();
        for (const auto& club : ClubManager::getInstance().getClubs()) clubs.push_back(club->root());
        return Json{{"clubs", clubs}, {"club", clubs[index]}, {"playWayId", nullptr}};
    }
    ClubLobbyTopNode& addTop(int index) {
        return SceneManager::getInstance().getSceneLayer()->addChild(std::make_unique<ClubLobbyTopNode>(props(index)));
    }
};

void BM_TopBarWith20ClubSwitcher(benchmark::State& state) {
    Lobby lobby;
    lobby.addTop(1).removeFromParent();  // the pictures cached
    lobby.headless.stepFrames(1);
    const Json props = lobby.props(1);
    for (auto _ : state) {
        auto top = std::make_unique<ClubLobbyTopNode>(props);
        benchmark::DoNotOptimize(top->listView());
    }
}
BENCHMARK(BM_TopBarWith20ClubSwitcher)->Unit(benchmark::kMillisecond);

void BM_MonthCardRefresh(benchmark::State& state) {
    Lobby lobby;
    ClubLobbyTopNode& top = lobby.addTop(0);
    lobby.headless.stepFrames(1);
    if (!top.isMonthCardRefreshing()) state.SkipWithError("no countdown runs");
    for (auto _ : state) top.setMonthCardInfo();
}
BENCHMARK(BM_MonthCardRefresh)->Unit(benchmark::kMicrosecond);

Json twelveLines() {
    Json fields = Json::array();
    Json config{{"templateId", "t-twelve"}};
    for (int i = 0; i < kRuleLines; ++i) {
        const std::string field = "f" + std::to_string(i);
        fields.push_back(
            {{"name", "规则" + std::to_string(i)},
             {"field", field},
             {"present", 1},
             {"group", 1 + i / 4},
             {"defaultValue", 1},
             {"value", {{{"name", "选项甲，每局结束后结算"}, {"value", 1}}, {{"name", "选项乙"}, {"value", 2}}}}});
        config[field] = 1;
    }
    RuleTemplateManager::set(Json{{"_id", "t-twelve"}, {"name", "十二项"}, {"game", "phz"}, {"fields", fields}},
                             RuleTemplateManager::CHANNEL::CLUB);
    return config;
}

void BM_DeskRuleDialogOf12Lines(benchmark::State& state) {
    Lobby lobby;
    const Json params{{"config", twelveLines()}, {"offsetNode", {{"x", 667}, {"y", 300}}}};
    PanelManager& panels = PanelManager::getInstance();
    for (auto _ : state) {
        panels.createPanel(ClubLobbyDeskRulePanel::MODULE_PATH, {}, false, true, params);
        lobby.headless.stepFrames(1, 0.f);
        state.PauseTiming();
        auto* panel = dynamic_cast<ClubLobbyDeskRulePanel*>(panels.getPanel("ClubLobbyDeskRulePanel"));
        if (!panel || !panel->list() || panel->list()->getItems().size() != kRuleLines) {
            state.SkipWithError("the dialog did not list 12 lines");
            break;
        }
        panels.closePanel("ClubLobbyDeskRulePanel", true, true);
        lobby.headless.stepFrames(2, 0.f);
        // Every open is a first one: the pictures stay decoded, as the lobby has drawn them, but
        // no resized copy of the dialog's frame at its opening scale is left from the last open.
        eng::DrawServices::of(lobby.headless.director()).prescaled().clear();
        state.ResumeTiming();
    }
    RuleTemplateManager::clear();
}
BENCHMARK(BM_DeskRuleDialogOf12Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
