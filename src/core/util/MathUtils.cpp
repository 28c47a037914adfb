/*
 * Offers distance, clamping and easing helpers on doubles, plus the text this platform prints for
 * NaN.
 */
#include "core/util/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"

namespace {

double radians(double degrees) {
    return degrees * M_PI / 180.0;
}

std::string printed(double value) {
    return formatString("%.14g", value);
}

}  // namespace

const std::optional<std::string>& MathUtils::nan() {
    static const std::optional<std::string> text = [] {
        // volatile keeps the division at run time, so the text comes from a value really computed
        // here.
        volatile double zero = 0.0;
        const double value = zero / zero;
        return std::isnan(value) ? std::optional<std::string>(printed(value)) : std::nullopt;
    }();
    return text;
}

double MathUtils::getInstanceByLocate(double lng1, double lat1, double lng2, double lat2) {
    const double phi1 = radians(lat1);
    const double phi2 = radians(lat2);
    const double dPhi = phi2 - phi1;
    const double dLambda = radians(lng2 - lng1);
    // The haversine formula; a longitude difference of 359 degrees counts the same as 1.
    const double a =
        std::pow(std::sin(dPhi / 2), 2) + std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    // Rounding can lift a just above 1, where asin would give NaN.
    return 2 * std::asin(std::sqrt(std::min(1.0, a))) * EARTH_RADIUS;
}

double MathUtils::clamp(double lo, double hi, double v) {
    return std::max(lo, std::min(hi, v));
}

double MathUtils::smoothStep(double a, double b, double x, std::optional<double> fallback) {
    const double t = clamp(0, 1, (x - a) / (b - a));
    // Eases in and out: with a 0, b 10 and x 2.5, t is 0.25 and the result 0.15625.
    const double result = t * t * (3 - 2 * t);
    if (fallback && b == a && nan() && printed(result) == *nan()) return *fallback;
    return result;
}
