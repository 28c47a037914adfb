/*
 * Starts all parts before any advances, then gives each unfinished part the same elapsed time.
 */
#include "engine/core/actions/Spawn.h"

namespace eng {

void Spawn::onStartParts() {
    for (size_t i = 0; i < partCount(); ++i) startPart(i);
}

void Spawn::update(float t) {
    const double elapsed = static_cast<double>(t) * getDuration();
    for (size_t i = 0; i < partCount(); ++i) {
        // Finished parts are skipped, so a short one is not advanced again while longer ones run.
        if (!isPartFinished(i)) advancePart(i, elapsed, t >= 1.f);
    }
}

}  // namespace eng
