#include "engine/core/actions/CallFunc.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng {

void CallFunc::update(float t) {
    if (!fn_) return;
    // Guarded here, not only by the action list, so that a sequence holding this call
    // goes on with its next part.
    if (Director* director = getTarget() ? getTarget()->getDirector() : nullptr) {
        director->guard("action", fn_);
    } else {
        fn_();
    }
}

}  // namespace eng
