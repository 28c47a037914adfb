#include "core/ext/NodeEx.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/ext/SpriteEx.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

constexpr eng::Color3B kPressedColor{128, 128, 128};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color4B kDisabledLabelColor{200, 200, 200, 255};

struct ClickState {
    std::function<void()> callback;
    bool noTint = false;
    bool noSound = false;
    bool disabled = false;
    bool pressed = false;
    std::optional<eng::Color3B> remembered;
    std::optional<uint8_t> baseAlpha, clickAlpha;
    std::function<void()> soundHook;
    // The touch hook, on the director it was registered with.
    eng::Director* director = nullptr;
    eng::TouchDispatcher::ListenerId touchId = 0;
    // Colours of child labels before they were greyed.
    std::vector<std::pair<eng::NodeRef, eng::Color4B>> originColors;
    // Whether the widget's own listener swallowed before a hook shared its touches.
    std::optional<bool> widgetSwallow;
};

// One registration of the touch hook.
struct Hook {
    NodeEx::TouchCallback callback;
    int scrolledTouch = -1;  // a touch the node's scroll view took over: no further phases
    eng::Vec2 last;          // where that touch was last reported
};

// State by node address; the checked reference tells a live node from a new one at the
// address of a destroyed one. Dead entries are dropped as the table grows.
class StateTable {
public:
    std::shared_ptr<ClickState> find(const eng::Node& node) {
        auto it = entries_.find(&node);
        if (it == entries_.end() || it->second.ref.get() != &node) return nullptr;
        return it->second.state;
    }
    ClickState& of(eng::Node& node) {
        if (auto state = find(node)) return *state;
        if (entries_.size() >= pruneAt_) prune();
        auto state = std::make_shared<ClickState>();
        entries_[&node] = Entry{node.getRef(), state};
        return *state;
    }
    std::shared_ptr<ClickState> shared(eng::Node& node) {
        of(node);
        return find(node);
    }

private:
    struct Entry {
        eng::NodeRef ref;
        std::shared_ptr<ClickState> state;
    };
    void prune() {
        std::erase_if(entries_, [](const auto& e) { return !e.second.ref; });
        pruneAt_ = std::max<size_t>(64, entries_.size() * 2);
    }
    std::unordered_map<const eng::Node*, Entry> entries_;
    size_t pruneAt_ = 64;
};

// The table of the current director (the core start makes it): its nodes' states die with it.
StateTable& states() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("NodeEx needs a director");
    return director->getService<StateTable>();
}

bool insideCascadeBox(const eng::Node& node, float x, float y) {
    return node.getCascadeBoundingBox().containsPoint(eng::Vec2{x, y});
}

void restoreLook(eng::Node& node, ClickState& st) {
    if (!st.noTint) node.setColor(st.remembered.value_or(kWhite));
    if (st.baseAlpha && st.clickAlpha) node.setOpacity(*st.baseAlpha);
}

bool onClickTouch(eng::Node& node, ClickState& st, const std::string& phase, float x, float y) {
    if (phase == "began") {
        if (!st.disabled && !st.pressed) {
            st.pressed = true;
            st.remembered = node.getColor();
            if (!st.noTint) node.setColor(kPressedColor);
            if (st.baseAlpha && st.clickAlpha) node.setOpacity(*st.clickAlpha);
        }
        return !st.disabled;
    }
    if (phase == "moved") {
        if (st.pressed && (!NodeEx::isVisible(node) || !insideCascadeBox(node, x, y))) {
            restoreLook(node, st);
            st.pressed = false;
        }
        return false;
    }
    restoreLook(node, st);
    bool click = phase == "ended" && st.pressed && NodeEx::isVisible(node) && insideCascadeBox(node, x, y);
    st.pressed = false;
    if (click) {
        if (!st.noSound) NodeEx::clickEvent(node);
        if (st.callback) tryCall(st.callback);
    }
    return false;
}

void greyLabel(eng::Label& label, ClickState& st, bool disabled) {
    bool ttf = label.getKind() == eng::Label::Kind::TTF;
    auto remembered = std::find_if(st.originColors.begin(), st.originColors.end(),
                                   [&](const auto& e) { return e.first.get() == &label; });
    if (disabled) {
        eng::Color3B node = label.getColor();
        eng::Color4B colour = ttf ? label.getTextColor() : eng::Color4B{node.r, node.g, node.b, 255};
        if (remembered != st.originColors.end())
            remembered->second = colour;
        else
            st.originColors.emplace_back(label.getRef(), colour);
        if (ttf)
            label.setTextColor(kDisabledLabelColor);
        else
            label.setColor({kDisabledLabelColor.r, kDisabledLabelColor.g, kDisabledLabelColor.b});
        return;
    }
    if (remembered == st.originColors.end()) return;
    eng::Color4B colour = remembered->second;
    if (ttf)
        label.setTextColor(colour);
    else
        label.setColor({colour.r, colour.g, colour.b});
}

// A button's own press handling is what a node click replaces. Any other touch-enabled widget
// keeps its own, since scrolling, sliding, checking and typing live there: it shares the
// touch with the hook. Gives whether the hook swallows (for both, as the widget did).
bool prepareWidget(eng::Widget& widget, ClickState& st, bool swallow) {
    if (dynamic_cast<eng::Button*>(&widget)) {
        // Views bind a layout's buttons before the layout enters the tree; the listener a button
        // adds on entering would otherwise take every touch first.
        widget.setTouchEnabled(false);
        return swallow;
    }
    if (!widget.isTouchEnabled()) return swallow;
    if (!st.widgetSwallow) st.widgetSwallow = widget.isSwallowTouches();
    return swallow || *st.widgetSwallow;
}

// Of the listeners of one node the one added last is asked first. The widget's listener,
// added again after the hook (or on entering the tree, when it has not yet), is asked first
// and no longer swallows, so the hook hears the same touch. Setting the flag to a new value
// adds the listener again.
void letWidgetHearFirst(eng::Widget& widget) {
    if (dynamic_cast<eng::Button*>(&widget) || !widget.isTouchEnabled()) return;
    widget.setSwallowTouches(true);
    widget.setSwallowTouches(false);
}

// A hook on a scroll view, or on a node inside one, gives a touch up once the view scrolls with
// it (past the view's take-over distance), as a button in a list does: it hears "canceled" and
// nothing more of it. A tile under the finger that swipes a page over is not tapped.
void giveWayToScrolling(eng::Node& node, const std::shared_ptr<Hook>& hook, const eng::Touch& touch) {
    auto* scroll = dynamic_cast<eng::ScrollView*>(&node);
    if (!scroll) scroll = eng::ScrollView::enclosing(node);
    if (!scroll) return;
    std::weak_ptr<Hook> weak = hook;
    const int id = touch.id;
    scroll->interceptTouch(eng::TouchPhase::Began, touch, [weak, id] {
        auto h = weak.lock();
        if (!h || h->scrolledTouch == id) return;
        h->scrolledTouch = id;
        if (h->callback) tryCall(h->callback, "canceled", h->last.x, h->last.y);
    });
}

std::unique_ptr<eng::Sequence> waitThenCall(std::function<void()> fn, float seconds) {
    return eng::Sequence::create(std::make_unique<eng::DelayTime>(seconds),
                                 std::make_unique<eng::CallFunc>([fn = std::move(fn)] { tryCall(fn); }));
}

}  // namespace

void NodeEx::createStates(eng::Director& director) {
    director.createService<StateTable>();
}

void NodeEx::addNodeClick(eng::Node& node, std::function<void()> callback, bool noTint, bool noSound) {
    node.setCascadeColorEnabled(true);
    auto st = states().shared(node);
    st->callback = std::move(callback);
    st->noTint = noTint;
    st->noSound = noSound;
    st->disabled = false;
    st->pressed = false;
    eng::NodeRef ref = node.getRef();
    std::weak_ptr<ClickState> weak = st;
    registerScriptTouchFunc(
        node,
        [ref, weak](const std::string& phase, float x, float y) {
            eng::Node* target = ref.get();
            auto state = weak.lock();
            return target && state && onClickTouch(*target, *state, phase, x, y);
        },
        true);
}

void NodeEx::addNodeClickListener(eng::Node& node, std::function<void()> soundHook) {
    states().of(node).soundHook = std::move(soundHook);
}

void NodeEx::clickEvent(eng::Node& node) {
    auto st = states().find(node);
    if (st && st->soundHook) tryCall(st->soundHook);
}

void NodeEx::setDiableNodeClick(eng::Node& node, bool disabled) {
    ClickState& st = states().of(node);
    if (st.disabled == disabled) return;
    st.disabled = disabled;
    for (const auto& child : node.getChildren()) {
        if (child->getName() == "gray") {
            child->setVisible(disabled);
        } else if (auto* label = dynamic_cast<eng::Label*>(child.get())) {
            greyLabel(*label, st, disabled);
        } else if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) {
            SpriteEx::setGrayState(*sprite, disabled);
        }
    }
}

bool NodeEx::isNodeClickDisabled(const eng::Node& node) {
    auto st = states().find(node);
    return st && st->disabled;
}

void NodeEx::setClickOpacities(eng::Node& node, std::optional<uint8_t> baseAlpha, std::optional<uint8_t> clickAlpha) {
    ClickState& st = states().of(node);
    st.baseAlpha = baseAlpha;
    st.clickAlpha = clickAlpha;
}

void NodeEx::registerScriptTouchFunc(eng::Node& node, TouchCallback callback, bool swallow) {
    ClickState& st = states().of(node);
    if (st.touchId != 0 && st.director == eng::Director::getInstance())
        st.director->getTouchDispatcher().removeListener(st.touchId);
    st.touchId = 0;
    st.director = eng::Director::getInstance();
    if (!st.director) return;
    auto* widget = dynamic_cast<eng::Widget*>(&node);
    if (widget) swallow = prepareWidget(*widget, st, swallow);

    auto hook = std::make_shared<Hook>();
    hook->callback = std::move(callback);
    auto relay = [hook](const char* phase, bool last) {
        return [hook, phase, last](const eng::Touch& t) {
            if (hook->scrolledTouch == t.id) {
                if (last) hook->scrolledTouch = -1;
                return;
            }
            hook->last = t.location;
            if (hook->callback) tryCall(hook->callback, phase, t.location.x, t.location.y);
        };
    };
    eng::NodeRef ref = node.getRef();
    eng::TouchListener listener;
    listener.swallowTouches = swallow;
    listener.onTouchBegan = [ref, hook](const eng::Touch& t) {
        eng::Node* target = ref.get();
        if (!target || !hook->callback || !isVisible(*target) || !insideCascadeBox(*target, t.location.x, t.location.y))
            return false;
        hook->scrolledTouch = -1;
        hook->last = t.location;
        std::optional<bool> claimed = tryCall(hook->callback, "began", t.location.x, t.location.y);
        if (!claimed.value_or(false) || !target->isVisible()) return false;
        giveWayToScrolling(*target, hook, t);
        return true;
    };
    listener.onTouchMoved = relay("moved", false);
    listener.onTouchEnded = relay("ended", true);
    listener.onTouchCancelled = relay("canceled", true);
    st.touchId = st.director->getTouchDispatcher().addListener(node, std::move(listener));
    if (widget) letWidgetHearFirst(*widget);
}

bool NodeEx::isVisible(const eng::Node& node) {
    return node.isVisibleInHierarchy();
}

NodeEx::CascadeBox NodeEx::getCascadeBoundingBox(const eng::Node& node) {
    CascadeBox box{node.getCascadeBoundingBox(), std::nullopt};
    if (node.getParent()) box.inParent = node.getCascadeBoundingBoxInParent();
    return box;
}

eng::Node& NodeEx::opacity(eng::Node& node, uint8_t value) {
    node.setOpacity(value);
    return node;
}

eng::ActionHandle NodeEx::performWithDelay(eng::Node& node, std::function<void()> callback, float delay) {
    return node.runAction(waitThenCall(std::move(callback), delay));
}

eng::ActionHandle NodeEx::schedule(eng::Node& node, std::function<void()> callback, float interval) {
    return node.runAction(std::make_unique<eng::RepeatForever>(waitThenCall(std::move(callback), interval)));
}
