#pragma once
// Base of the touchable widgets: press state, enabled state, touch and click
// listeners, and the hand-over of drags to an enclosing scroll view. A widget
// claims a touch that begins inside its own box (and inside every clipping
// scroll view above it) while it is touch-enabled, enabled and visible.
// Main thread only; listeners run on the main thread and belong to the widget.
#include <cstdint>
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Touch.h"

namespace eng {

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchEventFn = std::function<void(Widget&, TouchEventType)>;
    using ClickFn = std::function<void(Widget&)>;

    Widget();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget claims no touch and shows its disabled look.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // Whether the nearest enclosing scroll view may take a press of this widget over
    // (default on), so that a drag starting on the widget scrolls the list.
    void setPropagateTouchEvents(bool on) { propagate_ = on; }

    // Told of every phase of a press (CANCELED also when a scroll view takes it over).
    void addTouchEventListener(TouchEventFn fn) { touchListener_ = std::move(fn); }
    // Told when a press ends inside the widget.
    void addClickEventListener(ClickFn fn) { clickListener_ = std::move(fn); }

    // True (the default): the content size follows the widget's image. Giving the
    // widget a content size switches this off, so it keeps the size it is given.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(Size s) override;

    // World point inside the own box and inside every clipping scroll view above.
    virtual bool hitTest(Vec2 world) const;

    // Called by the enclosing scroll view that took the drag over: the press ends
    // without a click.
    void cancelPressForScroll();

protected:
    // Standard press handling; scroll views replace it.
    virtual bool handleTouchBegan(const Touch& touch);
    virtual void handleTouchMoved(const Touch& touch);
    virtual void handleTouchEnded(const Touch& touch);
    virtual void handleTouchCancelled(const Touch& touch);

    virtual void onHighlightChanged() {}
    virtual void onEnabledChanged() {}
    // A press ended inside the widget; runs before the click listener.
    virtual void onReleased() {}
    // A press was claimed / moved (sliders follow the finger).
    virtual void onPressBegan(const Touch&) {}
    virtual void onPressMoved(const Touch&) {}
    // The size should follow the image again; image widgets adopt it here.
    virtual void onAdaptSizeChanged() {}
    // Takes the image's size as the content size unless the widget was given a size.
    void adoptImageSize(Size s) {
        if (ignoreSize_) Node::setContentSize(s);
    }
    virtual void onWidgetEnter() {}
    virtual void onWidgetExit() {}

    void setHighlighted(bool on);
    void emit(TouchEventType type);
    ScrollView* enclosingScrollView() const;

private:
    void onEnter() final;
    void onExit() final;
    void registerListener();
    // True while this widget still owns the press (no scroll view took it over).
    bool ownsPress(TouchPhase phase);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool ignoreSize_ = true;
    bool pressed_ = false;    // this widget holds a claimed press
    bool takenOver_ = false;  // the press went to a scroll view
    std::uint64_t listenerId_ = 0;
    TouchEventFn touchListener_;
    ClickFn clickListener_;
};

}  // namespace eng
