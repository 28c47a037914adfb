// The player's task and mail screens over a started lobby: the task panel opened on a list of
// 60 tasks (its rows in view made and the frame drawn), the same panel redrawn for a new list
// as the controller raises it after a claim (every task changed, or the claimed one alone), and the mail panel opened
// on an inbox of 200 mails (the list sized for all of them, its rows in view made, the frame drawn). The data is the
// adversarial kind: long titles, two awards and video awards on every task with states mixed, award mails with
// attachments and long titles. Pictures are packaged and cached by a first, untimed pass; caches are swept before each
// timed pass, and the system's console lines go nowhere while timed. Goals: the task panel under 8 ms, its redraw under
// 3 ms, the 200 mails under 10 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "CacheSweep.h"
#include "LobbyOnStream.h"
#include "Quiet.h"
#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/TableView.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/views/panel/mail/MailItem.h"
#include "lobby/views/panel/mail/MailPanel.h"
#include "lobby/views/panel/task/TaskPanel.h"
#include "names/LobbyEventConfig.h"

namespace {

constexpr int kTasks = 60;
constexpr int kMails = 200;

Json task(int id, int round) {
    const int status = (id + round) % 3;
    return {{"id", id},
            {"name", "完成" + std::to_string(id) + "局跑胡子并获得胜利的每日挑战任务"},
            {"type", id % 4 == 0 ? 2 : 1},
            {"status", status},
            {"current", status ? 5 : id % 5},
            {"target", 5},
            {"repetition", 3},
            {"completeTimes", status == 2 ? 3 : 1},
            {"awards", {{{"itemId", 0}, {"num", 12000 + id}}, {{"itemId", 19}, {"num", 2 + id % 9}}}},
            {"adAwards", {{{"itemId", 0}, {"num", 24000 + id}}, {{"itemId", 2623}, {"num", 1}}}},
            {"extraType", {{"1", {{"type", {1}}}}, {"2", {{"type", {4}}}}, {"3", {{"type", {100, 500}}}}}}};
}

Json taskList(int round) {
    Json list = Json::array();
    for (int i = 1; i <= kTasks; ++i) list.push_back(task(i, round));
    return list;
}

Json mails() {
    Json list = Json::array();
    for (int i = 1; i <= kMails; ++i) {
        const bool award = i % 2 == 0;
        char sent[32];
        std::snprintf(sent, sizeof sent, "2026-05-%02d %02d:%02d:00", 1 + i % 28, i % 24, i % 60);
        list.push_back({{"mailId", i},
                        {"title", "系统维护补偿邮件第" + std::to_string(i) + "封，请及时查收附件"},
                        {"content", "亲爱的玩家，感谢您的支持。"},
                        {"senderNickname", "系统管理员"},
                        {"sendTime", sent},
                        {"expireTime", "2026-07-01 00:00:00"},
                        {"status", i % 3 == 0 ? 1 : 0},
                        {"type", award ? 2 : 1},
                        {"extra", award ? "0=8888&19=10&2623=1" : ""}});
    }
    return list;
}

using bench::Quiet;

struct Player : bench::LobbyOnStream {
    Player() {
        ItemController::getInstance().processItemConfig({{"itemConfList",
                                                          {{{"itemId", 0}, {"name", "金币"}},
                                                           {{"itemId", 19}, {"name", "元宝"}},
                                                           {{"itemId", 2623}, {"name", "福卡"}}}}},
                                                        "");
        LobbyTaskController::getInstance().processGetTasks({{"statusCode", 0}, {"tasks", taskList(0)}});
        MailController::getInstance().processMailListData({{"mails", mails()}});
    }
    // Opens the panel at once and steps until it is on screen with its first frame drawn.
    BasePanel* open(const char* path, const Json& args, const char* index) {
        PanelManager::getInstance().createPanel(path, {}, false, false, args);
        for (int f = 0; f < 4; ++f) {
            headless.stepFrames(1);
            BasePanel* panel = PanelManager::getInstance().getPanel(index);
            if (panel && panel->isActive()) return panel;
        }
        return nullptr;
    }
    void close(BasePanel* panel) {
        if (panel) panel->destroy(true, true);
        headless.stepFrames(1, 0.f);
    }
    Json taskArgs() const {
        Json list = Json::array();
        for (const auto& t : LobbyTaskController::getInstance().tasks()) list.push_back(t->record());
        return {{"taskData", list}, {"hasAD", false}};
    }
};

void BM_TaskPanelOf60Tasks(benchmark::State& state) {
    Quiet quiet;
    Player player;
    const Json args = player.taskArgs();
    player.close(player.open(TaskPanel::MODULE_PATH, args, "TaskPanel"));
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        auto* panel = dynamic_cast<TaskPanel*>(player.open(TaskPanel::MODULE_PATH, args, "TaskPanel"));
        state.PauseTiming();
        if (!panel || panel->data().size() != kTasks || panel->list()->getCellsInView().empty())
            state.SkipWithError("task panel not built");
        player.close(panel);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TaskPanelOf60Tasks)->Iterations(30)->Unit(benchmark::kMillisecond);

// The task panel opened with the demo player's tasks; null (the row skipped) when it is not built.
TaskPanel* openTaskPanel(Player& player, benchmark::State& state) {
    auto* panel = dynamic_cast<TaskPanel*>(player.open(TaskPanel::MODULE_PATH, player.taskArgs(), "TaskPanel"));
    if (!panel) state.SkipWithError("task panel not built");
    return panel;
}

// A claim's reply as the controller turns it into the panel's update: a new list, the take-all
// button and the rows in view rebuilt, and the frame that draws them.
void BM_TaskPanelUpdate(benchmark::State& state) {
    Quiet quiet;
    Player player;
    TaskPanel* panel = openTaskPanel(player, state);
    if (!panel) return;
    // The reply comes long after the panel opened: its opening is over.
    player.headless.stepFrames(30);
    const Json lists[2] = {{{"taskData", taskList(1)}, {"hasAD", true}}, {{"taskData", taskList(2)}, {"hasAD", false}}};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        EventUtils::dispatchEvent(LobbyEventConfig::TASK_UPDATE_TASK_PANEL, lists[i++ % 2]);
        player.headless.stepFrames(1);
    }
    if (panel->data().size() != kTasks) state.SkipWithError("the update was not taken");
}
BENCHMARK(BM_TaskPanelUpdate)->Iterations(100)->Unit(benchmark::kMillisecond);

// The reply to one claim as the player sees it most: the same list but for the claimed task in
// view, now taken (and back, so that every pass has a change to draw).
void BM_TaskPanelUpdateAfterOneClaim(benchmark::State& state) {
    Quiet quiet;
    Player player;
    TaskPanel* panel = openTaskPanel(player, state);
    if (!panel) return;
    Json lists[2] = {player.taskArgs(), player.taskArgs()};
    Json& claimed = lists[1]["taskData"][1];
    claimed["status"] = 2;
    claimed["completeTimes"] = 3;
    player.headless.stepFrames(30);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        EventUtils::dispatchEvent(LobbyEventConfig::TASK_UPDATE_TASK_PANEL, lists[++i % 2]);
        player.headless.stepFrames(1);
    }
    if (panel->data().size() != kTasks) state.SkipWithError("the update was not taken");
}
BENCHMARK(BM_TaskPanelUpdateAfterOneClaim)->Iterations(100)->Unit(benchmark::kMillisecond);

// Frames over the lobby with the task panel open and settled, each after `change`.
void framesWithTheTaskPanel(benchmark::State& state, const std::function<void(eng::Node& close)>& change) {
    Quiet quiet;
    Player player;
    BasePanel* panel = player.open(TaskPanel::MODULE_PATH, player.taskArgs(), "TaskPanel");
    eng::Node* close = panel ? panel->layout()->getChildByName("close") : nullptr;
    if (!close) {
        state.SkipWithError("task panel not built");
        return;
    }
    player.headless.stepFrames(30);
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        change(*close);
        player.headless.stepFrames(1);
    }
}

// The floor under the figures above: a frame in which nothing changed.
void BM_FrameWithTheTaskPanelOpen(benchmark::State& state) {
    framesWithTheTaskPanel(state, [](eng::Node&) {});
}
BENCHMARK(BM_FrameWithTheTaskPanelOpen)->Iterations(100)->Unit(benchmark::kMillisecond);

// A frame after the least change: the close button shown or hidden.
void BM_FrameAfterTheLeastChange(benchmark::State& state) {
    framesWithTheTaskPanel(state, [](eng::Node& close) { close.setVisible(!close.isVisible()); });
}
BENCHMARK(BM_FrameAfterTheLeastChange)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_MailPanelOf200Mails(benchmark::State& state) {
    Quiet quiet;
    Player player;
    MailController& mail = MailController::getInstance();
    mail.switchMailTab(MailController::SYS_MAILS);
    player.close(player.open(MailPanel::MODULE_PATH, MailController::SYS_MAILS, "MailPanel"));
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        BasePanel* panel = player.open(MailPanel::MODULE_PATH, MailController::SYS_MAILS, "MailPanel");
        state.PauseTiming();
        auto* inbox = dynamic_cast<MailPanel*>(panel);
        auto* list = inbox ? dynamic_cast<eng::TableView*>(inbox->layout()->getChildByPath("mailNode/list")) : nullptr;
        if (!list || inbox->rowsInView(MailController::SYS_MAILS).empty() ||
            list->getInnerContainerSize().height < kMails * MailItem::HEIGHT)
            state.SkipWithError("inbox not listed");
        player.close(panel);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MailPanelOf200Mails)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
