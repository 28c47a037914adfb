/*
 * Makes the target node visible in its update, whatever the progress value.
 */
#include "engine/core/actions/Show.h"

#include "engine/core/Node.h"

namespace eng {

void Show::update(float t) {
    target().setVisible(true);
}

}  // namespace eng
