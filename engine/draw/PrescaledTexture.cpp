#include "engine/draw/PrescaledTexture.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/draw/PrescaledCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TexturedQuad.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace eng {

bool PrescaledTexture::wanted(SDL_Renderer* renderer, const AffineTransform& t) {
    if (!renderer || t.b != 0.f || t.c != 0.f || t.a <= 0.f || t.d <= 0.f) return false;
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint64_t PrescaledTexture::mix(std::uint64_t key, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (key ^ bits) * 1099511628211ull + 0x9E3779B97F4A7C15ull;
}

bool PrescaledTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& local,
                            float pixelsPerPoint, Size unscaled, std::uint64_t content, Color4B color, BlendMode blend,
                            const Make& make, PrescaledCache* shared) {
    const Vec2 lo = nodeToWorld.apply(local.origin);
    const Vec2 hi = nodeToWorld.apply(Vec2{local.getMaxX(), local.getMaxY()});
    const float x0 = std::round(lo.x * pixelsPerPoint), y0 = std::round(lo.y * pixelsPerPoint);
    const float x1 = std::round(hi.x * pixelsPerPoint), y1 = std::round(hi.y * pixelsPerPoint);
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w == static_cast<int>(unscaled.width) && h == static_cast<int>(unscaled.height)) {
        texture_.reset();
        return false;
    }
    bool deferred = false;
    Texture2D* texture = get(renderer, content, w, h, make, shared, deferred);
    if (deferred) return true;
    if (!texture) return false;
    const Rect world(x0 / pixelsPerPoint, y0 / pixelsPerPoint, w / pixelsPerPoint, h / pixelsPerPoint);
    TexturedQuad::draw(renderer, AffineTransform::identity(), world, *texture, color, blend);
    return true;
}

void PrescaledTexture::drawOver(Renderer& renderer, const AffineTransform& nodeToWorld, const Node& node,
                                Texture2D& texture) {
    const Color3B c = node.getDisplayedColor();
    const Color4B color{c.r, c.g, c.b, node.getDisplayedOpacity()};
    const Rect local(Vec2(), node.getContentSize());
    const float pixelsPerPoint = node.getDirector() ? node.getDirector()->getScale() : 1.f;
    const Image* pixels = texture.image();
    if (pixels && wanted(renderer.getSdlRenderer(), nodeToWorld)) {
        const Size size(static_cast<float>(pixels->width()), static_cast<float>(pixels->height()));
        auto make = [&](int w, int h) { return pixels->resampled(0, 0, pixels->width(), pixels->height(), w, h); };
        // Painted textures change in place under one id: their owner resets the copy
        // whenever it paints again.
        if (draw(renderer, nodeToWorld, local, pixelsPerPoint, size, texture.id(), color, BlendMode::Blend, make))
            return;
    }
    TexturedQuad::draw(renderer, nodeToWorld, local, texture, color);
}

Texture2D* PrescaledTexture::get(Renderer& renderer, std::uint64_t content, int width, int height, const Make& make,
                                 PrescaledCache* shared, bool& deferred) {
    if (width <= 0 || height <= 0) return nullptr;
    if (!texture_ || content != content_ || width != width_ || height != height_) {
        texture_ = shared ? shared->find(content, width, height) : nullptr;
        if (!texture_) {
            // A screen that opens with several large resized pictures spreads their making
            // over frames instead of spending it all in its first.
            const bool large = static_cast<long long>(width) * height >= kPacedPixels;
            if (large && !renderer.admitUpload(Texture2D::memoryBytes(width, height, PixelFormat::RGBA8888))) {
                deferred = true;
                return nullptr;
            }
            texture_ = std::make_shared<Texture2D>(make(width, height), "prescaled");
            if (shared) shared->put(content, texture_);
        }
        content_ = content;
        width_ = width;
        height_ = height;
    }
    return texture_.get();
}

}  // namespace eng
