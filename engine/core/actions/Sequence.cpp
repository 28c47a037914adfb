#include "engine/core/actions/Sequence.h"

namespace eng {

Sequence::Sequence(Parts parts) : ActionComposite(std::move(parts), Timing::OneAfterAnother) {
    double at = 0;
    for (size_t i = 0; i < partCount(); ++i) {
        starts_.push_back(at);
        at += partDuration(i);
    }
}

void Sequence::update(float t) {
    const double elapsed = static_cast<double>(t) * getDuration();
    while (current_ < partCount()) {
        if (!isPartStarted(current_)) startPart(current_);
        if (!advancePart(current_, elapsed - starts_[current_], t >= 1.f)) break;
        ++current_;
    }
}

}  // namespace eng
