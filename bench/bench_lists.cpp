// Recycling list cost: filling a list with its records, and scrolling through them one
// frame at a time. A frame must cost the same whatever the number of records. Then the lobby's
// own lists: a scroll frame of the record list over 300 records that rebinds a row of four
// player cells (head pictures cached), and a month switch of the date picker.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchStats.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/run.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"
#include "lobby/views/scene/LobbyScene.h"
#include "platform/PlatformManager.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr float kRowHeight = 100;
constexpr float kStep = 37;  // points per frame: rows enter and leave at odd places

Json records(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"id", i}, {"name", "row"}, {"score", i * 3}});
    return list;
}

struct Bench {
    eng::test::HeadlessDirector headless{1334, 750};
    AsynListView* list = nullptr;

    Bench() {
        auto view = std::make_unique<AsynListView>(eng::Size{400, 600});
        view->setItemSize({400, kRowHeight});
        view->setRowCount(4);
        view->setCreateItemFunc([](const Json&, int) {
            auto item = std::make_unique<eng::Node>();
            item->setContentSize({90, 90});
            return item;
        });
        view->setItemAddFunc([](eng::Node& item, const Json& entry, int, int) { item.setTag(entry["id"].get<int>()); });
        list = &headless.scene().addChild(std::move(view));
    }
    // One frame of scrolling; turns round at either end, so every frame is a plain scroll.
    void scrollFrame() {
        eng::TableView& table = list->getTableView();
        float y = table.getContentOffset().y + kStep * direction;
        if (y > table.maxContainerOffset().y || y < table.minContainerOffset().y) {
            direction = -direction;
            y = table.getContentOffset().y + kStep * direction;
        }
        table.setContentOffset({0, y});
        headless.director().update(eng::Director::kFrameInterval);
    }
    float direction = 1;
};

void BM_ResetData(benchmark::State& state) {
    Bench bench;
    const Json data = records(static_cast<int>(state.range(0)));
    for (auto _ : state) bench.list->resetData(data);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ScrollFrame(benchmark::State& state) {
    Bench bench;
    bench.list->resetData(records(static_cast<int>(state.range(0))));
    for (int i = 0; i < 100; ++i) bench.scrollFrame();  // the pool holds a screenful
    for (auto _ : state) bench.scrollFrame();
}

// The goal is a ratio: a scroll frame over 10,000 records against one over 100, by their
// medians in one run (goal: 1.2 or less).
void BM_ScrollFrameRatio(benchmark::State& state) {
    constexpr std::size_t kFrames = 2000;
    double ratio = 0;
    for (auto _ : state) {
        double medians[2] = {};
        int i = 0;
        for (int count : {100, 10000}) {
            Bench bench;
            bench.list->resetData(records(count));
            for (int warm = 0; warm < 100; ++warm) bench.scrollFrame();
            medians[i++] = bench::median(bench::timeEach(kFrames, [&] { bench.scrollFrame(); }));
        }
        state.counters["median_100_us"] = medians[0];
        state.counters["median_10000_us"] = medians[1];
        ratio = medians[0] > 0 ? medians[1] / medians[0] : 0;
    }
    state.counters["ratio"] = ratio;
}

void BM_ScrollThroughAll(benchmark::State& state) {
    Bench bench;
    const Json data = records(static_cast<int>(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state) {
        bench.list->resetData(data);
        bench.direction = 1;
        eng::TableView& table = bench.list->getTableView();
        while (table.getContentOffset().y + kStep <= table.maxContainerOffset().y) {
            bench.scrollFrame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}

// ---- the lobby's lists ----

using R = LobbyRecordController;
constexpr int kRecords = 300;

// One page of finished rooms of four players each; the heads are the default picture, which
// the first rows load and every later row takes from the texture cache.
Json recordPage(int first) {
    Json records = Json::array();
    for (int i = first; i < first + R::PAGE_SIZE; ++i) {
        Json players = Json::array();
        for (int p = 0; p < 4; ++p) {
            players.push_back({{"guid", std::to_string(500000 + p)},
                               {"nickname", "玩家" + std::to_string(i) + "-" + std::to_string(p)},
                               {"avatar", ""},
                               {"score", p * 7 - 10 + i % 3},
                               {"rank", p + 1}});
        }
        records.push_back({{"code", 100000 + i},
                           {"game", i % 2 ? "phz" : "pdk"},
                           {"round", 3},
                           {"owner", "500000"},
                           {"endTime", 1766894400000 + i * 60000},
                           {"config", {{"game", "phz"}, {"totalRound", 8}}},
                           {"players", players}});
    }
    return {{"statusCode", 0}, {"records", records}, {"totalCount", kRecords}};
}

struct LobbyLists {
    eng::test::HeadlessDirector hd;
    FakeGrpcHub hub;

    LobbyLists() {
        AppConfig::applyDesignResolution(hd.director());
        SceneManager::getInstance().init(&hd.scene());
        ScheduleUtils::getInstance().init(hd.scene());
        PlatformManager::getInstance().init();
        common::run();
        lobby::run();
        MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
        hub.latest()->emitState(GrpcService::CONNECT);
        SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
        hd.pumpUntil([] { return !SceneManager::getInstance().isPreparing(); }, 0.f);
    }
    // The record list open over 300 records, filed page by page as the server answers.
    RoomRecordPanel* openRecordList() {
        R& records = R::getInstance();
        const Json query = R::defaultQuery();
        for (int first = 0; first < kRecords; first += R::PAGE_SIZE) {
            records.sendGetLobbyRecord(query);
            records.processLobbyRecord(recordPage(first), hub.latest()->sent.back().requestid());
        }
        PanelManager::getInstance().createPanel(R::RECORD_PANEL, {}, false, false, query);
        hd.pumpUntil([] { return LobbyPanels::find("RoomRecordPanel") && listOf() != nullptr; });
        hd.advance(1);
        return dynamic_cast<RoomRecordPanel*>(LobbyPanels::find("RoomRecordPanel"));
    }
    static AsynListView* listOf() {
        auto* panel = dynamic_cast<RoomRecordPanel*>(LobbyPanels::find("RoomRecordPanel"));
        return panel ? panel->getListView() : nullptr;
    }
};

// A frame that moves the list by one row: a row leaves, another comes into view and is bound
// to its record (four player cells), then the frame's logic runs. No drawing.
void BM_RecordListScrollFrame(benchmark::State& state) {
    LobbyLists lists;
    RoomRecordPanel* panel = lists.openRecordList();
    if (!panel || panel->getListView()->getData().size() != static_cast<std::size_t>(kRecords)) {
        state.SkipWithError("the record list holds no 300 records");
        return;
    }
    eng::TableView& table = panel->getListView()->getTableView();
    float direction = 1;
    // Short of both ends: the bottom would ask for a further page.
    const float low = table.minContainerOffset().y + RoomRecordPanel::ROW_HEIGHT;
    const float high = table.maxContainerOffset().y - RoomRecordPanel::ROW_HEIGHT;
    table.setContentOffset({0, low});
    auto frame = [&] {
        float y = table.getContentOffset().y + RoomRecordPanel::ROW_HEIGHT * direction;
        if (y > high || y < low) {
            direction = -direction;
            y = table.getContentOffset().y + RoomRecordPanel::ROW_HEIGHT * direction;
        }
        table.setContentOffset({0, y});
        lists.hd.director().update(eng::Director::kFrameInterval);
    };
    for (int warm = 0; warm < 50; ++warm) frame();
    std::vector<double> us;
    const std::uint64_t drawnBefore = eng::Label::rasterizationCount();
    for (auto _ : state) {
        const std::vector<double> some = bench::timeEach(200, frame);
        us.insert(us.end(), some.begin(), some.end());
    }
    state.counters["median_us"] = bench::median(us);
    state.counters["p99_us"] = bench::percentile(us, 0.99);
    // The texts of the row that came into view (room, game, end time, names and scores).
    state.counters["texts_per_frame"] =
        static_cast<double>(eng::Label::rasterizationCount() - drawnBefore) / static_cast<double>(us.size());
}

// The date picker's arrows: the grid of 42 days rebuilt for the month before, then today's.
void BM_CalendarMonthSwitch(benchmark::State& state) {
    LobbyLists lists;
    auto* picker = SelectCalendarPanel::open(Json::object(), {}, false);
    lists.hd.pumpUntil([] { return LobbyPanels::find("SelectCalendarPanel") != nullptr; });
    lists.hd.advance(1);
    if (!picker) {
        state.SkipWithError("no date picker");
        return;
    }
    bool back = true;
    auto flip = [&] {
        if (back) {
            picker->showPrevMonth();
        } else {
            picker->showNextMonth();
        }
        back = !back;
    };
    std::vector<double> us;
    const std::uint64_t drawnBefore = eng::Label::rasterizationCount();
    for (auto _ : state) {
        const std::vector<double> some = bench::timeEach(200, flip);
        us.insert(us.end(), some.begin(), some.end());
    }
    state.counters["median_us"] = bench::median(us);
    state.counters["p99_us"] = bench::percentile(us, 0.99);
    // Texts drawn again per switch: the day numbers that changed, and the month of a first.
    state.counters["texts_per_switch"] =
        static_cast<double>(eng::Label::rasterizationCount() - drawnBefore) / static_cast<double>(us.size());
}

}  // namespace

BENCHMARK(BM_RecordListScrollFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarMonthSwitch)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetData)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrameRatio)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollThroughAll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
