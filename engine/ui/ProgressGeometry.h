#pragma once
// Shapes of a progress timer in the unit square of its image (0,0 lower left,
// 1,1 upper right). The node maps them to its content and texture.
#include <vector>

namespace eng {

class ProgressGeometry {
public:
    struct Point {
        float x = 0, y = 0;
    };
    // Triangle fan (first point the centre) filled clockwise from twelve o'clock
    // around `mid` by percent (0 to 100); counter-clockwise when reverse. Empty at 0.
    static std::vector<Point> radial(float percent, Point mid, bool reverse);
    // The filled rectangle of a bar: min and max corners. `rate` says which axes
    // grow (1) or stay full (0); `mid` is where the growth starts.
    static std::vector<Point> bar(float percent, Point mid, Point rate);
};

}  // namespace eng
