// The login button node and the phone dialog on the start scene: the button rows the switches
// allow, the agreement check, the phone field's checks, the resend countdown, and pictures of
// both kept under test-artifacts/login in the build directory.
#include <filesystem>

#include "common/controller/FuncOpenCheck.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/NodeCapture.h"
#include "engine/ui/CheckButton.h"
#include "engine/ui/EditBox.h"
#include "lobby/views/panel/login/LoginPanel.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Tests the login button node and the phone dialog on the booted start scene, without logging in.
// The constructor boots the scene, so a test body can use the panels at once. The login panel is
// made on the first call of panel(), while the phone dialog is created through the panel manager
// and has to be waited for. Time moves through hd_, so the countdown is checked by advancing the
// engine, not by sleeping.
class LoginPanelsTest : public LoginTestBed {
protected:
    LoginPanelsTest() { boot(); }
    // Made on first use and then kept, so all calls within a test see the same buttons. Tests of
    // the phone dialog alone never create it.
    LoginPanel& panel() {
        if (!panel_) panel_ = LoginPanel::create();
        return *panel_;
    }
    static eng::Vec2 place(eng::Node* node) { return node->getPosition(); }
    // Names come in the fixed order of this list, whatever their place on the screen, so place()
    // is needed to check the row itself.
    std::vector<std::string> visibleButtons() {
        std::vector<std::string> out;
        for (const char* name : {"btn_quick", "btn_wechat", "btn_tel", "btn_sdkLogin"}) {
            if (panel().button(name)->isVisible()) out.push_back(name);
        }
        return out;
    }
    // Being active is not the end of the opening, hence the extra half second. Gives null if the
    // dialog never came, so callers assert it first.
    LoginPhonePanel* openPhoneDialog() {
        PanelManager::getInstance().createPanel(LoginPhonePanel::MODULE_PATH);
        pumpUntil([] {
            auto* p = PanelManager::getInstance().getPanel("LoginPhonePanel");
            return p && p->isActive();
        });
        hd_->advance(0.5);
        return dynamic_cast<LoginPhonePanel*>(PanelManager::getInstance().getPanel("LoginPhonePanel"));
    }
    void tapNode(eng::Node& node) { hd_->tap(eng::test::HeadlessDirector::centreOf(node)); }
    static std::string textOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    // Two frames are stepped first so that the latest changes are drawn before the picture is
    // taken.
    eng::Image shoot(const std::string& name) {
        hd_->stepFrames(2);
        return shootScreen(director(), std::filesystem::path("test-artifacts") / "login", name);
    }
    LoginPanel* panel_ = nullptr;
};

TEST_F(LoginPanelsTest, TheButtonRowFollowsTheOpenSwitches) {
    EXPECT_TRUE(visibleButtons().empty()) << "all hidden until the controller chooses";
    panel().showAllLoginBtn();
    EXPECT_EQ(visibleButtons(), (std::vector<std::string>{"btn_quick", "btn_wechat", "btn_tel"}));
    EXPECT_EQ(place(panel().button("btn_quick")), (eng::Vec2{-338, -169}));
    EXPECT_EQ(place(panel().button("btn_wechat")), (eng::Vec2{0, -169}));
    EXPECT_EQ(place(panel().button("btn_tel")), (eng::Vec2{340, -169}));
    panel().showSdkLogin();
    EXPECT_FALSE(panel().button("btn_sdkLogin")->isVisible()) << "not a store channel";

    // With "1001" in the mask the quick login is switched off. showQuickLogin() then neither shows
    // its button nor hides the three already up, and after hideAllBtn() it leaves the row empty.
    FuncOpenCheck::getInstance().setMaskMap(Json::array({"1001"}));
    panel().showQuickLogin();
    EXPECT_EQ(visibleButtons().size(), 3u) << "nothing to show changes nothing";
    panel().hideAllBtn();
    panel().showQuickLogin();
    EXPECT_TRUE(visibleButtons().empty());
    panel().showAllLoginBtn();
    EXPECT_EQ(visibleButtons(), (std::vector<std::string>{"btn_wechat", "btn_tel"}));
    // Two buttons get places of their own; they do not keep the 0 and 340 they have in a row of
    // three.
    EXPECT_EQ(place(panel().button("btn_wechat")), (eng::Vec2{-227, -169}));
    EXPECT_EQ(place(panel().button("btn_tel")), (eng::Vec2{200, -169}));
}

TEST_F(LoginPanelsTest, WithoutTheAgreementATapOnlyAsksForIt) {
    panel().showAllLoginBtn();
    hd_->stepFrames(2);
    auto* check = dynamic_cast<eng::CheckButton*>(panel().button("check"));
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isSelected()) << "ticked at start";
    check->setSelected(false);
    tapNode(*panel().button("btn_tel"));
    tapNode(*panel().button("btn_quick"));
    hd_->stepFrames(2);
    // One toast for each of the two taps, and neither the dialog nor an alert behind them.
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{LoginPanel::AGREE_FIRST_TEXT, LoginPanel::AGREE_FIRST_TEXT}));
    EXPECT_EQ(PanelManager::getInstance().getPanel("LoginPhonePanel"), nullptr);
    EXPECT_TRUE(alertTexts().empty());

    check->setSelected(true);
    // The same tap as before, now with the box ticked, shows that the agreement alone held the
    // dialog back.
    tapNode(*panel().button("btn_tel"));
    EXPECT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("LoginPhonePanel") != nullptr; }));
}

TEST_F(LoginPanelsTest, ThePhoneFieldHoldsElevenCharactersAndFlagsABadNumber) {
    LoginPhonePanel* dialog = openPhoneDialog();
    ASSERT_NE(dialog, nullptr);
    eng::EditBox* tel = dialog->telEditBox();
    eng::Node* tip = dialog->layout()->getChildByName("tips1");
    ASSERT_TRUE(tel && tip);
    EXPECT_FALSE(tip->isVisible());
    tel->openKeyboard();
    // Twelve digits go in and the last one is dropped. Deleting one more leaves ten, which is
    // flagged when the editing ends and not while typing.
    tel->insertText("138000000001");
    EXPECT_EQ(tel->getText(), "13800000000") << "at most 11";
    tel->deleteBackward();
    tel->closeKeyboard();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(textOf(tip), "手机号不正确");
    tel->openKeyboard();
    EXPECT_EQ(textOf(tip), "") << "emptied while editing";
    // Brings the number back to eleven digits, so ending the editing leaves the tip empty.
    tel->insertText("0");
    tel->closeKeyboard();
    EXPECT_EQ(textOf(tip), "");
}

TEST_F(LoginPanelsTest, TheResendCountdownRunsSixtySecondsOnTheEngineClock) {
    LoginPhonePanel* dialog = openPhoneDialog();
    ASSERT_NE(dialog, nullptr);
    eng::Node* grey = dialog->layout()->getChildByName("btn_grey");
    eng::Node* code = dialog->layout()->getChildByName("btn_code");
    EXPECT_TRUE(code->isVisible());
    EXPECT_FALSE(grey->isVisible());
    // Called directly, so the countdown is tested without asking the peer for a code.
    dialog->showTicker();
    EXPECT_TRUE(grey->isVisible());
    EXPECT_FALSE(code->isVisible());
    EXPECT_EQ(textOf(grey->getChildByName("txt")), "60S");
    hd_->advance(1.0);
    EXPECT_EQ(textOf(grey->getChildByName("txt")), "59S");
    hd_->advance(30.0);
    // Restarted with 29 seconds left. If the first countdown kept running, it would bring the code
    // button back during the 59.5 seconds that follow.
    dialog->showTicker();
    EXPECT_EQ(textOf(grey->getChildByName("txt")), "60S") << "a new countdown starts again";
    hd_->advance(59.5);
    EXPECT_TRUE(grey->isVisible());
    // Takes the total to 60.5 seconds; stopping half a second to either side of 60 keeps the check
    // off the frame where the countdown ends.
    hd_->advance(1.0);
    EXPECT_FALSE(grey->isVisible());
    EXPECT_TRUE(code->isVisible()) << "the get-code button is back after 60 seconds";
}

TEST_F(LoginPanelsTest, PicturesOfBothPanels) {
    // The login follows the update, whose panel has closed by then.
    PanelManager::getInstance().closePanel("UpdatePanel", true, true);
    // Has to be taken before the first call of panel(), which creates the login node. The later
    // pictures are compared with the one before them, so a difference comes from what was added in
    // between.
    const eng::Image bare = shoot("start_scene");
    panel().showAllLoginBtn();
    const eng::Image buttons = shoot("login_panel");
    // The limits are lower bounds on changed pixels: they prove that something was drawn in the
    // region, not how it looks.
    EXPECT_GT(changedPixels(bare, buttons, 250, 500, 1090, 600), 20000) << "the row of three buttons";
    EXPECT_GT(changedPixels(bare, buttons, 450, 655, 820, 700), 1000) << "the agreement line";

    LoginPhonePanel* dialog = openPhoneDialog();
    ASSERT_NE(dialog, nullptr);
    // The number is set without the keyboard, so no check of the field runs and the tip is put up
    // by hand for the picture.
    dialog->telEditBox()->setText("13800000000");
    dialog->showBindTip("手机号不正确");
    const eng::Image phone = shoot("login_phone_panel");
    EXPECT_GT(changedPixels(buttons, phone, 300, 150, 1030, 600), 150000) << "the dialog's board";
}

}  // namespace
