/*
 * Turns a percentage into a shape over the content box and draws that shape with the matching part
 * of the frame's picture. filledShape() scales the unit-square geometry to node space; draw() then
 * gives each corner a world position and a texture position, and sends a bar as one quad or a pie
 * as triangles.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/draw/FrameGeometry.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

namespace eng {

ProgressTimer::ProgressTimer(std::shared_ptr<SpriteFrame> frame) {
    setSpriteFrame(std::move(frame));
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(Director& director, const std::string& file) {
    // The sprite serves only to load the frame and is gone after this statement; the timer shares
    // ownership of the frame.
    return std::make_unique<ProgressTimer>(Sprite::create(director, file)->getSpriteFrame());
}

std::unique_ptr<ProgressTimer> ProgressTimer::createWithSpriteFrameName(Director& director, const std::string& name) {
    return std::make_unique<ProgressTimer>(Sprite::createWithSpriteFrameName(director, name)->getSpriteFrame());
}

void ProgressTimer::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // A null frame leaves the content size unchanged, and draw() then shows nothing.
    if (frame_) setContentSize(frame_->originalSize());
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
}

// A default pie at 25 percent in a 200 by 100 box gives (100,50), (100,100), (200,100), (200,50):
// centre, top, corner, end of the arc.
std::vector<Vec2> ProgressTimer::filledShape() const {
    const Size s = getContentSize();
    const ProgressGeometry::Point mid{mid_.x, mid_.y};
    const std::vector<ProgressGeometry::Point> unit = type_ == Type::RADIAL
                                                          ? ProgressGeometry::radial(percent_, mid, reverse_)
                                                          : ProgressGeometry::bar(percent_, mid, {rate_.x, rate_.y});
    std::vector<Vec2> out;
    out.reserve(unit.size());
    for (const auto& p : unit) out.push_back({p.x * s.width, p.y * s.height});
    return out;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_ || !frame_->texture() || percent_ <= 0) return;
    const SpriteFrame& drawable = frame_->drawable();
    SDL_Texture* texture = drawable.texture()->sdlTexture(renderer);
    if (!texture) return;
    const Size s = getContentSize();
    // The texture mapping below divides by both sides.
    if (s.width <= 0 || s.height <= 0) return;
    const Color3B c = getDisplayedColor();
    const Color4B color{c, getDisplayedOpacity()};
    const FrameGeometry geometry(drawable);
    const Size picture = drawable.rect().size;
    const auto vertex = [&](Vec2 local) {
        Vertex v;
        const Vec2 world = nodeToWorld.apply(local);
        v.x = world.x, v.y = world.y, v.color = color;
        // Node y runs up and picture y runs down, hence 1 - y: the top edge of the box maps to
        // picture row 0.
        geometry.uv(local.x / s.width * picture.width, (1 - local.y / s.height) * picture.height, v.u, v.v);
        return v;
    };
    std::vector<Vec2> shape = filledShape();
    if (type_ == Type::BAR) {
        const Vec2 lo = shape[0], hi = shape[1];
        // The order is lower left, lower right, upper left, upper right.
        shape = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
        const Vertex quad[4] = {vertex(shape[0]), vertex(shape[1]), vertex(shape[2]), vertex(shape[3])};
        renderer.drawQuad(quad, texture);
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(shape.size());
    for (Vec2 p : shape) vertices.push_back(vertex(p));
    std::vector<int> indices;
    // Triangles share the centre, point 0: four points give (0,1,2) and (0,2,3).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    renderer.drawTriangles(vertices, indices, texture);
}

}  // namespace eng
