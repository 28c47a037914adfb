/*
 * Scrolls an inner container by copying the offsets of two ScrollAxis objects to its position.
 * Touches arrive through a listener of the view's own and become drags; a timer steps inertia,
 * bounce and animations. Both paths, like the direct setters, end in applyOffset(), which moves
 * the container and reports the change. The axes hold the target state and the container's
 * position holds what was last applied, so code that changes an axis must call applyOffset() or
 * leave it to a later step.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/TouchListener.h"

namespace eng {

namespace {

constexpr float kBarThickness = 4.f;
constexpr float kBarMinLength = 12.f;
// Tolerance in points for counting an offset as being at an end.
constexpr float kPositionEpsilon = 1e-3f;

bool near(float a, float b) {
    return std::abs(a - b) < kPositionEpsilon;
}

}  // namespace

ScrollView::ScrollView() {
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    auto inner = std::make_unique<Layout>();
    inner->setAnchorPoint({0, 0});
    // The child list owns the container and inner_ merely points to it. The pointer has no initial
    // value, so nothing that reads it may run before this line.
    inner_ = &addChild(std::move(inner));
    updateAxes();
}

void ScrollView::setDirection(Direction d) {
    direction_ = d;
    updateAxes();
}

// The container grows with the view but does not shrink with it. The axes need the new lengths
// before jumpToTop(), which reads the minimum offset from them. A resize therefore also returns a
// vertical list to its top.
void ScrollView::setContentSize(Size s) {
    Widget::setContentSize(s);
    const Size inner = inner_->getContentSize();
    if (innerAtLeastView_) inner_->setContentSize({std::max(inner.width, s.width), std::max(inner.height, s.height)});
    updateAxes();
    jumpToTop();
}

void ScrollView::setInnerContainerSize(Size s) {
    const Size view = getContentSize();
    applyInnerSize({std::max(s.width, view.width), std::max(s.height, view.height)});
}

void ScrollView::applyInnerSize(Size s) {
    // Keep the top edge where it is, as a list that grows at the bottom expects.
    const float topGap = getContentOffset().y + inner_->getContentSize().height;
    inner_->setContentSize(s);
    updateAxes();
    ax_.setOffset(getContentOffset().x);
    // With offset -100 and height 300 the top edge is at 200; a new height of 500 gives offset
    // -300 and the same edge. The result is clamped, and any motion stops.
    ay_.setOffset(topGap - s.height);
    applyOffset();
}

// Content shorter than the view rests at the left on x (offset 0) and at the top on y (offset view
// - inner). Call this after each size change, before using an axis offset or limit.
void ScrollView::updateAxes() {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    ax_.setLengths(view.width, inner.width, false);
    ay_.setLengths(view.height, inner.height, true);
}

void ScrollView::setBounceEnabled(bool on) {
    ax_.setBounce(on);
    ay_.setBounce(on);
}

void ScrollView::setInertiaScrollEnabled(bool on) {
    ax_.setInertia(on);
    ay_.setInertia(on);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetSeconds);
        return;
    }
    ax_.setOffset(offset.x);
    ay_.setOffset(offset.y);
    applyOffset();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    ax_.animateTo(offset.x, seconds);
    ay_.animateTo(offset.y, seconds);
    // Recorded at once so that even a move that finishes in the next step reports
    // AUTOSCROLL_ENDED. With zero seconds the axes have already jumped and nothing is moving, so
    // the offset is applied here.
    wasAutoScrolling_ = isAutoScrolling();
    if (!wasAutoScrolling_) applyOffset();
}

// The top is at the minimum offset, hence the reversed percentage: with a minimum of -200, 25
// percent gives -150. Horizontally the left is at 0, and the same 25 percent gives -50.
void ScrollView::jumpToPercentVertical(float percent) {
    setContentOffset({getContentOffset().x, ay_.minOffset() * (1 - std::clamp(percent, 0.f, 100.f) / 100)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    setContentOffset({ax_.minOffset() * std::clamp(percent, 0.f, 100.f) / 100, getContentOffset().y});
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    setContentOffsetInDuration({getContentOffset().x, ay_.minOffset() * (1 - std::clamp(percent, 0.f, 100.f) / 100)},
                               seconds);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds) {
    setContentOffsetInDuration({ax_.minOffset() * std::clamp(percent, 0.f, 100.f) / 100, getContentOffset().y},
                               seconds);
}

// The old offset is read from the container before it moves, because the axes already hold the new
// one.
void ScrollView::applyOffset() {
    const Vec2 before = getContentOffset();
    inner_->setPosition({ax_.offset(), ay_.offset()});
    report(before);
}

// Sends SCROLLING for any change, then an end event on arrival at that end. With a minimum y of
// -200, going from -150 to -200 sends SCROLL_TO_TOP; a sideways move that stays at -200 does not
// send it again.
void ScrollView::report(Vec2 before) {
    const Vec2 now = getContentOffset();
    if (now == before) return;
    NodeRef self = getRef();
    const auto send = [&](EventType t) {
        if (self && eventListener_) eventListener_(*this, t);
    };
    send(EventType::SCROLLING);
    if (scrollsY() && near(now.y, ay_.minOffset()) && !near(before.y, ay_.minOffset())) send(EventType::SCROLL_TO_TOP);
    if (scrollsY() && near(now.y, ay_.maxOffset()) && !near(before.y, ay_.maxOffset()))
        send(EventType::SCROLL_TO_BOTTOM);
    if (scrollsX() && near(now.x, ax_.maxOffset()) && !near(before.x, ax_.maxOffset())) send(EventType::SCROLL_TO_LEFT);
    if (scrollsX() && near(now.x, ax_.minOffset()) && !near(before.x, ax_.minOffset()))
        send(EventType::SCROLL_TO_RIGHT);
    if (self) onScrolled();
}

// Both the listener and the timer are guarded, so entering again does not add a second one.
void ScrollView::onWidgetEnter() {
    registerTracker();
    if (!updateTimer_.isActive()) updateTimer_ = scheduleUpdate([this](float dt) { step(dt); });
}

void ScrollView::step(float dt) {
    // Both axes are stepped before the test; calling step() inside the || would skip y whenever x
    // had moved.
    const bool changedX = ax_.step(dt);
    const bool changedY = ay_.step(dt);
    if (changedX || changedY) applyOffset();
    const bool moving = isAutoScrolling();
    // Reports the change from moving to still, unless a finger caught the content. The flag is
    // updated either way, so a caught motion is not reported later.
    if (wasAutoScrolling_ && !moving && !isDragging() && eventListener_) {
        eventListener_(*this, EventType::AUTOSCROLL_ENDED);
    }
    wasAutoScrolling_ = moving;
}

// Starting the drag stops inertia on the scrolling axes, so a touch halts moving content at once,
// even while a child holds the press.
void ScrollView::beginDrag(Vec2 world) {
    tracking_ = true;
    startWorld_ = lastWorld_ = world;
    if (scrollsX()) ax_.beginDrag();
    if (scrollsY()) ay_.beginDrag();
}

void ScrollView::dragTo(Vec2 world) {
    // Both points are converted to node space so that the content keeps up with the finger in a
    // scaled view.
    const Vec2 delta = convertToNodeSpace(world) - convertToNodeSpace(lastWorld_);
    lastWorld_ = world;
    if (scrollsX()) ax_.drag(delta.x);
    if (scrollsY()) ay_.drag(delta.y);
    applyOffset();
}

// Tracking is cleared before the overridable onDragEnded() runs. A press that was not taken over
// is dropped without being cancelled, so the child keeps it. The flag is read last, so that
// inertia or a bounce started by the release gets its AUTOSCROLL_ENDED.
void ScrollView::endDrag() {
    if (!tracking_) return;
    tracking_ = false;
    trackedTouch_ = -1;
    cancelChild_ = nullptr;
    onDragEnded();
    wasAutoScrolling_ = isAutoScrolling();
}

void ScrollView::cancelDrag() {
    endDrag();
}

// An axis that was not being dragged ignores the call.
void ScrollView::onDragEnded() {
    ax_.endDrag();
    ay_.endDrag();
}

// In a vertical list a move of (30, 4) counts as 4, below the default take-over distance of 10.
float ScrollView::movedAlongDirection(Vec2 world) const {
    // A slider dragged across a vertical list keeps its drag.
    const Vec2 d = world - startWorld_;
    if (direction_ == Direction::VERTICAL) return std::abs(d.y);
    if (direction_ == Direction::HORIZONTAL) return std::abs(d.x);
    return d.length();
}

bool ScrollView::canScrollAt(Vec2 world) const {
    return isTouchEnabled() && isEnabled() && direction_ != Direction::NONE && isVisibleInHierarchy() && hitTest(world);
}

void ScrollView::registerTracker() {
    if (trackerId_ != 0 || !getDirector()) return;
    // Ahead of every node and never swallowing: the view follows each drag that
    // starts inside it, also while the child that took the press scrolls away and is
    // recycled, and the child still gets its press.
    TouchListener l;
    l.swallowTouches = false;
    l.onTouchBegan = [this](const Touch& t) { return trackBegan(t); };
    l.onTouchMoved = [this](const Touch& t) {
        // Other fingers are ignored while one is tracked.
        if (t.id == trackedTouch_) trackMoved(t);
    };
    l.onTouchEnded = [this](const Touch& t) {
        if (t.id == trackedTouch_) endDrag();
    };
    // A cancelled touch ends the drag like a lifted finger, including any inertia.
    l.onTouchCancelled = l.onTouchEnded;
    trackerId_ = getDirector()->getTouchDispatcher().addFixedPriorityListener(std::move(l), -1, this);
}

bool ScrollView::trackBegan(const Touch& touch) {
    if (tracking_ || !canScrollAt(touch.location)) return false;
    beginDrag(touch.location);
    trackedTouch_ = touch.id;
    return true;
}

void ScrollView::trackMoved(const Touch& touch) {
    if (cancelChild_) {
        // While waiting, lastWorld_ stays at the start point, so the first dragTo() after the
        // take-over carries the whole distance moved so far.
        if (movedAlongDirection(touch.location) <= takeOverDistance_) return;
        // Moved out and cleared before the call, so the press is cancelled once even if the
        // callback leads back here.
        const std::function<void()> cancel = std::move(cancelChild_);
        cancelChild_ = nullptr;
        cancel();
    }
    dragTo(touch.location);
}

ScrollView* ScrollView::enclosing(const Node& node) {
    for (Node* p = node.getParent(); p; p = p->getParent()) {
        if (auto* s = dynamic_cast<ScrollView*>(p)) return s;
    }
    return nullptr;
}

void ScrollView::interceptTouch(TouchPhase phase, Widget& sender, const Touch& touch) {
    // Holds a checked reference because the sender may be destroyed before the take-over.
    interceptTouch(phase, touch, [ref = sender.getRef()] {
        if (auto* w = static_cast<Widget*>(ref.get())) w->cancelPressForScroll();
    });
}

void ScrollView::interceptTouch(TouchPhase phase, const Touch& touch, const std::function<void()>& cancelPress) {
    // The view follows the touch itself; a child only says that it holds the press.
    if (phase == TouchPhase::Began && tracking_ && touch.id == trackedTouch_) {
        // A non-empty cancelChild_ is what makes trackMoved() wait, so an empty callback is
        // replaced by one that does nothing.
        cancelChild_ = cancelPress ? cancelPress : [] {};
    }
}

bool ScrollView::handleTouchBegan(const Touch& touch) {
    // Claimed only so that a touch on the view does not reach what lies below it.
    return canScrollAt(touch.location);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const Size s = getContentSize();
    if (clipping_) renderer.pushClipRect(toWorld.apply(Rect(0, 0, s.width, s.height)));
    // Takes the parent's transform, not toWorld, which already includes this node's own.
    Node::visit(renderer, parentToWorld);
    if (clipping_) renderer.popClipRect();
    // Drawn after the children and outside the clip, so the bar lies on top of the content.
    if (scrollBar_ && (isDragging() || isAutoScrolling())) drawScrollBar(renderer, toWorld);
}

void ScrollView::drawScrollBar(Renderer& renderer, const AffineTransform& nodeToWorld) const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    const Color4B color{barColor_.r, barColor_.g, barColor_.b,
                        static_cast<uint8_t>(barColor_.a * getDisplayedOpacity() / 255)};
    if (scrollsY() && inner.height > view.height) {
        // View 100 and inner 400 give a bar of 25; inner 2000 would give 5 and is raised to the
        // minimum of 12.
        const float len = std::max(kBarMinLength, view.height * view.height / inner.height);
        const float travel = view.height - len;
        // The enclosing test keeps the minimum offset below zero, so the division is valid.
        // Clamping holds the bar inside the view while the content is pulled past an end.
        const float p = std::clamp(getContentOffset().y / ay_.minOffset(), 0.f, 1.f);  // 1 at the top
        renderer.fillRect(Rect(view.width - kBarThickness, travel * p, kBarThickness, len), nodeToWorld, color);
    }
    if (scrollsX() && inner.width > view.width) {
        const float len = std::max(kBarMinLength, view.width * view.width / inner.width);
        const float travel = view.width - len;
        const float p = std::clamp(getContentOffset().x / ax_.minOffset(), 0.f, 1.f);  // 0 at the left
        renderer.fillRect(Rect(travel * p, 0, len, kBarThickness), nodeToWorld, color);
    }
}

}  // namespace eng
