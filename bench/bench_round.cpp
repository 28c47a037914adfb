// A recorded three-player round's pushes, one after another, through the handler group's entry
// into the push queue, the records, the game events and the ting checks that the decision flow
// runs (after each batch of made decisions, and for the own player's put phase). Plays
// tests/scenarios/round_three.json's recorded round (its second rule) again and again, with the
// table running between pushes as it does in play: the recorded gap before each push, and the
// result's time on screen after the round. Reports the time per push: mean, worst and the whole
// round; once with the table's screens listening, once with the round engine alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>

#include "BenchStats.h"
#include "BuildPaths.h"
#include "Quiet.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BaseScene.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/view/GameSceneView.h"
#include "phz/run.h"
#include "record/Record.h"
#include "support/engine/HeadlessDirector.h"

namespace {

Json recordedPushes() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/round_three.json");
    return Json::parse(file)["rules"][1]["recording"]["pushes"];
}

// Reads the push in place: a copy of its player list here would be timed as the round's own work.
bool offersOwnPut(const Json& body) {
    for (const Json& p : Record::list(Record::object(body, "room"), "players")) {
        if (Record::integer(p, "guid") != 1001) continue;
        for (const Json& d : Record::list(p, "decisions"))
            if (Record::integer(d, "type") == 2) return true;
    }
    return false;
}

// One push as the handler group hands it on, with the ting check the flow runs after it.
void handle(const Json& push) {
    phz::PHZNamespace& ns = *phz::PHZNamespace::find();
    const std::string path = push["path"];
    phz::PHZWatcher::dispatch(path, push["body"]);
    if (path == "room.init") ns.gameplayCtl->onSendCardComplete();
    if (path == "room.make") ns.tingCtl->checkTing(false);
    if (path == "room.observe" && offersOwnPut(push["body"])) ns.tingCtl->checkTing(true);
}

// What the round engine asks of the table scene, and no screen that listens to the round.
class BareTable : public BaseScene, public phz::GameSceneView {
public:
    BareTable() : BaseScene("PHZGameScene") {}
    bool addUILayer(const std::string&) override { return true; }
    void clearUILayer() override {}
    std::optional<std::string> getUILayerClsName() const override { return std::nullopt; }
    bool addReplayUI(const std::string&) override { return true; }
    void removeReplayUI() override {}
    void settlmentOut() override {}
};

// How long the result of a round stands before the next round's deal.
constexpr double kResultSeconds = 7.0;

void playRecordedRounds(benchmark::State& state, bool tableScreens) {
    // The queue's and the controllers' console lines are formatted and written as in play.
    bench::Quiet quiet;
    eng::test::HeadlessDirector hd;
    AppConfig::applyDesignResolution(hd.director());
    SceneManager::getInstance().init(&hd.scene());
    ScheduleUtils::getInstance().init(hd.scene());
    phz::run();
    if (!tableScreens) {
        SceneManager::createSceneClass(phz::GameSceneView::MODULE_PATH,
                                       [](const Json&) { return std::make_unique<BareTable>(); });
        SceneManager::createSceneClass(phz::GameSceneView::BG_MODULE_PATH,
                                       [](const Json&) { return std::make_unique<BaseScene>("PHZGameBg"); });
    }
    // Cheap listeners stand in for the table's screens, so events are dispatched for real without them.
    int events = 0;
    for (const char* name : {"PHZ_EVENT_SENDINFO", "PHZ_EVENT_SENDHANDCARD", "PHZ_EVENT_UPDATE_TINGBTN",
                             "PHZ_EVENT_HANDCARD_SHOWTING", "PHZ_EVENT_UPDATE_CARDCOUNT"})
        EventUtils::registeEventListener("bench", name, [&events](Json&) { ++events; });
    const Json pushes = recordedPushes();
    // The first room init enters the table scene; later rounds find it running.
    handle(pushes[0]);
    hd.pumpUntil([] { return dynamic_cast<phz::GameSceneView*>(SceneManager::getInstance().getRunScene()); }, 0.f);

    std::vector<double> perPush, cpuPerPush;
    std::map<std::string, std::vector<double>> byPath;
    for (auto _ : state) {
        for (const Json& push : pushes) {
            state.PauseTiming();
            hd.advance(push.value("gapMs", 0) / 1000.0);
            state.ResumeTiming();
            const double cpuStart = bench::threadCpuMicros();
            const auto one = bench::timeEach(1, [&] { handle(push); });
            cpuPerPush.push_back(bench::threadCpuMicros() - cpuStart);
            perPush.push_back(one.front());
            byPath[push["path"].get<std::string>()].push_back(one.front());
        }
        state.PauseTiming();
        hd.advance(kResultSeconds);
        state.ResumeTiming();
    }
    double total = 0;
    double worst = 0;
    for (double us : perPush) {
        total += us;
        worst = std::max(worst, us);
    }
    state.counters["pushes_per_round"] = static_cast<double>(pushes.size());
    state.counters["mean_us_per_push"] = total / static_cast<double>(perPush.size());
    state.counters["median_us_per_push"] = bench::median(perPush);
    state.counters["p99_us_per_push"] = bench::percentile(perPush, 0.99);
    state.counters["worst_us_per_push"] = worst;
    // The main thread's own time: on a loaded machine the wall time also holds its waits for a core.
    state.counters["worst_cpu_us_per_push"] = bench::percentile(cpuPerPush, 1.0);
    state.counters["p99_cpu_us_per_push"] = bench::percentile(cpuPerPush, 0.99);
    // Which pushes the time goes to: the worst of each path and its share of the round.
    for (const auto& [path, us] : byPath) {
        const std::string name = path.substr(path.find('.') + 1);
        double sum = 0;
        for (double one : us) sum += one;
        state.counters["worst_us_" + name] = bench::percentile(us, 1.0);
        state.counters["share_" + name] = sum / total;
    }
    state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}

// The table with its screens listening, as in play.
void BM_RecordedRoundPushes(benchmark::State& state) {
    playRecordedRounds(state, true);
}
BENCHMARK(BM_RecordedRoundPushes)->Unit(benchmark::kMicrosecond);

// The round engine alone: the table scene it enters has no screens, so what is left is the queue,
// the records, the events with the stand-in listeners and the ting checks.
void BM_RecordedRoundPushesWithoutTableScreens(benchmark::State& state) {
    playRecordedRounds(state, false);
}
BENCHMARK(BM_RecordedRoundPushesWithoutTableScreens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
