/*
 * Sorts a factor pair into a blend mode; a dst of kOne is tested first and wins whatever src is.
 */
#include "engine/draw/BlendFunc.h"

namespace eng {

BlendMode BlendFunc::toBlendMode() const {
    if (dst == kOne) return BlendMode::Add;
    if ((src == kDstColor && (dst == kZero || dst == kOneMinusSrcAlpha)) || (src == kZero && dst == kSrcColor))
        return BlendMode::Modulate;
    return BlendMode::Blend;
}

}  // namespace eng
