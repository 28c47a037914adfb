#include "engine/draw/Scale9Sprite.h"

#include "engine/draw/DrawServices.h"
#include "engine/draw/FrameGeometry.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {

// Splits `length` into three spans from the picture's caps: fixed, stretched, fixed.
std::array<float, 4> stops(float length, float capA, float capB) {
    float caps = capA + capB;
    float k = caps > length && caps > 0 ? length / caps : 1.f;
    return {0.f, capA * k, length - capB * k, length};
}

}  // namespace

Scale9Sprite::Scale9Sprite(std::shared_ptr<SpriteFrame> frame, Rect capInsets) : Sprite(std::move(frame)),
                                                                                 insets_(capInsets) {}

std::unique_ptr<Scale9Sprite> Scale9Sprite::create(Director& director, const std::string& file, Rect capInsets) {
    auto sprite = Sprite::create(director, file);
    return std::make_unique<Scale9Sprite>(sprite->getSpriteFrame(), capInsets);
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(Director& director, const std::string& name,
                                                                      Rect capInsets) {
    return std::make_unique<Scale9Sprite>(DrawServices::of(director).frames().getSpriteFrameByName(name), capInsets);
}

void Scale9Sprite::setSpriteFrameKeepingSize(std::shared_ptr<SpriteFrame> frame) {
    Size size = getContentSize();
    setSpriteFrame(std::move(frame));
    setContentSize(size);
}

Rect Scale9Sprite::effectiveInsets() const {
    const Size picture = getSpriteFrame()->rect().size;
    if (insets_.size.width <= 0 && insets_.size.height <= 0 && insets_.origin.isZero())
        return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    float x = std::clamp(insets_.origin.x, 0.f, picture.width);
    float y = std::clamp(insets_.origin.y, 0.f, picture.height);
    return {x, y, std::clamp(insets_.size.width, 0.f, picture.width - x),
            std::clamp(insets_.size.height, 0.f, picture.height - y)};
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color;
    SDL_Texture* texture = textureToDraw(renderer, color);
    if (!texture) return;
    const Size picture = getSpriteFrame()->rect().size;
    const Size size = getContentSize();
    const Rect in = effectiveInsets();
    const float right = picture.width - in.getMaxX(), bottom = picture.height - in.getMaxY();
    // Node-space stops from the left and from the bottom; picture stops from the left
    // and from the top, which run the other way vertically.
    auto xs = stops(size.width, in.origin.x, right);
    auto ys = stops(size.height, bottom, in.origin.y);
    const std::array<float, 4> pxs{0, in.origin.x, in.getMaxX(), picture.width};
    const std::array<float, 4> pys{picture.height, in.getMaxY(), in.origin.y, 0};
    FrameGeometry geometry(getSpriteFrame()->drawable());
    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            Vertex& v = vertices[row * 4 + col];
            Vec2 world = nodeToWorld.apply(Vec2{xs[col], ys[row]});
            v.x = world.x;
            v.y = world.y;
            v.color = color;
            geometry.uv(pxs[col], pys[row], v.u, v.v);
        }
    std::array<int, 54> indices;
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int a = row * 4 + col, b = a + 1, c = a + 4, d = a + 5;
            for (int i : {a, b, c, b, d, c}) indices[n++] = i;
        }
    renderer.drawTriangles(vertices, indices, texture, getBlendFunc().toBlendMode());
}

}  // namespace eng
