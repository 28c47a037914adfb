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

namespace {

// `upright` as seen after `turns` quarter turns anticlockwise (1) or clockwise (3), rows from
// the top.
Image turned(const Image& upright, int turns) {
    if (turns == 0) return upright;
    const int w = upright.width(), h = upright.height();
    Image out(h, w);
    for (int v = 0; v < w; ++v) {
        for (int u = 0; u < h; ++u) out.set(u, v, turns == 1 ? upright.at(w - 1 - v, u) : upright.at(v, h - 1 - u));
    }
    return out;
}

static_assert(sizeof(Image::Pixel) == 4, "pixels are read as bytes");

// Every channel times the tint's, over 255, as the renderer tints a picture it draws. Over the
// bytes, four channels at a time, so that the compiler can work many pixels at once.
void multiply(Image& image, Color4B tint) {
    const std::uint16_t by[4] = {tint.r, tint.g, tint.b, tint.a};
    auto* bytes = reinterpret_cast<std::uint8_t*>(image.data());
    const std::size_t n = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
    for (std::size_t i = 0; i < n; i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            bytes[i + c] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(bytes[i + c] * by[c]) / 255u);
}

}  // namespace

int PrescaledTexture::quarterTurns(const AffineTransform& t) {
    // Turns by a quarter leave cosines of a few float ulps rather than exact zeros.
    const float tiny = 1e-5f * (std::fabs(t.a) + std::fabs(t.b) + std::fabs(t.c) + std::fabs(t.d));
    const auto zero = [tiny](float v) { return std::fabs(v) <= tiny; };
    if (zero(t.b) && zero(t.c) && t.a > 0.f && t.d > 0.f) return 0;
    if (!zero(t.a) || !zero(t.d)) return -1;
    if (t.b > 0.f && t.c < 0.f) return 1;
    if (t.b < 0.f && t.c > 0.f) return 3;
    return -1;
}

bool PrescaledTexture::wanted(SDL_Renderer* renderer, const AffineTransform& t) {
    if (!renderer || quarterTurns(t) < 0) return false;
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint64_t PrescaledTexture::mix(std::uint64_t key, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (key ^ bits) * 1099511628211ull + 0x9E3779B97F4A7C15ull;
}

PrescaledTexture::Cover PrescaledTexture::coverOf(const AffineTransform& nodeToWorld, const Rect& local,
                                                  float pixelsPerPoint) {
    // Opposite corners bound the box under any quarter turn.
    const Vec2 a = nodeToWorld.apply(local.origin);
    const Vec2 b = nodeToWorld.apply(Vec2{local.getMaxX(), local.getMaxY()});
    const float x0 = std::round(std::min(a.x, b.x) * pixelsPerPoint),
                y0 = std::round(std::min(a.y, b.y) * pixelsPerPoint);
    const float x1 = std::round(std::max(a.x, b.x) * pixelsPerPoint),
                y1 = std::round(std::max(a.y, b.y) * pixelsPerPoint);
    return Cover{x0, y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

namespace {

bool isWhite(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

}  // namespace

bool PrescaledTexture::upright(const AffineTransform& nodeToWorld, const Cover& cover, Size unscaled) {
    return quarterTurns(nodeToWorld) == 0 && cover.width == static_cast<int>(unscaled.width) &&
           cover.height == static_cast<int>(unscaled.height);
}

Texture2D* PrescaledTexture::copyFor(Renderer& renderer, const AffineTransform& nodeToWorld, const Cover& cover,
                                     std::uint64_t content, const Make& make, PrescaledCache* shared, bool keyed,
                                     bool& deferred) {
    const int turns = quarterTurns(nodeToWorld);
    if (turns == 0) return get(renderer, content, cover.width, cover.height, make, shared, keyed, deferred);
    // The turned copy is made from the upright picture at the turned size.
    const Make turnedMake = [&make, turns](int w, int h) { return turned(make(h, w), turns); };
    return get(renderer, mix(content, turns), cover.width, cover.height, turnedMake, shared, keyed, deferred);
}

bool PrescaledTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& local,
                            float pixelsPerPoint, Size unscaled, std::uint64_t content, Color4B color, BlendMode blend,
                            const Make& make, PrescaledCache* shared, bool keyed) {
    const Cover c = coverOf(nodeToWorld, local, pixelsPerPoint);
    const float x0 = c.x0, y0 = c.y0;
    const int w = c.width, h = c.height;
    if (isWhite(color) && upright(nodeToWorld, c, unscaled)) {
        reset();
        return false;
    }
    bool deferred = false;
    Texture2D* texture = copyFor(renderer, nodeToWorld, c, content, make, shared, keyed, deferred);
    if (deferred) return true;
    if (!texture) return false;
    const Rect world(x0 / pixelsPerPoint, y0 / pixelsPerPoint, w / pixelsPerPoint, h / pixelsPerPoint);
    TexturedQuad::draw(renderer, AffineTransform::identity(), world, tintedFor(*texture, color), {255, 255, 255, 255},
                       blend);
    return true;
}

// The renderer multiplies each channel by the colour's and divides by 255 before it blends: the
// same pixels.
Texture2D& PrescaledTexture::tintedFor(Texture2D& copy, Color4B color) {
    if (isWhite(color) || !copy.image()) {
        tinted_.reset();
        return copy;
    }
    if (tinted_ && tintedFrom_ == copy.id() && tintedRevision_ == copy.revision() && tint_ == color) return *tinted_;
    Image out = *copy.image();
    multiply(out, color);
    if (tinted_)
        tinted_->setImage(std::move(out));
    else
        tinted_ = std::make_shared<Texture2D>(std::move(out), "prescaled");
    if (copy.contentKey() != 0) {
        const std::uint64_t rgba =
            (std::uint64_t{color.r} << 24) | (std::uint64_t{color.g} << 16) | (std::uint64_t{color.b} << 8) | color.a;
        tinted_->setContentKey(mix(copy.contentKey(), static_cast<double>(rgba)) | 1u);
    }
    tintedFrom_ = copy.id();
    tintedRevision_ = copy.revision();
    tint_ = color;
    return *tinted_;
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
        const std::uint64_t key = texture.contentKey();
        if (draw(renderer, nodeToWorld, local, pixelsPerPoint, size, key != 0 ? key : texture.id(), color,
                 BlendMode::Blend, make, nullptr, key != 0))
            return;
    }
    TexturedQuad::draw(renderer, nodeToWorld, local, texture, color);
}

Texture2D* PrescaledTexture::get(Renderer& renderer, std::uint64_t content, int width, int height, const Make& make,
                                 PrescaledCache* shared, bool keyed, bool& deferred) {
    if (width <= 0 || height <= 0) return nullptr;
    if (!texture_ || content != content_ || width != width_ || height != height_) {
        std::shared_ptr<Texture2D> found = shared ? shared->find(content, width, height) : nullptr;
        if (found) {
            texture_ = std::move(found);
        } else {
            // A screen that opens with several large resized pictures spreads their making
            // over frames instead of spending it all in its first.
            const bool large = static_cast<long long>(width) * height >= kPacedPixels;
            if (large && !renderer.admitUpload(Texture2D::memoryBytes(width, height, PixelFormat::RGBA8888))) {
                texture_.reset();
                deferred = true;
                return nullptr;
            }
            Image picture = make(width, height);
            // A copy of this node's alone (a label's text set anew) takes the new pixels in place:
            // the renderer updates its texture instead of making another.
            const bool own = !shared && texture_ && texture_.use_count() == 1 && texture_->width() == width &&
                             texture_->height() == height;
            if (own)
                texture_->setImage(std::move(picture));
            else
                texture_ = std::make_shared<Texture2D>(std::move(picture), "prescaled");
            if (keyed) texture_->setContentKey(mix(mix(content, width), height) | 1u);
            if (shared) shared->put(content, texture_);
        }
        content_ = content;
        width_ = width;
        height_ = height;
    }
    return texture_.get();
}

}  // namespace eng
