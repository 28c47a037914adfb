#include "club/views/components/ClubAddClickNoSwallowComponent.h"

#include <cmath>
#include <optional>

#include "club/views/ClubViewKit.h"
#include "common/config/ResConfig.h"
#include "core/gui/NodeExtras.h"
#include "core/manager/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/TimerHandle.h"
#include "engine/core/TouchDispatcher.h"

namespace {

constexpr float kClickVolume = 0.7f;

struct TapState {
    std::optional<eng::Vec2> latch;  // the touch's start while a tap is in progress
    eng::TimerHandle release;
};

bool inside(const eng::Node& node, eng::Size size, eng::Vec2 world) {
    const eng::Vec2 p = node.convertToNodeSpace(world);
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

// The node's pressed-look hook of that name, when it has one. A copy runs, so a hook that
// replaces the node's hooks does not destroy itself while it runs.
void callHook(const eng::NodeRef& node, std::function<void()> NodeExtras::*hook) {
    const eng::Node* n = node.get();
    const NodeExtras* extras = n ? NodeExtras::find(*n) : nullptr;
    if (!extras || !(extras->*hook)) return;
    const std::function<void()> run = extras->*hook;
    run();
}

}  // namespace

ClubAddClickNoSwallowComponent::ClubAddClickNoSwallowComponent(eng::Node& node, eng::Node* scrollParent,
                                                               std::function<void()> listener, bool forceSwallow)
    : node_(node), scrollParent_(scrollParent), listener_(std::move(listener)), forceSwallow_(forceSwallow) {}

void ClubAddClickNoSwallowComponent::run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                                         bool forceSwallow) {
    ClubAddClickNoSwallowComponent(node, scrollParent, std::move(listener), forceSwallow).start();
}

void ClubAddClickNoSwallowComponent::start() {
    auto state = std::make_shared<TapState>();
    eng::NodeRef self = node_.getRef();
    eng::NodeRef parent = scrollParent_ ? scrollParent_->getRef() : eng::NodeRef();
    const bool hasParent = scrollParent_ != nullptr;
    auto press = [self] { callHook(self, &NodeExtras::onPress); };
    auto release = [self] { callHook(self, &NodeExtras::onRelease); };
    // Inside the node and, when there is one, inside the scroll parent's visible rectangle.
    // The node's rectangle is the one it has now: what grows it later (a tips icon beside an
    // option) is not part of its tap. The list's visible rectangle follows the list.
    auto within = [self, parent, hasParent, size = node_.getContentSize()](eng::Vec2 world) {
        if (!self) return false;
        if (hasParent && (!parent || !inside(*parent.get(), parent.get()->getContentSize(), world))) return false;
        return inside(*self.get(), size, world);
    };
    eng::TouchListener l;
    l.swallowTouches = forceSwallow_;
    l.onTouchBegan = [state, self, within, press](const eng::Touch& t) {
        if (!self || !clubIsVisible(self.get()) || state->latch || !within(t.getLocation())) return false;
        state->latch = t.getLocation();
        press();
        return true;
    };
    l.onTouchMoved = [state, within, release](const eng::Touch& t) {
        if (!state->latch) return;
        const eng::Vec2 d = t.getLocation() - *state->latch;
        if (!within(t.getLocation()) || std::hypot(d.x, d.y) >= MOVED_CANCEL_DISTANCE) {
            state->latch.reset();
            release();
        }
    };
    auto listener = listener_;
    l.onTouchEnded = [state, self, within, release, listener](const eng::Touch& t) {
        if (!state->latch) return;
        if (!self || !within(t.getLocation())) {
            state->latch.reset();
            release();
            return;
        }
        AudioManager::playEffect(ResConfig::BUTTON_CLICK_EFF, false, kClickVolume);
        // The latch holds a little longer so a second tap on the same node is refused.
        state->release = self.get()->scheduleOnce([state](float) { state->latch.reset(); }, TAP_LATCH_SECONDS);
        release();
        if (listener) listener();
    };
    // A cancelled touch never taps, wherever it lies.
    l.onTouchCancelled = [state, release](const eng::Touch&) {
        if (!state->latch) return;
        state->latch.reset();
        release();
    };
    (void)eng::Director::getInstance()->getTouchDispatcher().addListener(node_, std::move(l));
}
