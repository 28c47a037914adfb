#pragma once
// One axis of a scroller's motion, in content-offset space: the offset is where the
// content's origin sits relative to the view's origin, so the valid range is
// [view - content, 0]. Drag, inertia, bounce and animated moves are stepped by the
// caller with the engine's dt; nothing here reads a clock.
namespace eng {

class ScrollAxis {
public:
    // Short content (range empty) rests at the low end (top of a top-down list)
    // when pinLow is true, else at 0.
    void setLengths(float viewLength, float contentLength, bool pinLow);
    float viewLength() const { return view_; }
    float contentLength() const { return content_; }

    float minOffset() const;
    float maxOffset() const;
    float clamp(float offset) const;
    float offset() const { return offset_; }
    bool outOfRange() const { return offset_ != clamp(offset_); }

    void setBounce(bool on) { bounce_ = on; }
    bool bounce() const { return bounce_; }
    void setInertia(bool on) { inertia_ = on; }
    bool inertia() const { return inertia_; }

    // Jumps to an offset, clamped; stops any motion.
    void setOffset(float offset);
    // Moves to an offset (clamped) over `seconds` with an ease-out curve; 0 jumps.
    void animateTo(float offset, float seconds);

    // Finger control: begin stops motion, drag moves by delta (against resistance
    // past the ends when bouncing, clamped otherwise), release starts inertia.
    void beginDrag();
    void drag(float delta);
    void endDrag();
    bool dragging() const { return dragging_; }

    // Advances motion by dt; returns true when the offset changed.
    bool step(float dt);
    // True while inertia, a bounce-back or an animation is under way.
    bool moving() const { return mode_ != Mode::Idle; }
    float velocity() const { return velocity_; }
    bool animating() const { return mode_ == Mode::Animate; }

private:
    enum class Mode { Idle, Inertia, Animate };
    void startSettle();

    float view_ = 0, content_ = 0;
    bool pinLow_ = true;
    float offset_ = 0;
    bool bounce_ = true, inertia_ = true;
    bool dragging_ = false;
    float velocity_ = 0;
    float sinceMove_ = 0;
    Mode mode_ = Mode::Idle;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
};

}  // namespace eng
