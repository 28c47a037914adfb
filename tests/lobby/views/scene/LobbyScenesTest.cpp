// The two home scenes after a login against the peer: counts, binding slots, the club and chat
// buttons, the gold lobby with its picker and the store-review mode.
#include "club/config/ClubEventConfig.h"
#include "club/model/ClubManager.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/event/EventUtils.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/component/LobbyChatButtonComponent.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyHome.h"
#include "lobby/views/scene/LobbyScene.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace {

// Slot positions inside the left group, which stands at the screen's top-left corner.
eng::Vec2 slot(int i) {
    // Turns a position measured from the screen centre into one measured from the top-left corner,
    // using half of 1334 x 750. The corner lies at (-667, 375), so a point at (-600, 300) becomes
    // (67, -75). The index isn't checked; the tests use 0 to 2.
    return {LobbyHome::SLOT_X + 667.f, LobbyHome::SLOTS_Y[i] - 375.f};
}

// Tests call enterLobby first, then read nodes of the running scene by path. Those for the gold
// lobby log in with twoLobbies(), change the store or the review mode, and then call
// enterGoldLobby(), so that the scene is built with the change in place.
class LobbyScenes : public LobbyTestBed {
protected:
    // An edition with both lobbies and the PHZ and PDK games, opening in the private-room lobby so
    // that a test can set the store before the gold lobby is built.
    static Json twoLobbies() { return {{"clientId", PLT_CLIENT_RM_PLT_LOBBY}, {"gameList", {1001, 1002}}}; }

    // Has to return void, because ASSERT_TRUE leaves the function with a plain return. The class
    // name alone isn't enough: the scene manager must also have finished preparing, and the half
    // second after that lets the entrance settle.
    void enterGoldLobby() {
        LobbyRoomController::getInstance().enterGoldLobby({}, false, false, PLT_CLIENT_GAME_ID_PHZ);
        ASSERT_TRUE(pumpUntil([] {
            return running() && running()->getClsName() == "GoldLobbyScene" &&
                   !SceneManager::getInstance().isPreparing();
        }));
        advance(0.5);
    }
    // The names of the shown shortcuts in slot order.
    static std::vector<std::string> shortcuts() {
        // The outer loop runs over the slots, so the result follows the screen and not the order
        // of the names. Positions are compared exactly: a visible shortcut that is off its slot is
        // left out, and the comparison in the test then fails.
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            for (const char* name : {"cnidnode", "bindWxnode", "bindtelnode"}) {
                eng::Node* n = sceneNode(std::string("ltNode/") + name);
                if (n && n->isVisible() && n->getPosition().x == slot(i).x && n->getPosition().y == slot(i).y)
                    shown.push_back(name);
            }
        }
        return shown;
    }
};

TEST_F(LobbyScenes, BindingShortcutsFillTheSlotsInOrderAndAClosedSwitchHidesOne) {
    enterLobby();
    UserData* user = LoginController::getInstance().getCurUser();
    ASSERT_NE(user, nullptr);
    auto* scene = dynamic_cast<LobbyScene*>(running());
    ASSERT_NE(scene, nullptr);
    struct Case {
        Json bindInfo;
        std::vector<std::string> expected;
    };
    // With nothing bound all three show. A binding removes its shortcut and the later ones move
    // up: with the card bound, bindWxnode takes slot 0 and bindtelnode slot 1.
    const Case cases[] = {
        {Json::object(), {"cnidnode", "bindWxnode", "bindtelnode"}},
        {{{"bindCardInfo", {{"name", "x"}}}}, {"bindWxnode", "bindtelnode"}},
        {{{"bindWxInfo", {{"nick", "x"}}}, {"bindPhoneInfo", {{"phone", "1"}}}}, {"cnidnode"}},
    };
    for (const Case& c : cases) {
        user->updateBindInfo(c.bindInfo);
        scene->updateUserInfo();
        EXPECT_EQ(shortcuts(), c.expected) << c.bindInfo.dump();
    }
    // The WeChat switch closed: phone takes WeChat's slot.
    FuncOpenCheck::getInstance().setMaskMap(Json::array({FuncOpenCheck::WECHAT_BIND}));
    // The last case left WeChat bound, which hides its shortcut anyway. Clearing the bindings
    // makes the closed switch the one reason for it to be missing.
    user->updateBindInfo(Json::object());
    scene->updateUserInfo();
    EXPECT_EQ(shortcuts(), (std::vector<std::string>{"cnidnode", "bindtelnode"}));
    // shortcuts() would also leave out a node that is visible but off its slot, so the hiding is
    // checked directly.
    EXPECT_FALSE(sceneNode("ltNode/bindWxnode")->isVisible());
}

TEST_F(LobbyScenes, CountsFollowTheGoldAndScoreItemsOnly) {
    enterLobby();
    ASSERT_TRUE(pumpUntil([] { return textOf(sceneNode("top/txt_gold")) == "320"; })) << "items from the peer";
    EXPECT_EQ(textOf(sceneNode("top/txt_score")), "88");
    auto* gold = dynamic_cast<eng::Label*>(sceneNode("top/txt_gold"));
    auto* score = dynamic_cast<eng::Label*>(sceneNode("top/txt_score"));
    // The dash marks a label as untouched. The amounts don't change in this test, so without it a
    // refresh couldn't be told from no refresh.
    gold->setString("-");
    score->setString("-");
    // The item id is part of the event name. 108 and 0 must leave the gold label alone, and they
    // go first because the event for 19 overwrites the dash.
    EventUtils::dispatchEvent(std::string(ItemController::ITEM_CHANGE) + "108");
    EventUtils::dispatchEvent(std::string(ItemController::ITEM_CHANGE) + "0");
    EXPECT_EQ(gold->getString(), "-");
    EventUtils::dispatchEvent(std::string(ItemController::ITEM_CHANGE) + "19");
    EXPECT_EQ(gold->getString(), "320");
    // Marked again so that the 88 below can come from the event for 2623 alone, whatever the
    // earlier events did to this label.
    score->setString("-");
    EventUtils::dispatchEvent(std::string(ItemController::ITEM_CHANGE) + "2623");
    EXPECT_EQ(score->getString(), "88");
}

TEST_F(LobbyScenes, TheClubButtonWaitsForTheClubList) {
    enterLobby();
    // The club asks for its list after the login; until an answer holds it the button waits.
    ClubManager::getInstance().uninitClubList();
    // Sent by hand after the list is dropped, so that the button redraws without one.
    EventUtils::dispatchEvent(CLUB_EVENT_GET_CLUB_LIST);
    int entered = 0;
    EventUtils::registeEventListener("test", CLUB_EVENT_REQUEST_ENTER_CLUB, [&](Json&) { ++entered; });
    EXPECT_EQ(textOf(sceneNode("center/btn_tea/clubName")), "数据加载中");
    EXPECT_FALSE(sceneNode("center/btn_tea/btn_changeClub")->isVisible());
    // While the list is missing, a tap must show the loading notice and send no request to enter a
    // club.
    tapNode(sceneNode("center/btn_tea"));
    EXPECT_TRUE(alertShown("数据加载中"));
    EXPECT_EQ(entered, 0);
    EventUtils::removeAllListeners("test");
}

TEST_F(LobbyScenes, TheChatDotShowsUpToNinetyNineAndADropAfterTheSceneHasGone) {
    // The cases sit on the borders: 0 gives an empty text, 99 is the last count written as a
    // number, and 100 turns into dots.
    const std::pair<int, const char*> badges[] = {{0, ""}, {1, "1"}, {99, "99"}, {100, "···"}};
    for (const auto& [count, text] : badges) EXPECT_EQ(LobbyChatButtonComponent::badgeText(count), text) << count;

    enterLobby();
    auto* scene = dynamic_cast<LobbyScene*>(running());
    ASSERT_NE(scene, nullptr);
    LobbyChatButtonComponent* chat = nullptr;
    // The scene owns its components, so the pointer found here mustn't be used once another scene
    // has been entered.
    for (const auto& c : scene->components) {
        if (auto* found = dynamic_cast<LobbyChatButtonComponent*>(c.get())) chat = found;
    }
    ASSERT_NE(chat, nullptr);
    // The count is answered on a later tick; the scene goes first.
    chat->getUnread();
    SceneManager::getInstance().enterScene(UpdateScene::MODULE_PATH, {}, false);
    ASSERT_TRUE(pumpUntil([] { return running() && running()->getClsName() == "UpdateScene"; }));
    // Leaves time for the late answer to arrive. Getting past this point without a crash is what
    // the test checks.
    advance(4.0);
    SUCCEED() << "the late count found no dot and changed nothing";
}

TEST_F(LobbyScenes, GoldLobbyCountsInTenThousandsAndItsPickerOffersTheEditionsGames) {
    enterLobby(twoLobbies());
    enterGoldLobby();
    // Amounts are shown in units of 万, ten thousand: 12345 / 10000 = 1.2345 becomes 1.23, and
    // 20000 becomes a plain 2 without decimals.
    EXPECT_EQ(textOf(sceneNode("top/txt_gold")), "1.23万") << "12345, the third decimal cut off";
    EXPECT_EQ(textOf(sceneNode("top/txt_score")), "2万") << "20000";
    shoot("gold_lobby");

    eng::KeyValueStore& store = director().getService<eng::KeyValueStore>();
    EXPECT_TRUE(sceneNode("rightNode/moreGameTips")->isVisible()) << "until the picker has been opened";
    tapNode(sceneNode("rightNode/btn_morePlay"));
    // The default is false, so this passes only if the tap really stored the flag.
    EXPECT_TRUE(store.getBoolForKey(GoldLobbyScene::GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK, false));
    EXPECT_FALSE(sceneNode("rightNode/moreGameTips")->isVisible());
    ASSERT_TRUE(
        pumpUntil([] { return LobbyPanels::find("MoreGamePanel") && LobbyPanels::find("MoreGamePanel")->isActive(); }));
    // An active panel may still be moving, so the picture and the button positions wait a little
    // longer.
    advance(0.6);
    shoot("game_picker");
    eng::Node* phz = panelNode("MoreGamePanel", "gameList/phzBtn");
    eng::Node* pdk = panelNode("MoreGamePanel", "gameList/pdkBtn");
    EXPECT_TRUE(phz->isVisible());
    EXPECT_EQ(phz->getPosition(), (eng::Vec2{-375, 124}));
    EXPECT_TRUE(pdk->isVisible());
    // The slots are 384 points apart, from -375 to 9. The edition lists two games, so two slots
    // are filled and the mjBtn button stays hidden.
    EXPECT_EQ(pdk->getPosition(), (eng::Vec2{9, 124})) << "PDK takes the second slot";
    EXPECT_FALSE(panelNode("MoreGamePanel", "gameList/mjBtn")->isVisible());

    // Registered after the picker has opened, so the count covers its closing and nothing earlier.
    int replays = 0;
    EventUtils::registeEventListener("test", LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION,
                                     [&](Json&) { ++replays; });
    // One tap both selects the game and closes the panel. The button goes with the panel, so pdk
    // mustn't be used after this.
    tapNode(pdk);
    advance(0.5);
    EXPECT_EQ(GoldLobbyController::getInstance().getSelectGameId(), PLT_CLIENT_GAME_ID_PDK);
    EXPECT_EQ(LobbyPanels::find("MoreGamePanel"), nullptr);
    EXPECT_EQ(replays, 1) << "closing the picker replays the gold lobby's entrance";
    EventUtils::removeAllListeners("test");
}

TEST_F(LobbyScenes, TheTipStaysHiddenOnceThePickerWasOpened) {
    enterLobby(twoLobbies());
    // Sets the same flag that a tap on the picker button stores, here before the gold lobby is
    // built.
    director().getService<eng::KeyValueStore>().setBoolForKey(GoldLobbyScene::GOLD_LOBBY_KEY_KEY_MORE_GAME_CLICK, true);
    enterGoldLobby();
    EXPECT_FALSE(sceneNode("rightNode/moreGameTips")->isVisible());
}

TEST_F(LobbyScenes, StoreReviewHidesTheGoldLobbysOptionalButtons) {
    enterLobby(twoLobbies());
    PlatformManager::getInstance().setReview(true);
    // With nothing bound all three shortcuts would normally show, so review mode is what hides
    // them below.
    LoginController::getInstance().getCurUser()->updateBindInfo(Json::object());
    enterGoldLobby();
    for (const char* path :
         {"bottom/btn_act", "bottom/btn_chat", "rtNode/btn_custom", "rtNode/btn_share", "rightNode/btn_rank",
          "rightNode/btn_siren", "ltNode/cnidnode", "ltNode/bindWxnode", "ltNode/bindtelnode"}) {
        EXPECT_FALSE(sceneNode(path)->isVisible()) << path;
    }
    EXPECT_TRUE(sceneNode("bottom/btn_mail")->isVisible());
    // With the three shortcuts hidden, the entry moves up to the top of the group instead of
    // leaving a gap.
    EXPECT_EQ(sceneNode("ltNode/gtNode")->getPosition(), slot(0)) << "the transfer entry takes the first slot";
    // The platform manager is one object for the whole process, so review mode would otherwise
    // stay on for later tests.
    PlatformManager::getInstance().setReview(false);
}

}  // namespace
