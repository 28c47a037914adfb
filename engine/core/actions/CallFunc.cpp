#include "engine/core/actions/CallFunc.h"

namespace eng {

void CallFunc::update(float t) {
    if (fn_) fn_();
}

}  // namespace eng
