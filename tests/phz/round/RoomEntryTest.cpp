/*
 * Feeds room pushes and comeback events into a running round engine and checks what comes out: the
 * events raised, the player records, the table scene and the state of the message queue. A room
 * normally enters through init(), which waits for the table scene; comeback() takes the reconnect
 * path and observe() adds pushes for the queue to hold. The tests read the shared `raised` list by
 * position, so they clear it just before the step under test. The hand view is taken off the
 * table, so the end of the deal has to be reported with onSendCardComplete() before queued pushes
 * flow.
 */
#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "core/event/EventCallbacks.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/PHZEnums.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
using phz::PHZMQController;

class RoomEntryTest : public RoundTestBed {
protected:
    // Waits in frames of no time, so the virtual clock stands still during entry. A failed ASSERT
    // here ends only this helper; the calling test carries on after it.
    void init(const Json& room) {
        phz::PHZWatcher::dispatch("room.init", {{"room", room}});
        ASSERT_TRUE(waitForTable());
    }
    // The function cannot travel inside Json, so it is stashed and the payload carries its token.
    // Without a function the "callback" key is left out altogether.
    void comeback(const Json& room, std::function<void()> callback = {}) {
        Json payload = {{"data", room}};
        if (callback)
            payload["callback"] = EventCallbacks::getInstance().stash([callback](const Json&) { callback(); });
        EventUtils::dispatchEvent(E::EVENT_COMEBACK, payload);
        ASSERT_TRUE(waitForTable());
    }
    // The smallest push the queue can judge: the room code decides whether it is kept, and the
    // empty player list changes nothing.
    void observe(long long code) {
        phz::PHZWatcher::dispatch("room.observe", {{"room", {{"code", code}, {"players", Json::array()}}}});
    }
};

TEST_F(RoomEntryTest, RoomInitFillsTheRecordsEntersTheTableAndWaitsForTheDeal) {
    for (int seats : {2, 3}) {
        raised.clear();
        // Each pass uses its own code, 700002 and then 700003, so the second one enters a
        // different room and not a later round of the first.
        init(seats == 2 ? room_records::twoSeats(700000 + seats) : room_records::threeSeats(700000 + seats));
        std::vector<std::string> expected = {E::EVENT_SENDINFO,        E::EVENT_UPDATE_DEALER,
                                             E::EVENT_SENDHANDCARD,    E::EVENT_UPDATE_CARDCOUNT,
                                             E::EVENT_UPDATE_CURROUND, E::EVENT_UPDATE_SCORE};
        // One event for each hidden hand: the own seat is view 1, so two seats give only view 2
        // and three seats give views 2 and 3.
        for (int view = 2; view <= seats; ++view) expected.push_back(E::EVENT_UPDATE_HANDCARDBOX);
        EXPECT_EQ(names(), expected) << seats << " seats";
        // Index 3 is the card count event: 80 cards less 20 for each seat leaves 40 with two
        // players and 20 with three.
        EXPECT_EQ(raised[3].data, 80 - 20 * seats);
        // The room record holds guids as numbers, while events and lookups use them as text.
        EXPECT_EQ(raised[2].data["guid"], "1001");
        EXPECT_EQ(raised.back().data["viewId"], seats);
        EXPECT_EQ(data().getRoomCode(), 700000 + seats);
        EXPECT_EQ(data().getMyPlayer()->getCardSetData()->getOriginalCards(), room_records::kOwnHand);
        EXPECT_TRUE(data().getPlayerByGUid("1001")->getIsDealer());
        EXPECT_EQ(mq().getStatus(), PHZMQController::PAUSE);
        EXPECT_EQ(table()->getUILayerClsName(), "SirenGameUI");
        EXPECT_FALSE(data().isSendCardEnd());
    }
}

TEST_F(RoomEntryTest, PushesWaitThroughEntryAndDealThenFlowOneEveryTenthOfASecond) {
    // Dispatched without waiting for the table, so the pushes below arrive while the scene is
    // still being entered.
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats()}});
    for (int i = 0; i < 3; ++i) observe(654321);
    observe(123456);  // another room: ignored
    EXPECT_EQ(mq().getSize(), 3);
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(mq().getSize(), 3) << "paused while the hands are dealt";
    game().onSendCardComplete();
    EXPECT_TRUE(data().isSendCardEnd());
    // The end of the deal releases the first push at once, 3 to 2. The others follow at intervals
    // of 0.1 s, which advance() turns into 6 frames of 1/60 s.
    EXPECT_EQ(mq().getSize(), 2);
    advance(0.1);
    EXPECT_EQ(mq().getSize(), 1);
    advance(0.1);
    EXPECT_EQ(mq().getSize(), 0);
}

TEST_F(RoomEntryTest, NextRoundAtTheTableKeepsTheSceneAndItsModeLayer) {
    init(room_records::threeSeats());
    PHZGameScene* scene = table();
    const phz::PHZPlayerData* before = data().getMyPlayer();
    raised.clear();
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(654321, 2)}});
    EXPECT_EQ(table(), scene) << "no scene change";
    // No frame has run since the dispatch. With the table already up there is no scene entry to
    // wait for.
    EXPECT_EQ(names().front(), E::EVENT_SENDINFO) << "the ready step runs at once";
    EXPECT_NE(data().getMyPlayer(), before) << "records rebuilt from the push";
    EXPECT_EQ(data().getCurRound(), 2);

    // A gold-table room replaces the layer; a room without config type keeps the mode.
    Json gold = room_records::threeSeats(654321, 3);
    // The room type and the config type are both switched before the RateGameUI layer is expected.
    gold["type"] = phz::enums::ROOM_TYPE::MIX;
    gold["config"]["type"] = phz::enums::MATCH_TYPE::GOLD;
    phz::PHZWatcher::dispatch("room.init", {{"room", gold}});
    EXPECT_EQ(table()->getUILayerClsName(), "RateGameUI");
    Json untyped = room_records::threeSeats(654321, 4);
    untyped["config"].erase("type");
    phz::PHZWatcher::dispatch("room.init", {{"room", untyped}});
    // RATE is left over from the gold room before it, so this step depends on running after that
    // one.
    EXPECT_EQ(data().getGameType(), phz::enums::GAME_TYPE::RATE);

    // A replayed room brings the replay controls; the next live one takes them away.
    Json replayed = room_records::threeSeats(654321, 5);
    replayed["_replayTag"] = true;
    phz::PHZWatcher::dispatch("room.init", {{"room", replayed}});
    EXPECT_TRUE(table()->getChildByName(PHZGameScene::REPLAY_UI));
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(654321, 6)}});
    // The predicate never holds, so this call only lets its few frames pass before the replay
    // layer is looked for again.
    hd_.pumpUntil([] { return false; }, 0.f, 2);
    EXPECT_FALSE(table()->getChildByName(PHZGameScene::REPLAY_UI));
}

TEST_F(RoomEntryTest, UnusableRoomsAreDroppedWithoutTouchingTheRecords) {
    init(room_records::threeSeats());
    raised.clear();
    const phz::PHZPlayerData* self = data().getMyPlayer();
    Json bad = room_records::threeSeats(654321, 2);
    // A single impossible card in the own hand is enough to have the whole room refused, although
    // its round number is newer.
    bad["players"][0]["cards"][3] = 42;
    phz::PHZWatcher::dispatch("room.init", {{"room", bad}});
    Json seatless = room_records::threeSeats(654321, 2);
    seatless.erase("seats");
    // The second bad room takes the comeback path, so both entrances are shown to refuse. The
    // table is already up, and the wait inside returns without trouble.
    comeback(seatless);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(data().getMyPlayer(), self);
    EXPECT_EQ(data().getCurRound(), 1);
    // The round goes on with the next push.
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(654321, 2)}});
    // The same room code and round that were refused above are accepted once the content is whole,
    // so a dropped push leaves nothing behind that blocks the next.
    EXPECT_EQ(data().getCurRound(), 2);
}

TEST_F(RoomEntryTest, ComebackIntoTheSameRoundKeepsTheRecordsAndRebuildsTheHandOnlyWhenItDiffers) {
    init(room_records::threeSeats());
    // Ends the deal first, so the comeback meets a round in play and the queue is expected to be
    // running afterwards.
    game().onSendCardComplete();
    const phz::PHZPlayerData* self = data().getMyPlayer();
    int lobbyCalls = 0;
    raised.clear();
    comeback(room_records::threeSeats(), [&] { ++lobbyCalls; });
    EXPECT_EQ(lobbyCalls, 1);
    EXPECT_EQ(data().getMyPlayer(), self) << "same code, round and total rounds: records stay";
    const std::vector<std::string> expected = {
        E::EVENT_UPDATE_TINGBTN,  E::EVENT_HANDCARD_SHOWTING, E::EVENT_UPDATE_TINGBTN, E::EVENT_SENDINFO,
        E::EVENT_UPDATE_DEALER,   E::EVENT_UPDATECARD,        E::EVENT_TUOGUAN,        E::EVENT_UPDATE_CARDCOUNT,
        E::EVENT_UPDATE_CURROUND, E::EVENT_UPDATE_SCORE};
    EXPECT_EQ(names(), expected);
    // Index 5 is EVENT_UPDATECARD. The pushed hand equals the recorded one, so the view is not
    // forced to rebuild.
    EXPECT_EQ(raised[5].data["fouceUpdate"], false);
    EXPECT_EQ(mq().getStatus(), PHZMQController::RUNING);

    Json fewer = room_records::threeSeats();
    // Same code and round, but 3 cards instead of 20: the player record stays the same object
    // while its cards are replaced, and the flag turns true.
    fewer["players"][0]["cards"] = {1, 2, 3};
    raised.clear();
    comeback(fewer);
    EXPECT_EQ(data().getMyPlayer(), self);
    EXPECT_EQ(self->getCardSetData()->getOriginalCards(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(raised[5].data["fouceUpdate"], true);
}

TEST_F(RoomEntryTest, ComebackIntoALaterRoundClearsTheRecordsAndForcesTheHand) {
    init(room_records::twoSeats());
    const phz::PHZPlayerData* self = data().getMyPlayer();
    raised.clear();
    // Here the room is wrapped in a "room" key, whereas the other tests pass it bare; the comeback
    // has to accept both shapes.
    comeback({{"room", room_records::twoSeats(654321, 5)}});
    EXPECT_NE(data().getMyPlayer(), self);
    EXPECT_EQ(data().getCurRound(), 5);
    // Guards the reads at index 5 below, which would otherwise run past the end of the list.
    ASSERT_GE(raised.size(), 6u);
    EXPECT_EQ(raised[5].name, E::EVENT_UPDATECARD);
    EXPECT_EQ(raised[5].data["fouceUpdate"], true);
}

TEST_F(RoomEntryTest, ComebackToAnEndedRoomOnlyOffersTheWayBack) {
    init(room_records::twoSeats());
    Json ended = room_records::twoSeats();
    ended["playingState"] = phz::enums::ROOM_STATUS::ROOMEND;
    // Puts the queue in a known state other than STOP, so the STOP expected below can only come
    // from the comeback.
    mq().pause();
    raised.clear();
    comeback(ended);
    // Only the two ting events may appear. Any event that deals, counts or scores would mean the
    // ended room was set up as a live round.
    for (const Raised& r : raised)
        EXPECT_TRUE(r.name == E::EVENT_UPDATE_TINGBTN || r.name == E::EVENT_HANDCARD_SHOWTING) << r.name;
    EXPECT_EQ(mq().getStatus(), PHZMQController::STOP);
    // The panel is not expected to be there right after the comeback, so frames are run until one
    // is on top.
    ASSERT_TRUE(hd_.pumpUntil([] { return PanelManager::getInstance().getTopPanel() != nullptr; }, 0.f));
    EXPECT_EQ(PanelManager::getInstance().getTopPanel()->getClsName(), "AlertClose");
    game().enterLobby();
    EXPECT_EQ(names().back(), LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY);
}

TEST_F(RoomEntryTest, TheNewestFixedDecisionIsShownAgainWithoutAnimation) {
    struct Case {
        std::vector<Json> decisions;  // fixed decisions of player 1002
        const char* event;
        int card;
    };
    // The first two rows differ only in the subtype: SWEEP_PASS shows card 5, while SWEEP hides it
    // as 0. In the third row the PUTCARD with id 4 is shown with its card 9, although the
    // LCARDSTODES listed before it has the higher id 8.
    const Case cases[] = {
        {{{{"id", 7}, {"type", D::MOCARD}, {"guid", 1002}, {"cards", {5}}, {"subTypes", {D::SWEEP_PASS}}}},
         E::EVENT_MOCARD,
         5},
        {{{{"id", 7}, {"type", D::MOCARD}, {"guid", 1002}, {"cards", {5}}, {"subTypes", {D::SWEEP}}}},
         E::EVENT_MOCARD,
         0},
        {{{{"id", 8}, {"type", D::LCARDSTODES}, {"guid", 1002}, {"cards", {6, 6, 6}}},
          {{"id", 4}, {"type", D::PUTCARD}, {"guid", 1002}, {"cards", {9}}}},
         E::EVENT_DOPLAYCARD,
         9},
    };
    for (const Case& c : cases) {
        init(room_records::twoSeats());
        Json room = room_records::twoSeats();
        room["players"][1]["fixedDecisions"] = c.decisions;
        raised.clear();
        comeback(room);
        const int countBefore = data().getCardCount();
        // Searched by name because the event's place among the other comeback events is not what
        // this test fixes.
        auto it = std::find_if(raised.begin(), raised.end(), [&](const Raised& r) { return r.name == c.event; });
        ASSERT_NE(it, raised.end()) << c.event;
        EXPECT_EQ(it->data["cardVal"], c.card);
        EXPECT_EQ(it->data["hideAni"], true);
        EXPECT_EQ(it->data["player"]["guid"], "1002");
        EXPECT_EQ(data().getCardCount(), countBefore) << "the pile is not lowered again";
    }
}

TEST_F(RoomEntryTest, SeatsJoinOnlyForTheCurrentRoom) {
    Json room = room_records::room({"1001", "1002"});
    // Two players sit in a room for three, which leaves view 3 free for the join below.
    room["config"]["maxPlayers"] = 3;
    init(room);
    raised.clear();
    Json full = room_records::threeSeats();
    phz::PHZWatcher::dispatch("room.sitDown", {});  // not a handled path
    game().onSitDown({{"room", room_records::threeSeats(111111)}});
    EXPECT_TRUE(raised.empty()) << "another room's seats are ignored";
    game().onSitDown({{"room", full}});
    ASSERT_EQ(names(), std::vector<std::string>{E::EVENT_JOINROOM});
    ASSERT_EQ(raised[0].data.size(), 1u);
    // Only the newcomer is listed. 1001 and 1002 are in the pushed room too, but they were already
    // seated.
    EXPECT_EQ(raised[0].data[0]["guid"], "1003");
    EXPECT_EQ(raised[0].data[0]["viewId"], 3);
    game().onSitDown({{"room", full}});
    // Repeating the same seats still raises the event, now with an empty list, so listeners must
    // cope with no newcomers.
    EXPECT_EQ(raised[1].data, Json::array());
}

// The scene manager drops an entry while another scene is being prepared; the table is entered
// once it is free, and the round's events follow.
TEST_F(RoomEntryTest, AnEntryRefusedWhileAnotherSceneLoadsIsAskedAgain) {
    // A scene whose layout loads in the background keeps the scene manager busy for some frames.
    SceneManager::createSceneClass("t.scene.Slow", [](const Json&) {
        return std::make_unique<BaseScene>("Slow", "lobby.layout.layout_lobby_scene");
    });
    SceneManager::getInstance().enterScene("t.scene.Slow");
    // Without this precondition the entry below would simply succeed and the repeated request
    // would never be exercised.
    ASSERT_TRUE(SceneManager::getInstance().isPreparing());
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats()}});
    ASSERT_TRUE(hd_.pumpUntil([this] { return table() != nullptr; }));
    // A separate wait, since the table being the running scene does not yet mean that the round's
    // events were raised.
    ASSERT_TRUE(hd_.pumpUntil([this] { return !raised.empty(); }));
    EXPECT_EQ(names().front(), E::EVENT_SENDINFO);
    EXPECT_EQ(mq().getStatus(), PHZMQController::PAUSE);
}

}  // namespace
