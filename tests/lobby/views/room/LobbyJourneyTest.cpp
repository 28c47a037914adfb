// The player's road from the lobby into a round, against the peer over the real stream, by
// touches: the lobby scene, the join button, the six digits on the room keypad, the waiting
// room as the other seats fill, ready, and the table.
#include <filesystem>

#include "club/controller/ClubSetRulesPanelController.h"
#include "club/run.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/room/RoomPlayerItem.h"
#include "lobby/views/panel/room/RoomPlayerNode.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/run.h"
#include "phz/views/scene/PHZGameScene.h"
#include "platform/PlatformConfig.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Plays the way from the lobby into a round by touches, with a scripted peer on the other end.
// `SetUp` boots the client, logs in and waits for the lobby; the tests then type a code on the
// keypad, wait for the waiting room and go on to the table. Panels come and go with the peer's
// answers, so the helpers look their nodes up again on each call and give null while something is
// missing. That makes them fit as conditions for `pumpUntil`, which the tests use after steps that
// need an answer.
class LobbyJourney : public LoginTestBed {
protected:
    void SetUp() override {
        // The peer and its rules come first: the login below already talks to it.
        startPeer(scenarioFile("lobby_room.json")["rules"]);
        // A client whose home is the private-room lobby, with its join button.
        boot({{"clientId", PLT_CLIENT_RM_PLT_LOBBY}});
        // The club and the game are made known before the login, so that the keypad, the waiting
        // room and the table can be opened once the lobby is up.
        ViewRegistry::registerModule("club.run", &club::run);
        phz::run();
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        advance(0.5);
    }

    // Null between scenes and before the scene's layout is there, not just for an unknown path.
    eng::Node* lobbyNode(const std::string& path) {
        BaseScene* scene = SceneManager::getInstance().getRunScene();
        return scene && scene->layout() ? scene->layout()->getChildByPath(path) : nullptr;
    }
    // Taps the node's centre through the director, so the touch takes the normal way and can be
    // caught by whatever lies on top. The short advance lets the tap's effect run before the next
    // step.
    void tapNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.05);
    }
    ClubJoinClubPanel* keypad() { return dynamic_cast<ClubJoinClubPanel*>(LobbyPanels::find("ClubJoinClubPanel")); }
    RoomPanel* room() { return dynamic_cast<RoomPanel*>(LobbyPanels::find("RoomPanel")); }
    // Positions count from 1 in the order of the keypad's children. The upper bound is checked
    // here; a position below 1 is not allowed for.
    eng::Node* key(int position) {
        eng::Node* keys = keypad() && keypad()->layout() ? keypad()->layout()->getChildByName("numbers") : nullptr;
        return keys && position <= static_cast<int>(keys->getChildrenCount()) ? keys->getChildren()[position - 1].get()
                                                                              : nullptr;
    }
    // Digits 1 to 9 sit at the position of their own value and 0 at position 11, so "105" taps
    // keys 1, 11 and 5. Characters other than digits have no key here.
    void typeCode(const std::string& digits) {
        for (char c : digits) tapNode(key(c == '0' ? 11 : c - '0'));
    }
    void openKeypad() {
        tapNode(lobbyNode("center/btn_joinRoom"));
        // An existing keypad may still be loading; its keys can be tapped only once it is active.
        ASSERT_TRUE(pumpUntil([this] { return keypad() && keypad()->isActive(); }));
    }
    // The seats are the first child of "playerNode". The holder can be there before that child, so
    // null here means the room is not ready yet.
    RoomPlayerNode* seats() {
        eng::Node* holder = room() && room()->layout() ? room()->layout()->getChildByName("playerNode") : nullptr;
        return holder && holder->getChildrenCount() ? dynamic_cast<RoomPlayerNode*>(holder->getChildren()[0].get())
                                                    : nullptr;
    }
    // Counts the views 1 to 3 that have a player item; 0 while the seats are not built, so it can
    // be polled from the start.
    int seatedItems() {
        int n = 0;
        for (int view = 1; view <= 3; ++view) n += seats() && seats()->playerItem(view) ? 1 : 0;
        return n;
    }
    eng::Node* roomNode(const std::string& path) {
        return room() && room()->layout() ? room()->layout()->getChildByPath(path) : nullptr;
    }
    eng::Image shoot(const std::string& name) {
        drawFrame();
        return shootScreen(director(), std::filesystem::path("test-artifacts") / "lobbyscene", name);
    }
};

// The whole way in one go. Each stage is awaited before the next touch, and the messages the peer
// received show what the client really sent.
TEST_F(LobbyJourney, SixDigitsOnTheKeypadLeadIntoTheWaitingRoomAndReadyStartsTheRound) {
    shoot("lobby_scene");
    openKeypad();
    typeCode("12345");
    EXPECT_TRUE(receivedOn("room.join").empty()) << "five digits send nothing";
    shoot("keypad");
    // The sixth digit alone sends the join; no confirming key is tapped.
    typeCode("6");
    ASSERT_TRUE(pumpUntil([this] { return seats() != nullptr; }));
    ASSERT_EQ(receivedOn("room.join").size(), 1u);
    // The join carries the code as text, just as it was typed, whereas the ready message further
    // down carries it as a number.
    EXPECT_EQ(bodyOf(receivedOn("room.join")[0]), (Json{{"code", "123456"}}));
    EXPECT_EQ(keypad(), nullptr) << "a joined room closes the keypad";
    auto* num = dynamic_cast<eng::Label*>(roomNode("top/roomNum"));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->getString(), "123456");

    // Two seats at the join: the own one at the bottom, the creator counter-clockwise after it.
    EXPECT_EQ(seatedItems(), 2);
    ASSERT_NE(seats()->playerItem(1), nullptr);
    EXPECT_TRUE(seats()->playerItem(1)->player()->isSelf());
    ASSERT_NE(seats()->playerItem(3), nullptr);
    EXPECT_EQ(seats()->playerItem(3)->player()->getPlayerUid(), "2001");
    shoot("waiting_room_2_seats");
    EXPECT_FALSE(roomNode("top/btn_diss")->isVisible()) << "not the creator";

    // The peer's sit-downs come on its own clock: the first confirms the two, the second
    // brings the third player.
    ASSERT_TRUE(pumpUntil([this] { return seatedItems() == 3; }));
    ASSERT_NE(seats()->playerItem(2), nullptr);
    EXPECT_EQ(seats()->playerItem(2)->player()->getNickName(), "小李飞刀");
    shoot("waiting_room_3_seats");

    // The ready button is taken from the "normal" group, the one a room without a club shows.
    eng::Node* ready = roomNode("bottomRight/normal/btn_ready");
    ASSERT_TRUE(ready && ready->isVisible());
    tapNode(ready);
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.ready").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.ready")[0]), (Json{{"code", 123456}, {"ready", true}}));
    // The round has begun once the running scene is the table's. The cast gives null for the lobby
    // scene, so the wait goes on until the change.
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene()); }));
    advance(0.2);
    EXPECT_EQ(room(), nullptr) << "the table takes the waiting room's place";
}

// The table plays its own music in place of the lobby's, and the lobby's plays again once the
// table hands the player back to the lobby.
TEST_F(LobbyJourney, TheTablesMusicGivesWayToTheLobbysAgainOnTheWayBack) {
    EXPECT_EQ(AudioManager::getPreviousMusic(), LobbyResConfig::LOBBY_BACK_MUSIC);
    openKeypad();
    typeCode("123456");
    // Waits for the third player too, so ready is tapped in a full room.
    ASSERT_TRUE(pumpUntil([this] { return seatedItems() == 3; }));
    tapNode(roomNode("bottomRight/normal/btn_ready"));
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene()); }));
    EXPECT_EQ(AudioManager::getPreviousMusic(), phz::resIndex::AUDIO_GAME_BGM);

    // The event stands for the table handing the player back; the lobby has to be up again before
    // the music is compared.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY, Json::object());
    ASSERT_TRUE(waitForLobby());
    EXPECT_EQ(AudioManager::getPreviousMusic(), LobbyResConfig::LOBBY_BACK_MUSIC);
}

TEST_F(LobbyJourney, ARefusedCodeKeepsTheKeypadAndItsDigits) {
    openKeypad();
    // Six digits again, so the join does go out; the peer refuses this code and the alert is its
    // answer.
    typeCode("654321");
    ASSERT_TRUE(pumpUntil([this] { return alertShown("房间不存在"); }));
    ASSERT_NE(keypad(), nullptr);
    EXPECT_EQ(keypad()->getText(), "654321");
    EXPECT_EQ(room(), nullptr);
    typeCode("9");
    EXPECT_EQ(keypad()->getText(), "654321") << "a full text takes no seventh digit";
    // The extra key neither changes the text nor sends the code a second time.
    EXPECT_EQ(receivedOn("room.join").size(), 1u);
}

// The keypad opened, closed before its layout has loaded and opened again: one keypad comes up,
// stays, and joins.
TEST_F(LobbyJourney, TheKeypadClosedWhileLoadingAndOpenedAgainComesUpOnceAndJoins) {
    eng::Node* join = lobbyNode("center/btn_joinRoom");
    ASSERT_NE(join, nullptr);
    // Tapped without `tapNode`, whose short advance could let the layout finish loading. The test
    // needs the keypad to exist but not be active yet.
    hd_->tap(eng::test::HeadlessDirector::centreOf(*join));
    ASSERT_NE(keypad(), nullptr);
    ASSERT_FALSE(keypad()->isActive()) << "still loading";
    // The close falls between the two asks and before the layout has arrived, so the first load is
    // still under way when the second tap comes.
    PanelManager::getInstance().closePanel("ClubJoinClubPanel");
    hd_->tap(eng::test::HeadlessDirector::centreOf(*join));
    ASSERT_TRUE(pumpUntil([this] { return keypad() && keypad()->isActive(); }));
    // A full second more, in which a late effect of the close or of the first load would show.
    advance(1.0);
    ASSERT_NE(keypad(), nullptr) << "the second ask keeps it open";
    EXPECT_TRUE(keypad()->isVisible());
    // `LobbyPanels::find` returns a single panel, so a second keypad would go unnoticed there. The
    // panel layer's children are counted instead.
    int keypads = 0;
    for (const auto& child : SceneManager::getInstance().getPanelV2Node()->getChildren()) {
        auto* panel = dynamic_cast<BasePanel*>(child.get());
        keypads += panel && panel->getClsName() == "ClubJoinClubPanel" ? 1 : 0;
    }
    EXPECT_EQ(keypads, 1);
    typeCode("123456");
    ASSERT_TRUE(pumpUntil([this] { return seats() != nullptr; }));
    EXPECT_EQ(receivedOn("room.join").size(), 1u);
    EXPECT_EQ(keypad(), nullptr) << "a joined room closes the keypad";
}

TEST_F(LobbyJourney, ACreatedRoomIsHandedOverAlikeAndItsCreatorMayDismissIt) {
    // The room is ordered straight from the club's controller, without touches; from the peer's
    // answer on, the way is that of a join.
    ClubSetRulesPanelController::getInstance().sendCreateRoom({{"game", "phz"}, {"templateId", "tpl-phz"}});
    ASSERT_TRUE(pumpUntil([this] { return seats() != nullptr; }));
    EXPECT_EQ(bodyOf(receivedOn("room.create")[0])["roomType"], 1);
    auto* num = dynamic_cast<eng::Label*>(roomNode("top/roomNum"));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->getString(), "234567");
    // The counterpart to the joined room, where the same button is hidden.
    EXPECT_TRUE(roomNode("top/btn_diss")->isVisible());
    tapNode(roomNode("top/btn_diss"));
    // The dismiss button sends an ordinary "room.leave". The panel goes later, hence the separate
    // wait below.
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.leave").empty(); })) << "the creator's leave dismisses";
    EXPECT_EQ(bodyOf(receivedOn("room.leave")[0]), (Json{{"code", 234567}}));
    ASSERT_TRUE(pumpUntil([this] { return room() == nullptr; }));
}

}  // namespace
