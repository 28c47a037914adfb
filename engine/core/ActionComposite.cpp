/*
 * Lays parts out in time at construction, then tracks each from Waiting through Running to
 * Finished. Subclasses must call startPart before advancePart, since starting binds the target and
 * resets progress.
 */
#include "engine/core/ActionComposite.h"

#include <algorithm>

namespace eng {

namespace {
float durationOf(const ActionComposite::Parts& parts, ActionComposite::Timing timing) {
    float d = 0.f;
    for (const auto& p : parts) {
        if (!p) continue;
        d = timing == ActionComposite::Timing::Together ? std::max(d, p->getDuration()) : d + p->getDuration();
    }
    return d;
}
}  // namespace

// The base initializer reads the durations before the body moves the parts out. Parts of 1 s and 2
// s give starts 0 and 1 and a total of 3 one after another, or starts 0 and 0 and a total of 2
// together.
ActionComposite::ActionComposite(Parts parts, Timing timing) : ActionInterval(durationOf(parts, timing)) {
    parts_.reserve(parts.size());
    double at = 0;
    for (auto& p : parts) {
        if (!p) continue;
        const double d = p->getDuration();
        parts_.push_back(Part{std::move(p), timing == Timing::OneAfterAnother ? at : 0.0});
        at += d;
    }
}

void ActionComposite::onStart() {
    for (Part& p : parts_) p.state = State::Waiting;
    onStartParts();
}

void ActionComposite::onStop() {
    for (Part& p : parts_) {
        // Waiting parts may have no target yet, and finished ones were already stopped in
        // advancePart.
        if (p.state == State::Running) p.action->stop();
    }
}

void ActionComposite::startPart(size_t i) {
    parts_[i].action->startWithTarget(target());
    parts_[i].state = State::Running;
}

bool ActionComposite::advancePart(size_t i, double local, bool end) {
    FiniteTimeAction& part = *parts_[i].action;
    const double d = part.getDuration();
    // A part of zero duration ends here at local 0, so the division below does not see d = 0.
    if (end || local >= d - kTimeEpsilon) {
        // Finished before the calls below, so a part that ends this action from inside its
        // own update is not stopped twice.
        parts_[i].state = State::Finished;
        part.update(1.f);
        part.stop();
        return true;
    }
    part.update(static_cast<float>(local / d));
    return false;
}

}  // namespace eng
