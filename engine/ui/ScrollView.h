#pragma once
// A clipped view onto a larger inner container that the finger drags, with
// inertia, bounce at the ends, an optional scroll bar and animated moves. The view
// follows every drag that starts inside it; when a child widget holds the press,
// the view waits until the drag has moved past the take-over distance along the
// scroll direction, then cancels the child's press and scrolls.
//
// Offsets follow the content-offset convention: the inner container's lower-left
// corner relative to the view's, so the valid range is [view - inner, 0] per axis
// and the top of a vertical list shows at the minimum y.
// Main thread only; children go into getInnerContainer().
#include <cstdint>
#include <functional>

#include "engine/core/Renderer.h"
#include "engine/core/TimerHandle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollAxis.h"
#include "engine/ui/Widget.h"

namespace eng {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        AUTOSCROLL_ENDED,
    };
    using EventFn = std::function<void(ScrollView&, EventType)>;

    // Distance in points a drag from a child must cover before the scroll view takes it.
    static constexpr float kDefaultTakeOverDistance = 10.f;
    // Duration of an animated setContentOffset.
    static constexpr float kAnimatedOffsetSeconds = 0.15f;

    ScrollView();

    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    void setContentSize(Size s) override;

    Layout& getInnerContainer() { return *inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Never smaller than the view.
    void setInnerContainerSize(Size s);

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    void setBounceEnabled(bool on);
    bool isBounceEnabled() const { return ay_.bounce(); }
    void setInertiaScrollEnabled(bool on);
    bool isInertiaScrollEnabled() const { return ay_.inertia(); }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarColor(Color4B c) { barColor_ = c; }
    void setTakeOverDistance(float points) { takeOverDistance_ = points; }

    void addEventListener(EventFn fn) { eventListener_ = std::move(fn); }

    Vec2 getContentOffset() const { return inner_->getPosition(); }
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const { return {ax_.minOffset(), ay_.minOffset()}; }
    Vec2 maxContainerOffset() const { return {ax_.maxOffset(), ay_.maxOffset()}; }

    void jumpToTop() { setContentOffset({getContentOffset().x, ay_.minOffset()}); }
    void jumpToBottom() { setContentOffset({getContentOffset().x, ay_.maxOffset()}); }
    void jumpToLeft() { setContentOffset({ax_.maxOffset(), getContentOffset().y}); }
    void jumpToRight() { setContentOffset({ax_.minOffset(), getContentOffset().y}); }
    void scrollToTop(float seconds) { setContentOffsetInDuration({getContentOffset().x, ay_.minOffset()}, seconds); }
    void scrollToBottom(float seconds) { setContentOffsetInDuration({getContentOffset().x, ay_.maxOffset()}, seconds); }
    // 0 is the top (left), 100 the bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToPercentVertical(float percent, float seconds);
    void scrollToPercentHorizontal(float percent, float seconds);

    bool isDragging() const { return ax_.dragging() || ay_.dragging(); }
    // Ends the drag in progress as if the finger had lifted; the rest of that touch no longer
    // moves the content. Nothing without a drag.
    void cancelDrag();
    // Inertia, bounce or an animated move under way.
    bool isAutoScrolling() const { return ax_.moving() || ay_.moving(); }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // A child widget's press, handed up (see the class comment). The view tracks
    // every touch that starts inside it; the Began phase tells it that a child holds
    // the press, so the drag waits for the take-over distance.
    void interceptTouch(TouchPhase phase, Widget& sender, const Touch& touch);
    // The same for any clickable node: `cancelPress` runs once when the view takes
    // over; it must check that what it cancels still exists.
    void interceptTouch(TouchPhase phase, const Touch& touch, const std::function<void()>& cancelPress);
    // The nearest scroll view above a node, or null.
    static ScrollView* enclosing(const Node& node);

protected:
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch&) override {}
    void handleTouchEnded(const Touch&) override {}
    void handleTouchCancelled(const Touch&) override {}
    void onWidgetEnter() override;

    // The offset changed (drag, motion or a set); runs after the events.
    virtual void onScrolled() {}
    // The finger lifted: inertia and bounce by default; pages snap instead.
    virtual void onDragEnded();

    // Sets the inner size as given (lists whose content may be shorter than the view).
    void applyInnerSize(Size s);
    // False for lists that size their content themselves (it may be shorter than the view).
    void setInnerAtLeastView(bool on) { innerAtLeastView_ = on; }
    ScrollAxis& axisX() { return ax_; }
    ScrollAxis& axisY() { return ay_; }
    bool scrollsX() const { return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH; }
    bool scrollsY() const { return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH; }
    // Moves the inner container to the axes' offsets and reports the change.
    void applyOffset();

private:
    void updateAxes();
    bool canScrollAt(Vec2 world) const;
    void registerTracker();
    bool trackBegan(const Touch& touch);
    void trackMoved(const Touch& touch);
    void beginDrag(Vec2 world);
    void dragTo(Vec2 world);
    void endDrag();
    float movedAlongDirection(Vec2 world) const;
    void step(float dt);
    void report(Vec2 before);
    void drawScrollBar(Renderer& renderer, const AffineTransform& nodeToWorld) const;

    Layout* inner_;
    Direction direction_ = Direction::VERTICAL;
    ScrollAxis ax_, ay_;
    bool clipping_ = true;
    bool innerAtLeastView_ = true;
    bool scrollBar_ = true;
    Color4B barColor_{52, 65, 85, 160};
    float takeOverDistance_ = kDefaultTakeOverDistance;
    EventFn eventListener_;
    TimerHandle updateTimer_;

    // The drag under way: which touch, and the child press it may still take over.
    std::uint64_t trackerId_ = 0;
    bool tracking_ = false;
    int trackedTouch_ = -1;
    std::function<void()> cancelChild_;
    Vec2 startWorld_, lastWorld_;
    bool wasAutoScrolling_ = false;
};

}  // namespace eng
