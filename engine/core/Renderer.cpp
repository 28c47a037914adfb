#include "engine/core/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

void SdlTextureDeleter::operator()(SDL_Texture* t) const {
    if (t != nullptr) SDL_DestroyTexture(t);
}

void SdlSurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s != nullptr) SDL_FreeSurface(s);
}

namespace {
SDL_BlendMode toSdl(BlendMode m) {
    switch (m) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Modulate:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Blend:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

void logSdlError(const char* what) {
    logError(std::string("renderer: ") + what + ": " + SDL_GetError());
}
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

bool isSoftware(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    return sdl != nullptr && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void drawGeometry(SDL_Renderer* sdl, SDL_Texture* texture, const std::vector<Vertex>& vertices, const int* indices,
                  int count) {
    if (count <= 0) return;
    if (SDL_RenderGeometry(sdl, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices, count) != 0) {
        logSdlError("draw");
    }
}

// The rectangle that fills the quad of six indices exactly as its triangles would, if any: a
// one-colour quad standing upright on whole pixels, opaque, or of any opacity when `blended`
// (the software renderer's blended fill gives the same pixels as its blended triangles).
std::optional<PixelRect> plainRectOf(const std::vector<Vertex>& vertices, const int* idx, bool blended) {
    // The pattern drawQuad submits: corners 0 1 2 / 2 1 3.
    if (idx[2] != idx[3] || idx[1] != idx[4]) return std::nullopt;
    const Vertex* v[4] = {&vertices[idx[0]], &vertices[idx[1]], &vertices[idx[2]], &vertices[idx[5]]};
    if (v[0]->y != v[1]->y || v[2]->y != v[3]->y || v[0]->x != v[2]->x || v[1]->x != v[3]->x) return std::nullopt;
    const Color4B c = v[0]->color;
    for (const Vertex* p : v) {
        if (p->color.r != c.r || p->color.g != c.g || p->color.b != c.b) return std::nullopt;
        if (p->color.a != (blended ? c.a : 255)) return std::nullopt;
        if (p->x != std::round(p->x) || p->y != std::round(p->y)) return std::nullopt;
    }
    const float x0 = std::min(v[0]->x, v[1]->x), x1 = std::max(v[0]->x, v[1]->x);
    const float y0 = std::min(v[0]->y, v[2]->y), y1 = std::max(v[0]->y, v[2]->y);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// SDL's software renderer blends a fill into a 32-bit RGBA target through its generic per-pixel
// path, some 5 ms for a full-screen veil (the dark layer behind a win or a dialog). Large fills
// into such a target are blended here instead, in place over the target's pixels, with SDL's own
// arithmetic so that the pixels come out the same. False leaves the fill to SDL.
constexpr int kOwnBlendMinPixels = 256 * 256;

void blendPixels(std::vector<Uint32>& pixels, Color4B c) {
    const unsigned a = c.a, inva = 255u - a;
    const unsigned r = c.r * a / 255u, g = c.g * a / 255u, b = c.b * a / 255u;
    for (Uint32& p : pixels) {
        // RGBA32: red in the lowest byte, alpha in the highest.
        const unsigned pr = inva * (p & 0xffu) / 255u + r;
        const unsigned pg = inva * ((p >> 8) & 0xffu) / 255u + g;
        const unsigned pb = inva * ((p >> 16) & 0xffu) / 255u + b;
        const unsigned pa = inva * (p >> 24) / 255u + a;
        p = pr | (pg << 8) | (pb << 16) | (pa << 24);
    }
}

bool blendFillInPlace(SDL_Renderer* sdl, const SDL_Rect& dst, Color4B c, std::vector<Uint32>& scratch) {
    if (dst.w * dst.h < kOwnBlendMinPixels) return false;
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    Uint32 format = 0;
    int w = 0, h = 0;
    if (target == nullptr || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32) {
        return false;
    }
    SDL_Rect bounds{0, 0, w, h};
    if (SDL_RenderIsClipEnabled(sdl) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl, &clip);
        if (SDL_IntersectRect(&bounds, &clip, &bounds) == SDL_FALSE) return true;
    }
    SDL_Rect area{};
    if (SDL_IntersectRect(&dst, &bounds, &area) == SDL_FALSE) return true;
    scratch.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    const int pitch = area.w * 4;
    if (SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_RGBA32, scratch.data(), pitch) != 0) return false;
    blendPixels(scratch, c);
    if (SDL_UpdateTexture(target, &area, scratch.data(), pitch) != 0) logSdlError("blend fill");
    return true;
}

// The software renderer fills untextured triangles pixel by pixel, many times slower than a
// filled rectangle (a full-screen backdrop took 9 ms a frame as triangles, under 1 ms as a
// rectangle; so did the dark veil behind a full-screen win). Plain quads go as rectangles,
// which cover the same pixels; everything else stays geometry, in the batch's order. (Textured
// quads are left to SDL, which already copies the upright ones.)
void fillUntextured(SDL_Renderer* sdl, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                    bool blended, std::vector<Uint32>& scratch) {
    const int n = static_cast<int>(indices.size());
    int pending = 0;  // first index not yet drawn
    for (int i = 0; i + 6 <= n; i += 6) {
        const std::optional<PixelRect> rect = plainRectOf(vertices, &indices[i], blended);
        if (!rect) continue;
        drawGeometry(sdl, nullptr, vertices, indices.data() + pending, i - pending);
        const Color4B c = vertices[indices[i]].color;
        const SDL_Rect dst{rect->x, rect->y, rect->w, rect->h};
        if (!blended || c.a == 255 || !blendFillInPlace(sdl, dst, c, scratch)) {
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
            if (SDL_RenderFillRect(sdl, &dst) != 0) logSdlError("fill");
        }
        pending = i + 6;
    }
    drawGeometry(sdl, nullptr, vertices, indices.data() + pending, n - pending);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    targets_.push_back(Target{nullptr, 1, 1, Rect(0.f, 0.f, 1.f, 1.f), {}});
}

Renderer::~Renderer() = default;

void Renderer::setFrameTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, const Rect& worldArea) {
    flush();
    targets_.resize(1);
    targets_[0] = Target{target, pixelWidth, pixelHeight, worldArea, {}};
    applyTarget();
}

void Renderer::applyTarget() {
    const Target& t = targets_.back();
    if (SDL_SetRenderTarget(sdl_, t.texture) != 0) logSdlError("set target");
    applyClip();
}

void Renderer::applyClip() {
    const Target& t = targets_.back();
    if (t.clips.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& c = t.clips.back();
    const Vertex lo = toPixels(Vertex{c.getMinX(), c.getMaxY(), Color4B(), 0.f, 0.f});
    const Vertex hi = toPixels(Vertex{c.getMaxX(), c.getMinY(), Color4B(), 0.f, 0.f});
    SDL_Rect r{static_cast<int>(std::floor(lo.x + 0.5f)), static_cast<int>(std::floor(lo.y + 0.5f)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::floor(hi.x + 0.5f)) - r.x);
    r.h = std::max(0, static_cast<int>(std::floor(hi.y + 0.5f)) - r.y);
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip"; a one-pixel clip outside the target hides all.
        r = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl_, &r);
}

Vertex Renderer::toPixels(const Vertex& v) const {
    const Target& t = targets_.back();
    const float sx = t.width / t.area.size.width;
    const float sy = t.height / t.area.size.height;
    Vertex out = v;
    out.x = (v.x - t.area.origin.x) * sx;
    out.y = static_cast<float>(t.height) - (v.y - t.area.origin.y) * sy;
    return out;
}

void Renderer::clear(Color4B color) {
    flush();
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    // Clearing ignores the clip in SDL; a clear always covers the whole target.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderClear(sdl_);
    applyClip();
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture,
                             BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    // A bad index list is a caller's bug; drawing part of it would only scramble triangles.
    const bool valid = indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(), [&](int i) {
                           return i >= 0 && static_cast<size_t>(i) < vertices.size();
                       });
    assert(valid);
    if (!valid) return;
    // Blended or added, a triangle whose corners are all fully transparent leaves the target as
    // it is, yet the software renderer would walk its every pixel: such triangles are left out
    // (a faded-out layer, a spent particle, an attachment keyed to alpha 0).
    const bool dropClear = blend == BlendMode::Blend || blend == BlendMode::Add;
    auto clear = [&](std::size_t t) {
        return vertices[indices[t]].color.a == 0 && vertices[indices[t + 1]].color.a == 0 &&
               vertices[indices[t + 2]].color.a == 0;
    };
    std::size_t shown = indices.size();
    if (dropClear) {
        shown = 0;
        for (std::size_t t = 0; t < indices.size(); t += 3) shown += clear(t) ? 0 : 3;
        if (shown == 0) return;
    }
    if (texture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    const int base = static_cast<int>(batchVertices_.size());
    for (const Vertex& v : vertices) batchVertices_.push_back(toPixels(v));
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        if (shown != indices.size() && clear(t)) continue;
        batchIndices_.insert(batchIndices_.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    }
}

void Renderer::drawQuad(const Vertex (&corners)[4], SDL_Texture* texture, BlendMode blend) {
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(std::span<const Vertex>(corners, 4), kIndices, texture, blend);
}

void Renderer::fillRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color, BlendMode blend) {
    auto corner = [&](float x, float y) {
        const Vec2 p = nodeToWorld.apply(Vec2{x, y});
        return Vertex{p.x, p.y, color, 0.f, 0.f};
    };
    const Vertex q[4] = {corner(local.getMinX(), local.getMinY()), corner(local.getMaxX(), local.getMinY()),
                         corner(local.getMinX(), local.getMaxY()), corner(local.getMaxX(), local.getMaxY())};
    drawQuad(q, nullptr, blend);
}

void Renderer::flush() {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    SDL_BlendMode mode = toSdl(batchBlend_);
    // Blending an opaque colour gives the colour itself, and the software renderer's plain fill
    // is an order of magnitude faster than its blended one.
    if (batchTexture_ == nullptr && batchBlend_ == BlendMode::Blend &&
        std::all_of(batchVertices_.begin(), batchVertices_.end(), [](const Vertex& v) { return v.color.a == 255; })) {
        mode = SDL_BLENDMODE_NONE;
    }
    if (batchTexture_ != nullptr) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    }
    if (batchTexture_ == nullptr && isSoftware(sdl_)) {
        fillUntextured(sdl_, batchVertices_, batchIndices_, mode == SDL_BLENDMODE_BLEND, blendScratch_);
    } else {
        drawGeometry(sdl_, batchTexture_, batchVertices_, batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    }
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

void Renderer::pushClipRect(const Rect& worldRect) {
    flush();
    Target& t = targets_.back();
    t.clips.push_back(t.clips.empty() ? worldRect : t.clips.back().intersection(worldRect));
    applyClip();
}

void Renderer::popClipRect() {
    flush();
    Target& t = targets_.back();
    if (!t.clips.empty()) t.clips.pop_back();
    applyClip();
}

Rect Renderer::getClipRect() const {
    const Target& t = targets_.back();
    return t.clips.empty() ? t.area : t.clips.back();
}

bool Renderer::pushRenderTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, const Rect& worldArea) {
    if (target == nullptr || pixelWidth <= 0 || pixelHeight <= 0 || worldArea.size.isEmpty()) return false;
    flush();
    if (SDL_SetRenderTarget(sdl_, target) != 0) {
        logSdlError("push target");
        applyTarget();
        return false;
    }
    targets_.push_back(Target{target, pixelWidth, pixelHeight, worldArea, {}});
    applyClip();
    return true;
}

void Renderer::popRenderTarget() {
    if (targets_.size() <= 1) return;
    flush();
    targets_.pop_back();
    applyTarget();
}

SurfacePtr Renderer::readPixels() {
    flush();
    const Target& t = targets_.back();
    int w = t.width, h = t.height;
    if (t.texture == nullptr && SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) {
        logSdlError("output size");
        return nullptr;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        logSdlError("surface");
        return nullptr;
    }
    // The clip would limit what SDL reads on some back-ends.
    SDL_RenderSetClipRect(sdl_, nullptr);
    const int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    applyClip();
    if (rc != 0) {
        logSdlError("read pixels");
        return nullptr;
    }
    return s;
}

void Renderer::beginFrame(bool unbudgeted) {
    unbudgeted_ = unbudgeted;
    uploadedBytes_ = 0;
    uploadsThisFrame_ = 0;
    deferredUploads_ = 0;
}

bool Renderer::admitUpload(std::size_t bytes) {
    const bool fits =
        unbudgeted_ || uploadBudget_ == 0 || uploadsThisFrame_ == 0 || uploadedBytes_ + bytes <= uploadBudget_;
    if (!fits) {
        ++deferredUploads_;
        return false;
    }
    uploadedBytes_ += bytes;
    ++uploadsThisFrame_;
    return true;
}

TexturePtr Renderer::createTexture(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    TexturePtr t(SDL_CreateTextureFromSurface(sdl_, surface));
    if (!t) {
        logSdlError("create texture");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

TexturePtr Renderer::createTargetTexture(int pixelWidth, int pixelHeight) {
    TexturePtr t(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight));
    if (!t) {
        logSdlError("create target");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace eng
