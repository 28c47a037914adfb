// Applying the club's desk pushes: 1,000 decoded "deskInfo" pushes (add, merge, move, remove)
// to a floor of 200 desks while five listeners follow the desk events.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/model/ClubManager.h"
#include "core/event/EventUtils.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int kDesks = 200;
constexpr int kPushes = 1000;

Json desk(int code) {
    return Json{{"clubId", 1}, {"playWayId", "f"}, {"code", std::to_string(code)}, {"round", 0}};
}

Json push(const char* method, int now, int before, int code) {
    return Json{{"dataFieldName", "deskInfo"},
                {"method", method},
                {"nowIndex", now},
                {"beforeIndex", before},
                {"data", {{"deskInfo", desk(code)}}}};
}

// A steady mix: every fourth push adds a desk at the front and a later one removes it again,
// the others merge a desk in place or swap two, so the floor stays at 200 desks.
std::vector<Json> pushes() {
    std::vector<Json> out;
    for (int i = 0; i < kPushes; ++i) {
        const int code = 10'000 + i / 4;
        switch (i % 4) {
            case 0:
                out.push_back(push("$push", 0, -1, code));
                break;
            case 1:
                out.push_back(push("$set", 7, 7, (i * 13) % kDesks));
                break;
            case 2:
                out.push_back(push("$set", (i * 7) % kDesks, (i * 11) % kDesks, (i * 7) % kDesks));
                break;
            default:
                out.push_back(push("$pull", -1, -1, code));
                break;
        }
    }
    return out;
}

void BM_DeskPushes(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    res_test::ResTestFiles files{headless.director()};
    int seen = 0;
    for (int l = 0; l < 5; ++l) {
        const std::string tag = "listener" + std::to_string(l);
        for (const char* name : {clubEventConfig::ADD_DESK_INFO, clubEventConfig::DELETE_DESK_INFO,
                                 clubEventConfig::UPDATE_DESK_INFO, clubEventConfig::CHANGE_DESK_INFO_LIST})
            EventUtils::registeEventListener(tag, name, [&seen](Json& e) { seen += e["data"].size() > 0; });
    }
    const std::vector<Json> list = pushes();
    ClubPushSubjectController& controller = ClubPushSubjectController::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        ClubManager::getInstance().reset();
        Json desks = Json::array();
        for (int i = 0; i < kDesks; ++i) desks.push_back(desk(i));
        ClubManager::getInstance().addClub(
            Json{{"clubId", 1}, {"playWays", Json::array({{{"playWayId", "f"}, {"deskInfos", desks}}})}});
        state.ResumeTiming();
        for (const Json& p : list) controller.processPushSubject(p);
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_DeskPushes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
