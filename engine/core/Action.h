#pragma once

#include <memory>

namespace eng {

class Node;

// Base of every action, in the cocos style: the action manager calls step(dt) once a frame;
// interval actions turn that into update(t) with t running from 0 to 1. An action belongs
// to the node that runs it and never outlives it, so the target is a plain reference.
// Main thread only.
class Action {
public:
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Binds the action to its node and resets its progress; runs onStart.
    void startWithTarget(Node& target);
    // Ends the action early or after its last step; runs onStop.
    void stop();
    virtual void step(float dt) = 0;
    // Progress from 0 to 1 (easings may leave that range briefly).
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    // Capture start values here; composites start their first parts.
    virtual void onStart() {}
    // For the interval and instant bases: clear progress before onStart.
    virtual void resetProgress() {}
    virtual void onStop() {}
    Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

}  // namespace eng
