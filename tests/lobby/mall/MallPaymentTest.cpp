// Money orders through the stand-in wallets: WeChat and Alipay settle at the peer, which
// pushes the delivery; the App Store hands a receipt that the peer redeems once.
#include "MallPeerBed.h"

namespace {

using M = MallController;
using W = StandInWallets;

// Places money orders through the client's mall and compares what the wallets, the player's
// balance and the peer's open orders show afterwards. A test starts the App Store edition first,
// because only that start creates the wallets, and sets their answer before it orders. The wallet
// and request counters run on through a whole test, so waits compare them with an earlier reading
// or an exact count.
class MallPaymentTest : public MallPeerBed {
protected:
    // Orders the 60 V币 pack with that pay kind (the edition's own without one).
    void orderPack(std::optional<int> kind) {
        // The peer's record keeps earlier orders too, so the wait looks for growth over this
        // count. Without it, the second order of a test would pass on the first one's request.
        const int before = requestsOn("mall.unifiedOrder");
        mall().getOrderUserRMB(mall().getMallData(2001), kind);
        ASSERT_TRUE(pumpUntil([&] { return requestsOn("mall.unifiedOrder") > before; }));
    }
    bool lastToastIs(const std::string& text) {
        const std::vector<std::string> toasts = toastTexts();
        return !toasts.empty() && toasts.back() == text;
    }
};

TEST_F(MallPaymentTest, WeChatAndAlipayPaidFailedAndCancelled) {
    start(20, true);
    openMall(8, M::VB_PANEL);
    struct Case {
        int kind;
        W::Outcome outcome;
        const char* toast;
        int64_t gained;
    };
    // The balance should go 20, 80, 80, 80, 140, 140, 140 over the six rows, while the four unpaid
    // ones leave one more open order apiece.
    const Case cases[] = {
        {M::PAY_TYPE::WECHAT, W::Outcome::Paid, "支付成功", 60},
        {M::PAY_TYPE::WECHAT, W::Outcome::Failed, PayController::PAY_FAILED, 0},
        {M::PAY_TYPE::WECHAT, W::Outcome::Cancelled, PayController::PAY_FAILED, 0},
        {M::PAY_TYPE::ALIPAY, W::Outcome::Paid, "支付成功", 60},
        {M::PAY_TYPE::ALIPAY, W::Outcome::Failed, PayController::PAY_FAILED, 0},
        {M::PAY_TYPE::ALIPAY, W::Outcome::Cancelled, PayController::PAY_FAILED, 0},
    };
    // Payments asked up to the last row. The toast alone can't end the wait: a failed row is
    // followed by a cancelled one with the same text, so the old toast would match at once.
    int asked = 0;
    for (const Case& c : cases) {
        const int64_t before = held();
        const size_t pending = peer->mall().pendingOrders();
        wallets->answerAll(c.outcome);
        orderPack(c.kind);
        ASSERT_TRUE(pumpUntil([&] { return wallets->paymentsAsked() > asked && lastToastIs(c.toast); }))
            << c.kind << " " << static_cast<int>(c.outcome);
        asked = wallets->paymentsAsked();
        // The balance changes when the peer's delivery arrives, which the toast does not prove.
        // The settling afterwards gives a second delivery, or one for an unpaid order, time to
        // show up in the exact check.
        if (c.gained) ASSERT_TRUE(pumpUntil([&] { return held() == before + c.gained; }));
        settle();
        EXPECT_EQ(held(), before + c.gained) << c.kind;
        // A paid order is closed by its delivery, so the count is back at its earlier value; a
        // failed or cancelled one adds 1.
        EXPECT_EQ(peer->mall().pendingOrders(), pending + (c.gained ? 0 : 1)) << "an unpaid order stays open";
        const Json order = bodyOf(receivedOn("mall.unifiedOrder").back());
        EXPECT_EQ(order["kind"], c.kind);
        EXPECT_EQ(order["payItemId"], 106);
    }
    // The pack is bought with money: its delivery raises no goods event and opens no rewards.
    EXPECT_TRUE(eventsNamed(LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK).empty());
    EXPECT_EQ(openedCount(DisplayUtils::REWARD_PANEL_PATH), 0);
}

TEST_F(MallPaymentTest, TheAppStoreReceiptIsRedeemedOnceAndNeverLogged) {
    start(20, true);
    openMall(8, M::VB_PANEL);
    int asked = 0;
    for (W::Outcome outcome : {W::Outcome::Failed, W::Outcome::Cancelled}) {
        wallets->answerAll(outcome);
        orderPack(std::nullopt);
        // A cancel shows no text to wait for, so the wallet's own counter tells that the order
        // reached it.
        ASSERT_TRUE(pumpUntil([&] { return wallets->paymentsAsked() > asked; }));
        asked = wallets->paymentsAsked();
        settle();
    }
    EXPECT_EQ(alertTexts(), std::vector<std::string>{PayController::APPSTORE_ERROR}) << "a cancel says nothing";
    // Neither outcome yields a receipt, so nothing may be reported to the peer for redeeming.
    EXPECT_EQ(requestsOn("mall.checkAppstorePay"), 0);

    wallets->answerAll(W::Outcome::Paid);
    const int64_t before = held();
    // Every printed line is also the log file's.
    testing::internal::CaptureStdout();
    orderPack(std::nullopt);
    EXPECT_EQ(bodyOf(receivedOn("mall.unifiedOrder").back())["kind"], M::PLT_PAY_APPSTORE);
    // The result is kept rather than asserted here, so that the capture is ended before a failed
    // assertion can leave the test.
    const bool paid = pumpUntil([&] { return wallets->unfinished().empty() && held() == before + 60; });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(paid);
    EXPECT_TRUE(lastToastIs("支付成功"));
    const Json report = bodyOf(receivedOn("mall.checkAppstorePay").back());
    // The failed and the cancelled order took the first two numbers, which makes the paid one M3.
    EXPECT_EQ(report["orderInfo"], "M3");
    EXPECT_EQ(report["receiptData"], peer::PeerMallStore::receiptFor("M3"));
    EXPECT_EQ(PayController::getInstance().waitingReports(), 0u);

    // Finding the report's path shows that the capture covered the report; otherwise the missing
    // receipt below would prove nothing.
    EXPECT_NE(log.find("mall.checkAppstorePay"), std::string::npos) << "the report is logged";
    EXPECT_EQ(log.find(peer::PeerMallStore::receiptFor("M3")), std::string::npos) << "its receipt is not";
}

TEST_F(MallPaymentTest, ARefusedReceiptStaysOpenAndIsHandedAgainWithoutItsOrder) {
    // The first report is refused; the store hands the transaction again at the next check,
    // no longer knowing its order, which the last money order's pay data names.
    const Json refuseOnce = {{"path", "mall.checkAppstorePay"},
                             {"state", "in"},
                             {"setState", "refused"},
                             {"reply", {{"body", {{"statusCode", 1}, {"msg", "稍后再试"}}}}}};
    // The refusing rule applies in state "in" and then moves the state to "refused", so the second
    // report gets past it to the peer's normal answer.
    start(20, true, Json::object(), Json::array({refuseOnce}));
    openMall(8, M::VB_PANEL);
    const int64_t before = held();
    orderPack(std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return requestsOn("mall.checkAppstorePay") == 1; }));
    settle();
    EXPECT_EQ(wallets->unfinished().size(), 1u) << "refused: the transaction stays open";
    EXPECT_EQ(held(), before);

    // Forgetting comes before the check, so the transaction is handed over with no order number
    // and the client has to supply it from what it remembers.
    wallets->forgetOrders();
    PlatformManager::getInstance().checkPay();
    ASSERT_TRUE(pumpUntil([&] { return wallets->unfinished().empty() && held() == before + 60; }));
    const Json again = bodyOf(receivedOn("mall.checkAppstorePay").back());
    // This is the test's one order, so the remembered number is M1, and the transaction is still
    // the first, T1: nothing was bought anew.
    EXPECT_EQ(again["orderInfo"], "M1") << "from the remembered pay data";
    EXPECT_EQ(again["transactionId"], "T1");
    settle();
    EXPECT_EQ(peer->mall().pendingOrders(), 0u);
}

}  // namespace
