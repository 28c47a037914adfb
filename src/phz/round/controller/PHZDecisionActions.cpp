/*
 * Applies made decisions to the player and game records, one at a time, and raises the events that
 * go with them. onDoAction announces a decision in general and then runs the handler for its type.
 * A handler that changes records does so before it raises its own event, so that event's listeners
 * read the new state. The hu handlers share fields: onActionHu stores the hu type and the hu card,
 * and onActionHuCard and raiseHu read them later, so an HU decision has to come before its
 * HUDIRECT.
 */
#include "phz/round/controller/PHZDecisionActions.h"

#include <algorithm>
#include <iterator>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;

}  // namespace

// The general event goes out before the handler has touched the records, so its listeners still
// see the state from before the decision. A type without a case below raises that event and
// changes nothing else. A guid that matches no player is not stopped here; the handlers deal with
// it themselves.
void PHZDecisionActions::onDoAction(const Decision& decision, bool isLast) {
    DisplayUtils::hideLoading();
    RoundKit::raise(E::EVENT_DOACTION, {{"player", RoundKit::playerRef(game_.getPlayerByGUid(decision.guid))},
                                        {"actionId", decision.type}});
    switch (decision.type) {
        case D::DISCARD:
            return onNotifyDiscard(decision);
        case D::MOCARD:
            return onMoCard(decision, false, true);
        case D::CHONGZHAO:
            return onChongZhaoAction(decision);
        case D::LCARDSTODES:
            return onLongCardsToDesk(decision);
        case D::EAT:
            return onEatCard(decision);
        case D::BUMP:
            return onPeng(decision);
        case D::OPEN_GEST_H:
        case D::OPEN_GEST_D_F:
        case D::OPEN_GEST_D_B:
            return onKaiZhao(decision);
        case D::SWEEP:
        case D::SWEEP_PASS:
        case D::SWEEP_ALL_H:
        case D::SWEEP_ALL_D:
            return onSaoAction(decision);
        case D::HU:
            return onActionHu(decision, isLast);
        case D::HUDIRECT:
            return onActionHuCard(decision);
        case D::PUTCARD:
            return onDoPlayCard(decision, false);
        case D::HUANGZHUANG:
            return onHuangZhuang();
        case D::DANGDI_START:
            return onDangdiStart(decision);
        case D::DANGDI_END:
            return onDangdiEnd(decision);
        default:
            return;
    }
}

// With lowerCount the remaining card count drops by one and is announced before the draw itself.
// An unknown guid returns first, so it leaves the count as it was.
void PHZDecisionActions::onMoCard(const Decision& decision, bool hideAni, bool lowerCount) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    if (lowerCount) {
        game_.setCardCount(game_.getCardCount() - 1);
        RoundKit::raise(E::EVENT_UPDATE_CARDCOUNT, game_.getCardCount());
    }
    int card = RoundKit::firstOr(decision.cards, 0);
    // Another player's draw is hidden only if a subtype is given, the first one is not SWEEP_PASS
    // and no hu is coming. It then goes out as 0: a 7 with first subtype SWEEP is sent as 0, while
    // a 7 with no subtypes is sent as 7.
    const bool hidden =
        !player->getIsSelf() && !decision.subTypes.empty() && decision.subTypes.front() != D::SWEEP_PASS && !huComing_;
    if (hidden) card = 0;
    RoundKit::raise(E::EVENT_MOCARD,
                    {{"player", RoundKit::playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
}

void PHZDecisionActions::onDoPlayCard(const Decision& decision, bool hideAni) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    // The card may come in either list, and `cards` wins: empty cards with keyCards {5} give 5,
    // and two empty lists give 0.
    const int card = RoundKit::firstOr(decision.cards, RoundKit::firstOr(decision.keyCards, 0));
    RoundKit::raise(E::EVENT_DOPLAYCARD,
                    {{"player", RoundKit::playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
    // Runs for every known player's play, the own one included, and after the event has been
    // raised.
    if (PHZTingController* ting = RoundKit::ting()) ting->checkNotHu(card);
}

void PHZDecisionActions::onDangdiStart(const Decision& decision) {
    // Without a key card the value already held stays, and the event below sends that one.
    // onDangdiEnd falls back on it too.
    if (!decision.keyCards.empty()) game_.setDangDiCard(decision.keyCards.front());
    game_.setCardCount(game_.getCardCount() - 1);
    RoundKit::raise(E::EVENT_UPDATE_CARDCOUNT, game_.getCardCount());
    const std::optional<std::string>& dealer = game_.getDealerGUid();
    RoundKit::raise(E::EVENT_DANGDI_START,
                    {{"player", RoundKit::playerRef(game_.getMyPlayer())},
                     {"dealer", RoundKit::playerRef(dealer ? game_.getPlayerByGUid(*dealer) : nullptr)},
                     {"cardVal", game_.getDangDiCard()}});
}

void PHZDecisionActions::onNotifyDiscard(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    const int card = RoundKit::firstOr(decision.cards, RoundKit::firstOr(decision.keyCards, 0));
    printLog(RoundKit::TAG, "onNotifyDiscard: %d", card);
    // A 0 here means that neither list named a card, so nothing is recorded as discarded and no
    // event goes out.
    if (!player || card == 0) return;
    player->getCardSetData()->discardCard(card);
    RoundKit::raise(E::EVENT_NOTIFYDISCARD, {{"player", RoundKit::playerRef(player)}, {"cardVal", card}});
}

void PHZDecisionActions::onChongZhaoAction(const Decision& decision) {
    printLog(RoundKit::TAG, "onChongZhaoAction");
    RoundKit::raise(E::EVENT_CHONGZHAO_ACTION, {{"player", RoundKit::playerRef(game_.getPlayerByGUid(decision.guid))}});
}

void PHZDecisionActions::onLongCardsToDesk(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    player->getCardSetData()->addShowCards(decision.cards, decision.type);
    RoundKit::raise(E::EVENT_CHONGZHAO_LCTD, {{"player", RoundKit::playerRef(player)}, {"findList", decision.cards}});
}

// `cards` holds groups of three with one entry between them, and each group becomes its own desk
// group and its own event. With taken 2, cards {1,2,3,0,2,7,10} give the desk groups {2,3,1} and
// {2,10,7}, and the events carry {3,1} and {2,10,7}.
void PHZDecisionActions::onEatCard(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    if (decision.cards.size() < 3) {
        printLog(RoundKit::TAG, "eat data error");
        return;
    }
    const int taken = RoundKit::firstOr(decision.keyCards, 0);
    // The step of four skips the entry between groups. The bound needs only three more entries, so
    // the last group can do without one, and an incomplete tail is ignored.
    for (std::size_t at = 0; at + 3 <= decision.cards.size(); at += 4) {
        std::vector<int> raw(decision.cards.begin() + static_cast<std::ptrdiff_t>(at),
                             decision.cards.begin() + static_cast<std::ptrdiff_t>(at + 3));
        // Every copy of the taken card in front, the rest behind in their order.
        std::vector<int> group;
        std::copy_if(raw.begin(), raw.end(), std::back_inserter(group), [taken](int c) { return c == taken; });
        std::copy_if(raw.begin(), raw.end(), std::back_inserter(group), [taken](int c) { return c != taken; });
        // Puts the larger of the two remaining cards first, except when the group starts with a
        // pair of the taken card: {2,2,12} stays as it is, since a swap would split the pair into
        // {2,12,2}.
        if (group[1] < group[2] && group[0] != group[1]) std::swap(group[1], group[2]);
        player->getCardSetData()->addShowCards(group, decision.type);
        std::vector<int> shown = group;
        // Only the first group's event leaves out a copy of the taken card, and just one copy, so
        // a pair keeps its other half. The desk group was stored before this and stays complete.
        if (at == 0) {
            if (auto it = std::find(shown.begin(), shown.end(), taken); it != shown.end()) shown.erase(it);
        }
        RoundKit::raise(E::EVENT_EATCARD,
                        {{"player", RoundKit::playerRef(player)}, {"findList", shown}, {"actionId", decision.type}});
    }
}

void PHZDecisionActions::onPeng(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player || decision.cards.empty()) return;
    player->getCardSetData()->addShowCards(decision.cards, decision.type);
    // The desk gets the full list but the event only two copies, because the third is the claimed
    // card and does not leave the hand: {6,6,6} on the desk goes with {6,6} in the event.
    const int c = decision.cards.front();
    RoundKit::raise(E::EVENT_BUMP,
                    {{"player", RoundKit::playerRef(player)}, {"findList", {c, c}}, {"actionId", decision.type}});
}

// Another player's SWEEP is stored by onSaoAction as {0,0,0}, so that triple can only be looked up
// by 0. The own triple is stored with its real value.
int PHZDecisionActions::deskTripleHolding(const PHZPlayerData& player, int card) const {
    return player.getCardSetData()->findThreeCards(player.getIsSelf() ? card : 0);
}

// The two desk cases look for a triple to extend, each in its own way. For any other type, such as
// OPEN_GEST_H, index stays -1 and the four becomes a new group. The event carries three copies in
// findList and the fourth card as cardVal.
void PHZDecisionActions::onKaiZhao(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    PHZCardSetData& cards = *player->getCardSetData();
    const int c = RoundKit::firstOr(decision.cards, RoundKit::firstOr(decision.keyCards, 0));
    int index = -1;
    if (decision.type == D::OPEN_GEST_D_F) {
        index = cards.findThreeCards(c);
        if (index > 0) cards.insertShowCard(index, c, decision.type);
    } else if (decision.type == D::OPEN_GEST_D_B) {
        // The triple found may be a hidden one held as zeros, so the whole group is rewritten with
        // four real values. Adding one card, as for OPEN_GEST_D_F, would leave the zeros in place.
        index = deskTripleHolding(*player, c);
        if (index > 0) cards.updateShowCard(index, {c, c, c, c}, decision.type);
    }
    // A four whose triple is not on the desk (or an open four from the hand) is a group of its own.
    if (index < 0) cards.addShowCards({c, c, c, c}, decision.type);
    RoundKit::raise(E::EVENT_KAIZHAO, {{"player", RoundKit::playerRef(player)},
                                       {"findList", {c, c, c}},
                                       {"actionId", decision.type},
                                       {"index", index},
                                       {"cardVal", c}});
}

// SWEEP and SWEEP_PASS put three cards on the desk and send two in the event; the SWEEP_ALL types
// make a four.
void PHZDecisionActions::onSaoAction(const Decision& decision) {
    PHZPlayerData* player = game_.getPlayerByGUid(decision.guid);
    if (!player) return;
    PHZCardSetData& cards = *player->getCardSetData();
    const bool own = player->getIsSelf();
    int c = RoundKit::firstOr(decision.cards, 0);
    // Must come before any use of c: the desk group, the event and later lookups through
    // deskTripleHolding all rely on another player's swept triple being zeros.
    if (decision.type == D::SWEEP && !own) c = 0;
    int showType = getShowTypeByAction(decision.type);
    // The own player gets the variants meant for the owner: SWEEP turns from BACK_ALL into
    // ONLYSELF, and the other sweeps from SHOW1_ONLY into SHOW1_ONLY_SELF.
    if (own)
        showType = showType == enums::CARD_SHOWTYPE::BACK_ALL ? enums::CARD_SHOWTYPE::ONLYSELF
                                                              : enums::CARD_SHOWTYPE::SHOW1_ONLY_SELF;
    int index = -1;
    std::vector<int> findList = {c, c};
    if (decision.type == D::SWEEP || decision.type == D::SWEEP_PASS) {
        cards.addShowCards({c, c, c}, decision.type);
    } else {
        // A four dealt into the own hand goes to the desk whole; one that a drawn card completes
        // takes the three of the hand.
        const bool dealtFour = own && decision.type == D::SWEEP_ALL_H && cards.getCardNum(c) == 4;
        findList.assign(dealtFour ? 4 : 3, c);
        // Only this type can extend a triple on the desk. For SWEEP_ALL_H index stays -1, so its
        // four is always added as a new group.
        if (decision.type == D::SWEEP_ALL_D) {
            index = deskTripleHolding(*player, c);
            printLog(RoundKit::TAG, "SWEEP_ALL_D saoType: %d, find card: %d", decision.type, index);
        }
        if (index > 0) {
            cards.insertShowCard(index, c, decision.type);
        } else {
            cards.addShowCards({c, c, c, c}, decision.type);
        }
    }
    RoundKit::raise(E::EVENT_SAO_ACTION, {{"player", RoundKit::playerRef(player)},
                                          {"findList", findList},
                                          {"actionId", decision.type},
                                          {"index", index},
                                          {"showType", showType}});
}

// Stores the outcome even when the guid matches no player; only the update of the winner's cards
// is then left out. The hu type and card stay in the fields for a HUDIRECT that follows.
void PHZDecisionActions::onActionHu(const Decision& decision, bool isLast) {
    PHZPlayerData* winner = game_.getPlayerByGUid(decision.guid);
    winUid_ = decision.guid;
    huCardVal_ = RoundKit::firstOr(decision.keyCards, 0);
    huType_ = decision.huSubType();
    // One empty group is there from the start so that back() is valid for the first card. A 0
    // closes a group: {1,2,3,0,5,5,0} gives {1,2,3}, {5,5} and an empty group, which the erase
    // below drops, as it does those left by a leading or doubled 0.
    huCards_.assign(1, {});
    for (int c : decision.cards) {
        if (c == 0) {
            huCards_.emplace_back();
        } else {
            huCards_.back().push_back(c);
        }
    }
    std::erase_if(huCards_, [](const std::vector<int>& g) { return g.empty(); });
    if (winner && winner->getCardSetData()) winner->getCardSetData()->updateCardSet(huCards_);
    if (huType_ == enums::HUSUBTYPE::DIANPAO) onDianPaoAction(decision);
    // When more decisions follow in the batch, EVENT_HU is left to them; the winner, the groups
    // and the EVENT_DIANPAO above are already done by then.
    if (!isLast) return;
    printLog(RoundKit::TAG, "HUTYPE: %d", huType_);
    raiseHu(winner, 0, huCardVal_);
}

// The event goes out even without a known sender or view id, with viewId as null.
void PHZDecisionActions::onDianPaoAction(const Decision& decision) {
    const PHZPlayerData* sender = game_.getPlayerByGUid(decision.sender);
    RoundKit::raise(E::EVENT_DIANPAO,
                    {{"viewId", sender && sender->getViewId() ? Json(*sender->getViewId()) : Json()}});
}

// Takes only the fly type from this decision, 2 if it names none. The hu type and card are those
// onActionHu stored, and a stored card of 0 is sent as -1.
void PHZDecisionActions::onActionHuCard(const Decision& decision) {
    flyType_ = RoundKit::firstOr(decision.subTypes, 2);
    printLog(RoundKit::TAG, "HUTYPE: %d, FLYTYPE: %d", huType_, flyType_);
    raiseHu(game_.getPlayerByGUid(decision.guid), flyType_, huCardVal_ ? huCardVal_ : -1);
}

// The triple is looked up by the stored hu card and not by cardId, which may be the -1 that stands
// for no card. Without a winner or card set, index is -1.
void PHZDecisionActions::raiseHu(PHZPlayerData* winner, int flyType, int cardId) {
    const int index = winner && winner->getCardSetData() ? winner->getCardSetData()->findThreeCards(huCardVal_) : -1;
    RoundKit::raise(E::EVENT_HU, {{"player", RoundKit::playerRef(winner)},
                                  {"data", {{"flyType", flyType}, {"huType", huType_}, {"cardId", cardId}}},
                                  {"index", index}});
}

void PHZDecisionActions::onHuangZhuang() {
    huangZhuang_ = true;
    RoundKit::raise(E::EVENT_HUANGZHUANG, {{"viewId", 1}});
}

// The dealer's card set handles the card before the event is raised. Without a dealer or card set
// the event still goes out, with dangDiInfo as null.
void PHZDecisionActions::onDangdiEnd(const Decision& decision) {
    const int card = RoundKit::firstOr(decision.keyCards, game_.getDangDiCard());
    const std::optional<std::string>& dealerGuid = game_.getDealerGUid();
    PHZPlayerData* dealer = dealerGuid ? game_.getPlayerByGUid(*dealerGuid) : nullptr;
    Json where = nullptr;
    if (dealer && dealer->getCardSetData()) {
        const PHZCardSetData::DangDiInfo info = dealer->getCardSetData()->handleDangDi(card);
        where = {{"card", info.card}, {"pos", {{"x", info.pos.x}, {"y", info.pos.y}}}};
    }
    RoundKit::raise(E::EVENT_DANGDI_END,
                    {{"card", card}, {"player", RoundKit::playerRef(dealer)}, {"dangDiInfo", where}});
}

// Gives the show type as the other players see it; onSaoAction swaps in the owner's variant. Types
// not listed are shown fully open.
int PHZDecisionActions::getShowTypeByAction(int decisionType) {
    namespace S = enums::CARD_SHOWTYPE;
    switch (decisionType) {
        case D::SWEEP:
            return S::BACK_ALL;
        case D::SWEEP_PASS:
        case D::SWEEP_ALL_H:
        case D::SWEEP_ALL_D:
        case D::LCARDSTODES:
            return S::SHOW1_ONLY;
        default:
            return S::SHOW_ALL;
    }
}

// Putting the winner back to "-1" matters beyond the result: PHZDecisionFlow::followServerHand
// leaves the own hand alone as long as the own player is the winner. Clearing huComing_ lets other
// players' draws be hidden again.
void PHZDecisionActions::clearRound() {
    winUid_ = "-1";
    huCards_.clear();
    huComing_ = false;
    huangZhuang_ = false;
}

}  // namespace phz
