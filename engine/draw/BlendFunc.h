#pragma once

#include "engine/core/Renderer.h"

namespace eng {

// A source/destination blend pair as layout files give it (GL factor numbers), mapped
// onto the blend modes the renderer has: anything adding the destination unchanged is
// additive, pairs multiplying by the destination colour modulate, the rest blend.
struct BlendFunc {
    static constexpr int kZero = 0;
    static constexpr int kOne = 1;
    static constexpr int kSrcColor = 0x0300;
    static constexpr int kOneMinusSrcColor = 0x0301;
    static constexpr int kSrcAlpha = 0x0302;
    static constexpr int kOneMinusSrcAlpha = 0x0303;
    static constexpr int kDstAlpha = 0x0304;
    static constexpr int kOneMinusDstAlpha = 0x0305;
    static constexpr int kDstColor = 0x0306;
    static constexpr int kOneMinusDstColor = 0x0307;

    int src = kOne;
    int dst = kOneMinusSrcAlpha;

    BlendMode toBlendMode() const;
    bool operator==(const BlendFunc&) const = default;
};

}  // namespace eng
