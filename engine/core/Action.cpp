/*
 * Sets the target and clears progress before onStart, which may use both.
 */
#include "engine/core/Action.h"

namespace eng {

void Action::startWithTarget(Node& target) {
    target_ = &target;
    resetProgress();
    onStart();
}

void Action::stop() {
    onStop();
}

}  // namespace eng
