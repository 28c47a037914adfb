// The daily tasks and the mail, the two lists the lobby rebuilds as replies and pushes come.
// Tasks: a list of 200 tasks (types 1 to 3, share tasks among them, game tags of which some
// are inactive, so the display list skips and dedups) sorted into its three lists and turned
// into the display list. Mail: a push of 100 mails, half of them already held, merged into an
// inbox of 500, sorted by their send times and the red dot decided. Every pass starts with cold
// caches (a sweep outside the timed region); the records come decoded from their wire text,
// untimed, as the stream hands them over. Goals: tasks under 1 ms, the mail push under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "CacheSweep.h"
#include "Quiet.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "lobby/controller/MailController.h"
#include "lobby/model/LobbyTaskData.h"
#include "lobby/run.h"
#include "record/BoundedJson.h"
#include "support/engine/HeadlessDirector.h"

namespace {

Json tasks(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        const int type = 1 + i % 3;
        // Every tenth names every game, every fourth only the inactive tag 4, the others two
        // active tags (shown once).
        Json tags = i % 10 == 0  ? Json::array({0})
                    : i % 4 == 3 ? Json::array({4})
                                 : Json::array({1 + i % 3, 1 + (i + 1) % 3});
        list.push_back(
            {{"id", 5000 + i},
             {"name", "每日任务" + std::to_string(i)},
             {"type", type},
             {"status", i % 3},
             {"current", i % 5},
             {"target", 5},
             {"repetition", 1 + i % 2},
             {"completeTimes", 0},
             {"awards", {{{"itemId", 0}, {"num", 100 + i}}}},
             {"adAwards", {{{"itemId", 19}, {"num", 1 + i % 4}}}},
             {"extraType", {{"1", {{"type", tags}}}, {"2", {{"type", {1}}}}, {"4", {{"type", {type == 2 ? 0 : 3}}}}}}});
    }
    return list;
}

std::string sendTime(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "2026-%02d-%02d %02d:%02d:%02d", 1 + i % 12, 1 + i % 28, i % 24, i % 60,
                  (i * 7) % 60);
    return text;
}

Json mails(int first, int n) {
    Json list = Json::array();
    for (int i = first; i < first + n; ++i) {
        list.push_back({{"mailId", 90000 + i},
                        {"title", "系统邮件" + std::to_string(i)},
                        {"content", "感谢您对游戏的支持，附件请查收。"},
                        {"senderNickname", "系统"},
                        {"sendTime", sendTime(i)},
                        {"expireTime", "2099-01-01 00:00:00"},
                        {"status", 1},
                        {"type", 1 + i % 2},
                        {"extra", "19=5&0=1000"}});
    }
    return {{"mails", list}};
}

void BM_TaskList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = tasks(n).dump();
    const std::set<int> active = {1, 2, 3};
    Json list;
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list = nullptr;
        bench::sweep().run();
        list = BoundedJson::parse(text);
        state.ResumeTiming();
        LobbyTaskData data(list);
        const LobbyTaskData::Tasks all = data.getAllTasks(active);
        shown = all.size();
        benchmark::DoNotOptimize(shown);
    }
    if (shown == 0 || shown >= static_cast<size_t>(n)) state.SkipWithError("the display list did not filter");
}
BENCHMARK(BM_TaskList)->Arg(200)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The lobby started, its mail controller holding the inbox of each pass.
struct Lobby {
    Lobby() {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ScheduleUtils::getInstance().init(headless.scene());
        common::run();
        lobby::run();
    }
    eng::test::HeadlessDirector headless;
};

void BM_MailPush(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    bench::Quiet quiet;
    Lobby lobby;
    MailController& mail = MailController::getInstance();
    const std::string inboxText = mails(0, held).dump();
    // Half the push is new, half replaces mails held (their send times change).
    Json pushed = mails(held - 50, 100);
    for (Json& m : pushed["mails"]) m["sendTime"] = sendTime(m["mailId"].get<int>() * 3);
    const std::string pushText = pushed.dump();
    Json inbox, push;
    for (auto _ : state) {
        state.PauseTiming();
        inbox = BoundedJson::parse(inboxText);
        mail.processMailListData(inbox);
        push = BoundedJson::parse(pushText);
        bench::sweep().run();
        state.ResumeTiming();
        mail.processUpdateMailList(push);
    }
    if (mail.getMailList().size() != static_cast<size_t>(held + 50)) state.SkipWithError("push not merged");
}
BENCHMARK(BM_MailPush)->Arg(500)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
