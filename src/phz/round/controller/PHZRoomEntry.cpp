/*
 * Brings the table into line with a room record, either for a new round or after a comeback. Both
 * paths unwrap the record, have RoundKit accept it, set the game type, load the game data and only
 * then enter the table scene, with the view events raised from the scene callback. A new round
 * pauses the message queue and waits for the table to report the end of the deal before running
 * it. A comeback has no deal to wait for: it marks the cards as dealt, shows the last fixed
 * decision again and runs the queue itself.
 */
#include "phz/round/controller/PHZRoomEntry.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/manager/PanelManager.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZTMatchController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;

}  // namespace

PHZRoomEntry::PHZRoomEntry(PHZGameController& round) : round_(round), game_(round.getGameData()) {}

// Called before processGameData on both paths. The type comes from the room's type and its config
// type together; a record without a config type leaves the current game type as it was.
void PHZRoomEntry::setModeFrom(const Json& room) {
    const std::optional<int> configType = Record::toInt(Record::field(Record::object(room, "config"), "type"));
    if (!configType) return;
    game_.setGameType(enums::CONVERTO_GAME_TYPE(Record::integer(room, "type"), *configType));
}

void PHZRoomEntry::onRoomInit(const Json& push) {
    const Json* wrapped = Record::find(push, "room");
    const Json& room = wrapped ? *wrapped : push;
    const std::string game = Record::text(Record::object(room, "config"), "game");
    // Rooms of other games are dropped here, before the loading screen or any game state is
    // touched.
    if (game != "phz" && game != "tosk") return;
    if (!RoundKit::acceptRoom(room, "room.init")) return;
    DisplayUtils::hideLoading();
    setModeFrom(room);
    game_.processGameData(room, PHZGameController::currentUserId(), false);
    game_.setSendCardEnd(false);
    if (const Json* cards = Record::find(room, "cards"); cards && cards->is_array())
        game_.setCardCount(static_cast<int>(cards->size()));
    // The callback takes nothing from the push, only this; all it needs was stored in game_ above,
    // so it does not depend on how long the push lives.
    round_.enterGameScene([this] {
        PanelManager::getInstance().closeAllPanel();
        openModeStart();
        round_.cancelShowDecisions();
        printLog(RoundKit::TAG, "cur game type:%d >>", game_.getGameType());
        raiseRoomInitEvents();
        // Holds back queued pushes while the cards are being dealt. onSendCardComplete runs the
        // queue again, so a table that never reports the end of its deal would leave it paused
        // until a comeback.
        if (PHZMQController* mq = RoundKit::queue()) mq->pause();
    });
}

// Each mode's hook tests the table mode itself; a comeback calls none of them.
void PHZRoomEntry::openModeStart() {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns) return;
    if (ns->rateCtl) {
        ns->rateCtl->openGameStart();
        ns->rateCtl->openGameCoin();
    }
    if (ns->tMatchCtl) ns->tMatchCtl->onGameStart();
}

void PHZRoomEntry::raiseRoomInitEvents() {
    RoundKit::raise(E::EVENT_SENDINFO, RoundKit::gameRef(game_));
    RoundKit::raise(E::EVENT_UPDATE_DEALER);
    RoundKit::raise(E::EVENT_SENDHANDCARD, RoundKit::playerRef(game_.getMyPlayer()));
    RoundKit::raise(E::EVENT_UPDATE_CARDCOUNT, game_.getCardCount());
    RoundKit::raise(E::EVENT_UPDATE_CURROUND);
    RoundKit::raise(E::EVENT_UPDATE_SCORE, RoundKit::gameRef(game_));
    handCardBoxes();
}

void PHZRoomEntry::handCardBoxes() {
    // Starts at view 2 because the viewer's own hand goes out with EVENT_SENDHANDCARD. At a table
    // of three, views 2 and 3 are raised; a view without a player is skipped.
    for (int view = 2; view <= game_.getPlayerNum(); ++view) {
        if (PHZPlayerData* player = game_.getPlayerByViewId(view))
            RoundKit::raise(E::EVENT_UPDATE_HANDCARDBOX, RoundKit::playerRef(player));
    }
}

void PHZRoomEntry::onSendCardComplete() {
    // Set before the queue runs, so that handlers of the waiting pushes already find the deal
    // finished.
    game_.setSendCardEnd(true);
    if (PHZMQController* mq = RoundKit::queue()) mq->run();
    printLog(RoundKit::TAG, "onSendCardComplete >>>>>>>>>>>>>");
}

void PHZRoomEntry::onDangDiComplete() {
    printLog(RoundKit::TAG, "onDangDiComplete >>>>>>>>>>>>>");
    if (PHZTingController* ting = RoundKit::ting()) ting->checkTing(false);
}

// The reply sits in the event's data.data, with its room either wrapped or bare; a missing reply
// becomes an empty object. The room is copied because the scene callback needs it after the event
// is gone.
void PHZRoomEntry::onComeback(const Json& event) {
    const Json& payload = Record::field(event, "data");
    const Json* reply = Record::find(payload, "data");
    const Json* wrapped = reply ? Record::find(*reply, "room") : nullptr;
    const Json room = wrapped ? *wrapped : (reply ? *reply : Json::object());
    const Json& token = Record::field(payload, "callback");
    std::function<void()> callback;
    if (EventCallbacks::getInstance().has(token)) callback = [token] { EventCallbacks::getInstance().call(token); };
    if (!RoundKit::acceptRoom(room, "room.sync")) return;

    setModeFrom(room);
    PHZPlayerData* self = game_.getMyPlayer();
    // Counted before processGameData, which may change the player's cards; afterwards there would
    // be nothing to compare the record with.
    const std::size_t noted = self && self->getCardSetData() ? self->getCardSetData()->getOriginalCards().size() : 0;
    const Json* config = Record::find(room, "config");
    // True only if room data is already held and the code, current round and total rounds all
    // agree. Holding round 3 of 8 while the record says round 4 of 8 gives false, and the hand is
    // then redrawn by force.
    const bool same = game_.isGetRoomData() && config && Record::find(*config, "type") &&
                      roomCodeOf(room) == game_.getRoomCode() &&
                      Record::integer(room, "round") == game_.getCurRound() &&
                      Record::integer(*config, "totalRound") == game_.getTotalRound();
    printLog(RoundKit::TAG, "is comback handle: %s", same ? "true" : "false");
    game_.processGameData(room, PHZGameController::currentUserId(), same);

    bool forceHand = !same;
    // Fetched again because loading the room may have changed the players.
    self = game_.getMyPlayer();
    for (const Json& entry : Record::list(room, "players")) {
        if (!self || Record::id(entry, "guid") != self->getGUid()) continue;
        const std::vector<int> cards = cardValues(Record::find(entry, "cards"));
        // Compares the number of cards. If 14 were noted and the record lists 15, the hand is
        // rewritten from the record and its redraw is forced, even in an unchanged round.
        if (cards.size() == noted) continue;
        printLog(RoundKit::TAG, "handcard diff in comeback. %zu<->%zu >>", cards.size(), noted);
        self->getCardSetData()->updateCards(cards);
        forceHand = true;
    }
    round_.enterGameScene([this, room, forceHand, callback] {
        // The requester's callback runs first, inside tryCall so that its failure does not keep
        // the table from being restored.
        if (callback) tryCall(callback);
        finishComeback(room, forceHand);
    });
}

void PHZRoomEntry::finishComeback(const Json& room, bool forceHand) {
    PanelManager::getInstance().closeAllPanel();
    round_.cancelShowDecisions();
    if (PHZTingController* ting = RoundKit::ting()) {
        ting->checkTing(false);
        ting->closeNotHu();
    }
    const int state = Record::integer(room, "playingState");
    printLog(RoundKit::TAG, "isgame status:%d , roomend:%d >>", state, enums::ROOM_STATUS::ROOMEND);
    // A room that has ended gets only the alert back to the lobby: no view events are raised and
    // the queue is not run.
    if (state == enums::ROOM_STATUS::ROOMEND) {
        round_.openBackLobbyAlert();
        return;
    }
    raiseComebackEvents(room, forceHand);
    processLastFixedDecisions(room);
    if (PHZMQController* mq = RoundKit::queue()) mq->run();
    printLog(RoundKit::TAG, "comback finish.");
}

void PHZRoomEntry::raiseComebackEvents(const Json& room, bool forceHand) {
    RoundKit::raise(E::EVENT_SENDINFO, RoundKit::gameRef(game_));
    // Set before onPlayerObserve, as there is no deal to wait for when returning to a running
    // round.
    game_.setSendCardEnd(true);
    round_.onPlayerObserve(room);
    RoundKit::raise(E::EVENT_UPDATE_DEALER);
    if (PHZPlayerData* self = game_.getMyPlayer()) {
        RoundKit::raise(E::EVENT_UPDATECARD, {{"cardSetData", RoundKit::playerRef(self)}, {"fouceUpdate", forceHand}});
        RoundKit::raise(E::EVENT_TUOGUAN, {{"player", RoundKit::playerRef(self)}});
    }
    if (const Json* cards = Record::find(room, "cards"); cards && cards->is_array()) {
        game_.setCardCount(static_cast<int>(cards->size()));
        RoundKit::raise(E::EVENT_UPDATE_CARDCOUNT, game_.getCardCount());
    }
    RoundKit::raise(E::EVENT_UPDATE_CURROUND);
    RoundKit::raise(E::EVENT_UPDATE_SCORE, RoundKit::gameRef(game_));
}

// Each player's record lists only that player's decisions, so they are gathered and sorted by id
// to find the newest at the table. With a draw of id 7 followed by a desk lay of id 8, the search
// starts at 8, steps back and shows the draw. If there are nothing but desk lays, it stops at the
// oldest and the switch shows nothing.
void PHZRoomEntry::processLastFixedDecisions(const Json& record) {
    const Json* wrapped = Record::find(record, "room");
    const Json& room = wrapped ? *wrapped : record;
    std::vector<Decision> all;
    for (const Json& p : Record::list(room, "players")) {
        for (const Json& d : Record::list(p, "fixedDecisions")) all.push_back(Decision::fromJson(d));
    }
    if (all.empty()) return;
    std::stable_sort(all.begin(), all.end(), [](const Decision& a, const Decision& b) { return a.id < b.id; });
    // Cards laid on the desk are no turn of their own: the decision before them is shown.
    auto newest = all.rbegin();
    while (newest->type == D::LCARDSTODES && std::next(newest) != all.rend()) ++newest;
    switch (newest->type) {
        case D::MOCARD:
            round_.onMoCard(*newest, true, false);
            break;
        case D::PUTCARD:
            round_.onDoPlayCard(*newest, true);
            break;
        case D::DANGDI_START:
            round_.onDangdiStart(*newest);
            break;
        default:
            break;
    }
}

}  // namespace phz
