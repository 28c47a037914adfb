#include "phz/round/controller/PHZDecisionFlow.h"

#include <algorithm>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZDecisionActions.h"
#include "phz/round/controller/PHZDecisionShow.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;
// The own offers and hand of a push follow its last shown decision by this much.
constexpr float kAfterLastShown = 0.2f;

}  // namespace

void PHZDecisionFlow::onPlayerObserve(const Json& push) {
    if (!game_.isGetRoomData()) {
        printLog(RoundKit::TAG, "not room data.");
        return;
    }
    DisplayUtils::hideLoading();
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room || !RoundKit::acceptCards(*room, "room.observe")) return;
    offerMap_.clear();
    ownOffers_.clear();
    ownDeadline_.reset();
    const Json* playing = Record::find(*room, "playingGuid");
    if (!playing || !Record::find(*room, "players")) return;
    std::string turnGuid = guidText(*playing);
    bool offersSeen = false;
    bool finalsStarted = false;
    readPlayerEntries(*room, true, offersSeen, turnGuid);
    const std::vector<Decision> finals = RoundKit::decisionsOf(Record::field(*room, "finalDecisions"));
    if (!finals.empty()) {
        show_.processShowDecisions(finals);
        finalsStarted = true;
        if (!offersSeen) turnGuid.clear();
    }
    if (!turnGuid.empty()) showCutDown(*room, turnGuid);
    if (!ownOffers_.empty())
        printLog(RoundKit::TAG, "processDecisions: %zu, haveFinalDecisions: %s >>", ownOffers_.size(),
                 finalsStarted ? "true" : "false");
    // The offers wait for the made decisions, this push's and those still shown before them:
    // the player decides on the hand the server holds, and no later step (a play, the next
    // decision coming) withdraws what was just offered. A newer observe's offers replace these.
    const std::function<void()> follow = serverHandOf(*room);
    const uint64_t serial = ++observeSerial_;
    show_.afterShown(kAfterLastShown, [this, follow, serial] {
        follow();
        if (serial == observeSerial_) offerOwnAgain();
    });
}

void PHZDecisionFlow::readPlayerEntries(const Json& room, bool fromObserve, bool& offersSeen, std::string& turnGuid) {
    for (const Json& entry : Record::list(room, "players")) {
        PHZPlayerData* player = game_.getPlayerByGUid(Record::id(entry, "guid"));
        if (!player) continue;
        const Json& offered = Record::list(entry, "decisions");
        const bool hasOffers = !offered.empty();
        const bool readTrustee = !fromObserve || hasOffers;
        if (readTrustee) player->updateTokenOver(Record::boolean(entry, "takenOver"));
        if (fromObserve && hasOffers) {
            offersSeen = true;
            if (player->getIsSelf()) {
                ownOffers_.assign(offered.begin(), offered.end());
                turnGuid = player->getGUid();
            }
        }
        if (player->getIsSelf() && readTrustee)
            RoundKit::raise(E::EVENT_TUOGUAN, {{"player", RoundKit::playerRef(player)}});
        if (!player->getIsSelf() && game_.getIsOpenCardBox()) {
            const std::vector<int> cards = cardValues(Record::find(entry, "cards"));
            if (!cards.empty() && cards.front() != 0 && player->getCardSetData())
                player->getCardSetData()->updateCards(cards);
        }
    }
}

void PHZDecisionFlow::showCutDown(const Json& room, const std::string& turnGuid) {
    PHZPlayerData* player = game_.getPlayerByGUid(turnGuid);
    if (!player) return;
    const int allowed = game_.getDecisionTime();
    int64_t deadTime = allowed;
    if (allowed != enums::INT32_INF && !game_.getIsReplay()) {
        deadTime = Record::int64(room, "makeStartTime") / 1000 + Record::int64(room, "makeTime", allowed);
    }
    if (player->getIsSelf() && deadTime != enums::INT32_INF && !game_.getIsReplay()) ownDeadline_ = deadTime;
    printLog(RoundKit::TAG, "show cutdown, uid: %s, deadTime: %lld >>", turnGuid.c_str(),
             static_cast<long long>(deadTime));
    raiseCutDown(*player, deadTime);
}

void PHZDecisionFlow::onCutDown(const Json& data) {
    if (const PHZPlayerData* player = game_.getPlayerByGUid(Record::id(data, "guid")))
        raiseCutDown(*player, Record::int64(data, "deadTime"));
}

void PHZDecisionFlow::raiseCutDown(const PHZPlayerData& player, int64_t deadTime) {
    RoundKit::raise(
        E::EVENT_CUTDOWN,
        {{"agentId", player.getAgentId()}, {"player", RoundKit::playerRef(&player)}, {"deadTime", deadTime}});
}

void PHZDecisionFlow::onPlayerDecisionData(const Json& push) {
    if (!game_.isGetRoomData()) {
        printLog(RoundKit::TAG, "not room data.");
        return;
    }
    ownOffers_.clear();
    if (!Record::find(push, "room")) {
        printLog(RoundKit::TAG, "data.room is empty.");
        return;
    }
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room || !RoundKit::acceptCards(*room, "room.make")) return;
    DisplayUtils::hideLoading();
    bool offersSeen = false;
    std::string turnGuid;
    readPlayerEntries(*room, false, offersSeen, turnGuid);
    const std::vector<Decision> finals = RoundKit::decisionsOf(Record::field(*room, "finalDecisions"));
    if (Record::find(*room, "playingGuid") && !finals.empty()) show_.processShowDecisions(finals);
    if (ownHandOf(*room)) show_.afterShown(kAfterLastShown, serverHandOf(*room));
}

// Only the newest push's hand counts: an older push's hand, coming after decisions of a newer one
// were shown, would put back cards they took.
std::function<void()> PHZDecisionFlow::serverHandOf(const Json& room) {
    std::optional<std::vector<int>> hand = ownHandOf(room);
    if (!hand) return [] {};
    const uint64_t serial = ++handSerial_;
    return [this, serial, cards = std::move(*hand)] {
        if (serial == handSerial_) followServerHand(cards);
    };
}

std::optional<std::vector<int>> PHZDecisionFlow::ownHandOf(const Json& room) const {
    const PHZPlayerData* self = game_.getMyPlayer();
    if (!self) return std::nullopt;
    for (const Json& entry : Record::list(room, "players")) {
        const Json* cards = Record::find(entry, "cards");
        if (!cards || !cards->is_array() || Record::id(entry, "guid") != self->getGUid()) continue;
        std::vector<int> hand = cardValues(cards);
        // A hidden hand (a replay seen from another seat) says nothing about the values, nor does
        // an empty list, which the room record also carries before a round is dealt.
        if (hand.empty() || std::find(hand.begin(), hand.end(), 0) != hand.end()) return std::nullopt;
        return hand;
    }
    return std::nullopt;
}

// The own hand follows the server's once the decisions that changed it have been shown. The
// hand view takes the cards of each decision as it shows it, so this changes nothing while the
// two agree; where they parted (a decision whose cards the view could not find), the hand drops
// exactly the cards the server no longer holds and is drawn again. The winner's hand after a hu
// is its final groups, which the server's hand does not list.
void PHZDecisionFlow::followServerHand(const std::vector<int>& cards) {
    PHZPlayerData* self = game_.getMyPlayer();
    PHZCardSetData* hand = self ? self->getCardSetData() : nullptr;
    if (!hand || actions_.getWinUid() == self->getGUid() || !hand->changeUpdateCards(cards)) return;
    printLog(RoundKit::TAG, "own hand follows the server's: %zu cards >>", cards.size());
    RoundKit::raise(E::EVENT_UPDATECARD, {{"cardSetData", RoundKit::playerRef(self)}, {"fouceUpdate", false}});
    if (PHZTingController* ting = RoundKit::ting()) ting->checkTing(false);
}

void PHZDecisionFlow::processDecisions(const std::vector<Decision>& decisions) {
    const PHZPlayerData* self = game_.getMyPlayer();
    const bool trustee = self && self->isTokenOver();
    if (decisions.size() == 1 && decisions.front().type == D::PUTCARD && !trustee) onNotifyPlayCard(decisions.front());
    for (const Decision& d : decisions) offerMap_[d.type] = d.record;
    Json choices = Json::object();
    for (const Decision& d : decisions) {
        if (d.type == D::HU || d.type == D::EAT || d.type == D::BUMP || d.type == D::DISCARD)
            choices[std::to_string(d.type)] = d.record;
    }
    if (choices.empty()) return;
    printLog(RoundKit::TAG, "function[processDecisions] haveDec: %s", choices.dump().c_str());
    printLog(RoundKit::TAG, "function[processDecisions] is token over: %s", trustee ? "true" : "false");
    RoundKit::raise(E::EVENT_NOTIFYSELECT,
                    {{"actMap", choices}, {"viewId", self && self->getViewId() ? *self->getViewId() : 1}});
}

void PHZDecisionFlow::onNotifyPlayCard(const Decision& decision) {
    RoundKit::raise(E::EVENT_NOTIFYPLAYCARD, decision.record);
    printLog(RoundKit::TAG, "put a card >>");
    if (PHZTingController* ting = RoundKit::ting()) ting->checkTing(true);
}

void PHZDecisionFlow::offerOwnAgain() {
    if (!ownOffers_.empty()) processDecisions(RoundKit::decisionsOf(ownOffers_));
}

}  // namespace phz
