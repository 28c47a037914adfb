/*
 * Deals cards for show from three emitters, each with a repeating timer of its own. A tick adds
 * one card, which moves outwards while it fades and then removes itself; a separate one-shot timer
 * removes the whole node after kLength. The timer callbacks hold references into the emitter list,
 * so that list must not grow or be replaced once the node has loaded.
 */
#include "phz/views/desk/SendCardAni.h"

#include "engine/core/Director.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/ShowCard.h"

namespace phz {

SendCardAni::SendCardAni() : BaseNode("SendCardAni") {
    // Down towards the own seat, right and left towards the others, whatever the player count.
    emitters_ = {{0, kPerEmitter, {0, -80}, {0, -225}},
                 {90, kPerEmitter, {80, 0}, {225, 0}},
                 {270, kPerEmitter, {-80, 0}, {-225, 0}}};
}

int SendCardAni::sentCount() const {
    int n = 0;
    for (const Emitter& e : emitters_) n += e.sent;
    return n;
}

void SendCardAni::onLoad() {
    eng::Director* d = getDirector();
    if (!d) return;
    const eng::Size s = d->getVisibleSize();
    setPosition(getParent() ? getParent()->convertToNodeSpace({s.width / 2, s.height / 2 + kAboveCentre})
                            : eng::Vec2{s.width / 2, s.height / 2 + kAboveCentre});
    for (Emitter& e : emitters_) {
        timers_.push_back(
            schedule([this, &e](float) { send(e); }, kInterval, static_cast<unsigned>(e.totle), kInterval));
    }
    timers_.push_back(scheduleOnce([this](float) { removeFromParent(); }, kLength));
}

void SendCardAni::onDestroy() {
    timers_.clear();
}

void SendCardAni::send(Emitter& e) {
    auto card = CardFactory::createShowCard(0, kCardScale);
    card->setRotation(e.rotation);
    card->setPosition(e.startOffset);
    ShowCard& ref = addChild(std::move(card));
    // The move offset is an end position in this node's space, not a distance: the first emitter's
    // cards go from y -80 to y -225, which is 145 units in 0.25 s.
    ref.runAction(eng::Sequence::create(eng::Spawn::create(std::make_unique<eng::MoveTo>(kFlight, e.moveOffset),
                                                           std::make_unique<eng::FadeOut>(kFlight)),
                                        std::make_unique<eng::RemoveSelf>()));
    ++e.sent;
}

}  // namespace phz
