#pragma once

#include <cstdint>
#include <optional>
#include <string>

// 32-bit bounds, the great-circle distance between two positions, clamp and smooth step.
class MathUtils {
public:
    static constexpr int64_t INT32_POS_INF = 2147483647;
    static constexpr int64_t INT32_NEG_INF = -2147483647;
    static constexpr double EARTH_RADIUS = 6378137.0;

    // How this platform prints a not-a-number value, worked out once.
    static const std::optional<std::string>& nan();

    // Metres between two points given in degrees, by the haversine formula.
    static double getInstanceByLocate(double lng1, double lat1, double lng2, double lat2);
    // The bounds first, the value last.
    static double clamp(double lo, double hi, double v);
    // 3t^2 - 2t^3 of t = (x - a) / (b - a) clamped to 0..1; with a fallback, the fallback
    // stands in for a result that is not a number (b equal to a).
    static double smoothStep(double a, double b, double x, std::optional<double> fallback = std::nullopt);
};
