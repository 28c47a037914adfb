#pragma once

#include <memory>
#include <vector>

#include "engine/core/ActionInterval.h"

namespace eng {

// The common part of actions made of other actions (sequence, spawn): owns the parts
// (null parts are dropped), knows which of them are started and finished, and stops the
// started ones that have not finished when it is stopped itself. Subclasses decide when a
// part starts and where it stands in time.
class ActionComposite : public ActionInterval {
public:
    using Parts = std::vector<std::unique_ptr<FiniteTimeAction>>;
    enum class Timing { OneAfterAnother, Together };

protected:
    // The duration follows from the parts and their timing.
    ActionComposite(Parts parts, Timing timing);

    size_t partCount() const { return parts_.size(); }
    double partDuration(size_t i) const { return parts_[i].action->getDuration(); }
    // Seconds into this action where part `i` begins (0 for parts run together).
    double partStart(size_t i) const { return parts_[i].start; }
    bool isPartStarted(size_t i) const { return parts_[i].state != State::Waiting; }
    bool isPartFinished(size_t i) const { return parts_[i].state == State::Finished; }
    // Binds part `i` to this action's target and resets its progress.
    void startPart(size_t i);
    // Brings a started part to `local` seconds into it, or to its end when `end` (or when
    // `local` reaches its duration); then it is stopped. True once the part is finished.
    bool advancePart(size_t i, double local, bool end);
    // Runs after the parts were reset to "not started".
    virtual void onStartParts() {}

private:
    enum class State : char { Waiting, Running, Finished };
    void onStart() final;
    void onStop() final;

    // A part with its place in time and its state side by side: a running composite reads
    // them together every frame.
    struct Part {
        std::unique_ptr<FiniteTimeAction> action;
        double start = 0;
        State state = State::Waiting;
    };
    std::vector<Part> parts_;
};

}  // namespace eng
