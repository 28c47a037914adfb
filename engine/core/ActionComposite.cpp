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

ActionComposite::ActionComposite(Parts parts, Timing timing)
    : ActionInterval(durationOf(parts, timing)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    state_.assign(parts_.size(), State::Waiting);
}

void ActionComposite::onStart() {
    std::fill(state_.begin(), state_.end(), State::Waiting);
    onStartParts();
}

void ActionComposite::onStop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (state_[i] == State::Running) parts_[i]->stop();
    }
}

void ActionComposite::startPart(size_t i) {
    parts_[i]->startWithTarget(target());
    state_[i] = State::Running;
}

bool ActionComposite::advancePart(size_t i, double local, bool end) {
    FiniteTimeAction& part = *parts_[i];
    const double d = part.getDuration();
    if (end || local >= d - kTimeEpsilon) {
        // Finished before the calls below, so a part that ends this action from inside its
        // own update is not stopped twice.
        state_[i] = State::Finished;
        part.update(1.f);
        part.stop();
        return true;
    }
    part.update(static_cast<float>(local / d));
    return false;
}

}  // namespace eng
