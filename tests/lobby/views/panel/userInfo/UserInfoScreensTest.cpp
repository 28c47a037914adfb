// The profile, binding and register dialogs against the peer: what each shows for the player's
// state, what its controls send, and how they look (shots checked for overlaps).
#include "common/controller/FuncOpenCheck.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/SceneManager.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/HeadController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/userInfo/BindPhonePanel.h"
#include "lobby/views/panel/userInfo/ModifyHeadPanel.h"
#include "lobby/views/panel/userInfo/RegisterPanel.h"
#include "lobby/views/panel/userInfo/UserInfoNode.h"
#include "lobby/views/panel/userInfo/UserInfoPanel.h"
#include "lobby/views/scene/LobbyScene.h"
#include "names/LobbyEventConfig.h"

namespace {

// Each test enters the lobby as a first-time player, so RegisterPanel comes up by itself. The
// register tests work on that dialog; the others call registered() first, which puts it and its
// follow-ups away, and then open their own dialog through UserInfoController or a tap. Results are
// read from three sides: the nodes of the panel, the requests the peer received, and CurrentUser.
class UserInfoScreensTest : public LobbyTestBed {
protected:
    void SetUp() override {
        // The item names decide the reward slots.
        Json itemNames = Json::array();
        // Kept in a named local because the range-for walks a reference into it; looping over
        // worldFile(...)["rules"] directly could leave the loop reading a destroyed temporary.
        const Json items = worldFile("items.json");
        for (const Json& rule : items["rules"]) {
            if (rule["path"] == "item.synItemConf") itemNames.push_back(rule);
        }
        // A player without a head, who meets the register dialog at the first login, with only
        // the phone bound.
        const Json login = scenarioFile("login.json");
        // Copied by value, unlike the rules above, because a matching rule is edited before it is
        // handed on and login is const.
        for (Json rule : login["rules"]) {
            const std::string path = rule["path"];
            if ((path == "auth.authAccount" || path == "auth.authToken") && rule.contains("setState")) {
                rule["reply"]["body"]["userInfo"]["avatar"] = "";
                // Replaces the whole bindInfo, so a card or WeChat binding in the scenario is
                // dropped too. The tests of the binding buttons, the lobby shortcuts and head slot
                // 5 rely on those two being unbound.
                rule["reply"]["body"]["bindInfo"] = {{"bindPhoneInfo", {{"phone", "138****0000"}}}};
                itemNames.push_back(rule);
            }
        }
        // The altered login rules go in with enterLobby because they must be in place before the
        // login they answer.
        enterLobby(Json::object(), itemNames);
        PopManager::init();
        EventUtils::registeEventListener("UserInfoScreensTest", LobbyEventConfig::LOBBY_EVT_REGISTER_CLOSE,
                                         [this](Json&) { ++registerCloses; });
    }
    // The listener captured this fixture; left registered, a later close event would write to a
    // destroyed object.
    void TearDown() override { EventUtils::removeAllListeners("UserInfoScreensTest"); }
    // Asks for the layout as well as the active flag, so that node lookups after a successful wait
    // have a tree to search.
    static bool shown(const std::string& cls) {
        BasePanel* p = LobbyPanels::find(cls);
        return p && p->isActive() && p->layout();
    }
    bool waitShown(const std::string& cls) {
        // The result is taken before the extra half second, which gives the dialog time to settle
        // before its nodes are read or tapped.
        const bool ok = pumpUntil([&] { return shown(cls); });
        advance(0.5);
        return ok;
    }
    bool waitGone(const std::string& cls) {
        // Gone means no longer found at all, not just hidden. Tests that reopen the same class
        // depend on this, since waitShown could otherwise match the old dialog.
        return pumpUntil([&] { return LobbyPanels::find(cls) == nullptr; });
    }
    // Registered, with nothing queued or open: the start of the tests of the other dialogs.
    void registered(const std::string& head) {
        // A failed ASSERT in a helper returns from the helper alone: the failure is recorded, but
        // the calling test carries on with its next line.
        ASSERT_TRUE(waitShown("RegisterPanel"));
        CurrentUser::get()->updateHead(head);
        putAwayLoginDialogs();
        // The binding pop-ups the register's close queued open once their rewards arrive, which
        // may be after the quiet seconds: they are waited for and put away too.
        ASSERT_TRUE(pumpUntil([] { return !UserInfoController::getInstance().hasWaitingView(); }));
        putAwayLoginDialogs();
    }
    // A null node counts as not shown, so EXPECT_FALSE(isShown(...)) holds for a missing node as
    // well as for a hidden one, while EXPECT_TRUE also proves that the node exists.
    static bool isShown(eng::Node* n) { return n && NodeEx::isVisible(*n); }
    static eng::EditBox* edit(const std::string& cls, const std::string& path) {
        return dynamic_cast<eng::EditBox*>(panelNode(cls, path));
    }
    // Types into a box as a player does: focus, text, leave.
    static void type(eng::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        // The order matters: the dialogs' error texts and accepted mark are expected once the box
        // has been left, so the text goes in between opening and closing the keyboard.
        box->openKeyboard();
        box->setText(text);
        box->closeKeyboard();
    }
    Json lastBody(const std::string& path) {
        const auto sent = receivedOn(path);
        // Null when nothing was sent on that path; callers that read fields from the result wait
        // for the request or its effect first.
        return sent.empty() ? Json() : bodyOf(sent.back());
    }
    // The profile change of that update type last sent (the first login also sends its location).
    Json changeOf(int updateType) {
        // Stays null when no change of that type was sent, which the tests use as "not sent".
        // Later matches overwrite earlier ones, so the last wins.
        Json found;
        for (const auto& r : receivedOn("player.changeUserInfo")) {
            const Json body = bodyOf(r);
            if (body.value("updateType", 0) == updateType) found = body;
        }
        return found;
    }
    static std::string headUrl(int id) { return HeadController::getInstance().headOf(id)->url; }

    int registerCloses = 0;
};

TEST_F(UserInfoScreensTest, FirstLoginRegistersWithTheChosenSexAndHead) {
    ASSERT_TRUE(waitShown("RegisterPanel"));
    EXPECT_FALSE(SceneManager::getInstance().isBackKeyEnable());
    EXPECT_EQ(panelNode("RegisterPanel", "close"), nullptr) << "registration is mandatory";
    EXPECT_FALSE(edit("RegisterPanel", "nameEditBox")->getText().empty()) << "a random name to start with";
    EXPECT_TRUE(isShown(panelNode("RegisterPanel", "sex1/selected")));
    EXPECT_TRUE(isShown(panelNode("RegisterPanel", "head1/selected")));
    // The WeChat rewards of the peer: 10 of "元宝", 5000 of "金币".
    EXPECT_EQ(textOf(panelNode("RegisterPanel", "bind_reward/item1/num")), "10");
    EXPECT_EQ(textOf(panelNode("RegisterPanel", "bind_reward/item2/num")), "5000");
    shoot("register_panel");
    // One tap moves two selections: head2 also switches the sex from sex1 to sex2. The request
    // then carries sex 1 and the address of built-in head 4, so the numbers in the node names are
    // neither the sex value nor the head id that is sent.
    tapNode(panelNode("RegisterPanel", "head2"));
    EXPECT_FALSE(isShown(panelNode("RegisterPanel", "sex1/selected")));
    EXPECT_TRUE(isShown(panelNode("RegisterPanel", "sex2/selected")));
    EXPECT_TRUE(isShown(panelNode("RegisterPanel", "head2/selected")));
    // Set without focusing or leaving the box, so the request has to carry the box's content as it
    // stands when confirm is tapped.
    edit("RegisterPanel", "nameEditBox")->setText("跑胡子新人");
    tapNode(panelNode("RegisterPanel", "btn_confirm"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("player.changeUserInfoFirstTime").empty(); }));
    // The whole body is compared, so an extra or missing field fails just as a wrong value does.
    EXPECT_EQ(lastBody("player.changeUserInfoFirstTime"),
              (Json{{"nickName", "跑胡子新人"}, {"sex", 1}, {"avatar", headUrl(4)}}));
    ASSERT_TRUE(waitGone("RegisterPanel"));
    EXPECT_EQ(registerCloses, 1);
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
    EXPECT_EQ(CurrentUser::get()->getHead(), headUrl(4));
}

TEST_F(UserInfoScreensTest, WithTheWechatSwitchClosedTheRegisterShowsOnlyACentredConfirm) {
    ASSERT_TRUE(waitShown("RegisterPanel"));
    // Read first to show that the 0 expected at the end is a move: were the button at 0 from the
    // start, the last check would hold without any centring.
    const float before = panelNode("RegisterPanel", "btn_confirm")->getPositionX();
    EXPECT_NE(before, 0.f);
    PanelManager::getInstance().closePanel("RegisterPanel", true);
    ASSERT_TRUE(waitGone("RegisterPanel"));
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable()) << "restored however it ends";
    // The switch is closed while no register dialog is open, and a new one is opened after it. The
    // case covered is a dialog built with the switch closed, not one changed while it is on
    // screen.
    FuncOpenCheck::getInstance().setMaskMap({FuncOpenCheck::WECHAT_BIND});
    UserInfoController::getInstance().openRegisterPanel();
    ASSERT_TRUE(waitShown("RegisterPanel"));
    EXPECT_FALSE(isShown(panelNode("RegisterPanel", "btn_wechat")));
    EXPECT_FALSE(isShown(panelNode("RegisterPanel", "bind_reward")));
    EXPECT_EQ(panelNode("RegisterPanel", "btn_confirm")->getPositionX(), 0.f);
    shoot("register_panel_no_wechat");
}

TEST_F(UserInfoScreensTest, ASyncedWechatBindingClosesTheRegisterDialog) {
    ASSERT_TRUE(waitShown("RegisterPanel"));
    UserInfoController& info = UserInfoController::getInstance();
    // The controller is called directly, so no WeChat client takes part and confirm is not tapped:
    // the binding by itself has to close the dialog and raise the close event once.
    info.openWechat(true);
    info.bindWechat("wx-register", true);
    ASSERT_TRUE(waitGone("RegisterPanel"));
    EXPECT_EQ(lastBody("player.bindWechat").value("syncUserInfo", false), true);
    EXPECT_EQ(registerCloses, 1);
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
    // SetUp left the phone as the sole binding, so a true here comes from the binding made in this
    // test.
    EXPECT_TRUE(CurrentUser::get()->isBindWechat());
}

TEST_F(UserInfoScreensTest, TheHeadDialogMarksTheHeadInUseAndSendsTheChoice) {
    registered("");
    struct Case {
        std::string head;
        int slot;
    };
    // An address that is none of the built-in heads falls to slot 5, the WeChat slot. The order
    // counts: the last case leaves head 1 in use, and the steps after the loop rely on that when
    // they tap head_2 and expect head_1 to lose its check.
    const Case cases[] = {{headUrl(3), 3}, {"http://127.0.0.1:1/wx/head.png", 5}, {headUrl(1), 1}};
    for (const Case& c : cases) {
        CurrentUser::get()->updateHead(c.head);
        UserInfoController::getInstance().openModifyHead();
        ASSERT_TRUE(waitShown("ModifyHeadPanel"));
        const std::string used = "head_" + std::to_string(c.slot);
        EXPECT_EQ(ModifyHeadPanel::getHeadIndex(), c.slot) << c.head;
        EXPECT_TRUE(isShown(panelNode("ModifyHeadPanel", used + "/checked"))) << c.head;
        EXPECT_TRUE(isShown(panelNode("ModifyHeadPanel", used + "/head_used"))) << c.head;
        // While the checked head is the one in use, btn_gray stands in place of btn_use; checking
        // another head brings btn_use back, as the tap on head_2 below shows.
        EXPECT_TRUE(isShown(panelNode("ModifyHeadPanel", "btn_gray"))) << c.head;
        EXPECT_FALSE(isShown(panelNode("ModifyHeadPanel", "btn_use"))) << c.head;
        if (c.slot == 3) shoot("modify_head_panel");
        PanelManager::getInstance().closePanel("ModifyHeadPanel", true);
        ASSERT_TRUE(waitGone("ModifyHeadPanel"));
    }
    // Another built-in head is sent by its address.
    UserInfoController::getInstance().openModifyHead();
    ASSERT_TRUE(waitShown("ModifyHeadPanel"));
    tapNode(panelNode("ModifyHeadPanel", "head_2"));
    EXPECT_TRUE(isShown(panelNode("ModifyHeadPanel", "btn_use")));
    EXPECT_FALSE(isShown(panelNode("ModifyHeadPanel", "head_1/checked")));
    tapNode(panelNode("ModifyHeadPanel", "btn_use"));
    ASSERT_TRUE(waitGone("ModifyHeadPanel"));
    EXPECT_EQ(changeOf(UserInfoController::AVATAR), (Json{{"userInfo", {{"avatar", headUrl(2)}}}, {"updateType", 4}}));
    // The WeChat slot without a binding leads to the binding dialog instead.
    UserInfoController::getInstance().openModifyHead();
    ASSERT_TRUE(waitShown("ModifyHeadPanel"));
    // Taken before the taps for comparison: afterwards the last AVATAR change must still be the
    // one for head 2, and no WECHAT_AVATAR change may exist, because slot 5 without a binding
    // leads to a dialog and sends no head.
    const Json lastHead = changeOf(UserInfoController::AVATAR);
    tapNode(panelNode("ModifyHeadPanel", "head_5"));
    tapNode(panelNode("ModifyHeadPanel", "btn_use"));
    ASSERT_TRUE(waitShown("BindWechatPanel"));
    EXPECT_EQ(LobbyPanels::find("ModifyHeadPanel"), nullptr);
    EXPECT_EQ(changeOf(UserInfoController::AVATAR), lastHead);
    EXPECT_TRUE(changeOf(UserInfoController::WECHAT_AVATAR).is_null());
}

TEST_F(UserInfoScreensTest, TheProfileShowsTheOpenBindingRowsAndKeepsItsTabViews) {
    registered(headUrl(1));
    struct Case {
        Json masked;
        bool boundAll;
    };
    // The switches stay closed once closed: the closed case goes last.
    const Case cases[] = {{Json::array(), false},
                          {Json::array(), true},
                          {{FuncOpenCheck::PHONE_BIND, FuncOpenCheck::CNID_BIND, FuncOpenCheck::WECHAT_BIND}, true}};
    // What each case expects: open and not all bound shows the rows with the card and WeChat
    // buttons; open and all bound shows the rows with the bound data and no buttons; closed hides
    // rows and buttons even though everything is bound.
    for (const Case& c : cases) {
        FuncOpenCheck::getInstance().setMaskMap(c.masked);
        if (c.boundAll) {
            UserData* user = CurrentUser::get();
            // Written straight into the user, with no request, and before openUserInfo so that the
            // dialog opens on the new state. The phone needs no entry, as SetUp has bound it.
            user->bindInfo["bindCardInfo"] = {{"idCard", "430***********1234"}};
            user->bindInfo["bindWxInfo"] = {{"nickName", "微信玩家"}};
        }
        UserInfoController::getInstance().openUserInfo();
        ASSERT_TRUE(waitShown("UserInfoPanel"));
        const bool open = c.masked.empty();
        auto* panel = dynamic_cast<UserInfoPanel*>(LobbyPanels::find("UserInfoPanel"));
        ASSERT_NE(panel, nullptr);
        auto* info = dynamic_cast<UserInfoNode*>(panel->tabView(1));
        ASSERT_NE(info, nullptr);
        eng::Node* root = info->layout();
        ASSERT_NE(root, nullptr);
        for (const char* row : {"txt_phone", "txt_cnid", "txt_wechat", "txt3", "txt4", "txt5"})
            EXPECT_EQ(isShown(root->getChildByName(row)), open) << row << " " << c.masked;
        EXPECT_FALSE(isShown(root->getChildByName("btn_phone"))) << "the phone is bound";
        EXPECT_EQ(isShown(root->getChildByName("btn_cnid")), open && !c.boundAll);
        EXPECT_EQ(isShown(root->getChildByName("btn_wechat")), open && !c.boundAll);
        if (open && c.boundAll) {
            EXPECT_EQ(textOf(root->getChildByName("txt_wechat")), "微信玩家");
            EXPECT_EQ(textOf(root->getChildByName("txt_phone")), "138****0000");
        }
        if (open && !c.boundAll) shoot("user_info_panel");
        panel->selTab(2);
        // The address is kept and compared after going to tab 1 and back. The detour makes the
        // second selTab(2) a real switch, so an equal address means the view was hidden and used
        // again.
        eng::Node* heads = panel->tabView(2);
        panel->selTab(1);
        panel->selTab(2);
        EXPECT_EQ(panel->tabView(2), heads) << "views are built once";
        EXPECT_FALSE(panel->tabView(1)->isVisible());
        // A tab has two nodes that take turns: sel_2 shows while the tab is current, and tab_2 is
        // hidden meanwhile.
        EXPECT_FALSE(isShown(panelNode("UserInfoPanel", "tab_2")));
        EXPECT_TRUE(isShown(panelNode("UserInfoPanel", "sel_2")));
        PanelManager::getInstance().closePanel("UserInfoPanel", true);
        // The next case must not start before this dialog is gone, or its waitShown could succeed
        // on the old one with the old state.
        ASSERT_TRUE(waitGone("UserInfoPanel"));
    }
}

TEST_F(UserInfoScreensTest, TheSexDialogSendsTheChoiceEvenUnchanged) {
    registered(headUrl(1));
    UserInfoController::getInstance().openModifySex();
    ASSERT_TRUE(waitShown("ModifySexPanel"));
    shoot("modify_sex_panel");
    // Confirmed without touching a choice: the dialog still sends the sex already selected, here
    // 1.
    tapNode(panelNode("ModifySexPanel", "confirmbtn"));
    // Waits for a change of type SEX and not for any request on the path, because the location
    // sent at the first login uses the same path.
    ASSERT_TRUE(pumpUntil([this] { return !changeOf(UserInfoController::SEX).is_null(); }));
    EXPECT_EQ(changeOf(UserInfoController::SEX), (Json{{"userInfo", {{"sex", 1}}}, {"updateType", 1}}));
}

TEST_F(UserInfoScreensTest, ABadPhoneSendsNothingAndTheResendWaitsSixtySeconds) {
    registered(headUrl(1));
    UserInfoController::getInstance().openBindPhone();
    ASSERT_TRUE(waitShown("BindPhonePanel"));
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "reward1/lab")), "元宝*20");
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "reward2/lab")), "金币*2000");
    // Seven digits, against the eleven accepted further down. The tip is there once the box is
    // left, before btn_code is tapped.
    type(edit("BindPhonePanel", "edit_phone"), "1380000");
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "tips1")), BindPhonePanel::BAD_PHONE_TEXT);
    tapNode(panelNode("BindPhonePanel", "btn_code"));
    // An absence cannot be waited for with pumpUntil, so a fixed second gives a wrongly sent
    // request time to reach the peer before the check.
    advance(1);
    EXPECT_TRUE(receivedOn("player.checkPhone").empty());
    EXPECT_FALSE(isShown(panelNode("BindPhonePanel", "time")));
    type(edit("BindPhonePanel", "edit_phone"), "13800001111");
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "tips1")), "");
    tapNode(panelNode("BindPhonePanel", "btn_code"));
    ASSERT_TRUE(pumpUntil([] { return isShown(panelNode("BindPhonePanel", "time")); }));
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "time")), "60s");
    EXPECT_FALSE(isShown(panelNode("BindPhonePanel", "btn_code")));
    shoot("bind_phone_panel");
    // The countdown starts at 60s, so 59.05 seconds lands just past the 59th tick: 60 - 59 leaves
    // "1s", with the button still hidden. One more second makes 60.05, past the end, and the
    // button replaces the time again.
    advance(59.05);
    EXPECT_EQ(textOf(panelNode("BindPhonePanel", "time")), "1s");
    EXPECT_FALSE(isShown(panelNode("BindPhonePanel", "btn_code")));
    advance(1);
    EXPECT_FALSE(isShown(panelNode("BindPhonePanel", "time")));
    EXPECT_TRUE(isShown(panelNode("BindPhonePanel", "btn_code")));
}

TEST_F(UserInfoScreensTest, TheCardDialogMarksAnAcceptedNameAndSendsTheCardFirst) {
    registered(headUrl(1));
    UserInfoController::getInstance().openBindCNID();
    ASSERT_TRUE(waitShown("BindCNIDPanel"));
    type(edit("BindCNIDPanel", "edit_name"), "张三");
    EXPECT_TRUE(isShown(panelNode("BindCNIDPanel", "icon")));
    // Focusing the box takes the mark away although the accepted text is still in it: the mark
    // belongs to a box that has been left.
    edit("BindCNIDPanel", "edit_name")->openKeyboard();
    EXPECT_FALSE(isShown(panelNode("BindCNIDPanel", "icon")));
    edit("BindCNIDPanel", "edit_name")->closeKeyboard();
    // Seventeen characters, one short, give the error. The same digits with a closing X make
    // eighteen and clear it, so a letter in the last place has to be accepted.
    type(edit("BindCNIDPanel", "edit_id"), "43010219900101123");
    EXPECT_EQ(textOf(panelNode("BindCNIDPanel", "tips2")), "身份证号错误");
    type(edit("BindCNIDPanel", "edit_id"), "43010219900101123X");
    EXPECT_EQ(textOf(panelNode("BindCNIDPanel", "tips2")), "");
    shoot("bind_cnid_panel");
    tapNode(panelNode("BindCNIDPanel", "btn"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("player.bindIDCard").empty(); }));
    const Json sent = lastBody("player.bindIDCard");
    // Fields are read one by one, so others in the body do not matter here. The wait above makes
    // sure there is a body to read.
    EXPECT_EQ(sent.value("idCard", ""), "43010219900101123X");
    EXPECT_EQ(sent.value("name", ""), "张三");
}

TEST_F(UserInfoScreensTest, TheNicknameDialogShowsTheLackMarkEvenWithAFreeChange) {
    registered(headUrl(1));
    // Added before the dialog opens, so that its query meets this answer. The player is expected
    // to hold less than the price of 99999, while freeTimes 1 would cover the change: the lack
    // mark must follow the price and ignore the free change.
    ASSERT_TRUE(peer->addScenario(
        {{"rules",
          {{{"path", "player.getChangeNickNameInfo"},
            {"reply",
             {{"body", {{"statusCode", 0}, {"freeTimes", 1}, {"items", {{{"itemId", 19}, {"num", 99999}}}}}}}}}}}}));
    UserInfoController::getInstance().openModifyNick();
    ASSERT_TRUE(waitShown("ModifyNickPanel"));
    EXPECT_EQ(textOf(panelNode("ModifyNickPanel", "txt2")), "99999");
    EXPECT_TRUE(isShown(panelNode("ModifyNickPanel", "tips2")));
    EXPECT_EQ(UserInfoController::getInstance().getFreeTimes(), 1);
    shoot("modify_nick_panel");
}

TEST_F(UserInfoScreensTest, TheLobbysHeadAndBindingShortcutsOpenTheirDialogs) {
    registered(headUrl(1));
    LobbyScene* lobby = dynamic_cast<LobbyScene*>(running());
    ASSERT_NE(lobby, nullptr);
    lobby->updateHead();
    tapNode(sceneNode("ltNode/head/headSprite"));
    ASSERT_TRUE(waitShown("UserInfoPanel"));
    PanelManager::getInstance().closePanel("UserInfoPanel", true);
    ASSERT_TRUE(waitGone("UserInfoPanel"));
    // Both shortcuts are visible because SetUp left the card and WeChat unbound; a player with
    // those bindings would not fit this test.
    const std::pair<const char*, const char*> shortcuts[] = {{"ltNode/cnidnode", "BindCNIDPanel"},
                                                             {"ltNode/bindWxnode", "BindWechatPanel"}};
    for (const auto& [node, cls] : shortcuts) {
        ASSERT_TRUE(isShown(sceneNode(node))) << node;
        tapNode(sceneNode(node));
        ASSERT_TRUE(waitShown(cls)) << node;
        PanelManager::getInstance().closePanel(cls, true);
        ASSERT_TRUE(waitGone(cls));
    }
}

}  // namespace
