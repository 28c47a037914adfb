/*
 * Walks through the parts in order, carrying on within one update while parts finish.
 */
#include "engine/core/actions/Sequence.h"

namespace eng {

Sequence::Sequence(Parts parts) : ActionComposite(std::move(parts), Timing::OneAfterAnother) {}

void Sequence::update(float t) {
    const double elapsed = static_cast<double>(t) * getDuration();
    while (current_ < partCount()) {
        // Started only when its turn comes, so a part sees the node as the earlier parts left it.
        if (!isPartStarted(current_)) startPart(current_);
        if (!advancePart(current_, elapsed - partStart(current_), t >= 1.f)) break;
        ++current_;
    }
}

}  // namespace eng
