/*
 * Keeps the seats of a table in step with the game record. A full room push goes through
 * onSendInfo, which reuses seats that still fit and removes the rest; a join event adds players
 * through the same _addPlayer. players_ maps the agent id as text to a checked reference, the guid
 * and the game type, and a reference may turn null when its node goes. The record is fetched
 * through game_ at each use and may be missing. Clocks, scores and moods reach the seats through
 * getPlayer or eachSeat.
 */
#include "phz/views/desk/DeskLayout.h"

#include <memory>
#include <optional>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/seat/PlayerBase.h"
#include "phz/views/seat/SeatClass.h"
#include "record/Record.h"

namespace phz {

namespace {

namespace E = eventIdx;

// The default source: null as long as there is no namespace or no gameplay controller.
const PHZGameData* controllerRecord() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

std::string guidOf(const Json& ref) {
    // Takes either an object with a guid field or the bare guid. A guid that is not a string is
    // turned into its JSON text, so 42 becomes "42".
    const Json guid = ref.is_object() ? ref.value("guid", Json()) : ref;
    return guid.is_string() ? guid.get<std::string>() : guid.dump();
}

}  // namespace

// An empty source is replaced here, so game() can call game_ without a test.
DeskLayout::DeskLayout(GameSource game) : game_(game ? std::move(game) : GameSource(controllerRecord)) {
    setName(NAME);
}

const PHZGameData* DeskLayout::game() const {
    return game_();
}

void DeskLayout::onEnter() {
    const eng::NodeRef self = getRef();
    // Every listener reaches the layer through its checked reference, so one that fires while
    // the layer goes away does nothing.
    auto on = [self](void (*fn)(DeskLayout&, const Json&)) {
        // fn is a plain function pointer, so handlers cannot capture the layer and have to use the
        // reference passed in. Each gets the event's data field, not the whole event.
        return [self, fn](Json& e) {
            if (auto* desk = static_cast<DeskLayout*>(self.get())) fn(*desk, Record::field(e, "data"));
        };
    };
    // All listeners share one tag, by which onExit removes them together.
    EventUtils::registeAllListeners(
        EVENT_TAG,
        {EventUtils::createEventCustomListener(E::EVENT_JOINROOM,
                                               on([](DeskLayout& d, const Json& added) { d.onJoinRoom(added); })),
         EventUtils::createEventCustomListener(E::EVENT_UPDATE_DEALER, on([](DeskLayout& d, const Json&) {
                                                   d.eachSeat("DeskLayout:updateDealer",
                                                              [](int, PlayerBase& seat) { seat.updateDealer(); });
                                               })),
         // The gold table's seats show no score.
         EventUtils::createEventCustomListener(E::EVENT_UPDATE_SCORE, on([](DeskLayout& d, const Json&) {
                                                   d.eachSeat("DeskLayout:updateCurrency", [](int, PlayerBase& seat) {
                                                       if (seat.style().hasScore) seat.updateCurrency();
                                                   });
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_OFFLINE, on([](DeskLayout& d, const Json&) {
                                                   d.eachSeat("DeskLayout:setOnlineStatus",
                                                              [](int, PlayerBase& seat) { seat.setOnlineStatus(); });
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_LOCALTION, on([](DeskLayout& d, const Json&) {
                                                   d.eachSeat("DeskLayout:updateLocation", [](int, PlayerBase& seat) {
                                                       printLog("DeskLayout", "playerUI update location.");
                                                       seat.updateLocation();
                                                   });
                                               }))});
}

void DeskLayout::onExit() {
    EventUtils::removeAllListeners(EVENT_TAG);
}

// --- seating ---

void DeskLayout::onSendInfo() {
    printLog("DeskLayout", "清理玩家形象 >>");
    // The old seats are set aside by place name, which is also their node name. Entries whose node
    // has gone are dropped on the way.
    SeatsByPlace before;
    for (auto& [agent, seat] : players_) {
        if (const eng::Node* n = seat.ref.get()) before[n->getName()] = std::move(seat);
    }
    players_.clear();
    if (const PHZGameData* g = game()) {
        const int count = g->getNumType();
        // Place 1 stands for the whole table size: without it this number of players has no layout
        // and nobody is seated.
        if (GameTableUIConfig::get().playerPos(count, 1)) {
            for (const auto& p : g->getPlayers()) _addPlayer(*p, &before);
        } else {
            printLog("DeskLayout", "not support num type:%d", count);
        }
    }
    // Whoever is no longer seated where they sat goes.
    for (const auto& [place, seat] : before) {
        // What takeSeat took out is no longer in the map, so only seats that were not reused are
        // removed. Without a record that is all of them.
        if (eng::Node* n = seat.ref.get()) n->removeFromParent();
    }
}

PlayerBase* DeskLayout::takeSeat(SeatsByPlace& seats, const std::string& place, const std::string& guid, int gameType) {
    const auto it = seats.find(place);
    // A seat is kept only if place, player and game type all agree. A player who changed places
    // therefore gets a new seat, and the old one stays in the map to be removed.
    if (it == seats.end() || it->second.guid != guid || it->second.gameType != gameType) return nullptr;
    auto* seat = static_cast<PlayerBase*>(it->second.ref.get());
    seats.erase(it);
    return seat;
}

void DeskLayout::_addPlayer(const PHZPlayerData& player, SeatsByPlace* reusable) {
    const PHZGameData* g = game();
    const std::optional<int> view = player.getViewId();
    const GameTableUIConfig::PlayerPos* place =
        g && view ? GameTableUIConfig::get().playerPos(g->getNumType(), *view) : nullptr;
    // A player without a view id, or with one the table has no place for, is not seated. Past this
    // point g is known to be set.
    if (!place) return;
    const std::string agent = std::to_string(player.getAgentId());
    if (PlayerBase* kept = reusable ? takeSeat(*reusable, place->name, player.getGUid(), g->getGameType()) : nullptr) {
        // The kept node is refreshed in place and its entry written anew, since onSendInfo has
        // emptied players_.
        kept->reseat();
        kept->setPosition(place->pos);
        players_[agent] = Seat{kept->getRef(), player.getGUid(), g->getGameType()};
        return;
    }
    // The seat reads its player from the layer's record by guid, so it never holds a record
    // that a later room push replaced.
    PlayerBase::PlayerSource source = [game = game_, guid = player.getGUid()]() -> const PHZPlayerData* {
        const PHZGameData* record = game();
        return record ? record->getPlayerByGUid(guid) : nullptr;
    };
    std::unique_ptr<PlayerBase> seat = SeatClass::create(g->getGameType(), std::move(source), place->name);
    // Whoever sat here goes first, so that one child at most bears the place's name.
    removeChildByName(place->name);
    seat->setPosition(place->pos);
    // The name given here is what onSendInfo later uses to find the seat's place.
    PlayerBase& added = addChild(std::move(seat), 0, place->name);
    players_[agent] = Seat{added.getRef(), player.getGUid(), g->getGameType()};
}

void DeskLayout::onJoinRoom(const Json& added) {
    const PHZGameData* g = game();
    if (!g || !added.is_array()) return;
    for (const Json& ref : added) {
        // Entries the record does not know are skipped. No reusable seats are passed, so a joining
        // player gets a new seat.
        if (const PHZPlayerData* p = g->getPlayerByGUid(guidOf(ref))) _addPlayer(*p);
    }
}

void DeskLayout::clear() {
    printLog("DeskLayout", "清理玩家形象 >>");
    for (const auto& [agent, seat] : players_) {
        // A reference whose node has already gone yields null and needs no removal.
        if (eng::Node* n = seat.ref.get()) n->removeFromParent();
    }
    players_.clear();
}

PlayerBase* DeskLayout::getPlayer(int agentId) const {
    const auto it = players_.find(std::to_string(agentId));
    // Null both for an unknown agent and for a seat whose node has gone, so callers test the
    // result.
    return it == players_.end() ? nullptr : static_cast<PlayerBase*>(it->second.ref.get());
}

void DeskLayout::eachSeat(const char* what, const std::function<void(int, PlayerBase&)>& fn) const {
    for (const auto& [agent, entry] : players_) {
        // The keys were written by std::to_string from agent ids, so they convert back. The
        // callback must not add or remove seats while players_ is being walked.
        const int agentId = std::stoi(agent);
        if (auto* seat = static_cast<PlayerBase*>(entry.ref.get())) {
            fn(agentId, *seat);
            continue;
        }
        // A seat whose node has gone is logged under the caller's name and the walk goes on with
        // the next.
        printLog("DeskLayout", "[%d] has error!", agentId);
        dump(Json{{"agentId", agentId}}, what);
    }
}

// --- clocks ---

void DeskLayout::showCutDownByAgentId(int agentId, int64_t deadline) {
    PlayerBase* turn = getPlayer(agentId);
    // Every push of a turn names its deadline again: a clock already counting to it goes on,
    // instead of its label and countdown being made anew for the same picture.
    const bool running = turn && turn->countsDownTo(deadline);
    eachSeat("DeskLayout:stopCutDownClock", [turn, running](int, PlayerBase& seat) {
        // If the seat on turn already counts to this deadline, only the others stop. With a new
        // deadline its own clock stops too and is then set again. An agent without a seat stops
        // all clocks and starts none.
        if (!running || &seat != turn) seat.stopCutDownClock();
    });
    if (turn && !running) turn->setCutDownClock(deadline);
}

void DeskLayout::stopAllCutDownClock() {
    eachSeat("DeskLayout:stopCutDownClock", [](int, PlayerBase& seat) { seat.stopCutDownClock(); });
}

void DeskLayout::showClockByTimeOut(int agentId) {
    // Only makes the clock visible; it sets no deadline and leaves the other seats alone.
    if (PlayerBase* seat = getPlayer(agentId)) seat->setClockVisible(true);
}

// --- scores and moods ---

void DeskLayout::onUpdatePlayer(const PHZPlayerData& player) {
    if (PlayerBase* seat = getPlayer(player.getAgentId()); seat && seat->style().hasScore) seat->updateCurrency();
}

void DeskLayout::setMoods(const PHZPlayerData* player, const char* mood, const char* others) const {
    // Without a player no seat is meant to match -1. Callers that pass null give the same mood
    // twice, so the outcome does not hang on it.
    const int acting = player ? player->getAgentId() : -1;
    eachSeat("DeskLayout:setAvaterMainAnimation", [acting, mood, others](int agentId, PlayerBase& seat) {
        seat.setAvaterMainAnimation(agentId == acting ? mood : others);
    });
}

void DeskLayout::updatePlayerDoCardAction(const PHZPlayerData& player) {
    // The acting player rests while the others think; updatePlayerDoAction is the reverse.
    setMoods(&player, MOOD_IDLE, MOOD_THINKING);
}

void DeskLayout::updatePlayerDoAction(const PHZPlayerData& player) {
    setMoods(&player, MOOD_THINKING, MOOD_IDLE);
}

void DeskLayout::updatePlayerMoCardAction() {
    setMoods(nullptr, MOOD_THINKING, MOOD_THINKING);
}

void DeskLayout::updatePlayerDiscardAction() {
    setMoods(nullptr, MOOD_IDLE, MOOD_IDLE);
}

void DeskLayout::updatePlayerHuAction(const PHZPlayerData& player) {
    setMoods(&player, MOOD_WON, MOOD_LOST);
}

}  // namespace phz
