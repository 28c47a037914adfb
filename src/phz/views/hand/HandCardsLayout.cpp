/*
 * Shows the player's own hand as columns of cards and turns drags into plays or rearrangements.
 * The model says what the hand holds and cardSet_ mirrors it: updateCardSet brings the counts into
 * line, then updateCardsPos writes faces, places, locks and marks, so they run in that order.
 * Cards that fly away leave the model at once but stay in the view, flagged needRemove, until the
 * flight ends. A drag moves the copy touchCard_ while the real card keeps its place. Column and
 * row numbers count from 1, the vectors from 0.
 */
#include "phz/views/hand/HandCardsLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/rules/model/PHZTingData.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/HandCard.h"

namespace phz {

namespace {

// The widest hand: nine columns either side of the centre.
constexpr float kHandLimit = HandCardsLayout::kMaxColumns * HandCardsLayout::kHalfStep;
// Deal timing in seconds. The column and row parts add up to a card's delay, which is then
// multiplied by the time scale; the fade itself is not scaled.
constexpr float kDealColumnDelay = 0.2f;
constexpr float kDealRowDelay = 0.05f;
constexpr float kDealFade = 0.1f;
constexpr float kDealTail = 0.5f;

void log(const std::string& line) {
    eng::logInfo(std::string(HandCardsLayout::HANCARD_EVENT) + ": " + line);
}

// Empty lists in the model are left out, because the width and centring of the hand follow from
// this number and a gap would push the cards off centre.
int filledColumns(const PHZCardSetData& model) {
    const auto& cols = model.getCardList();
    return static_cast<int>(
        std::count_if(cols.begin(), cols.end(), [](const CardList& c) { return c.getCardCount() > 0; }));
}

// Gives null as soon as one link is missing: the namespace, its game controller or the own player.
PHZCardSetData* ownHand() {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns || !ns->gameplayCtl) return nullptr;
    PHZPlayerData* self = ns->gameplayCtl->getGameData().getMyPlayer();
    return self ? self->getCardSetData() : nullptr;
}

PHZTingController* ting() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->tingCtl.get() : nullptr;
}

// The pointer aims into the map itself, so use it at once and do not keep it across a change of
// the ting data.
const TingGroupData* readyEntry(int value) {
    PHZTingController* t = ting();
    if (!t) return nullptr;
    const auto& ready = t->getTingData().getReadyMap();
    auto it = ready.find(value);
    return it == ready.end() ? nullptr : &it->second;
}

}  // namespace

HandCardsLayout::HandCardsLayout() : source_(ownHand) {
    setName("HandCardsLayout");
}

HandCardsLayout::~HandCardsLayout() = default;

// Columns are centred on x = 0 and row 1 is the top. With three columns the first stands at -3 *
// kHalfStep + kHalfStep = -2 * kHalfStep; in a column of three, row 1 lies at 3 * kStep and row 3
// at kStep, so bottoms line up whatever the height.
eng::Vec2 HandCardsLayout::cardPosition(int columns, int c, int r, int m) {
    const float left = -kHalfStep * columns;
    return {left + kStep * (c - 1) + kHalfStep, kStep * m - kStep * (r - 1)};
}

// The weight packs two numbers, hundreds and the rest. 102 has both and gives JIAN, 200 gives DA,
// 3 gives DUO, 0 gives NORMAL, and a negative weight gives NOTHING.
int HandCardsLayout::tingStatusOfWeight(int weight) {
    namespace T = enums::TING_STATUS;
    if (weight < 0) return T::NOTHING;
    const int h = weight / 100;
    const int u = weight % 100;
    if (h > 0) return u > 0 ? T::JIAN : T::DA;
    return u > 0 ? T::DUO : T::NORMAL;
}

double HandCardsLayout::timeScale() const {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? ns->gameplayCtl->getTimeScale() : 1.0;
}

void HandCardsLayout::onEnter() {
    // Made on the first entry and kept for later ones. Its visibility doubles as the sign that a
    // drag is under way, so it has to start hidden.
    if (!touchCard_) {
        touchCard_ = &addChild(CardFactory::createHandCard(std::nullopt), kTouchCardOrder, "touchCard");
        touchCard_->setVisible(false);
    }
    namespace E = eventIdx;
    const eng::NodeRef self = getRef();
    // Wraps a handler so that it looks the view up through its NodeRef when the event comes and
    // does nothing if the lookup gives null.
    auto guarded = [self](auto fn) {
        return [self, fn](Json& e) {
            if (auto* view = static_cast<HandCardsLayout*>(self.get())) fn(*view, e);
        };
    };
    EventUtils::registeEventListener(HANCARD_EVENT, E::EVENT_SENDHANDCARD,
                                     guarded([](HandCardsLayout& v, Json&) { v.createCards(true); }));
    EventUtils::registeEventListener(HANCARD_EVENT, E::EVENT_UPDATECARD, guarded([](HandCardsLayout& v, Json& e) {
                                         // The flag may come inside "data" or at the top level. A
                                         // payload that is no object, or lacks the flag, counts as
                                         // not forced.
                                         const Json& d = e.contains("data") ? e["data"] : e;
                                         v.onEventUpdateCard(d.is_object() && d.value("fouceUpdate", false));
                                     }));
    EventUtils::registeEventListener(HANCARD_EVENT, CORE_ENTER_FOREGROUND, guarded([](HandCardsLayout& v, Json&) {
                                         // A copy left visible from before the pause would make
                                         // onTouchBegan refuse every new touch, so it is hidden
                                         // even when there is no model to lay out.
                                         v.touchCard_->setVisible(false);
                                         if (!v.model()) return;
                                         log("Enter foreground, layout handcard.");
                                         v.updateCardSet();
                                         v.updateCardsPos();
                                     }));
}

void HandCardsLayout::onExit() {
    // Drops the listeners that onEnter added under this key; without it a second entry would
    // register them twice.
    EventUtils::removeAllListeners(HANCARD_EVENT);
    pool_.clear();
}

void HandCardsLayout::onEventUpdateCard(bool force) {
    PHZCardSetData* m = model();
    // A rebuild happens on request, the first time, or when the model reports a change. It must
    // come before the next line, because createCards ends with touch switched off.
    if (m && (force || !built_ || m->isCardDirty())) createCards(false);
    setEnableTouchCard(true);
}

void HandCardsLayout::buildRoot() {
    // The root and the touch listener are made together and once. Since touches arrive only
    // through that listener, the touch handlers can use root_ without a test.
    if (root_) return;
    root_ = &addChild(std::make_unique<eng::Node>(), 0, "root");
    eng::TouchListener l;
    l.onTouchBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l.onTouchMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l.onTouchEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    l.onTouchCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    // Touches go on to other listeners too, even while a card is being dragged.
    l.swallowTouches = false;
    if (eng::Director* d = getDirector()) listener_ = d->getTouchDispatcher().addListener(*this, std::move(l));
}

HandCard* HandCardsLayout::takeCard(int value) {
    std::unique_ptr<HandCard> card;
    // The cast holds because giveBack is the one place that fills the pool and it takes only
    // HandCards.
    if (!pool_.empty()) {
        card.reset(static_cast<HandCard*>(pool_.back().release()));
        pool_.pop_back();
    } else {
        card = CardFactory::createHandCard(value > 0 ? std::optional<int>(value) : std::nullopt);
    }
    // A pooled card may still carry the look of its last use, so it is reset before the new value
    // goes on. A value of 0 sets no face; updateCardsPos supplies it later.
    card->reset();
    if (value > 0) (void)card->setCardVal(value);
    card->setTingTag(enums::TING_STATUS::NOTHING);
    // A needRemove flag left over from the last use would make clearRemoveCard take the new card
    // out of the hand.
    card->slot() = {};
    return &root_->addChild(std::move(card));
}

void HandCardsLayout::giveBack(HandCard* card) {
    if (!card) {
        log("remove object can`t be nil.");
        return;
    }
    // Detaching hands over ownership. With the pool at kPoolSize the card is destroyed when owned
    // goes out of scope, so a caller must drop its own pointer after this call.
    std::unique_ptr<eng::Node> owned = card->detachFromParent();
    if (owned && pool_.size() < kPoolSize) pool_.push_back(std::move(owned));
}

void HandCardsLayout::createCards(bool withDeal) {
    PHZCardSetData* m = model();
    if (!m) return;
    buildRoot();
    // This also switches touch off. onEventUpdateCard turns it on again right after the rebuild, a
    // deal does so in finishDeal, and any other caller has to see to it.
    clearCards();
    built_ = true;
    const auto& cols = m->getCardList();
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& cards = cols[i].getCardList();
        if (cards.empty()) continue;
        if (cardSet_.size() <= i) cardSet_.resize(i + 1);
        for (size_t j = 0; j < cards.size(); ++j) {
            HandCard* card = takeCard(cards[j]);
            card->slot().group = static_cast<int>(i + 1);
            card->slot().index = static_cast<int>(j + 1);
            // checkLock() answering false is what locks a card; updateCardsPos reads it the same
            // way.
            if (!cols[i].checkLock()) card->lock();
            cardSet_[i].push_back(card);
        }
    }
    // The loop leaves empty columns where the model has empty lists. This call removes them, and
    // the next one numbers the slots afresh.
    updateCardSet();
    updateCardsPos();
    if (withDeal) startDeal(filledColumns(*m));
}

void HandCardsLayout::startDeal(int columns) {
    const float k = static_cast<float>(timeScale());
    for (size_t i = 0; i < cardSet_.size(); ++i) {
        const int m = static_cast<int>(cardSet_[i].size());
        for (int j = 1; j <= m; ++j) {
            HandCard* card = cardSet_[i][j - 1];
            card->setOpacity(0);
            // Columns start one after another and each fills from the bottom. At time scale 1, the
            // first column of three cards starts its bottom card at 0.2 s, the middle one at 0.25
            // s and the top one at 0.3 s.
            const float delay = (kDealColumnDelay * (i + 1) + kDealRowDelay * (m - j)) * k;
            card->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(delay),
                                                  std::make_unique<eng::FadeIn>(kDealFade)));
        }
    }
    if (cardSet_.empty() || cardSet_.back().empty()) {
        // Nothing to deal: the round controller must not be left waiting for the end of it.
        log("最后一组牌发完,出现异常 >>");
        if (PHZNamespace* ns = PHZNamespace::find()) ns->gameplayCtl->onSendCardComplete();
        return;
    }
    // The top card has the longest delay in its column, so the end of the deal hangs on the top
    // card of the last one.
    HandCard* last = cardSet_.back().front();
    const float end = kDealColumnDelay * columns + kDealRowDelay * (cardSet_.back().size() - 1) + kDealTail;
    const eng::NodeRef self = getRef();
    last->runAction(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(end), std::make_unique<eng::CallFunc>([self] {
                                  auto* view = static_cast<HandCardsLayout*>(self.get());
                                  if (view) view->finishDeal();
                              })));
}

void HandCardsLayout::finishDeal() {
    PHZNamespace* ns = PHZNamespace::find();
    bool dealer = false;
    if (ns && ns->gameplayCtl) {
        ns->gameplayCtl->onSendCardComplete();
        const PHZPlayerData* self = ns->gameplayCtl->getGameData().getMyPlayer();
        dealer = self && self->getIsDealer();
    }
    // The dealer's touch stays off here, although the deal is over; an update event, handled in
    // onEventUpdateCard, turns it on.
    if (!dealer) setEnableTouchCard(true);
    log("touch open. >>");
}

// Compares counts, never values: a column keeps the cards it has and gains or loses some at the
// top. The faces can therefore be wrong until updateCardsPos writes them, so every call here needs
// that one after it.
void HandCardsLayout::updateCardSet() {
    PHZCardSetData* m = model();
    if (!m || !root_) return;
    const auto& cols = m->getCardList();
    for (int i = static_cast<int>(cols.size()) - 1; i >= 0; --i) {
        const size_t want = cols[i].getCardList().size();
        // Going from the last column down, the first resize already makes room for all the columns
        // before it. Empty model columns beyond the view add nothing.
        if (cardSet_.size() <= static_cast<size_t>(i)) {
            if (want == 0) continue;
            cardSet_.resize(i + 1);
        }
        auto& col = cardSet_[i];
        while (col.size() > want) {
            giveBack(col.front());
            col.erase(col.begin());
        }
        while (col.size() < want) {
            // If the model holds three cards and the view one, two blank cards go in above it,
            // without a value for now.
            HandCard* card = takeCard(0);
            card->setPosition(0, 0);
            col.insert(col.begin(), card);
        }
    }
    if (cardSet_.size() > cols.size()) {
        for (size_t i = cols.size(); i < cardSet_.size(); ++i) {
            for (HandCard* c : cardSet_[i]) giveBack(c);
        }
        cardSet_.resize(cols.size());
    }
    removeEmptyColumns();
}

// Later columns move down by one for each column removed, so the group numbers in their slots are
// stale until updateCardsPos runs.
void HandCardsLayout::removeEmptyColumns() {
    cardSet_.erase(std::remove_if(cardSet_.begin(), cardSet_.end(), [](const auto& c) { return c.empty(); }),
                   cardSet_.end());
}

// Brings each card fully into line with the model. With a value in animated the cards glide there
// in that many seconds, before scaling; without one they jump.
void HandCardsLayout::updateCardsPos(std::optional<float> animated) {
    PHZCardSetData* m = model();
    if (!m) return;
    const int n = filledColumns(*m);
    // getSwitchIndex measures drops against these edges, so they have to be renewed whenever the
    // number of columns changes.
    minWidth_ = -kHalfStep * n;
    maxWidth_ = kHalfStep * n;
    for (size_t c = 0; c < cardSet_.size(); ++c) {
        const CardList* list = m->getCardListDataByIndex(static_cast<int>(c + 1));
        const int count = static_cast<int>(cardSet_[c].size());
        for (int r = 1; r <= count; ++r) {
            HandCard& card = *cardSet_[c][r - 1];
            const bool locked = list && !list->checkLock();
            locked ? card.lock() : card.unLock();
            const auto& values = list ? list->getCardList() : std::vector<int>{};
            // If the view has more cards than the model's list, the extra ones read 0 and keep the
            // face they had.
            const int v = r - 1 < static_cast<int>(values.size()) ? values[r - 1] : 0;
            if (v > 0) (void)card.setCardVal(v);
            card.setVisible(true);
            card.setScale(1);
            // The slot must match the place on show, since moveCardToGroup and playCard pass it to
            // the model as the card's position.
            card.slot().group = static_cast<int>(c + 1);
            card.slot().index = r;
            card.setLocalZOrder(cardOrder(static_cast<int>(c + 1), r));
            card.setOpacity(255);
            placeCard(card, static_cast<int>(c + 1), r, count, n, animated);
            markTing(card, v);
        }
    }
}

void HandCardsLayout::placeCard(HandCard& card, int c, int r, int m, int columns, std::optional<float> animated) {
    const eng::Vec2 to = cardPosition(columns, c, r, m);
    if (animated) {
        card.runAction(std::make_unique<eng::MoveTo>(*animated * static_cast<float>(timeScale()), to));
    } else {
        card.setPosition(to);
    }
}

void HandCardsLayout::markTing(HandCard& card, int value) {
    // The grey of an earlier pass is cleared first; otherwise a card would stay grey after the
    // light goes out or its value becomes ready.
    card.resetGray();
    const TingGroupData* entry = readyEntry(value);
    card.setTingTag(entry ? tingStatusOfWeight(entry->getWeight()) : enums::TING_STATUS::NOTHING);
    if (isTingLight_ && !entry) card.setGray();
}

void HandCardsLayout::markTingCard() {
    updateCardSet();
    updateCardsPos();
}

void HandCardsLayout::lihgtTingCard(bool on) {
    // The flag is set before the layout because markTing reads it for each card: with the light
    // on, cards whose value has no ready entry turn grey. Without a model only the flag changes.
    isTingLight_ = on;
    if (model()) markTingCard();
}

void HandCardsLayout::clearCards() {
    if (!root_) return;
    for (auto col = cardSet_.rbegin(); col != cardSet_.rend(); ++col) {
        for (auto card = col->rbegin(); card != col->rend(); ++card) giveBack(*card);
    }
    cardSet_.clear();
    // Catches children that are not in cardSet_, such as the temporary card of huCardAction. The
    // hand's own cards have been given back by now, so this does not destroy the pooled ones.
    root_->removeAllChildren();
    setEnableTouchCard(false);
    if (touchCard_) touchCard_->setVisible(false);
    selCard_ = {};
}

void HandCardsLayout::clearRemoveCard() {
    for (auto& col : cardSet_) {
        for (auto it = col.begin(); it != col.end();) {
            // Takes out every flagged card, whichever flight flagged it, and then closes the
            // columns this has emptied.
            if ((*it)->slot().needRemove) {
                (*it)->slot().needRemove = false;
                giveBack(*it);
                it = col.erase(it);
            } else {
                ++it;
            }
        }
    }
    removeEmptyColumns();
}

void HandCardsLayout::disableTouchCard() {
    log("disableTouchCard >>");
    if (!touchCard_) return;
    touchCard_->setVisible(false);
    touchCard_->hideSkirt();
}

// Runs the step later as an action of this view, reached through its NodeRef. The seconds are
// taken as they are, so a caller that follows the game's speed multiplies by timeScale() first, as
// huCardAction does.
void HandCardsLayout::after(float seconds, std::function<void(HandCardsLayout&)> step) {
    const eng::NodeRef self = getRef();
    runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(seconds),
                                    std::make_unique<eng::CallFunc>([self, step = std::move(step)] {
                                        if (auto* view = static_cast<HandCardsLayout*>(self.get())) step(*view);
                                    })));
}

// --- marks, cards leaving and joining ---

void HandCardsLayout::unMarkTingCard() {
    PHZCardSetData* m = model();
    // The marks are cleared card by card instead of through a layout pass, so cards neither move
    // nor change faces here.
    if (m && m->getTingCardMap()) m->cleanTingMap();
    isTingLight_ = false;
    for (auto& col : cardSet_) {
        for (HandCard* card : col) {
            card->resetGray();
            card->setTingTag(enums::TING_STATUS::NOTHING);
        }
    }
}

// The cards that leave are picked among the cards on show, not by the model's positions: the
// triples of one chi come one after another, and while the first triple's cards still fly the
// model no longer holds them, so its positions would name other cards of the view.
std::vector<HandCard*> HandCardsLayout::shownCardsOf(const std::vector<int>& values) const {
    std::vector<HandCard*> found;
    // Each hit uses up one entry of the request, so {5, 5, 6} finds two fives and one six, never
    // the same card twice. The search starts at the last column and the top row. Fewer cards than
    // asked for may come back.
    std::vector<int> request = values;
    for (auto col = cardSet_.rbegin(); col != cardSet_.rend() && !request.empty(); ++col) {
        for (HandCard* card : *col) {
            // A card already flying for an earlier triple must not be picked again for the next
            // one.
            if (card->slot().needRemove) continue;
            const auto it = std::find(request.begin(), request.end(), card->getCardVal());
            if (it == request.end()) continue;
            request.erase(it);
            found.push_back(card);
        }
    }
    return found;
}

void HandCardsLayout::handCardsFlyToPos(const std::vector<int>& values, eng::Vec2 world) {
    // A drag copy still on show is put away first, since the card it stands for may be among those
    // leaving.
    disableTouchCard();
    PHZCardSetData* m = model();
    if (!m || !root_) return;
    const std::vector<HandCard*> cards = shownCardsOf(values);
    if (cards.size() < values.size()) log("handCardsFlyToPos, not find group!");
    // The model loses the values even if the view did not find a card for each; the layout at the
    // end of the flight then evens out the difference.
    m->removeCards(values);
    const eng::Vec2 to = root_->convertToNodeSpace(world);
    const float d = kFlyTime * static_cast<float>(timeScale());
    for (size_t i = 0; i < cards.size(); ++i) {
        HandCard* card = cards[i];
        card->slot().needRemove = true;
        card->setVisible(false);
        auto flight = eng::Spawn::create(std::make_unique<eng::MoveTo>(d, to), std::make_unique<eng::ScaleTo>(d, 1.f));
        // All flights take the same time, so only the last card carries the step that closes the
        // gaps.
        if (i + 1 < cards.size()) {
            card->runAction(std::move(flight));
            continue;
        }
        const eng::NodeRef self = getRef();
        card->runAction(eng::Sequence::create(std::move(flight), std::make_unique<eng::CallFunc>([self] {
                                                  if (auto* v = static_cast<HandCardsLayout*>(self.get()))
                                                      v->closeUpAfterFlight();
                                              })));
    }
    // With no card to carry that step, the view is brought into line with the model at once.
    if (cards.empty()) closeUpAfterFlight();
}

void HandCardsLayout::closeUpAfterFlight() {
    // The flagged cards go first. updateCardSet counts whatever stands in a column and drops the
    // surplus from the top, so with a flagged card still in it the wrong card could go.
    clearRemoveCard();
    updateCardSet();
    updateCardsPos(kCloseGapTime);
}

// Returns the world position for the winning card and, after the scaled delay, rebuilds the hand
// and masks that value. With no cards on show it returns {0, 0} and schedules nothing.
eng::Vec2 HandCardsLayout::huCardAction(int value, float delay) {
    if (!root_ || cardSet_.empty() || cardSet_.back().empty()) return {0, 0};
    const auto& last = cardSet_.back();
    const eng::Vec2 top = last.front()->getPosition();
    // A full last column takes no further card, so the spot moves one and a half steps to the
    // right, on the lowest row.
    const eng::Vec2 at = last.size() >= static_cast<size_t>(kMaxInColumn) ? eng::Vec2{top.x + kStep * 1.5f, kStep}
                                                                          : eng::Vec2{top.x, kStep * 2};
    HandCard& temp = root_->addChild(CardFactory::createHandCard(value), cardOrder(kMaxColumns + 1, 0), "huCard");
    temp.setVisible(false);
    temp.setPosition(at);
    const eng::NodeRef tempRef = temp.getRef();
    after(delay * static_cast<float>(timeScale()), [value, tempRef](HandCardsLayout& v) {
        // A rebuild during the delay may have removed the temporary card already, hence the test.
        if (eng::Node* t = tempRef.get()) t->removeFromParent();
        v.createCards(false);
        // Must follow createCards, which replaces the cards and would lose a mask set earlier.
        // Only the first card with the value gets it.
        v.maskHuCard(value);
    });
    return root_->convertToWorldSpace(at);
}

void HandCardsLayout::maskHuCard(int value) {
    for (auto& col : cardSet_) {
        for (HandCard* card : col) {
            if (card->getCardVal() == value) {
                card->setHuMask(true);
                return;
            }
        }
    }
}

eng::Vec2 HandCardsLayout::createDangdiCard(std::optional<int> card, int x, int y) {
    // Touch stays off until dangdiDone, because the card put in below is in the view alone and the
    // model's positions do not count it.
    setEnableTouchCard(false);
    PHZCardSetData* m = model();
    if (!m || !root_ || x < 1) return {0, 0};
    HandCard* c = takeCard(card.value_or(kDangdiDefault));
    c->setVisible(false);
    if (static_cast<int>(cardSet_.size()) < x) cardSet_.resize(x);
    auto& col = cardSet_[x - 1];
    // y counts from 1 and is held within the column: in a column of three, y = 2 inserts before
    // the second card and y = 9 after the last.
    col.insert(col.begin() + std::clamp(y - 1, 0, static_cast<int>(col.size())), c);
    c->slot().group = x;
    c->slot().index = y;
    const eng::Vec2 at{-kHalfStep * filledColumns(*m) + kStep * (x - 1) + kHalfStep, kStep * y};
    c->setPosition(at);
    return root_->convertToWorldSpace(at);
}

void HandCardsLayout::dangdiDone() {
    PHZNamespace* ns = PHZNamespace::find();
    if (ns && ns->gameplayCtl) ns->gameplayCtl->onDangDiComplete();
    setEnableTouchCard(true);
    // Evens out the inserted card with the model, and the layout after it makes visible whatever
    // stays.
    updateCardSet();
    updateCardsPos();
}

HandCard* HandCardsLayout::getSelCard() const {
    auto* card = static_cast<HandCard*>(selCard_.get());
    // A card given back to the pool is still alive, so its reference alone proves nothing. Only a
    // card whose parent is root_ is in the hand.
    return card && root_ && card->getParent() == root_ ? card : nullptr;
}

HandCard* HandCardsLayout::focused() const {
    auto* card = static_cast<HandCard*>(focus_.get());
    // The same test as in getSelCard: a layout pass during a drag can send the held card to the
    // pool.
    return card && root_ && card->getParent() == root_ ? card : nullptr;
}

// --- drop and rearrangement ---

int HandCardsLayout::getSwitchIndex(float x) const {
    // There is room for a new column only while the hand is narrower than the limit. A drop beyond
    // an edge then gives 0 or columns + 1, meaning a new column on that side; in a full hand it
    // goes to the outermost column.
    const bool room = minWidth_ > -kHandLimit && maxWidth_ < kHandLimit;
    const int columns = static_cast<int>(std::lround(maxWidth_ / kHalfStep));
    int index = 0;
    if (x < minWidth_) {
        index = room ? 0 : 1;
    } else if (x > maxWidth_) {
        index = room ? columns + 1 : columns;
    } else {
        // A point two and a half steps from the left edge gives ceil(2.5) = 3, the third column.
        index = static_cast<int>(std::ceil((x - minWidth_) / kStep));
    }
    return std::min(index, kMaxColumns);
}

// Makes every test before it touches anything, so false means that model and view are as they
// were. The card needs no way back, because only the copy was dragged.
bool HandCardsLayout::moveCardToGroup(HandCard* card, int target) {
    PHZCardSetData* m = model();
    if (!card || !m) {
        log("moveCardToGroup.card is nil.");
        return false;
    }
    const int size = static_cast<int>(cardSet_.size());
    if (target >= 1 && target <= size && static_cast<int>(cardSet_[target - 1].size()) >= kMaxInColumn) {
        log("moveCardToGroup.group is full.");
        return false;
    }
    const int own = card->slot().group;
    if (own < 1 || own > size) {
        log("group[uiIndex] is nil.");
        return false;
    }
    const CardList* targetList = target >= 1 ? m->getCardListDataByIndex(target) : nullptr;
    // A target without a list, as for a new column, skips this test and is left to changeCards.
    if (targetList && !targetList->checkCanInsert()) return false;
    if (target == own) return false;
    const bool moved = m->changeCards(own, card->slot().index, target);
    log(std::string("move card result:") + (moved ? "true" : "false") + " >>>");
    if (!moved) return false;
    // From here the model already has the new order, and the view only follows it.
    followMove(card, own, target);
    return true;
}

// Repeats in cardSet_ the move the model has made, so that the same card object glides to its new
// place. If the card is not in its column, a plain layout does the job.
void HandCardsLayout::followMove(HandCard* card, int own, int target) {
    auto& from = cardSet_[own - 1];
    auto it = std::find(from.begin(), from.end(), card);
    if (it == from.end()) {
        log("moveCardToGroup.changeCard is nil, not action");
        updateCardSet();
        updateCardsPos();
        return;
    }
    from.erase(it);
    // An emptied column left of the target closes up and shifts the target: a lone card going from
    // column 2 to column 4 lands in column 3. An emptied column on the right shifts nothing and is
    // removed at the end.
    if (from.empty() && own < target) {
        cardSet_.erase(cardSet_.begin() + (own - 1));
        --target;
    }
    int row = 1;
    if (target == 0) {
        // Target 0 is a new column before the first, which becomes column 1.
        cardSet_.insert(cardSet_.begin(), std::vector<HandCard*>{});
        target = 1;
    } else if (const CardList* list = model()->getCardListDataByIndex(target)) {
        // The row is where the model put this value; a result below 1 is taken as the top row.
        row = std::max(1, list->findCard(card->getCardVal()));
    }
    if (static_cast<int>(cardSet_.size()) < target) cardSet_.resize(target);
    auto& to = cardSet_[target - 1];
    card->slot().group = target;
    card->slot().index = row;
    to.insert(to.begin() + std::min<size_t>(row - 1, to.size()), card);
    removeEmptyColumns();
    updateCardsPos(kMoveTime);
}

// --- the confirmed play ---

void HandCardsLayout::playCard(int value, eng::Vec2 world, std::function<void()> done) {
    PHZCardSetData* m = model();
    if (!m || !root_) return;
    HandCard* card = getSelCard();
    // The card the player let go is preferred, so the one that flies is the one dragged. With no
    // such card, or another value, the model's first position for the value decides, provided the
    // view has a card there.
    if (!card || card->getCardVal() != value) {
        card = nullptr;
        const auto found = m->findCardsPos({value});
        if (!found.empty()) {
            const auto [x, y] = found.front();
            if (x >= 1 && x <= static_cast<int>(cardSet_.size()) && y >= 1 &&
                y <= static_cast<int>(cardSet_[x - 1].size())) {
                card = cardSet_[x - 1][y - 1];
            }
        }
    }
    if (!card) return;
    // The model gives the card up before the flight, while the view keeps it until the callback;
    // done runs only after that, and not on the early returns above.
    m->removeCardsByPos({{card->slot().group, card->slot().index}});
    card->slot().needRemove = true;
    const float d = kPlayTime * static_cast<float>(timeScale());
    const eng::NodeRef self = getRef();
    card->runAction(
        eng::Sequence::create(eng::Spawn::create(std::make_unique<eng::MoveTo>(d, root_->convertToNodeSpace(world)),
                                                 std::make_unique<eng::FadeOut>(d)),
                              std::make_unique<eng::CallFunc>([self, done = std::move(done)] {
                                  auto* view = static_cast<HandCardsLayout*>(self.get());
                                  if (!view) return;
                                  // As in closeUpAfterFlight, the flagged card has to go before
                                  // the counts are compared.
                                  view->clearRemoveCard();
                                  view->updateCardSet();
                                  view->updateCardsPos();
                                  view->selCard_ = {};
                                  if (done) done();
                              })));
}

// --- touches ---

bool HandCardsLayout::aboveLine(eng::Vec2 world) const {
    const eng::Director* d = getDirector();
    // The line lies at half the visible height and belongs to the upper side: with a height of
    // 720, y = 360 already counts as above. Without a director nothing does.
    return d && world.y >= d->getVisibleSize().height * 0.5f;
}

HandCard* HandCardsLayout::hitCard(eng::Vec2 world) const {
    for (const auto& col : cardSet_) {
        for (HandCard* card : col) {
            const eng::Vec2 at = card->getParent()->convertToWorldSpace(card->getPosition());
            const eng::Size box = card->getContentSize();
            // The reach is half the width to each side but a full height up and down. Where the
            // areas of two rows overlap, the upper row wins, because it is tested first.
            if (std::abs(world.x - at.x) < box.width * 0.5f && std::abs(world.y - at.y) < box.height) return card;
        }
    }
    return nullptr;
}

void HandCardsLayout::followFinger(eng::Vec2 world) {
    // The copy is a child of this view, not of root_, so its place is worked out in this node's
    // space, one card height above the finger.
    const eng::Vec2 local = convertToNodeSpace(world);
    touchCard_->setPosition(local.x, local.y + touchCard_->getContentSize().height);
    touchCard_->showSkirt();
}

bool HandCardsLayout::onTouchBegan(const eng::Touch& touch) {
    // One drag at a time: a second finger is refused while the copy is up.
    if (!touchCard_ || touchCard_->isVisible()) return false;
    HandCard* hit = hitCard(touch.getLocation());
    if (!hit || hit->getIsLock() || !enableTouch_) return false;
    if (HandCard* before = focused()) before->resetTranslucent();
    focus_ = hit->getRef();
    hit->showTranslucent();
    (void)touchCard_->setCardVal(hit->getCardVal());
    touchCard_->hideSkirt();
    touchCard_->setVisible(true);
    const eng::Vec2 at = convertToNodeSpace(root_->convertToWorldSpace(hit->getPosition()));
    touchCard_->setPosition(at.x, at.y + touchCard_->getContentSize().height);
    if (PHZTingController* t = ting()) t->showTingPanel(hit->getCardVal());
    // This runs a whole layout pass, which is why the later handlers ask focused() for the card
    // again and do not rely on hit.
    if (readyEntry(hit->getCardVal())) lihgtTingCard(true);
    return true;
}

void HandCardsLayout::onTouchMoved(const eng::Touch& touch) {
    if (enablePlayCard_) {
        const bool above = aboveLine(touch.getLocation());
        // The event goes out only when the finger crosses the line, not on each move;
        // releasePlayCard_ holds the side last reported.
        if (above != releasePlayCard_) {
            releasePlayCard_ = above;
            EventUtils::dispatchEvent(eventIdx::EVENT_RELEASE_PLAYCARD, Json{{"isReleasePlayCard", above}});
        }
    }
    if (touchCard_->isVisible()) followFinger(touch.getLocation());
}

void HandCardsLayout::endTouchPanel() {
    if (PHZTingController* t = ting()) t->closeTingPanel();
    if (isTingLight_) lihgtTingCard(false);
}

void HandCardsLayout::onTouchEnded(const eng::Touch& touch) {
    // Comes before the card is looked up, since turning the light off lays the hand out and may
    // take that card away.
    endTouchPanel();
    HandCard* card = focused();
    if (!card) {
        // A layout pass during the drag (closing the ting panel runs one, and while a chi's
        // cards still fly it hands cards back to the pool) took the card held: nothing to drop.
        log("fouceCard is nil. will break.");
        putDragBack();
        return;
    }
    card->resetTranslucent();
    // Something hid the copy during the drag, such as disableTouchCard or the return to the
    // foreground, so this end drops nothing.
    if (!touchCard_->isVisible()) {
        log("touchCard is hide, will break.");
        return;
    }
    touchCard_->setVisible(false);
    touchCard_->hideSkirt();
    if (aboveLine(touch.getLocation()) && enablePlayCard_) {
        releasePlayCard_ = false;
        selCard_ = card->getRef();
        // Keeps the card from being dragged again while the request is open. It stays in the hand
        // until playCard finds it through selCard_; a layout pass before then sets the lock from
        // the model again.
        card->lock();
        if (PHZNamespace* ns = PHZNamespace::find()) ns->gameplayCtl->requirePlayCard(card->getCardVal());
        return;
    }
    // Rearranging needs enableTouch_ still on at the end of the drag, while a play above the line
    // depends on enablePlayCard_.
    if (!enableTouch_) return;
    (void)moveCardToGroup(card, getSwitchIndex(root_->convertToNodeSpace(touch.getLocation()).x));
}

// A touch the system takes away (focus lost, a panel opening) gets no end; left alone, the copy
// would stay up and block every later touch. End the drag here instead: the copy goes back and
// the hand is laid out again.
void HandCardsLayout::onTouchCancelled(const eng::Touch&) {
    endTouchPanel();
    putDragBack();
    log("touch cancelled, hand laid out again.");
}

// A drag that drops nothing: the copy goes, a crossed line is told it was left, and the hand
// is laid out again.
void HandCardsLayout::putDragBack() {
    if (HandCard* card = focused()) card->resetTranslucent();
    touchCard_->setVisible(false);
    touchCard_->hideSkirt();
    // Only a drag that was last reported above the line needs this message; otherwise the
    // listeners already have false.
    if (releasePlayCard_) {
        releasePlayCard_ = false;
        EventUtils::dispatchEvent(eventIdx::EVENT_RELEASE_PLAYCARD, Json{{"isReleasePlayCard", false}});
    }
    updateCardSet();
    updateCardsPos();
}

}  // namespace phz
