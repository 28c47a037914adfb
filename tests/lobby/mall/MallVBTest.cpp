// The V币 pack panel against the peer's demo mall: its currency bar, the six packs in their
// order and prices, and a pack bought through the App Store's stand-in wallet.
#include "MallScreensBed.h"
#include "lobby/views/panel/mall/MallCurrencyCmp.h"
#include "lobby/views/panel/mall/MallVBItem.h"
#include "lobby/views/panel/mall/MallVBPanel.h"

namespace {

using M = MallController;
using W = StandInWallets;

class MallVBTest : public MallScreensBed {
protected:
    // Returns the packs in list order, which the tests below index by. The casts are unchecked, so
    // this holds only while the node "list" is a ListView with MallVBItem entries alone.
    static std::vector<MallVBItem*> packs(MallVBPanel* p) {
        std::vector<MallVBItem*> out;
        for (eng::Node* n : static_cast<eng::ListView*>(at(p->layout(), "list"))->getItems())
            out.push_back(static_cast<MallVBItem*>(n));
        return out;
    }
};

class MallVBScreens : public MallVBTest, public testing::WithParamInterface<int> {
protected:
    // The parameter is the screen width, the height stays 750. It is set here because the test
    // body calls begin() afterwards, and the panel must be laid out for the width under test.
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(MallVBScreens, SixPacksFillARowOfFiveAndOneBelow) {
    begin();
    auto* p = openAt<MallVBPanel>(M::MallRegion::VB, "MallVBPanel");
    ASSERT_NE(p, nullptr);
    const std::vector<MallVBItem*> cells = packs(p);
    ASSERT_EQ(cells.size(), 6u);
    std::vector<std::string> names, prices;
    for (MallVBItem* cell : cells) {
        names.push_back(text(cell->layout(), "name"));
        prices.push_back(text(cell->layout(), "price"));
    }
    // The order is the list's own and not sorted by price: the pack of 300 at 28 stands between 60
    // at 6 and 65 at 6.5.
    EXPECT_EQ(names, (std::vector<std::string>{"V币x60", "V币x300", "V币x65", "V币x120", "V币x328", "V币x648"}));
    EXPECT_EQ(prices, (std::vector<std::string>{"￥ 6", "￥ 28", "￥ 6.5", "￥ 12", "￥ 32.8", "￥ 64.8"}));
    // Cells 1 to 4 share the height of cell 0. Cell 5 lies lower at the same x, so the row breaks
    // after five at both widths.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(cells[i]->getPositionY(), cells[0]->getPositionY());
    EXPECT_LT(cells[5]->getPositionY(), cells[0]->getPositionY());
    EXPECT_EQ(cells[5]->getPositionX(), cells[0]->getPositionX());
    // No plus button on the pack panel's own bar.
    for (const auto& cell : at(p->layout(), "top/frame/currency/row")->getChildren())
        EXPECT_FALSE(shown(static_cast<MallCurrencyCmp*>(cell.get())->layout(), "btn"));
    shoot("vb_panel");
    // A second ask shows the open panel.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, M::MallRegion::VB);
    advance(0.5);
    // The same pointer must come back: a second panel under this name would mean the event built a
    // new one.
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallVBPanel"), p);
}

INSTANTIATE_TEST_SUITE_P(Widths, MallVBScreens, testing::Values(1334, 1624));

TEST_F(MallVBTest, APackIsPaidFailedOrCancelledThroughTheStoresWallet) {
    begin(20, Json::object(), true);
    auto* p = openAt<MallVBPanel>(M::MallRegion::VB, "MallVBPanel");
    ASSERT_NE(p, nullptr);
    // Index 2 is the pack of 65 for 6.5, which gives the price text and the amount credited below.
    MallVBItem* pack = packs(p)[2];
    ASSERT_EQ(pack->getMallIdText(), "2003");
    // Paid comes last. The first two outcomes must leave the amount held unchanged, and each round
    // reads its own starting values.
    for (const W::Outcome outcome : {W::Outcome::Failed, W::Outcome::Cancelled, W::Outcome::Paid}) {
        const int64_t before = held();
        const int asked = wallets->paymentsAsked();
        // The answer is set before the button is tapped, so the wallet has it when the payment is
        // asked for.
        wallets->answerAll(outcome);
        tap(pack->layout(), "back");
        auto* alert = panel<MallBuyAlert>("MallBuyAlert");
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(text(alert->layout(), "product/money"), "￥ 6.5");
        tap(alert->layout(), "btn_sdk");
        // The count of payments grows over the rounds, so the wait compares it with the value read
        // in this round.
        ASSERT_TRUE(pumpUntil([&] { return wallets->paymentsAsked() > asked; }));
        // Gives a credit time to arrive. Without it the unchanged amount after a failure could be
        // checked too early.
        settle();
        if (outcome == W::Outcome::Paid) {
            ASSERT_TRUE(pumpUntil([&] { return held() == before + 65; }));
            EXPECT_TRUE(gone("MallBuyAlert")) << "a confirmed payment closes the dialog";
        } else {
            EXPECT_EQ(held(), before);
            closeAlerts();
            // The dialog is still there after a failed or cancelled payment. It has to be gone
            // before the next round, or the lookup by name could return this old one.
            alert->destroy(true, true);
            ASSERT_TRUE(gone("MallBuyAlert"));
        }
    }
}

}  // namespace
