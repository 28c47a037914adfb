/*
 * Turns the dispatcher's touch callbacks into press state, highlight and listener events. Entering
 * the tree registers the callbacks, and a touch that passes handleTouchBegan sets pressed_. Later
 * phases act only while ownsPress agrees. A scroll view can take the press over through
 * cancelPressForScroll, after which the remaining phases are swallowed silently. Subclasses join
 * in through the virtual hooks, which run before the matching listener.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"

namespace eng {

Widget::Widget() = default;

void Widget::onEnter() {
    registerListener();
    onWidgetEnter();
}

void Widget::onExit() {
    pressed_ = false;
    takenOver_ = false;
    if (highlighted_) setHighlighted(false);
    onWidgetExit();
}

void Widget::registerListener() {
    // A held id means the callbacks are already registered, so entering the tree again adds no
    // second set.
    if (listenerId_ != 0 || !getDirector()) return;
    TouchListener l;
    l.swallowTouches = swallow_;
    l.onTouchBegan = [this](const Touch& t) { return handleTouchBegan(t); };
    l.onTouchMoved = [this](const Touch& t) { handleTouchMoved(t); };
    l.onTouchEnded = [this](const Touch& t) { handleTouchEnded(t); };
    l.onTouchCancelled = [this](const Touch& t) { handleTouchCancelled(t); };
    listenerId_ = getDirector()->getTouchDispatcher().addListener(*this, std::move(l));
}

void Widget::setSwallowTouches(bool swallow) {
    if (swallow == swallow_) return;
    swallow_ = swallow;
    // The dispatcher reads the flag when the listener is added.
    if (listenerId_ != 0 && getDirector()) {
        getDirector()->getTouchDispatcher().removeListener(listenerId_);
        // Cleared first, because registerListener does nothing while an id is held.
        listenerId_ = 0;
        registerListener();
    }
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // pressed_ stays set, so a press in progress still ends, but as CANCELED because
    // handleTouchEnded checks enabled_.
    if (!enabled_) setHighlighted(false);
    onEnabledChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    ignoreSize_ = ignore;
    if (ignoreSize_) onAdaptSizeChanged();
}

void Widget::setContentSize(Size s) {
    // Any explicit size stops adoption. adoptImageSize calls Node's version directly to avoid
    // this.
    ignoreSize_ = false;
    Node::setContentSize(s);
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    onHighlightChanged();
}

void Widget::emit(TouchEventType type) {
    if (touchListener_) touchListener_(*this, type);
}

ScrollView* Widget::enclosingScrollView() const {
    return ScrollView::enclosing(*this);
}

bool Widget::hitTest(Vec2 world) const {
    const Size s = getContentSize();
    if (!Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world))) return false;
    // A row scrolled partly out of view keeps its full box, so the hidden part is ruled out by
    // testing each clipping ancestor.
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* s2 = dynamic_cast<ScrollView*>(p);
        if (s2 && s2->isClippingEnabled() && !s2->getWorldBoundingBox().containsPoint(world)) return false;
    }
    return true;
}

bool Widget::handleTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || !enabled_ || !isVisibleInHierarchy() || !hitTest(touch.location)) return false;
    pressed_ = true;
    takenOver_ = false;
    setHighlighted(true);
    onPressBegan(touch);
    emit(TouchEventType::BEGAN);
    // The widget may have been disabled or hidden by its listener.
    if (ScrollView* s = propagate_ && pressed_ ? enclosingScrollView() : nullptr) {
        s->interceptTouch(TouchPhase::Began, *this, touch);
    }
    return true;
}

bool Widget::ownsPress(TouchPhase phase) {
    if (pressed_ && !takenOver_) return true;
    // After a takeover, moves leave the flags alone so that further moves are refused too; the end
    // or cancel clears both for the next press.
    if (phase != TouchPhase::Moved) pressed_ = takenOver_ = false;
    return false;
}

void Widget::handleTouchMoved(const Touch& touch) {
    if (!ownsPress(TouchPhase::Moved)) return;
    // Sliding off the widget only drops the highlight; the press goes on and sliding back restores
    // it.
    setHighlighted(hitTest(touch.location));
    onPressMoved(touch);
    emit(TouchEventType::MOVED);
}

void Widget::handleTouchEnded(const Touch& touch) {
    if (!ownsPress(TouchPhase::Ended)) return;
    pressed_ = false;
    // Measured before any callback runs, as those may move or resize the widget.
    const bool inside = hitTest(touch.location);
    setHighlighted(false);
    if (inside && enabled_) {
        // The ENDED listener may destroy this widget. The reference then turns false and
        // clickListener_ is not touched.
        NodeRef self = getRef();
        onReleased();
        emit(TouchEventType::ENDED);
        if (self && clickListener_) clickListener_(*this);
    } else {
        emit(TouchEventType::CANCELED);
    }
}

void Widget::handleTouchCancelled(const Touch&) {
    if (!ownsPress(TouchPhase::Cancelled)) return;
    pressed_ = false;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

void Widget::cancelPressForScroll() {
    if (!pressed_ || takenOver_) return;
    // pressed_ stays set beside this flag, so the touch's real end sends no second CANCELED.
    takenOver_ = true;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

}  // namespace eng
