#include "club/views/components/ClubAddClickNoSwallowComponent.h"

#include <cmath>
#include <optional>

#include "club/views/ClubViewKit.h"
#include "common/config/ResConfig.h"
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

bool inside(const eng::Node& node, eng::Vec2 world) {
    const eng::Vec2 p = node.convertToNodeSpace(world);
    const eng::Size s = node.getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

}  // namespace

ClubAddClickNoSwallowComponent::ClubAddClickNoSwallowComponent(eng::Node& node, eng::Node* scrollParent,
                                                               std::function<void()> listener, bool forceSwallow,
                                                               std::shared_ptr<PressHooks> hooks)
    : node_(node),
      scrollParent_(scrollParent),
      listener_(std::move(listener)),
      forceSwallow_(forceSwallow),
      hooks_(std::move(hooks)) {}

void ClubAddClickNoSwallowComponent::run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                                         bool forceSwallow, std::shared_ptr<PressHooks> hooks) {
    ClubAddClickNoSwallowComponent(node, scrollParent, std::move(listener), forceSwallow, std::move(hooks)).start();
}

std::shared_ptr<ClubAddClickNoSwallowComponent::PressHooks> ClubAddClickNoSwallowComponent::greyWhilePressed(
    eng::Node& node) {
    const eng::NodeRef target = node.getRef();
    const auto paint = [target](eng::Color3B colour) {
        if (eng::Node* n = target.get()) n->setColor(colour);
    };
    auto hooks = std::make_shared<PressHooks>();
    hooks->onPress = [paint] { paint({128, 128, 128}); };
    hooks->onRelease = [paint] { paint({255, 255, 255}); };
    return hooks;
}

void ClubAddClickNoSwallowComponent::start() {
    auto state = std::make_shared<TapState>();
    eng::NodeRef self = node_.getRef();
    eng::NodeRef parent = scrollParent_ ? scrollParent_->getRef() : eng::NodeRef();
    const bool hasParent = scrollParent_ != nullptr;
    auto hooks = hooks_;
    auto press = [hooks] {
        if (hooks && hooks->onPress) hooks->onPress();
    };
    auto release = [hooks] {
        if (hooks && hooks->onRelease) hooks->onRelease();
    };
    // Inside the node and, when there is one, inside the scroll parent's visible rectangle.
    auto within = [self, parent, hasParent](eng::Vec2 world) {
        if (!self) return false;
        if (hasParent && (!parent || !inside(*parent.get(), world))) return false;
        return inside(*self.get(), world);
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
