/*
 * Runs the overlay at the end of a round as a timed sequence. onLoad makes a card box for each
 * placeable seat, then fillIn fills them and starts either the card reveal or, without one,
 * continuation() directly. The reveal's last entry also ends in continuation(), which lays out the
 * pile and schedules the marks, the scores and the result check. Seats are found by guid, then
 * view id, then placement. Later steps look up the game data again, because the round may have
 * moved on between them.
 */
#include "phz/views/settlement/PHZSettlement.h"

#include <algorithm>
#include <cstdio>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/FrameAnimation.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/settlement/PHZSettlementScores.h"
#include "phz/views/settlement/SettlementCardBox.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZSettlement";
constexpr const char* kXingShown = "xingShowCard";
constexpr float kXingScale = 0.7f;
constexpr float kSkeletonScale = 0.8f;
constexpr float kLastCardDrop = 100.f;
// The dim lies above the touch layer but below the card boxes and scores, so those stay bright
// when the table darkens.
constexpr int kSwallowOrder = -3;
constexpr int kDimOrder = -2;
constexpr int kBoxOrder = -1;
constexpr int kScoreOrder = 2;

namespace X = enums::XING_TYPE;

// The side seats' score cards stand between the screen's edge and the pile panel in the
// middle (780 points wide), which would otherwise cover them: a card (its details plate at
// most this wide) sits this far in from its edge.
constexpr float kScoreCardWidth = 220.f;
constexpr float kSideScoreInset = 40.f;
// The own card stands left of the own card box (580 points wide at the bottom centre).
constexpr float kOwnScoreInset = 120.f;

// Where a seat's card box and score card stand, from the safe edges of the screen.
struct Placement {
    eng::Vec2 box;
    eng::Vec2 boxAnchor;
    float boxScale;
    eng::Vec2 score;  // top-left corner
};

// Only views 1 to 3 have a place. An empty result makes makeCardBoxes and showScores pass over
// that seat.
std::optional<Placement> placementOf(int viewId) {
    const ScreenMetrics& d = display();
    switch (viewId) {
        // The overlay's origin is the centre of the screen, so x = 0 centres the own box, and its
        // bottom anchor lets it grow upwards.
        case 1:
            return Placement{
                {0, d.c_safe_bottom + 40}, {0.5f, 0}, 1.2f, {d.c_safe_left + kOwnScoreInset, d.c_safe_bottom + 175}};
        case 2:
            // The score position is a top-left corner, so the card's width has to come off on this
            // side: 40 + 220 puts the corner 260 in from the right edge, mirroring the 40 from the
            // left edge that view 3 uses.
            return Placement{{d.c_safe_right - 360, d.c_safe_top - 265},
                             {0.5f, 0.5f},
                             0.9f,
                             {d.c_safe_right - kSideScoreInset - kScoreCardWidth, d.c_safe_top - 405}};
        case 3:
            return Placement{{d.c_safe_left + 360, d.c_safe_top - 265},
                             {0.5f, 0.5f},
                             0.9f,
                             {d.c_safe_left + kSideScoreInset, d.c_safe_top - 405}};
        default:
            return std::nullopt;
    }
}

// Null once the namespace or its controller is gone. Callers ask anew in each delayed step instead
// of keeping the pointer.
PHZGameData* gameData() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

// Empty both for a guid that is not at the table and for a player without a view id.
std::optional<int> viewOf(const PHZGameData& game, const std::string& guid) {
    const PHZPlayerData* p = game.getPlayerByGUid(guid);
    return p ? p->getViewId() : std::nullopt;
}

}  // namespace

PHZSettlement::PHZSettlement(std::shared_ptr<const PHZSettlementData> record)
    : BaseNode(CLS_NAME, std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_SETTLEMENT), record_(std::move(record)) {
    setName(CLS_NAME);
    setPosition(display().cx, display().cy);
    if (eng::Node* ready = node("RightBottom/BtnReady")) NodeEx::addNodeClick(*ready, [this] { onReady(); });
    if (eng::Node* more = node("RightBottom/BtnContinue")) NodeEx::addNodeClick(*more, [this] { removeFromParent(); });
}

eng::Node* PHZSettlement::node(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

// A delay of zero or less runs the step at once, inside the caller, so whatever the step needs
// must already be in place. Other delays go through NodeEx on this node.
void PHZSettlement::at(float seconds, std::function<void()> fn) {
    if (seconds <= 0) {
        fn();
        return;
    }
    NodeEx::performWithDelay(*this, std::move(fn), seconds);
}

// Cards 1 to 20 form two runs of ten, and a neighbour never crosses from one run to the other.
// With both flags set, card 5 gives 4 and 6, card 10 gives only 9, and card 11 gives only 12. A
// card outside 1 to 20, such as the -1 markXing uses for a missing id, gives nothing.
std::vector<int> PHZSettlement::countedNeighbours(int card, int xingType) {
    std::vector<int> out;
    if (card < 1 || card > 20) return out;
    if ((xingType & X::XIAXING) && card != 1 && card != 11) out.push_back(card - 1);
    if ((xingType & X::SHANGXING) && card != 10 && card != 20) out.push_back(card + 1);
    return out;
}

// Takes a number counted from 1 and gives a row and column counted from 0. Past the first row, a
// multiple of kPileRow opens a new row: 2 * kPileRow lands at {2, 0}. layoutPile uses the same
// division for the panel's height, so the two must change together.
std::pair<int, int> PHZSettlement::pileSlot(int number) {
    if (number <= kPileFirstRow) return {0, number - 1};
    const int row = number / kPileRow;
    return {row, number - row * kPileRow};
}

// The boxes are children of this overlay; the map only borrows them. Null means that the view was
// given no box.
SettlementCardBox* PHZSettlement::getCardBox(int viewId) const {
    auto it = boxes_.find(viewId);
    return it == boxes_.end() ? nullptr : it->second;
}

bool PHZSettlement::isContinueShown() const {
    eng::Node* more = node("RightBottom/BtnContinue");
    return more && more->isVisible();
}

void PHZSettlement::onLoad() {
    makeSwallowLayer();
    if (auto* lab = node("Center/XingCardRoot/XingLab")) {
        lab->setVisible(false);
        lab->setScale(kXingScale);
    }
    if (eng::Node* ready = node("RightBottom/BtnReady")) ready->setVisible(false);
    if (eng::Node* more = node("RightBottom/BtnContinue")) more->setVisible(false);
    // Both start invisible and fade in later. Cascading opacity makes the pile cards, added as
    // children afterwards, fade along with their node.
    for (const char* path : {"Center/DiCardBg", "Center/DiCardsNode"}) {
        eng::Node* n = node(path);
        if (!n) continue;
        n->setCascadeOpacityEnabled(true);
        n->setOpacity(0);
        // The callback holds a reference it can test instead of a raw pointer, since the node may
        // be gone when the delay ends.
        at(kPileFadeDelay, [ref = n->getRef()] {
            if (eng::Node* p = ref.get()) p->runAction(std::make_unique<eng::FadeIn>(kPileFade));
        });
    }
    PHZGameData* game = gameData();
    // The later steps use record_ without testing it. They are reached only past this point, so
    // the test must stay ahead of anything that schedules them.
    if (!record_ || !record_->isValid() || !game) {
        printError("[%s] the round's result is unusable; only the way on is shown", kTag);
        showContinue();
        return;
    }
    // Needed before fillIn, which chooses between reveal and pile by it; the boxes must exist by
    // then too, as fillIn looks them up by view.
    xingType_ = game->getXingType();
    makeCardBoxes(*game);
    fillIn(*game);
}

// Nothing on the table beneath reacts while the overlay stands.
void PHZSettlement::makeSwallowLayer() {
    // Fully transparent, the layer is there for touches alone: answering true to "began" claims
    // the touch. Its corner is placed at the screen's lower left, measured from the overlay's
    // centre.
    auto layer = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    layer->setOpacity(0);
    layer->setPosition(display().c_left, display().c_bottom);
    eng::Node& swallow = addChild(std::move(layer), kSwallowOrder, "swallow");
    NodeEx::registerScriptTouchFunc(
        swallow, [](const std::string& phase, float, float) { return phase == "began"; }, true);
}

// Goes by the players at the table, not by the result, so a seated player missing from the result
// still has a box, which stays unfilled.
void PHZSettlement::makeCardBoxes(const PHZGameData& game) {
    for (const auto& player : game.getPlayers()) {
        const std::optional<int> view = player->getViewId();
        const std::optional<Placement> place = view ? placementOf(*view) : std::nullopt;
        if (!place) continue;
        auto box = std::make_unique<SettlementCardBox>();
        box->setAnchorPoint(place->boxAnchor);
        box->setScale(place->boxScale);
        box->setPosition(place->box);
        boxes_[*view] = &addChild(std::move(box), kBoxOrder, "box" + std::to_string(*view));
    }
}

void PHZSettlement::fillIn(const PHZGameData& game) {
    // Set ahead of the loop, which compares each seat with it. A winner without a seat becomes -1,
    // which matches no box, and the marking steps accept only values above 0.
    if (const auto& win = record_->getWinGUid()) winViewId_ = viewOf(game, *win).value_or(-1);
    int shown = 0;
    for (const Json& agent : record_->getAgentInfos()) {
        const std::string guid = Record::id(agent, "guid");
        const std::optional<int> view = viewOf(game, guid);
        SettlementCardBox* box = view ? getCardBox(*view) : nullptr;
        if (!box) {
            printError("[%s] the result of %s, who has no seat at this table, is left out", kTag, guid.c_str());
            continue;
        }
        const bool winner = *view == winViewId_;
        box->setIsWin(winner);
        box->isShowLight(winner);
        fillBox(agent);
        ++shown;
    }
    // Only the button is added here; the timed steps below still run.
    if (shown == 0) {
        printError("[%s] no seated player in the round's result; only the way on is shown", kTag);
        showContinue();
    }
    // The mark needs the drawn cards, and fillBox draws them only on the next frame.
    at(kHuMarkAt, [this] { markHuCard(); });
    // Either branch reaches continuation() once: directly here, or through revealFanXing when its
    // list is empty or its last entry has been shown.
    if (record_->getIsHuangZhuang() || xingType_ == 0)
        continuation();
    else
        revealFanXing(record_->getFanXingInfo());
    // Used as a delay in seconds from now; zero or less arms the ready button at once.
    const int64_t next = record_->getNextTime();
    at(static_cast<float>(next), [this] { armReady(); });
}

// Drawn on the next frame, once the box stands in the overlay.
void PHZSettlement::fillBox(const Json& agent) {
    // The guid is kept by value and the seat looked up again in the callback, so a player or box
    // that has gone by the next frame just ends the step.
    const std::string guid = Record::id(agent, "guid");
    NodeEx::performWithDelay(
        *this,
        [this, guid] {
            PHZGameData* game = gameData();
            const std::optional<int> view = game ? viewOf(*game, guid) : std::nullopt;
            SettlementCardBox* box = view ? getCardBox(*view) : nullptr;
            const Json* cards = record_->getCardsInfoByUid(guid);
            if (!box || !cards) return;
            box->updateDeskCard(Record::list(*cards, "deskCards"), Record::list(*cards, "deskCardHuCounts"));
            box->updateHandCard(Record::list(*cards, "handCards"), Record::list(*cards, "handCardHuCounts"));
        },
        0.f);
}

// Hand cards are searched before desk cards and the search stops at the first match, so a value
// held several times is still marked once. Without a seated winner or a positive card value
// nothing is marked.
void PHZSettlement::markHuCard() {
    const int hu = record_->getHuCardVal();
    SettlementCardBox* box = winViewId_ > 0 ? getCardBox(winViewId_) : nullptr;
    if (!box || hu <= 0) {
        printLog(kTag, "skip mask hu card.");
        return;
    }
    for (const auto* cards : {&box->getHandCards(), &box->getDeskCards()}) {
        for (DeskCard* card : *cards) {
            if (card->getCardVal() == hu) {
                card->addHuMask();
                return;
            }
        }
    }
}

void PHZSettlement::revealFanXing(const Json& entries) {
    eng::Node* slot = node("Center/XingCardRoot/XingCard");
    // The skeleton is mere decoration beside the slot: it removes itself when done, and the
    // entries below neither wait for it nor depend on it.
    if (slot && getDirector()) {
        auto skeleton =
            eng::SkeletonAnimation::create(*getDirector(), resIndex::GAME_XPEFFECT_JSON, resIndex::GAME_XPEFFECT_ATLAS);
        skeleton->setScale(kSkeletonScale);
        skeleton->setPosition(slot->getPosition());
        skeleton->setAnimation(0, "fanxing", false);
        skeleton->setCompleteListener([](eng::SkeletonAnimation& s, const std::string&) { s.removeFromParent(); });
        slot->getParent()->addChild(std::move(skeleton), slot->getLocalZOrder() + 1, "fanxing");
    }
    const Json& list = Record::asList(entries);
    if (list.empty()) {
        continuation();
        return;
    }
    for (std::size_t k = 0; k < list.size(); ++k) {
        const bool last = k + 1 == list.size();
        // Entries are spaced evenly from now: with three, they start at 0, 1 and 2 times
        // kXingStep, the first within this very call. Each callback keeps its own copy of the
        // entry.
        at(static_cast<float>(k) * kXingStep, [this, entry = list[k], last, k] { showXingEntry(entry, last, k); });
    }
}

void PHZSettlement::showXingEntry(const Json& entry, bool last, std::size_t index) {
    eng::Node* slot = node("Center/XingCardRoot/XingCard");
    // Without the slot nothing can be shown, but the last entry must still call continuation(), or
    // the pile, scores and result check would never come.
    if (!slot) {
        if (last) continuation();
        return;
    }
    // One card stands in the slot at a time; the previous entry's is found by its fixed name.
    slot->removeChildByName(kXingShown);
    const int value = Record::integer(entry, "cardId");
    // Values outside the range are pulled to its ends: 25 is shown as 20 and -3 as 0.
    auto card = CardFactory::createShowCard(std::clamp(value, 0, 20), kXingScale);
    ShowCard& shown = slot->addChild(std::move(card), 0, kXingShown);
    // The last card starts 100 points below the slot and slides up into it. The label and the rest
    // of the sequence wait for the length of that move.
    if (last) {
        shown.setPosition(0, -kLastCardDrop);
        shown.runAction(std::make_unique<eng::MoveTo>(kLastCardMove, eng::Vec2{0, 0}));
        at(kLastCardMove, [this, entry] {
            showXingLabel(entry);
            continuation();
        });
        return;
    }
    // Hides the count of the previous entry until this entry's own is set.
    if (eng::Node* lab = node("Center/XingCardRoot/XingLab")) lab->setVisible(false);
    {
        std::vector<std::string> names;
        for (int i = 0; i < kFanXingFrames; ++i) names.push_back(resIndex::cardKey(resIndex::GAME_EFFECT_FANXING, i));
        eng::FrameAnimation frames;
        frames.delayPerUnit = kFrameDelay;
        for (const std::string& name : names) {
            // A frame that fails to load is left out and the animation runs with the rest.
            if (auto frame = ResManager::getInstance().loadFrame(name)) frames.frames.push_back(std::move(frame));
        }
        // Takes the first name, so kFanXingFrames must be at least 1.
        auto sprite = ResManager::getInstance().loadSprite(names.front());
        sprite->setScale(kXingScale);
        eng::Sprite& over = slot->addChild(std::move(sprite), 1, "repeatXing" + std::to_string(index));
        // The label is set from here and from the delay below. Both calls carry the same entry, so
        // the second writes the same text again.
        frames.play(over, {.removeSelf = true, .onComplete = [this, entry] { showXingLabel(entry); }});
    }
    at(kLabelAfterCard, [this, entry] { showXingLabel(entry); });
}

// A count of 3 reads "3醒". A node that is missing or is no label leaves the step without effect.
void PHZSettlement::showXingLabel(const Json& entry) {
    auto* lab = dynamic_cast<eng::Label*>(node("Center/XingCardRoot/XingLab"));
    if (!lab) return;
    lab->setString(std::to_string(Record::integer(entry, "xingCounts")) + "醒");
    lab->setVisible(true);
}

// The pile is laid out at once because markXing searches pileCards_. The three delays all count
// from this moment and not from one another, so their order rests on the constants alone.
void PHZSettlement::continuation() {
    layoutPile();
    at(kMarksAfter, [this] {
        for (const Json& entry : Record::asList(record_->getFanXingInfo())) markXing(entry);
    });
    at(kScoresAfter, [this] { showScores(); });
    at(kResultCheckAfter, [this] { checkResult(); });
}

// Meant to run once per overlay: it appends to pileCards_ and shifts the pile and the title from
// where they stand, so a second run would add the cards and the shifts again.
void PHZSettlement::layoutPile() {
    eng::Node* bg = node("Center/DiCardBg");
    eng::Node* pile = node("Center/DiCardsNode");
    const Json& values = record_->getDiCardInfo();
    if (!bg || !pile) return;
    // With no cards to lay out the panel is hidden as well, instead of standing empty.
    if (!values.is_array() || values.empty()) {
        bg->setVisible(false);
        return;
    }
    const int count = static_cast<int>(values.size());
    for (int i = 1; i <= count; ++i) {
        const Json& v = values[static_cast<std::size_t>(i - 1)];
        auto card = CardFactory::createDeskCard(v.is_number_integer() ? std::clamp(v.get<int>(), 0, 20) : 0);
        const auto [row, col] = pileSlot(i);
        // Column 0 is centred half a step from the left, and further rows go downwards. The card's
        // number is also its draw order, so later cards lie over earlier ones.
        card->setPosition(kPileStep * (static_cast<float>(col) + 0.5f), -kPileRowStep * static_cast<float>(row));
        pileCards_.push_back(&pile->addChild(std::move(card), i));
    }
    // As wide as the cards of the first row, but never wider than the panel: five cards take five
    // steps, and a count beyond kPileFirstRow adds nothing.
    const float width =
        std::min(kPileStep * static_cast<float>(std::min(count, kPileFirstRow)), bg->getContentSize().width);
    // The height of the rows below the first. The pile rises by half of it to balance rows that
    // grow downwards, while the title rises by all of it, since its position counts from the
    // panel's lower edge.
    const float added = kPileRowStep * static_cast<float>(count / kPileRow);
    pile->setAnchorPoint({0, 0});
    pile->setContentSize({width, kPileRowStep});
    pile->setPositionX(-width * 0.5f);
    pile->setPositionY(pile->getPositionY() + added * 0.5f);
    bg->setContentSize({bg->getContentSize().width, kPileBaseHeight + added});
    if (eng::Node* title = bg->getChildByName("txt")) title->setPositionY(title->getPositionY() + added);
}

void PHZSettlement::markXing(const Json& entry) {
    const int card = Record::integer(entry, "cardId", -1);
    const std::optional<int> counts = Record::toInt(Record::field(entry, "xingCounts"));
    // With a count, only the first matching pile card gets the mask and the number; without one,
    // every match gets the mask. In a pile of 7, 3, 7 and an entry for 7, a count of 2 marks just
    // the first 7.
    if (xingType_ & X::ZONGXING) {
        for (DeskCard* pile : pileCards_) {
            if (pile->getCardVal() != card) continue;
            pile->addBlueMask();
            if (!counts) continue;
            pile->addBuleTagCount(*counts);
            break;
        }
    }
    SettlementCardBox* box = winViewId_ > 0 ? getCardBox(winViewId_) : nullptr;
    if (!box) return;
    // The winner's cards are marked by neighbouring value: for card 7 with only the SHANGXING
    // flag, each 8 on the desk and in the hand is marked. Unlike in the pile, no match ends the
    // search.
    const std::vector<int> counted = countedNeighbours(card, xingType_);
    for (const auto* cards : {&box->getDeskCards(), &box->getHandCards()}) {
        for (DeskCard* c : *cards) {
            if (std::find(counted.begin(), counted.end(), c->getCardVal()) != counted.end()) c->addBlueMask();
        }
    }
}

void PHZSettlement::showScores() {
    // The cards are built hidden and shown with the dim on the next frame: building them and
    // the whole redraw the dim brings (it darkens everything beneath) would otherwise fall in
    // one frame.
    std::vector<eng::NodeRef> cards;
    // Without game data the list stays empty and the dim still comes on the next frame.
    if (PHZGameData* game = gameData()) {
        for (const Json& agent : record_->getAgentInfos()) {
            const std::string guid = Record::id(agent, "guid");
            const std::optional<int> view = viewOf(*game, guid);
            const std::optional<Placement> place = view ? placementOf(*view) : std::nullopt;
            if (!place) continue;
            auto card = std::make_unique<PHZSettlementScores>(record_, guid);
            card->setPosition(place->score);
            card->setVisible(false);
            // Kept as a reference that can be tested, so a card removed before the next frame is
            // skipped when the others are made visible.
            cards.push_back(addChild(std::move(card), kScoreOrder, "score" + std::to_string(*view)).getRef());
        }
    }
    NodeEx::performWithDelay(
        *this,
        [this, cards = std::move(cards)] {
            auto dim = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
            dim->setOpacity(kDimOpacity);
            dim->setPosition(display().c_left, display().c_bottom);
            addChild(std::move(dim), kDimOrder, "dim");
            for (const eng::NodeRef& card : cards)
                if (eng::Node* n = card.get()) n->setVisible(true);
        },
        0.f);
}

void PHZSettlement::checkResult() {
    PHZNamespace* ns = PHZNamespace::find();
    if (ns && ns->gameplayCtl) ns->gameplayCtl->checkGameResult();
    // The check may have opened the final result or a new round; a result that still stands
    // and will get no ready button offers its own way on.
    if (!willOfferReady()) showContinue();
}

// Asked by checkResult to decide on the continue button and later by armReady for the ready
// button. Sharing one condition keeps the two from both being offered, or neither, as long as the
// state holds.
bool PHZSettlement::willOfferReady() const {
    PHZGameData* game = gameData();
    return game && game->getGameType() == enums::GAME_TYPE::BATTLE && !record_->isGameEnd() && !game->getIsReplay();
}

void PHZSettlement::armReady() {
    if (willOfferReady()) {
        if (eng::Node* ready = node("RightBottom/BtnReady")) ready->setVisible(true);
    }
    // Fills in the title before the first interval has passed. countdown_ is still empty during
    // this call, so a time already below 0 is dealt with by the first scheduled refresh, which
    // stops the action.
    refreshCountdown();
    countdown_ = NodeEx::schedule(
        *this, [this] { refreshCountdown(); }, kCountdownInterval);
}

void PHZSettlement::refreshCountdown() {
    const int64_t left = record_->getReadyTime();
    // Zero is still shown; only a negative time ends the countdown, and the last text then stays.
    // Resetting the handle keeps the action from being stopped twice.
    if (left < 0) {
        if (countdown_) stopAction(*countdown_);
        countdown_.reset();
        return;
    }
    auto* title = dynamic_cast<eng::Label*>(node("RightBottom/BtnReady/title"));
    if (!title) return;
    char text[128];
    std::snprintf(text, sizeof text, "（%s秒后自动开始下一局）", std::to_string(left).c_str());
    title->setString(text);
}

// The button is hidden before the event goes out, so a second click cannot send it again. The
// overlay is not removed here.
void PHZSettlement::onReady() {
    if (eng::Node* ready = node("RightBottom/BtnReady")) ready->setVisible(false);
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_READYGAME, true);
}

void PHZSettlement::showContinue() {
    if (eng::Node* more = node("RightBottom/BtnContinue")) more->setVisible(true);
}

}  // namespace phz
