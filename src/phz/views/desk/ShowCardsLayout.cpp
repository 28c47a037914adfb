/*
 * Drives a single card node that is reused for everything shown in the middle of the table. Each
 * show method puts the card at a starting place, gives it a value and a glow, and starts a flight;
 * drawn and played cards share one arrival, which can also be skipped. Since there is one card, a
 * new show has to stop the actions of the one before. Durations are stretched by the table's time
 * scale when a flight starts, so a later change of scale does not reach it.
 */
#include "phz/views/desk/ShowCardsLayout.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Show.h"
#include "engine/core/actions/Spawn.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/effect/TableTime.h"

namespace phz {

namespace {

// At a time scale of 0.5 the 0.1 s arrival takes 0.05 s.
float scaled(float seconds) {
    return static_cast<float>(seconds * TableTime::scale());
}

}  // namespace

ShowCardsLayout::ShowCardsLayout() {
    setName("ShowCardsLayout");
    auto card = CardFactory::createShowCard(1, kCardScale);
    card->setVisible(false);
    // The card must exist before setGlow or setTag is called, as both use it without a check.
    actionCard_ = &addChild(std::move(card), 0, "actionCard");
    actionCard_->setPosition(startPlace());
    setGlow(true);
}

void ShowCardsLayout::setGlow(bool on) {
    glow_ = on;
    if (on) {
        actionCard_->turnOnLight(static_cast<float>(TableTime::scale()));
    } else {
        actionCard_->turnOffLight();
    }
}

void ShowCardsLayout::setTag(int tag) {
    tag_ = tag;
    actionCard_->showTag(tag);
}

eng::Vec2 ShowCardsLayout::startPlace() const {
    const eng::Director* d = eng::Director::getInstance();
    const float h = d ? d->getVisibleSize().height : 0.f;
    // On a screen 750 high this is 375 - 215 = 160 above the centre. Without a director the height
    // counts as 0, which gives -215.
    return {0, h / 2 - kBelowTop};
}

bool ShowCardsLayout::isOwn(const PHZPlayerData* player) {
    if (!player) return false;
    const std::optional<int> view = player->getViewId();
    // The own seat has view id 1; a null player, or one without a view id, counts as somebody else
    // and gets the smaller resting scale.
    return view && *view == 1;
}

void ShowCardsLayout::arrive(eng::Vec2 to, float restScale, bool instant) {
    // The instant way runs no action and sets the end state itself. Callers must have stopped the
    // old actions first, or a flight still running would move the card off again.
    if (instant) {
        actionCard_->setPosition(to);
        actionCard_->setScale(restScale);
        actionCard_->setVisible(true);
        return;
    }
    const float t = scaled(kArriveTime);
    actionCard_->runAction(eng::Sequence::create(
        std::make_unique<eng::Show>(),
        eng::Spawn::create(std::make_unique<eng::MoveTo>(t, to), std::make_unique<eng::ScaleTo>(t, restScale))));
}

void ShowCardsLayout::showMoCard(int value, eng::Vec2 point, const PHZPlayerData* player, bool instant) {
    actionCard_->setPosition(startPlace());
    actionCard_->setScale(0);
    actionCard_->stopAllActions();
    // A value of 0 or less still flies in, but without a tag and without a glow.
    setTag(value > 0 ? enums::SHOWCARD_TAG::MO : enums::SHOWCARD_TAG::NOTHING);
    setGlow(value > 0);
    (void)actionCard_->setCardVal(value);
    arrive(point, isOwn(player) ? kOwnScale : kOtherScale, instant);
}

void ShowCardsLayout::showPlayCard(int value, eng::Vec2 from, eng::Vec2 to, const PHZPlayerData* player, bool instant) {
    actionCard_->setPosition(from);
    actionCard_->stopAllActions();
    (void)actionCard_->setCardVal(value);
    actionCard_->setScale(0);
    setTag(enums::SHOWCARD_TAG::DA);
    const float rest = isOwn(player) ? kOwnScale : kOtherScale;
    // The own card has already flown from the hand: it is there at once.
    if (from == to) actionCard_->setScale(rest);
    // An instant show leaves the glow as the card before had it.
    if (!instant) setGlow(true);
    arrive(to, rest, instant);
}

void ShowCardsLayout::showCardValue(int value) {
    setGlow(value > 0);
    (void)actionCard_->setCardVal(value);
}

void ShowCardsLayout::showDangDi(int value, eng::Vec2 point, std::function<void()> callback) {
    (void)actionCard_->setCardVal(value);
    actionCard_->setPosition(startPlace());
    setGlow(true);
    actionCard_->stopAllActions();
    const float t = scaled(kDangDiTime);
    // The callback and the notice to the controller are part of this action, after the flight.
    // Stopping the card's actions before the flight ends, as the other show methods and clearLast
    // do, cancels both.
    actionCard_->runAction(eng::Sequence::create(
        eng::Spawn::create(std::make_unique<eng::MoveTo>(t, point), std::make_unique<eng::ScaleTo>(t, 0.f)),
        std::make_unique<eng::CallFunc>([this, callback = std::move(callback)] {
            if (callback) {
                // A standard exception from the callback ends here in the log, so that the
                // controller still hears that the step is complete and the card is still hidden.
                try {
                    callback();
                } catch (const std::exception& e) {
                    eng::logError(std::string("ShowCardsLayout: dangdi callback failed: ") + e.what());
                }
            }
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->onDangDiComplete();
            actionCard_->setVisible(false);
        })));
}

void ShowCardsLayout::cardFlyToPos(eng::Vec2 world, float duration) {
    const float t = scaled(duration);
    actionCard_->stopAllActions();
    // The world point is converted once, at the start, because the card moves in this layer's
    // space. The card shrinks to half size on the way and is hidden on landing.
    actionCard_->runAction(
        eng::Sequence::create(std::make_unique<eng::Show>(),
                              eng::Spawn::create(std::make_unique<eng::MoveTo>(t, convertToNodeSpace(world)),
                                                 std::make_unique<eng::ScaleTo>(t, kFlyScale)),
                              std::make_unique<eng::Hide>()));
}

// Only the flight and the visibility change here; value, tag and glow keep their last state.
void ShowCardsLayout::clearLast() {
    actionCard_->stopAllActions();
    actionCard_->setVisible(false);
}

}  // namespace phz
