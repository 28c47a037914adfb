#include "engine/core/actions/Spawn.h"

#include <algorithm>

namespace eng {

namespace {
float longest(const std::vector<std::unique_ptr<FiniteTimeAction>>& parts) {
    float d = 0.f;
    for (const auto& p : parts) {
        if (p) d = std::max(d, p->getDuration());
    }
    return d;
}
}  // namespace

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> parts)
    : ActionInterval(longest(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
}

void Spawn::onStart() {
    finished_.assign(parts_.size(), 0);
    for (auto& p : parts_) p->startWithTarget(target());
}

void Spawn::onStop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!finished_[i]) parts_[i]->stop();
    }
}

void Spawn::update(float t) {
    const double elapsed = static_cast<double>(t) * getDuration();
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        const double d = parts_[i]->getDuration();
        if (t >= 1.f || elapsed >= d - kTimeEpsilon) {
            parts_[i]->update(1.f);
            parts_[i]->stop();
            finished_[i] = 1;
        } else {
            parts_[i]->update(static_cast<float>(elapsed / d));
        }
    }
}

}  // namespace eng
