#pragma once

#include "engine/core/Color4B.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

#include <vector>

namespace eng {

// Filled shapes in the node's own space, kept until cleared and drawn each frame:
// simple polygons (convex or not; ear-clipped once when added), rectangles and dots.
class DrawNode : public Node {
public:
    // Fewer than three points, or a polygon that crosses itself badly, adds what
    // ear clipping can make of it and nothing else.
    void drawSolidPoly(const std::vector<Vec2>& points, Color4B fill);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill);
    void drawDot(Vec2 center, float radius, Color4B fill);
    void clear();
    void setBlendMode(BlendMode mode) { blend_ = mode; }

    const std::vector<Vertex>& localVertices() const { return vertices_; }
    // The box of the shapes in the node's own space (a draw node has no content size).
    Rect getShapeBounds() const;
    // Triangulation of a simple polygon as indices into its points.
    static std::vector<int> triangulate(const std::vector<Vec2>& points);

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> scratch_;
    BlendMode blend_ = BlendMode::Blend;
};

}  // namespace eng
