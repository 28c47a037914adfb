/*
 * Turns filled shapes into triangles once, when they are added, and sends them to the renderer
 * each frame. Rectangles and dots become point lists for drawSolidPoly, which appends to one
 * shared vertex list and one index list. draw works on a copy of the vertices, so the stored
 * shapes stay in local space and untinted.
 */
#include "engine/draw/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Twice the signed area of the triangle o, a, b; positive for a left turn with y up. For (0,0),
// (1,0), (0,1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is outside only if it lies on different sides of different edges. This works for
// either winding, and a point on an edge counts as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

float signedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return area * 0.5f;
}

}  // namespace

// Expects a simple polygon and returns three indices per triangle. For the square (0,0), (1,0),
// (1,1), (0,1) the first ear is 3, 0, 1 and the remaining ring gives 1, 2, 3.
std::vector<int> DrawNode::triangulate(const std::vector<Vec2>& points) {
    std::vector<int> out;
    if (points.size() < 3) return out;
    std::vector<int> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    // The ear test below takes a positive cross product as a convex corner, so a clockwise ring is
    // reversed first.
    if (signedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    // Ear clipping; a bounded number of passes keeps degenerate input from looping.
    std::size_t guard = ring.size() * ring.size() + 8;
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size();
        int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = cross(points[a], points[b], points[c]) > 0;
        // A corner is an ear only if no other point left in the ring lies in its triangle;
        // otherwise the cut would cover area outside the polygon.
        for (std::size_t k = 0; ear && k < n; ++k) {
            int p = ring[k];
            if (p != a && p != b && p != c && inTriangle(points[p], points[a], points[b], points[c])) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {a, b, c});
            // i stays put after a cut, so the next pass tests the corner that moved into this
            // slot. The modulo wraps it when the ring has shrunk.
            ring.erase(ring.begin() + static_cast<long>(i % n));
        } else {
            ++i;
        }
    }
    // If the passes ran out with more than three points left, the triangles found so far are all
    // that is returned.
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, Color4B fill) {
    // Triangle indices count from the polygon's own first point, so they are shifted by the
    // vertices already stored.
    int base = static_cast<int>(vertices_.size());
    for (Vec2 p : points) vertices_.push_back({p.x, p.y, fill, 0, 0});
    for (int index : triangulate(points)) indices_.push_back(base + index);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill) {
    drawSolidPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, fill);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4B fill) {
    constexpr int kSegments = 32;
    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        float angle = 2.f * 3.14159265f * static_cast<float>(i) / kSegments;
        // The first point is not repeated at the end, since the triangulation closes the ring
        // itself.
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    drawSolidPoly(points, fill);
}

Rect DrawNode::getShapeBounds() const {
    if (vertices_.empty()) return {};
    float x0 = vertices_[0].x, y0 = vertices_[0].y, x1 = x0, y1 = y0;
    for (const Vertex& v : vertices_) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (indices_.empty()) return;
    scratch_ = vertices_;
    uint8_t opacity = getDisplayedOpacity();
    Color3B tint = getDisplayedColor();
    for (Vertex& v : scratch_) {
        Vec2 world = nodeToWorld.apply(Vec2{v.x, v.y});
        v.x = world.x;
        v.y = world.y;
        // Channels are scaled in whole numbers and rounded down: 200 under a tint of 128 is 25600
        // / 255 = 100.
        v.color = {static_cast<uint8_t>(v.color.r * tint.r / 255), static_cast<uint8_t>(v.color.g * tint.g / 255),
                   static_cast<uint8_t>(v.color.b * tint.b / 255), static_cast<uint8_t>(v.color.a * opacity / 255)};
    }
    renderer.drawTriangles(scratch_, indices_, nullptr, blend_);
}

}  // namespace eng
