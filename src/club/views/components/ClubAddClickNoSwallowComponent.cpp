#include "club/views/components/ClubAddClickNoSwallowComponent.h"

#include <memory>
#include <optional>

#include "common/config/ResConfig.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollView.h"

namespace {

const eng::Color3B kPressed{128, 128, 128};
const eng::Color3B kReleased{255, 255, 255};

struct TapState {
    eng::NodeRef node;
    eng::NodeRef parent;
    bool hasParent = false;
    std::function<void()> listener;
    bool tint = false;
    std::optional<eng::Vec2> latch;
    bool cooling = false;
};

bool insideOf(const eng::Node& node, eng::Vec2 world) {
    const eng::Vec2 local = node.convertToNodeSpace(world);
    const eng::Size size = node.getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The parent's visible rectangle is its own box: a scroll view's content size is its view.
bool insideParent(const TapState& st, eng::Vec2 world) {
    if (!st.hasParent) return true;
    const eng::Node* parent = st.parent.get();
    return parent && insideOf(*parent, world);
}

void press(TapState& st, eng::Node& node, bool down) {
    if (st.tint) node.setColor(down ? kPressed : kReleased);
}

bool began(TapState& st, eng::Node& node, eng::Vec2 at) {
    if (!NodeEx::isVisible(node) || st.latch || st.cooling || !insideParent(st, at) || !insideOf(node, at))
        return false;
    st.latch = at;
    press(st, node, true);
    return true;
}

void moved(TapState& st, eng::Node& node, eng::Vec2 at) {
    if (!st.latch) return;
    const eng::Vec2 from = *st.latch;
    const float dx = at.x - from.x;
    const float dy = at.y - from.y;
    const float far = ClubAddClickNoSwallowComponent::MOVED_CANCEL_DISTANCE;
    if (!insideParent(st, at) || !insideOf(node, at) || dx * dx + dy * dy >= far * far) {
        st.latch.reset();
        press(st, node, false);
    }
}

void ended(const std::shared_ptr<TapState>& st, eng::Node& node, eng::Vec2 at) {
    if (!st->latch) return;
    st->latch.reset();
    press(*st, node, false);
    if (!insideParent(*st, at) || !insideOf(node, at)) return;
    AudioManager::playEffect(ResConfig::BUTTON_CLICK_EFF, false, 0.7f);
    st->cooling = true;
    NodeEx::performWithDelay(
        node,
        [weak = std::weak_ptr<TapState>(st)] {
            if (auto alive = weak.lock()) alive->cooling = false;
        },
        ClubAddClickNoSwallowComponent::LATCH_SECONDS);
    // The listener may remove the node: it runs last.
    std::function<void()> listener = st->listener;
    if (listener) tryCall(listener);
}

}  // namespace

void ClubAddClickNoSwallowComponent::run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                                         bool tint, bool forceSwallow) {
    auto st = std::make_shared<TapState>();
    st->node = node.getRef();
    st->hasParent = scrollParent != nullptr;
    if (scrollParent) st->parent = scrollParent->getRef();
    st->listener = std::move(listener);
    st->tint = tint;
    NodeEx::registerScriptTouchFunc(
        node,
        [st](const std::string& phase, float x, float y) {
            eng::Node* target = st->node.get();
            if (!target) return false;
            const eng::Vec2 at{x, y};
            if (phase == "began") return began(*st, *target, at);
            if (phase == "moved") {
                moved(*st, *target, at);
            } else if (phase == "ended") {
                ended(st, *target, at);
            } else if (st->latch) {
                // The list beneath took the touch over for a drag: no tap.
                st->latch.reset();
                press(*st, *target, false);
            }
            return false;
        },
        forceSwallow);
}
