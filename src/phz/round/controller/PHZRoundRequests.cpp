/*
 * Turns the player's choices into messages to the server. Plays, eats, pengs, hus and passes go
 * through sendMake, which looks the choice up among the offers held by the decision flow, edits a
 * copy and sends it with the room code. A choice that is no longer on offer, has timed out or is
 * made during a replay sends nothing. Ending trusteeship and sending an emoji are not decisions
 * and skip that check.
 */
#include "phz/round/controller/PHZRoundRequests.h"

#include <algorithm>
#include <map>

#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "phz/round/controller/PHZDecisionFlow.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;

}  // namespace

// No deadline means no timeout, and a server time of 0 or less is taken as unknown and does not
// expire the offer. The deadline itself still counts: with 1000, a time of 1000 is in time and
// 1001 is late.
bool PHZRoundRequests::offerTimedOut() const {
    const std::optional<int64_t>& deadline = flow_.getOwnDeadline();
    if (!deadline) return false;
    const int64_t now = TimeUtils::getServerTime();
    return now > 0 && now > *deadline;
}

// Matches on type and id, not on cards. The pointer leads into the flow's own offer list, so use
// it before that list changes.
const Json* PHZRoundRequests::currentOffer(const Json& decision) const {
    if (game_.getIsReplay() || offerTimedOut()) return nullptr;
    const Decision asked = Decision::fromJson(decision);
    for (const Json& offer : flow_.getOwnOffers()) {
        const Decision d = Decision::fromJson(offer);
        if (d.type == asked.type && d.id == asked.id) return &offer;
    }
    return nullptr;
}

void PHZRoundRequests::sendMake(const Json& offer, const std::function<void(Decision&)>& change) {
    const Json* current = currentOffer(offer);
    if (!current) {
        printLog(RoundKit::TAG, "decision %s is no longer on offer, nothing sent.", offer.dump().c_str());
        return;
    }
    // Built from the offer held now rather than from the caller's copy, which may be stale. The
    // change touches only this local decision; an empty function sends the offer as it stands.
    Decision decision = Decision::fromJson(*current);
    if (change) change(decision);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_make,
                                         {{"code", game_.getRoomCode()}, {"decision", decision.toJson()}});
}

void PHZRoundRequests::requirePlayCard(int cardVal) {
    const std::map<int, Json>& offers = flow_.getOfferMap();
    auto offer = offers.find(D::PUTCARD);
    // Without a play on offer it is not this player's turn to lay a card, and the tap is ignored.
    if (offer == offers.end()) return;
    sendMake(offer->second, [cardVal](Decision& d) {
        d.type = D::PUTCARD;
        d.cards = {cardVal};
    });
}

void PHZRoundRequests::requireEatCard(const std::vector<int>& chosen, const Json& decision) {
    sendMake(decision, [&chosen](Decision& d) {
        // Appends the chosen cards in threes with a 0 between groups: 1,2,3,4,5,6 is added as
        // 1,2,3,0,4,5,6. A remainder of fewer than three is left out.
        for (std::size_t i = 0; i + 3 <= chosen.size(); i += 3) {
            if (i > 0) d.cards.push_back(0);
            d.cards.insert(d.cards.end(), chosen.begin() + static_cast<std::ptrdiff_t>(i),
                           chosen.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    });
}

bool PHZRoundRequests::checkPeng(int cardVal, const Json& decision) {
    const PHZPlayerData* self = game_.getMyPlayer();
    // Only exactly two matching cards in hand send the peng directly; with three the caller gets
    // false and nothing is sent. True means the count fitted, not that a message went out, since
    // sendMake may still refuse.
    if (!self || !self->getCardSetData() || self->getCardSetData()->getCardNum(cardVal) != 2) return false;
    requirePeng(cardVal, decision);
    return true;
}

void PHZRoundRequests::requirePeng(int, const Json& decision) {
    sendMake(decision, {});
}

void PHZRoundRequests::requireHu(const Json& decision) {
    sendMake(decision, {});
}

void PHZRoundRequests::requireGiveUp(const Json& decision) {
    sendMake(decision, {});
}

std::optional<std::vector<EatOption>> PHZRoundRequests::calculatingEatCard(int cardVal) const {
    PHZPlayerData* self = game_.getMyPlayer();
    // nullopt says there is no hand to calculate from, which differs from a hand that yields no
    // options.
    if (!self || !self->getCardSetData()) return std::nullopt;
    return self->getCardSetData()->getEatCards(cardVal);
}

void PHZRoundRequests::cancelTrusteeship() {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_takeOver,
                                         {{"takenOver", false}, {"code", game_.getRoomCode()}});
}

void PHZRoundRequests::requireSendEmoji(int id, int, const std::string& receiver) {
    Json body = {{"code", game_.getRoomCode()}, {"id", id}, {"receiver", receiver}};
    // User ids go out as numbers, as the server writes them.
    const bool digits = !receiver.empty() && receiver.size() < 19 &&
                        std::all_of(receiver.begin(), receiver.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The limit of 18 digits keeps std::stoll within 64 bits. "12345" goes out as a number, while
    // an empty receiver or "12a" stays text.
    if (digits) body["receiver"] = std::stoll(receiver);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sendEmoji, body);
}

}  // namespace phz
