// The player services' dialogs in the lobby, against the peer: what each shows, what its
// buttons do, the hidden taps on the titles, and how they look (shots checked for overlaps).
#include "common/controller/FuncOpenCheck.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/common/AlertClose.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RadioButtonGroup.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/SettingController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/customer/CustomerPanel.h"
#include "lobby/views/panel/goldTransfer/GoldTransferItem.h"
#include "lobby/views/panel/goldTransfer/GoldTransferPanel.h"
#include "lobby/views/panel/setting/LobbySetPanel.h"

namespace {

// Every test here starts in the entered lobby and works on the live panels. They open over several
// frames, so a test waits with opened() before it reads nodes by path, and waits again for
// whatever a tap sets off later.
class PlayerServiceScreensTest : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }
    // True once the panel of that class is found, active and has its layout. The panel is looked
    // up afresh on each pump, so no pointer from an earlier frame is kept.
    bool opened(const std::string& cls) {
        return pumpUntil([&] {
            BasePanel* p = LobbyPanels::find(cls);
            return p && p->isActive() && p->layout();
        });
    }
    // A null node counts as not shown, so a false result does not prove that the path exists.
    static bool isShown(eng::Node* n) { return n && n->isVisible(); }
    // Tells only that the manager holds the panel, not that it is active or laid out, which is why
    // the tests pump on it after the deciding tap.
    bool clientSwitchOpen() { return PanelManager::getInstance().getPanel("ClientChangePanel") != nullptr; }
};

TEST_F(PlayerServiceScreensTest, TheSettingsDialogShowsThePlayerAndKeepsItsSwitches) {
    tapNode(sceneNode("rtNode/btn_set"));
    ASSERT_TRUE(opened("LobbySetPanel"));
    advance(0.5);
    EXPECT_EQ(textOf(panelNode("LobbySetPanel", "txt_name")), CurrentUser::get()->getName());
    auto* voice = dynamic_cast<eng::RadioButtonGroup*>(panelNode("LobbySetPanel", "soundType"));
    ASSERT_NE(voice, nullptr);
    // The button's index is compared with the constant itself, so the order of the voice buttons
    // has to match the constants' values.
    EXPECT_EQ(voice->getSelectedButtonIndex(), SettingController::LOCAL_AUDIO);
    // Each voice tick stands clear of its caption (the tick fills its box to the edge).
    for (const char* choice : {"soundType/voice1", "soundType/voice2"}) {
        eng::Node* tick = panelNode("LobbySetPanel", choice);
        ASSERT_NE(tick, nullptr) << choice;
        eng::Node* caption = tick->getChildByName("txt");
        ASSERT_NE(caption, nullptr) << choice;
        // World boxes are used because the caption is a child of the tick and has its own
        // coordinates. A tick ending at x = 100 needs its caption to start at 104 or later.
        EXPECT_GE(caption->getWorldBoundingBox().getMinX(), tick->getWorldBoundingBox().getMaxX() + 4) << choice;
    }
    tapNode(panelNode("LobbySetPanel", "soundType/voice2"));
    EXPECT_EQ(SettingController::getInstance().getAudioType(), SettingController::NORMAL_AUDION);
    auto* music = dynamic_cast<eng::CheckBox*>(panelNode("LobbySetPanel", "music"));
    ASSERT_NE(music, nullptr);
    // The music setting is read first, so the test holds for either starting value: it must be the
    // opposite after one tap, in the manager and in the box alike.
    const bool before = AudioManager::isPlayMusic();
    EXPECT_EQ(music->isSelected(), before);
    tapNode(music);
    EXPECT_EQ(AudioManager::isPlayMusic(), !before);
    EXPECT_EQ(music->isSelected(), !before);
    shoot("lobby_set_panel");
    tapNode(panelNode("LobbySetPanel", "btn_clean"));
    EXPECT_EQ(toastTexts().back(), LobbySetPanel::CLEANED_TEXT);
}

TEST_F(PlayerServiceScreensTest, TwentyOneTitleTapsOpenTheEnvironmentSwitchAndCountAgain) {
    SettingController::getInstance().openLobbySetPanel();
    ASSERT_TRUE(opened("LobbySetPanel"));
    auto* panel = dynamic_cast<LobbySetPanel*>(LobbyPanels::find("LobbySetPanel"));
    eng::Node* title = panelNode("LobbySetPanel", "title");
    // The threshold is 21, so these 20 taps stop one short of it. The count lives in the panel,
    // which therefore has to stay open for the whole test.
    for (int tap = 1; tap <= 20; ++tap) tapNode(title);
    EXPECT_FALSE(clientSwitchOpen()) << "twenty taps do nothing";
    tapNode(title);
    ASSERT_TRUE(pumpUntil([&] { return clientSwitchOpen(); }));
    EXPECT_EQ(panel->taps().count(), 0) << "the 21st starts the count again";
    // The switch has to be gone before the second round, or clientSwitchOpen() would still report
    // the first opening.
    PanelManager::getInstance().closePanel("ClientChangePanel", true);
    advance(0.5);
    // Taps 22 to 41 are 20 again, one short of the next opening; a count that had not restarted at
    // zero would show here.
    for (int tap = 22; tap <= 41; ++tap) tapNode(title);
    EXPECT_FALSE(clientSwitchOpen());
    tapNode(title);
    EXPECT_TRUE(pumpUntil([&] { return clientSwitchOpen(); })) << "the 42nd opens it again";
}

TEST_F(PlayerServiceScreensTest, TheCustomerDialogHidesTheHelpAndFollowsTheWechatSwitch) {
    // The unmasked pass runs first because the mask set in the second pass stays set: nothing in
    // the loop takes it back.
    for (bool masked : {false, true}) {
        if (masked) FuncOpenCheck::getInstance().setMaskMap({FuncOpenCheck::CUSTOMER_WECHAT});
        CustomerController::getInstance().openCustomerPanel();
        ASSERT_TRUE(opened("CustomerPanel"));
        advance(0.5);
        EXPECT_FALSE(isShown(panelNode("CustomerPanel", "back1/btn_normal")));
        EXPECT_FALSE(isShown(panelNode("CustomerPanel", "txt_phone")));
        EXPECT_TRUE(isShown(panelNode("CustomerPanel", "back1/btn_online")));
        EXPECT_TRUE(isShown(panelNode("CustomerPanel", "back2/btn_report")));
        // The WeChat line and its copy button go together: both are shown without the mask and
        // both hidden with it, while the checks above hold in either pass.
        EXPECT_EQ(isShown(panelNode("CustomerPanel", "txt_wechat")), !masked);
        EXPECT_EQ(isShown(panelNode("CustomerPanel", "btn_copy")), !masked);
        if (!masked) {
            EXPECT_EQ(textOf(panelNode("CustomerPanel", "txt_wechat")),
                      "以上方式未解决问题请加客服微信：" + CustomerController::getInstance().getCustomerWechat());
            shoot("customer_panel");
            tapNode(panelNode("CustomerPanel", "btn_copy"));
            EXPECT_EQ(toastTexts().back(), CustomerController::COPIED_TEXT);
        }
        tapNode(panelNode("CustomerPanel", "close"));
        // The next pass opens the same class, so the old panel must be gone first; otherwise
        // opened() could find the one that is closing.
        ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("CustomerPanel") == nullptr; }));
    }
}

TEST_F(PlayerServiceScreensTest, FeedbackIsRefusedEmptyAndTheUploadsOutcomeDecides) {
    CustomerController::getInstance().openReportPanel();
    ASSERT_TRUE(opened("CustomerReportPanel"));
    advance(0.5);
    shoot("customer_report_panel");
    // Nothing has been typed yet, so the button must answer with the refusal. That toast also
    // makes sure the list is not empty when back() is read below.
    tapNode(panelNode("CustomerReportPanel", "btn"));
    EXPECT_EQ(toastTexts().back(), CustomerController::EMPTY_FEEDBACK_TEXT);
    // This log goes nowhere (no log server here): the upload fails and the dialog stays.
    CustomerController::getInstance().reportFeedBack("牌桌太小了");
    ASSERT_TRUE(pumpUntil([&] { return toastTexts().back() == CustomerController::FEEDBACK_FAILED_TEXT; }));
    EXPECT_NE(LobbyPanels::find("CustomerReportPanel"), nullptr);
}

TEST_F(PlayerServiceScreensTest, TheTransferPanelShowsTheOffersAndZeroesATakenRow) {
    GoldTransferController& transfer = GoldTransferController::getInstance();
    UserInfoController::getInstance().bindWechat("wx-screens", true);
    // The offers arrive some time after the binding, and the data may be null until then, so the
    // wait checks the pointer before it counts the ids.
    ASSERT_TRUE(pumpUntil([&] { return transfer.getGTData() && transfer.getGTData()->getTransferIds().size() == 2; }));
    // The binding's rewards and its head offer go first.
    PanelManager::getInstance().closeAllPanel();
    advance(0.5);
    transfer.openGoldTransferPanel();
    ASSERT_TRUE(opened("GoldTransferPanel"));
    advance(0.5);
    auto* panel = dynamic_cast<GoldTransferPanel*>(LobbyPanels::find("GoldTransferPanel"));
    ASSERT_EQ(panel->rows().size(), 2u);
    EXPECT_FALSE(isShown(panelNode("GoldTransferPanel", "bindnode"))) << "WeChat is bound";
    const int64_t deadline = *transfer.getGTData()->getDeadline();
    EXPECT_EQ(textOf(panelNode("GoldTransferPanel", "gt_layout/gt_rule5")), GoldTransferPanel::deadlineText(deadline));
    shoot("gold_transfer_panel");
    // The rows are keyed by app id, not by position. The pointer is used until the end of the
    // test, so a transfer has to refresh this row in place.
    GoldTransferItem* first = panel->rows().at(1000);
    tapNode(first->layout()->getChildByPath("gt_item/convert_btn"));
    ASSERT_TRUE(pumpUntil([&] { return !alertTexts().empty(); }));
    EXPECT_EQ(alertTexts().back(),
              "你确定要转移：" + GoldTransferItem::appName(1000) + "的金币吗？\n（转移后将无法再转回）");
    // The confirmation's OK asks for the transfer.
    PanelManager& panels = PanelManager::getInstance();
    // Other alerts may share the class, so the confirmation is picked by its OK caption from all
    // the stacked panels; the last match wins.
    AlertClose* confirm = nullptr;
    for (const std::string& index : panels.getStackPanels()) {
        if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index)); alert && alert->okTxt == "确认")
            confirm = alert;
    }
    ASSERT_NE(confirm, nullptr);
    // Calling okFunc runs the button's action without a tap, so the alert is then destroyed by
    // hand.
    confirm->okFunc();
    confirm->destroy();
    ASSERT_TRUE(
        pumpUntil([&] { return textOf(first->layout()->getChildByPath("gt_item/gt_transferred_gold")) == "0"; }));
    EXPECT_EQ(textOf(first->layout()->getChildByPath("gt_item/gt_get_gold")), "0");
    // The number of requests so far is the baseline: a tap on the emptied row must raise the alert
    // and leave this number alone.
    const size_t sent = receivedOn("player.doItemTransfer").size();
    tapNode(first->layout()->getChildByPath("gt_item/convert_btn"));
    ASSERT_TRUE(pumpUntil([&] { return alertShown(GoldTransferItem::NO_GOLD_TEXT); }))
        << "no gold there: nothing to move";
    // Gives a request sent by mistake time to reach the peer before the count is compared.
    advance(0.5);
    EXPECT_EQ(receivedOn("player.doItemTransfer").size(), sent);
}

// Needs no lobby, so it is a plain TEST. The stamp is 2020-08-31 16:00 in UTC, and eight hours
// more give midnight of September 1st; in another time zone the expected text would differ.
TEST(GoldTransferDeadlineTest, TheDeadlineShowsTheDateAndHourAsFormatted) {
    // 2020-09-01 00:00:00 in UTC+8, where the tests run.
    EXPECT_EQ(GoldTransferPanel::deadlineText(1598889600), "2020年09月01日00点");
}

}  // namespace
