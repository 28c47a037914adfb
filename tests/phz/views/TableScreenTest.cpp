// Screens of a dealt table, the own hand under the seats of two and of three players at the
// three design sizes, kept as test artefacts for looking at. The seats stand where the table
// positions put them and stay clear of the hand and of the screen's edges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/LayerColor.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/seat/BattlePlayer.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

constexpr int64_t kNow = 1'800'000'000;

class TableScreenTest : public ::testing::TestWithParam<std::tuple<int, int, int>> {
protected:
    TableScreenTest()
        : hd_(std::get<0>(GetParam()), std::get<1>(GetParam()), static_cast<float>(std::get<0>(GetParam()))) {
        ResManager::getInstance().addResMap("phz.TextureMap");
        TimeUtils::setDeviceClock([this] { return kNow + static_cast<int64_t>(hd_.director().getTotalTime()); });
        TimeUtils::setServerTime(kNow);
    }
    ~TableScreenTest() override { TimeUtils::setDeviceClock(nullptr); }

    eng::test::HeadlessDirector hd_;
    PHZCardSetData model_;
    std::vector<std::unique_ptr<PHZPlayerData>> players_;
};

TEST_P(TableScreenTest, DealtTableWithSeats) {
    const auto [w, h, count] = GetParam();
    const eng::Size visible = hd_.director().getVisibleSize();
    hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{30, 90, 60, 255}, 4000.f, 4000.f), -1);
    auto hand = std::make_unique<HandCardsLayout>();
    hand->setModelSource([this] { return &model_; });
    hand->setPosition(visible.width / 2, -HandCardsLayout::kBelowBottom);
    HandCardsLayout& view = hd_.scene().addChild(std::move(hand), 1);
    model_.updateCardSet({{1, 2, 3}, {12, 17, 20}, {4, 4}, {5, 15}, {6, 7, 8}, {9, 10, 19}, {11, 11, 11}});
    view.createCards(false);

    const std::vector<std::string> nicks = {"自己", "右边的玩家", "左边玩家"};
    const GameTableUIConfig& config = GameTableUIConfig::get();
    std::vector<PlayerBase*> seats;
    for (int viewId = 1; viewId <= count; ++viewId) {
        const auto* place = config.playerPos(count, viewId);
        ASSERT_NE(place, nullptr);
        Json rec = {{"guid", std::to_string(viewId)}, {"nickname", nicks[viewId - 1]}, {"score", 100 * viewId}};
        if (viewId == 1) rec["location"] = {{"city", "长沙"}, {"district", "岳麓"}};
        players_.push_back(std::make_unique<PHZPlayerData>(rec));
        PHZPlayerData* p = players_.back().get();
        p->setIsSelf(viewId == 1);
        p->setIsDealer(viewId == 2);
        p->setIsOwner(viewId == 1);
        auto seat = std::make_unique<BattlePlayer>([p] { return p; }, place->name);
        seat->setPosition(place->pos.x + visible.width / 2, place->pos.y + visible.height / 2);
        seats.push_back(&hd_.scene().addChild(std::move(seat), 3));
    }
    for (PlayerBase* s : seats) s->updateDealer();
    // The right seat is mid-turn, the left one (three players) has a turn without limit.
    seats[1]->setCutDownClock(kNow + 12);
    if (count == 3) seats[2]->setCutDownClock(-1);
    hd_.stepFrames(150);  // 2.5 s into the turn

    // Every seat lies on the screen, and above the hand's top row on the own seat's side.
    const float handLeft = visible.width / 2 + view.getMinWidth();
    for (PlayerBase* s : seats) {
        const eng::Rect box = s->getBoundingBox();
        EXPECT_GE(box.origin.x, 0) << s->getLogicDir();
        EXPECT_LE(box.origin.x + box.size.width, visible.width) << s->getLogicDir();
        EXPECT_LE(box.origin.y + box.size.height + 60, visible.height) << s->getLogicDir();
        if (s->getLogicDir() == std::string(PlayerBase::RIGHT_TOP)) {
            EXPECT_GT(box.origin.x, visible.width / 2 - view.getMinWidth()) << "overlaps the hand";
        } else {
            EXPECT_LT(box.origin.x + box.size.width, handLeft) << s->getLogicDir() << " overlaps the hand";
        }
    }
    shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table",
                "seats" + std::to_string(count) + "_" + std::to_string(w) + "x" + std::to_string(h));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableScreenTest,
                         ::testing::Combine(::testing::Values(1334), ::testing::Values(750, 1000),
                                            ::testing::Values(2, 3)));
INSTANTIATE_TEST_SUITE_P(Wide, TableScreenTest,
                         ::testing::Combine(::testing::Values(1624), ::testing::Values(750), ::testing::Values(2, 3)));

}  // namespace
}  // namespace phz
