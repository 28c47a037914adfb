// The mall's goods views over a loaded mall: a normal region's grid of 120 goods on screen (a
// cell for every goods, the screenful in view built and drawn) and scrolled through (every cell
// built and drawn, a row a frame); one goods' new limit pushed while those 120 rows are built,
// which redraws that goods' row only; and the desk preview of 30 cloths opened and drawn, then
// refreshed for the cloth it shows, which keeps the animated background it built. The goods are
// the adversarial kind: two prices each, a running discount with its struck price and a limit
// line on every one, names long enough to be cut. Pictures are packaged and cached by a first,
// untimed pass; caches are swept before each timed pass, and the system's console lines go
// nowhere while timed.
// Goals: the grid under 10 ms, the update under 0.1 ms, the preview under 15 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "CacheSweep.h"
#include "LobbyOnStream.h"
#include "Quiet.h"
#include "common/controller/ItemController.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/run.h"
#include "lobby/views/panel/mall/MallDeskDetailPanel.h"
#include "lobby/views/panel/mall/MallNormalItem.h"
#include "lobby/views/panel/mall/MallNormalRegion.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int kGrid = 120;
constexpr int kCloths = 30;
constexpr int kGoldRegion = 2;
constexpr int kDeskRegion = 9;

Json goods(int id, int region, int sort, bool cloth) {
    return {{"mallId", id},
            {"goodsName", "限时特惠超值礼包第" + std::to_string(id) + "号"},
            {"goodsDesc", "礼包描述"},
            {"icon", cloth ? "common/attired/desk/desk_zipai_1.png" : "common/items/0.png"},
            {"label", "left"},
            {"sortId", sort},
            {"region", {{{"regionId", region}, {"sortId", sort}}}},
            {"gainItem", {{{"itemId", cloth ? 60 : 0}, {"num", 10000}}}},
            {"costItem", {{{"itemId", 108}, {"num", 10 + id % 7}}, {{"itemId", 19}, {"num", 3 + id % 5}}}},
            {"capacity", -1},
            {"dailyLimit", -1},
            {"totalLimit", -1},
            {"detailType", cloth ? 4 : 2},
            {"attiredType", cloth ? 3 : 0},
            {"attiredTableType", 1}};
}

Json mallReplies(Json& limits, Json& activities) {
    Json list = Json::array();
    limits = Json::array();
    activities = Json::array();
    for (int i = 0; i < kGrid + kCloths; ++i) {
        const bool cloth = i >= kGrid;
        const int id = 5000 + i;
        list.push_back(goods(id, cloth ? kDeskRegion : kGoldRegion, i, cloth));
        limits.push_back({{"goodsId", id}, {"limitType", 1}, {"days", 1}, {"totalNum", 9}, {"num", i % 3}});
        activities.push_back({{"mallId", id},
                              {"beginTime", "2026-01-01 00:00:00"},
                              {"endTime", "2099-01-01 00:00:00"},
                              {"discount", 0.8},
                              {"totalNum", -1},
                              {"curNum", 0},
                              {"icon", "lobby/panel/mall/mall_owner.png"}});
    }
    return {{"statusCode", 0}, {"goodsList", list}};
}

using bench::Quiet;

// The lobby started and the mall loaded through its controller's chain.
struct Mall : bench::LobbyOnStream {
    Mall() {
        ItemController::getInstance().processItemConfig(
            {{"itemConfList",
              {{{"itemId", 0}, {"name", "金币"}},
               {{"itemId", 19}, {"name", "元宝"}},
               {{"itemId", 108}, {"name", "V币"}},
               {{"itemId", 60}, {"name", "桌布"}, {"kind", "attired"}, {"extra", "attiredId=2&days=7&isForever=0"}}}}},
            "");
        Json limits, activities;
        const Json list = mallReplies(limits, activities);
        MallController& mall = MallController::getInstance();
        mall.processMallGoodsData(list);
        mall.processUserLimitInfo({{"statusCode", 0}, {"limitInfo", limits}}, lastSent());
        mall.processUserActivity({{"statusCode", 0}, {"activityInfo", activities}}, lastSent());
    }
    eng::Node& stage() { return headless.scene(); }
};

// A normal view on the stage, filled with the grid.
MallNormalRegion& addGrid(eng::Node& stage) {
    auto& view = static_cast<MallNormalRegion&>(stage.addChild(std::make_unique<MallNormalRegion>()));
    view.updateItemsByReionId(kGoldRegion);
    return view;
}

// The grid's cells, and how many of them are built.
std::pair<size_t, size_t> cellsOf(MallNormalRegion& view) {
    const auto* list = static_cast<eng::ListView*>(view.layout()->getChildByName("list"));
    size_t built = 0;
    for (eng::Node* row : list->getItems()) built += static_cast<MallGoodsItem*>(row)->isBuilt() ? 1 : 0;
    return {list->getItems().size(), built};
}

// The grid moved up by a row of cells a frame until its end, each frame drawn.
void scrollToEnd(Mall& mall, MallNormalRegion& view) {
    auto* list = static_cast<eng::ListView*>(view.layout()->getChildByName("list"));
    const float top = list->minContainerOffset().y;
    const float end = list->maxContainerOffset().y;
    for (float y = top; y < end;) {
        y = std::min(end, y + MallNormalItem::HEIGHT);
        list->setContentOffset({list->getContentOffset().x, y});
        mall.headless.stepFrames(1);
    }
}

// `scrolled`: the grid is then scrolled to its end, a row of cells a frame, every frame drawn,
// building the cells that come into view.
void normalGrid(benchmark::State& state, bool scrolled) {
    Quiet quiet;
    Mall mall;
    // The pictures, fonts and layouts are cached by a first pass.
    MallNormalRegion& warm = addGrid(mall.stage());
    mall.headless.stepFrames(1);
    scrollToEnd(mall, warm);
    warm.removeFromParent();
    mall.headless.stepFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        MallNormalRegion& view = addGrid(mall.stage());
        mall.headless.stepFrames(1);
        if (scrolled) scrollToEnd(mall, view);
        state.PauseTiming();
        const auto [cells, built] = cellsOf(view);
        if (cells != kGrid || built == 0 || (scrolled ? built != kGrid : built == kGrid))
            state.SkipWithError("grid not filled");
        view.removeFromParent();
        mall.headless.stepFrames(1, 0.f);
        state.ResumeTiming();
    }
}

// The grid on screen: a cell for every goods, those in view built, and the frame that draws it.
void BM_NormalGridComplete(benchmark::State& state) {
    normalGrid(state, false);
}
BENCHMARK(BM_NormalGridComplete)->Iterations(30)->Unit(benchmark::kMillisecond);

// The grid on screen and scrolled through: every one of the 120 cells built and drawn.
void BM_NormalGridScrolledThrough(benchmark::State& state) {
    normalGrid(state, true);
}
BENCHMARK(BM_NormalGridScrolledThrough)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_GoodsUpdateRedrawsItsRow(benchmark::State& state) {
    Quiet quiet;
    Mall mall;
    MallNormalRegion& grid = addGrid(mall.stage());
    // Scrolled through, so that every row is built and listens for its goods.
    scrollToEnd(mall, grid);
    if (cellsOf(grid).second != kGrid) {
        state.SkipWithError("grid not built");
        return;
    }
    MallController& controller = MallController::getInstance();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A purchase's new count for one goods, as the server pushes it: its row's limit line
        // and prices are redrawn, and no other row.
        const Json limit = {{"statusCode", 0},
                            {"limitInfo",
                             {{{"goodsId", 5000 + i % kGrid},
                               {"limitType", 1},
                               {"days", 1},
                               {"totalNum", 9},
                               {"num", 1 + (i / kGrid) % 8}}}}};
        ++i;
        bench::sweep().run();
        state.ResumeTiming();
        controller.processUserLimitInfo(limit, "");
    }
}
BENCHMARK(BM_GoodsUpdateRedrawsItsRow)->Iterations(200)->Unit(benchmark::kMicrosecond);

MallDeskDetailPanel* openPreview(Mall& mall) {
    const MallData* first = MallController::getInstance().getMallData(5000 + kGrid);
    PanelManager::getInstance().createPanel(MallDeskDetailPanel::MODULE_PATH, {}, false, false, first->serverData());
    for (int f = 0; f < 4; ++f) mall.headless.stepFrames(1);
    return dynamic_cast<MallDeskDetailPanel*>(PanelManager::getInstance().getPanel("MallDeskDetailPanel"));
}

void BM_DeskPreview(benchmark::State& state) {
    Quiet quiet;
    Mall mall;
    if (!MallController::getInstance().getDeskRegion()) {
        state.SkipWithError("no desk region in this environment");
        return;
    }
    if (MallDeskDetailPanel* warm = openPreview(mall)) warm->destroy(true, true);
    mall.headless.stepFrames(1, 0.f);
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        MallDeskDetailPanel* preview = openPreview(mall);
        state.PauseTiming();
        if (!preview || preview->getTotalCount() != kCloths) state.SkipWithError("preview not built");
        if (preview) preview->destroy(true, true);
        mall.headless.stepFrames(1, 0.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeskPreview)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_DeskPreviewRefreshOfTheClothShown(benchmark::State& state) {
    Quiet quiet;
    Mall mall;
    MallDeskDetailPanel* preview = openPreview(mall);
    if (!preview) {
        state.SkipWithError("preview not built");
        return;
    }
    const int builds = preview->getBgBuilds();
    const std::string event = std::string(LobbyEventConfig::MALL_GOODS_UPDATE) + std::to_string(5000 + kGrid);
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        EventUtils::dispatchEvent(event);
    }
    if (preview->getBgBuilds() != builds) state.SkipWithError("the background was built again");
}
BENCHMARK(BM_DeskPreviewRefreshOfTheClothShown)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
