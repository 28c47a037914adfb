#include "engine/core/actions/Sequence.h"

namespace eng {

namespace {
float totalDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& parts) {
    float d = 0.f;
    for (const auto& p : parts) d += p->getDuration();
    return d;
}
}  // namespace

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> parts)
    : ActionInterval(totalDuration(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    double at = 0;
    for (const auto& p : parts_) {
        starts_.push_back(at);
        at += p->getDuration();
    }
}

void Sequence::onStart() {
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::onStop() {
    if (current_ < parts_.size() && currentStarted_) parts_[current_]->stop();
}

void Sequence::update(float t) {
    const double elapsed = static_cast<double>(t) * getDuration();
    while (current_ < parts_.size()) {
        FiniteTimeAction& part = *parts_[current_];
        if (!currentStarted_) {
            part.startWithTarget(target());
            currentStarted_ = true;
        }
        const double d = part.getDuration();
        const double local = elapsed - starts_[current_];
        if (t >= 1.f || local >= d - kTimeEpsilon) {
            part.update(1.f);
            part.stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        part.update(static_cast<float>(local / d));
        break;
    }
}

}  // namespace eng
