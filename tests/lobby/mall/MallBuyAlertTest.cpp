// The pay-method dialog against the peer's demo mall: what it shows of the goods, the player
// and the goods bought at once with the purchased currency; which payments it offers; and the
// money orders its buttons send. Pictures at both design widths go to test-artifacts/mall.
#include <filesystem>

#include "MallPeerBed.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "lobby/views/panel/mall/MallBuyAlert.h"
#include "support/engine/ScreenPictures.h"

namespace {

using M = MallController;

class MallBuyAlertTest : public MallPeerBed {
protected:
    // The dialog once it is on screen and done with its opening.
    MallBuyAlert* dialog() {
        auto open = [] {
            auto* d = dynamic_cast<MallBuyAlert*>(PanelManager::getInstance().getPanel("MallBuyAlert"));
            return d && d->isActive() && !d->isClosing() && d->layout() ? d : nullptr;
        };
        EXPECT_TRUE(pumpUntil([&] { return open() != nullptr; })) << "the pay dialog did not open";
        advance(0.5);
        return open();
    }
    bool closed() {
        return pumpUntil([] { return PanelManager::getInstance().getPanel("MallBuyAlert") == nullptr; });
    }
    static eng::Node* at(MallBuyAlert* d, const std::string& path) {
        return d && d->layout() ? d->layout()->getChildByPath(path) : nullptr;
    }
    static std::string text(MallBuyAlert* d, const std::string& path) {
        auto* label = dynamic_cast<eng::Label*>(at(d, path));
        return label ? label->getString() : std::string("<no label>");
    }
    static bool shown(MallBuyAlert* d, const std::string& path) {
        eng::Node* node = at(d, path);
        return node && node->isVisible();
    }
    // The payment choices on offer, in the layout's order.
    static std::vector<std::string> choices(MallBuyAlert* d) {
        std::vector<std::string> out;
        for (const char* name : {"tip", "btn_wechat", "btn_alipay", "btn_sdk"}) {
            if (shown(d, name)) out.push_back(name);
        }
        return out;
    }
    void tap(MallBuyAlert* d, const std::string& path) {
        eng::Node* node = at(d, path);
        ASSERT_NE(node, nullptr) << path;
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.1);
    }
    void shoot(const std::string& name) {
        advance(0.2);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "mall", name);
    }
    static void closeDialog() { PanelManager::getInstance().closePanel("MallBuyAlert", true, true); }
};

// Both design widths: the narrow 1334 and the wide 1624.
class MallBuyAlertScreens : public MallBuyAlertTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(MallBuyAlertScreens, ALackingPlayerBuysThePackAndTheTargetWithIt) {
    start(7);
    openMall(2);
    // 3 × 8 V币 (10 at 0.8) asked, 7 held: the server recommends the 60 V币 pack.
    mall().sendBuyAlert(mall().getMallData(1001)->serverData(), std::nullopt, 3);
    MallBuyAlert* d = dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->getIsLack());
    EXPECT_EQ(at(d, "back")->getContentSize().height, MallBuyAlert::LACK_HEIGHT);
    EXPECT_EQ(at(d, "back")->getContentSize().width, MallBuyAlert::WIDTH);
    EXPECT_EQ(at(d, "close")->getPosition().y, 192 + 30) << "the close button rises with the frame";
    EXPECT_EQ(at(d, "product")->getPosition().y, 130 + 62) << "room for the target block";
    EXPECT_EQ(text(d, "product/money"), "￥ 6");
    EXPECT_EQ(text(d, "product/name"), "(V币x60)");
    const UserData* user = CurrentUser::get();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(text(d, "nick"),
              StringUtil::clipString(user->getName(), 7) + "(ID:" + std::to_string(user->getUserCode()) + ")");
    EXPECT_EQ(choices(d), (std::vector<std::string>{"tip", "btn_wechat", "btn_alipay"}));
    ASSERT_TRUE(shown(d, "goods"));
    EXPECT_EQ(text(d, "goods/name"), "金币");
    EXPECT_EQ(text(d, "goods/count"), "数量：30000") << "10000 × 3";
    const Json& runs = d->getTargetRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]["str"], "充值成功后自动消耗");
    EXPECT_EQ(runs[1]["str"], "24V币") << "the discounted cost, three times";
    EXPECT_EQ(runs[2]["str"], "购买");
    EXPECT_NE(at(d, "goods/icon/itemIcon"), nullptr);
    EXPECT_TRUE(shown(d, "shoptipsNode")) << "customer service is open";
    shoot("buy_alert_lack");

    // The tap is a money order for the pack that buys the target three times with it; the
    // dialog stays while the payment is made.
    tap(d, "btn_alipay");
    ASSERT_TRUE(pumpUntil([&] { return moneyOrders().size() == 1 && peer->mall().pendingOrders() == 1; }));
    const Json order = moneyOrders().back();
    EXPECT_EQ(order["kind"], 102);
    EXPECT_EQ(order["mallId"], 2001);
    EXPECT_EQ(order["autoPayId"], 1001);
    EXPECT_EQ(order["autoPayNum"], 3);
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallBuyAlert"), d);

    // Paid: the target is delivered and the dialog goes.
    ASSERT_TRUE(peer->settleMallOrder("M1"));
    ASSERT_TRUE(pumpUntil([&] { return !eventsNamed(LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK).empty(); }));
    EXPECT_TRUE(closed());
    ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(0) == 30000; }));
}

TEST_P(MallBuyAlertScreens, APackShowsTheMoneyItCostsNow) {
    // The 60 V币 pack at half price, and the month card at 0.85.
    Json activities = worldFile("mall.json")["mall"]["activities"];
    for (const int id : {2001, 1004}) {
        activities.push_back({{"mallId", id},
                              {"beginTime", "2026-01-01 00:00:00"},
                              {"endTime", "2099-12-31 23:59:59"},
                              {"discount", id == 2001 ? 0.5 : 0.85},
                              {"totalNum", -1},
                              {"curNum", 0},
                              {"icon", ""}});
    }
    start(20, false, {{"activities", activities}});
    openMall(8, M::VB_PANEL);
    struct Case {
        int64_t mallId;
        bool byPackCell;  // as the pack panel opens it; otherwise as a goods' buy button
        const char* money;
    };
    const Case cases[] = {
        {2001, true, "￥ 3"}, {2002, true, "￥ 28"}, {1004, false, "￥ 25.5"}, {2002, false, "￥ 28"}};
    for (const Case& c : cases) {
        const MallData* goods = mall().getMallData(c.mallId);
        ASSERT_NE(goods, nullptr);
        if (c.byPackCell) {
            mall().openBuyAlert(goods->copy());
        } else {
            mall().sendBuyAlert(goods->serverData());
        }
        MallBuyAlert* d = dialog();
        ASSERT_NE(d, nullptr) << c.mallId;
        EXPECT_EQ(text(d, "product/money"), c.money) << c.mallId;
        EXPECT_EQ(text(d, "product/name"), "(" + goods->getName() + ")");
        EXPECT_FALSE(d->getIsLack());
        EXPECT_FALSE(shown(d, "goods"));
        EXPECT_EQ(at(d, "back")->getContentSize().height, MallBuyAlert::HEIGHT);
        EXPECT_EQ(at(d, "close")->getPosition().y, 192);
        if (c.mallId == 2001) shoot("buy_alert");
        // A second ask while one is open shows the open one as it is.
        mall().openBuyAlert(mall().getMallData(2002)->copy());
        advance(0.2);
        EXPECT_EQ(text(d, "product/money"), c.money);
        closeDialog();
        ASSERT_TRUE(closed());
    }

    // WeChat orders the pack the dialog shows, for itself alone.
    mall().openBuyAlert(mall().getMallData(2002)->copy());
    MallBuyAlert* pack = dialog();
    ASSERT_NE(pack, nullptr);
    tap(pack, "btn_wechat");
    ASSERT_TRUE(pumpUntil([&] { return moneyOrders().size() == 1; }));
    EXPECT_EQ(moneyOrders().back()["kind"], 101);
    EXPECT_EQ(moneyOrders().back()["mallId"], 2002);
    EXPECT_FALSE(moneyOrders().back().contains("autoPayId"));
    closeDialog();
    ASSERT_TRUE(closed());

    // The lack mode without a usable target: the taller frame, no target block.
    mall().openBuyAlert(mall().getMallData(2001)->copy(), true,
                        std::make_unique<MallData>(Json{{"mallId", 7}, {"costItem", {{{"itemId", 108}, {"num", 5}}}}}));
    MallBuyAlert* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(at(d, "back")->getContentSize().height, MallBuyAlert::LACK_HEIGHT);
    EXPECT_FALSE(shown(d, "goods"));
    EXPECT_TRUE(d->getTargetRuns().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, MallBuyAlertScreens, testing::Values(1334, 1624));

TEST_F(MallBuyAlertTest, AStoreEditionOffersOnlyItsOwnPayment) {
    start(20, true);
    openMall(8, M::VB_PANEL);
    mall().openBuyAlert(mall().getMallData(2001)->copy());
    MallBuyAlert* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(choices(d), std::vector<std::string>{"btn_sdk"});
    EXPECT_EQ(text(d, "btn_sdk/label"), "立即购买");
    const int64_t before = held();
    wallets->answerAll(StandInWallets::Outcome::Paid);
    tap(d, "btn_sdk");
    ASSERT_TRUE(pumpUntil([&] { return held() == before + 60; }));
    EXPECT_EQ(moneyOrders().back()["kind"], M::PLT_PAY_APPSTORE);
    EXPECT_TRUE(closed()) << "a confirmed payment closes the dialog";
}

}  // namespace
