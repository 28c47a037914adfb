/*
 * Builds basic transforms and derives boxes and inverses from the six coefficients; points go
 * through the inline apply in the header.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

AffineTransform AffineTransform::translation(float x, float y) {
    return {1.f, 0.f, 0.f, 1.f, x, y};
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    return {sx, 0.f, 0.f, sy, 0.f, 0.f};
}

AffineTransform AffineTransform::rotation(float degrees) {
    // The sign flip makes positive degrees clockwise with y up: 90 gives cs 0 and sn -1, so (1, 0)
    // goes to (0, -1).
    const float r = -degrees * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0.f, 0.f};
}

Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                       apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    // Starting from a real corner, not from zero, keeps the origin out of boxes that don't contain
    // it.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // Only an exact zero counts as singular; a tiny determinant still yields a very large inverse.
    if (det == 0.f) return identity();
    const float k = 1.f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace eng
