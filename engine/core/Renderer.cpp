#include "engine/core/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/BoxStage.h"
#include "engine/core/FrameDiff.h"
#include "engine/core/Log.h"
#include "engine/core/PixelBlend.h"
#include "engine/core/SoftCompositor.h"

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
    const auto corners = SoftCompositor::uprightCorners(vertices, idx);
    if (!corners) return std::nullopt;
    const std::array<const Vertex*, 4>& v = *corners;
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
// into such a target are blended here instead: the target's pixels are read, blended with SDL's
// own arithmetic so that they come out the same, and copied back. False leaves the fill to SDL.
constexpr int kOwnBlendMinPixels = 256 * 256;

// Made and touched once for the whole frame when the frame is set up: the first full-screen
// veil would otherwise pay for the memory of the stage (some milliseconds of page faults).
void prepareBlendStage(TexturePtr& stage, SDL_Renderer* sdl, int w, int h) {
    SDL_Texture* staged = SoftCompositor::stageOf(sdl, stage, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (staged == nullptr || SDL_LockTexture(staged, nullptr, &pixels, &pitch) != 0) return;
    std::memset(pixels, 0, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
    SDL_UnlockTexture(staged);
}

bool blendFillInPlace(SDL_Renderer* sdl, const SDL_Rect& dst, std::span<const Color4B> colours, TexturePtr& stage) {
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
    const PixelBox box{area.x, area.y, area.x + area.w, area.y + area.h};
    BoxStage staged(sdl, stage, box);
    unsigned char* pixels = staged.change(box, false);
    if (pixels == nullptr) return false;
    blendPixels(reinterpret_cast<Uint32*>(pixels), area.w, area.h, staged.pitch(), colours);
    return true;
}

// The software renderer fills untextured triangles pixel by pixel, many times slower than a
// filled rectangle (a full-screen backdrop took 9 ms a frame as triangles, under 1 ms as a
// rectangle; so did the dark veil behind a full-screen win). Plain quads go as rectangles,
// which cover the same pixels; everything else stays geometry, in the batch's order. (Textured
// quads are left to SDL, which already copies the upright ones.)
// True when the current target is a texture of RGBA32 pixels, the format blendPixels works in.
bool rgba32Target(SDL_Renderer* sdl) {
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    Uint32 format = 0;
    return target != nullptr && SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_RGBA32;
}

// Veils blended over a target that holds one colour everywhere (a translucent backdrop right
// after the clear) give one colour too: it is worked out on a single pixel and filled plainly,
// the same pixels as blending every one of them.
// The colour `colours` blended over `under` give.
Color4B blendedOver(Color4B under, std::span<const Color4B> colours) {
    alignas(Uint32) unsigned char pixel[4] = {under.r, under.g, under.b, under.a};
    blendPixels(reinterpret_cast<Uint32*>(pixel), 1, 1, 4, colours);
    return Color4B{pixel[0], pixel[1], pixel[2], pixel[3]};
}

Color4B blendedOver(Color4B under, Color4B colour) {
    return blendedOver(under, std::span<const Color4B>(&colour, 1));
}

bool fillOverCleared(SDL_Renderer* sdl, const SDL_Rect& dst, Color4B cleared, std::span<const Color4B> colours) {
    if (!rgba32Target(sdl)) return false;
    const Color4B pixel = blendedOver(cleared, colours);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, pixel.r, pixel.g, pixel.b, pixel.a);
    if (SDL_RenderFillRect(sdl, &dst) != 0) logSdlError("fill");
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return true;
}

// `cleared`: the colour every pixel the batch may touch holds, when the batch is the first
// drawing after a clear.
void fillUntextured(SDL_Renderer* sdl, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                    bool blended, TexturePtr& stage, std::optional<Color4B> cleared) {
    const int n = static_cast<int>(indices.size());
    int pending = 0;  // first index not yet drawn
    std::vector<Color4B> colours;
    for (int i = 0; i + 6 <= n; i += 6) {
        const std::optional<PixelRect> rect = plainRectOf(vertices, &indices[i], blended);
        if (!rect) continue;
        drawGeometry(sdl, nullptr, vertices, indices.data() + pending, i - pending);
        const SDL_Rect dst{rect->x, rect->y, rect->w, rect->h};
        // Veils stacked over the same rectangle are blended in one pass.
        colours.assign(1, vertices[indices[i]].color);
        while (blended && i + 12 <= n) {
            const std::optional<PixelRect> next = plainRectOf(vertices, &indices[i + 6], blended);
            const Color4B c = vertices[indices[i + 6]].color;
            if (!next || next->x != rect->x || next->y != rect->y || next->w != rect->w || next->h != rect->h ||
                c.a == 255 || colours.front().a == 255) {
                break;
            }
            colours.push_back(c);
            i += 6;
        }
        const bool overCleared = blended && cleared && i == 0 && colours.front().a != 255;
        if (overCleared && fillOverCleared(sdl, dst, *cleared, colours)) {
            // Filled in one colour.
        } else if (!blended || colours.front().a == 255 || !blendFillInPlace(sdl, dst, colours, stage)) {
            for (const Color4B& c : colours) {
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                if (SDL_RenderFillRect(sdl, &dst) != 0) logSdlError("fill");
            }
        }
        pending = i + 6;
    }
    drawGeometry(sdl, nullptr, vertices, indices.data() + pending, n - pending);
}

// The rectangle an upright quad of six indices copies its texture into, if it shows the
// texture's texels one to one on whole pixels, the right way round, in plain white: SDL's
// software renderer draws such a quad as a copy of that rectangle of texels, unresized. (SDL
// takes the texel rectangle from uv times the texture size, so those products must be whole.)
std::optional<PixelRect> copyRectOf(const std::vector<Vertex>& vertices, const int* idx, int texWidth, int texHeight) {
    const auto corners = SoftCompositor::uprightCorners(vertices, idx);
    if (!corners) return std::nullopt;
    const std::array<const Vertex*, 4>& v = *corners;
    if (v[0]->v != v[1]->v || v[2]->v != v[3]->v || v[0]->u != v[2]->u || v[1]->u != v[3]->u) return std::nullopt;
    const auto whole = [](float f) { return f == std::round(f); };
    for (const Vertex* p : v) {
        if (p->color.r != 255 || p->color.g != 255 || p->color.b != 255 || p->color.a != 255) return std::nullopt;
        if (!whole(p->x) || !whole(p->y)) return std::nullopt;
    }
    const float tw = static_cast<float>(texWidth), th = static_cast<float>(texHeight);
    const float s0 = v[0]->u * tw, s1 = v[1]->u * tw, t0 = v[0]->v * th, t1 = v[2]->v * th;
    if (!whole(s0) || !whole(s1) || !whole(t0) || !whole(t1)) return std::nullopt;
    if (std::min(s0, s1) < 0.f || std::max(s0, s1) > tw || std::min(t0, t1) < 0.f || std::max(t0, t1) > th)
        return std::nullopt;
    if (v[1]->x - v[0]->x != s1 - s0 || v[2]->y - v[0]->y != t1 - t0 || s1 == s0 || t1 == t0) return std::nullopt;
    const float x0 = std::min(v[0]->x, v[1]->x), y0 = std::min(v[0]->y, v[2]->y);
    return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::fabs(s1 - s0)),
                     static_cast<int>(std::fabs(t1 - t0))};
}

SDL_Rect toSdl(const PixelBox& b) {
    return SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

// The pixels a drawn item may touch: its vertices' box widened by a pixel for the rounding.
PixelBox itemBox(const Vertex* v, int count, const PixelBox& bounds) {
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (int k = 1; k < count; ++k) {
        x0 = std::min(x0, v[k].x);
        x1 = std::max(x1, v[k].x);
        y0 = std::min(y0, v[k].y);
        y1 = std::max(y1, v[k].y);
    }
    constexpr float kFar = 1e8f;
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) || x0 < -kFar ||
        y0 < -kFar || x1 > kFar || y1 > kFar) {
        return bounds;
    }
    const PixelBox box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                       static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    return box.intersection(bounds);
}

// True unless every edge between consecutive vertices spans as many pixels as texels along
// both axes, the same way round: a textured item that is not such a one-to-one copy may be
// a resized copy, whose pixels depend on the clip (see FrameBatch::Item::drawWhole).
bool resizedCopy(const Vertex* v, int count, int texWidth, int texHeight) {
    constexpr float kTolerance = 0.01f;
    for (int k = 0; k + 1 < count; ++k) {
        const float dx = v[k + 1].x - v[k].x, du = (v[k + 1].u - v[k].u) * static_cast<float>(texWidth);
        const float dy = v[k + 1].y - v[k].y, dv = (v[k + 1].v - v[k].v) * static_cast<float>(texHeight);
        if (!(std::fabs(dx - du) <= kTolerance && std::fabs(dy - dv) <= kTolerance)) return true;
    }
    return false;
}

// FNV-1a over bytes.
class Fnv {
public:
    static constexpr std::uint64_t kBasis = 1469598103934665603ull;
    void mix(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = kBasis;
};

std::uint64_t hashItem(const Vertex* v, int vertexCount, const int* idx, int indexCount, int firstVertex) {
    Fnv h;
    h.mix(v, sizeof(Vertex) * static_cast<std::size_t>(vertexCount));
    for (int k = 0; k < indexCount; ++k) {
        const int rel = idx[k] - firstVertex;
        h.mix(&rel, sizeof rel);
    }
    return h.value();
}

}  // namespace

// What a retained frame keeps: this frame's batches and the last one's, the items of the
// pending batch, and a version per texture so that new pixels under an old address count as
// a change.
struct Renderer::Retained {
    struct TextureState {
        std::uint64_t version = 0;
        std::uint64_t usedInFrame = 0;
        std::uint64_t content = 0;
        bool opaque = false;
        const unsigned char* pixels = nullptr;  // a copy in memory, when told
        int pitch = 0;
    };
    // Past this many textures seen the versions start over (and the next frame is drawn whole).
    static constexpr std::size_t kMaxTextures = 1u << 16;

    std::vector<FrameBatch> frame, previous;
    bool previousValid = false;
    std::vector<FrameBatch::Item> items;
    std::unordered_map<SDL_Texture*, TextureState> textures;
    std::uint64_t nextVersion = 1;
    std::uint64_t frameNumber = 0;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), kept_(std::make_unique<Retained>()) {
    targets_.push_back(Target{nullptr, 1, 1, Rect(0.f, 0.f, 1.f, 1.f), {}});
}

Renderer::~Renderer() = default;

void Renderer::setFrameTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, const Rect& worldArea) {
    flush();
    targets_.resize(1);
    targets_[0] = Target{target, pixelWidth, pixelHeight, worldArea, {}};
    forgetKeptFrame();
    applyTarget();
    if (target != nullptr && isSoftware(sdl_)) prepareBlendStage(blendStage_, sdl_, pixelWidth, pixelHeight);
}

void Renderer::applyTarget() {
    cleared_.reset();
    const Target& t = targets_.back();
    if (SDL_SetRenderTarget(sdl_, t.texture) != 0) logSdlError("set target");
    applyClip();
}

void Renderer::applyClip() {
    PixelBox box;
    if (!pixelClip(box)) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const SDL_Rect r = toSdl(box);
    SDL_RenderSetClipRect(sdl_, &r);
}

bool Renderer::pixelClip(PixelBox& box) const {
    const Target& t = targets_.back();
    if (t.clips.empty()) return false;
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
    box = PixelBox{r.x, r.y, r.x + r.w, r.y + r.h};
    return true;
}

namespace {

// A corner snapped to whole pixels in points comes back a float ulp or two off the pixel: the
// software renderer cuts a copy's size to whole pixels, so 143.99994 pixels of a 144-pixel picture
// became a resized copy, drawn many times more slowly (and a pixel short). Such near misses are
// taken as the whole pixel they mean.
float snapped(float pixel) {
    constexpr float kNear = 1.f / 512.f;
    const float whole = std::round(pixel);
    return std::fabs(pixel - whole) < kNear ? whole : pixel;
}

}  // namespace

Vertex Renderer::toPixels(const Vertex& v) const {
    const Target& t = targets_.back();
    const float sx = t.width / t.area.size.width;
    const float sy = t.height / t.area.size.height;
    Vertex out = v;
    out.x = snapped((v.x - t.area.origin.x) * sx);
    out.y = snapped(static_cast<float>(t.height) - (v.y - t.area.origin.y) * sy);
    return out;
}

void Renderer::clear(Color4B color) {
    flush();
    if (isSigning()) {
        mixSignature(0xc1ea7u);
        mixSignature((std::uint64_t{color.r} << 24) | (std::uint64_t{color.g} << 16) | (color.b << 8) | color.a);
        return;
    }
    if (recordingFrame()) {
        FrameBatch b;
        b.isClear = true;
        b.color = color;
        b.box = PixelBox{0, 0, targets_.back().width, targets_.back().height};
        kept_->frame.push_back(std::move(b));
        return;
    }
    if (targets_.size() == 1) forgetKeptFrame();
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    // Clearing ignores the clip in SDL; a clear always covers the whole target.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderClear(sdl_);
    applyClip();
    cleared_ = color;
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
    if (isSigning()) {
        signTriangles(vertices, indices, texture, blend);
        return;
    }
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
    const int firstIndex = static_cast<int>(batchIndices_.size());
    for (const Vertex& v : vertices) batchVertices_.push_back(toPixels(v));
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        if (shown != indices.size() && clear(t)) continue;
        batchIndices_.insert(batchIndices_.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    }
    if (recordingFrame()) {
        FrameBatch::Item item;
        item.firstVertex = base;
        item.vertexCount = static_cast<int>(vertices.size());
        item.firstIndex = firstIndex;
        item.indexCount = static_cast<int>(batchIndices_.size()) - firstIndex;
        kept_->items.push_back(item);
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
        kept_->items.clear();
        return;
    }
    if (recordingFrame()) {
        recordBatch();
    } else {
        if (targets_.size() == 1) forgetKeptFrame();
        submit(batchTexture_, batchBlend_, batchVertices_, batchIndices_);
    }
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
    kept_->items.clear();
}

namespace {

// The picture of a texture whose pixels lie in memory, if the compositor can draw from it.
std::optional<SoftCompositor::Picture> pictureOf(SDL_Texture* texture, const unsigned char* pixels, int pitch) {
    SoftCompositor::Picture picture{pixels, pitch, 0, 0};
    Uint32 format = 0;
    if (pixels == nullptr || SDL_QueryTexture(texture, &format, nullptr, &picture.width, &picture.height) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace

int Renderer::applyBlendMode(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) const {
    SDL_BlendMode mode = toSdl(blend);
    // Blending an opaque colour gives the colour itself, and the software renderer's plain fill
    // is an order of magnitude faster than its blended one.
    if (texture == nullptr && blend == BlendMode::Blend &&
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; })) {
        mode = SDL_BLENDMODE_NONE;
    }
    if (texture != nullptr && blend == BlendMode::Blend && copiesOpaque(texture, vertices, indices)) {
        mode = SDL_BLENDMODE_NONE;
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    }
    return mode;
}

void Renderer::submit(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) {
    const std::optional<Color4B> cleared = std::exchange(cleared_, std::nullopt);
    const auto mode = static_cast<SDL_BlendMode>(applyBlendMode(texture, blend, vertices, indices));
    if (texture == nullptr && isSoftware(sdl_)) {
        fillUntextured(sdl_, vertices, indices, mode == SDL_BLENDMODE_BLEND, blendStage_, cleared);
    } else if (const auto picture = ownPicture(texture, mode)) {
        SoftCompositor::draw(
            sdl_, blendStage_, *picture, mode == SDL_BLENDMODE_BLEND, vertices, indices,
            [&](int first, int count) { drawGeometry(sdl_, texture, vertices, &indices[first], count); });
    } else {
        drawGeometry(sdl_, texture, vertices, indices.data(), static_cast<int>(indices.size()));
    }
}

namespace {

// Fills `area` of the staged pixels in one colour, blended or set as it is; false when the
// pixels could not be had (nothing drawn).
bool fillStaged(BoxStage& stage, const PixelBox& area, Color4B color, bool blended) {
    if (area.isEmpty()) return true;
    unsigned char* staged = stage.change(area, !blended);
    if (staged == nullptr) return false;
    const PixelBox& box = stage.box();
    auto* first = reinterpret_cast<Uint32*>(staged + static_cast<std::ptrdiff_t>(area.y0 - box.y0) * stage.pitch() +
                                            4 * (area.x0 - box.x0));
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    if (blended) {
        blendPixels(first, w, h, stage.pitch(), std::span<const Color4B>(&color, 1));
        return true;
    }
    const unsigned char bytes[4] = {color.r, color.g, color.b, color.a};
    Uint32 pixel = 0;
    std::memcpy(&pixel, bytes, sizeof pixel);
    for (int y = 0; y < h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<unsigned char*>(first) +
                                                static_cast<std::ptrdiff_t>(y) * stage.pitch());
        std::fill_n(row, w, pixel);
    }
    return true;
}

}  // namespace

void Renderer::submitStaged(BoxStage& stage, const PixelBox& clip, const FrameBatch& b) {
    const std::optional<Color4B> cleared = std::exchange(cleared_, std::nullopt);
    const std::vector<Vertex>& vertices = b.vertices;
    const std::vector<int>& indices = b.indices;
    const int mode = applyBlendMode(b.texture, b.blend, vertices, indices);
    const bool blended = mode == SDL_BLENDMODE_BLEND;
    const std::optional<SoftCompositor::Picture> picture =
        b.texture != nullptr ? ownPicture(b.texture, mode) : std::nullopt;
    const bool own = b.texture != nullptr ? picture.has_value() : blended || mode == SDL_BLENDMODE_NONE;
    const PixelBox target{0, 0, targets_.front().width, targets_.front().height};
    const int n = static_cast<int>(indices.size());
    int pending = 0;  // first index waiting for SDL
    auto sdlUpTo = [&](int end) {
        if (end <= pending) return;
        stage.drawnBySdl(b.box);
        ++sdlFallbacks_;
        drawGeometry(sdl_, b.texture, vertices, &indices[pending], end - pending);
        pending = end;
    };
    for (int i = 0; own && n % 6 == 0 && i < n; i += 6) {
        bool drawn = false;
        if (picture) {
            drawn = SoftCompositor::drawInto(stage, *picture, blended, vertices, &indices[i], target, clip,
                                             [&] { sdlUpTo(i); });
        } else if (const std::optional<PixelRect> r = plainRectOf(vertices, &indices[i], blended)) {
            sdlUpTo(i);
            const PixelBox area = PixelBox{r->x, r->y, r->x + r->w, r->y + r->h}.intersection(clip);
            Color4B c = vertices[indices[i]].color;
            bool blend = blended && c.a != 255;
            // A veil over the clear gives one colour, worked out on one pixel.
            if (i == 0 && cleared && blend) {
                c = blendedOver(*cleared, c);
                blend = false;
            }
            drawn = fillStaged(stage, area, c, blend);
        }
        if (drawn) pending = i + 6;
    }
    sdlUpTo(n);
}

std::optional<SoftCompositor::Picture> Renderer::ownPicture(SDL_Texture* texture, int sdlBlendMode) const {
    if (texture == nullptr || (sdlBlendMode != SDL_BLENDMODE_BLEND && sdlBlendMode != SDL_BLENDMODE_NONE))
        return std::nullopt;
    auto it = kept_->textures.find(texture);
    if (it == kept_->textures.end() || it->second.pixels == nullptr || !isSoftware(sdl_)) return std::nullopt;
    return pictureOf(texture, it->second.pixels, it->second.pitch);
}

bool Renderer::stagesFrame() const {
    Uint32 format = 0;
    return targets_.front().texture != nullptr && isSoftware(sdl_) &&
           SDL_QueryTexture(targets_.front().texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_RGBA32;
}

bool Renderer::textureOpaque(SDL_Texture* texture) const {
    auto it = kept_->textures.find(texture);
    return it != kept_->textures.end() && it->second.opaque;
}

bool Renderer::copiesOpaque(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices) const {
    if (indices.empty() || indices.size() % 6 != 0 || !textureOpaque(texture) || !isSoftware(sdl_)) return false;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    for (std::size_t i = 0; i < indices.size(); i += 6)
        if (!copyRectOf(vertices, &indices[i], w, h)) return false;
    return true;
}

PixelBox Renderer::coverOf(const FrameBatch& b, int texWidth, int texHeight) const {
    const bool copies = b.texture != nullptr &&
                        (b.blend == BlendMode::None || (b.blend == BlendMode::Blend && textureOpaque(b.texture)));
    const bool fills = b.texture == nullptr && (b.blend == BlendMode::None || b.blend == BlendMode::Blend);
    if (!copies && !fills) return {};
    PixelBox best;
    for (const FrameBatch::Item& it : b.items) {
        if (it.indexCount != 6) continue;
        const int* idx = &b.indices[static_cast<std::size_t>(it.firstIndex)];
        const std::optional<PixelRect> r =
            copies ? copyRectOf(b.vertices, idx, texWidth, texHeight) : plainRectOf(b.vertices, idx, false);
        if (!r) continue;
        const PixelBox box{r->x, r->y, r->x + r->w, r->y + r->h};
        if (box.area() > best.area()) best = box;
    }
    PixelBox bounds{0, 0, targets_.back().width, targets_.back().height};
    if (b.clipped) bounds = bounds.intersection(b.clip);
    best = best.intersection(bounds);
    return best.isEmpty() ? PixelBox{} : best;
}

void Renderer::recordBatch() {
    Retained& k = *kept_;
    FrameBatch b;
    b.texture = batchTexture_;
    b.blend = batchBlend_;
    int texWidth = 0, texHeight = 0;
    if (batchTexture_ != nullptr) {
        Retained::TextureState& state = k.textures[batchTexture_];
        state.usedInFrame = k.frameNumber;
        b.textureVersion = state.version;
        b.textureContent = state.content;
        SDL_QueryTexture(batchTexture_, nullptr, nullptr, &texWidth, &texHeight);
    }
    PixelBox bounds{0, 0, targets_.back().width, targets_.back().height};
    b.clipped = pixelClip(b.clip);
    if (b.clipped) bounds = bounds.intersection(b.clip);
    for (FrameBatch::Item& it : k.items) {
        const Vertex* v = &batchVertices_[static_cast<std::size_t>(it.firstVertex)];
        it.box = it.vertexCount > 0 ? itemBox(v, it.vertexCount, bounds) : PixelBox{};
        it.drawWhole = batchTexture_ != nullptr && resizedCopy(v, it.vertexCount, texWidth, texHeight);
        it.hash = hashItem(v, it.vertexCount, &batchIndices_[static_cast<std::size_t>(it.firstIndex)], it.indexCount,
                           it.firstVertex);
        b.box = b.box.unionWith(it.box);
    }
    b.items = std::move(k.items);
    b.vertices = std::move(batchVertices_);
    b.indices = std::move(batchIndices_);
    b.cover = coverOf(b, texWidth, texHeight);
    k.frame.push_back(std::move(b));
}

void Renderer::setRetainedFrames(bool retained) {
    flush();
    retained_ = retained;
    recording_ = false;
    kept_->frame.clear();
    kept_->previous.clear();
    kept_->previousValid = false;
}

void Renderer::forgetKeptFrame() {
    kept_->previousValid = false;
    presenter_.noteAllDrawn();
}

void Renderer::noteTextureChange(SDL_Texture* texture) {
    if (texture == nullptr) return;
    Retained& k = *kept_;
    if (recordingFrame() && batchTexture_ == texture) flush();
    auto it = k.textures.find(texture);
    if (recording_ && it != k.textures.end() && it->second.usedInFrame == k.frameNumber) drawKeptFrameNow();
    if (it == k.textures.end() && k.textures.size() >= Retained::kMaxTextures) {
        k.textures.clear();
        k.previousValid = false;
    }
    Retained::TextureState& state = k.textures[texture];
    state.version = k.nextVersion++;
    state.opaque = false;
    state.content = 0;
    state.pixels = nullptr;
}

void Renderer::noteTextureOpaque(SDL_Texture* texture) {
    if (texture != nullptr) kept_->textures[texture].opaque = true;
}

void Renderer::noteTexturePixels(SDL_Texture* texture, const void* pixels, int pitch) {
    if (texture == nullptr) return;
    Retained::TextureState& state = kept_->textures[texture];
    state.pixels = static_cast<const unsigned char*>(pixels);
    state.pitch = pitch;
}

void Renderer::noteTextureContent(SDL_Texture* texture, std::uint64_t content) {
    if (texture != nullptr) kept_->textures[texture].content = content;
}

std::uint64_t Renderer::textureVersion(SDL_Texture* texture) const {
    auto it = kept_->textures.find(texture);
    return it == kept_->textures.end() ? 0 : it->second.version;
}

std::uint64_t Renderer::signatureOf(const std::function<void()>& draw) {
    flush();
    const bool wasSigning = signing_;
    const std::size_t wasLevel = signLevel_;
    const std::uint64_t wasHash = signHash_;
    signing_ = true;
    signLevel_ = targets_.size();
    signHash_ = Fnv::kBasis;
    draw();
    const std::uint64_t result = signHash_;
    signing_ = wasSigning;
    signLevel_ = wasLevel;
    signHash_ = wasHash;
    return result;
}

void Renderer::mixSignature(std::uint64_t value) {
    signHash_ = (signHash_ ^ value) * 1099511628211ull;
    signHash_ ^= signHash_ >> 29;
}

void Renderer::signTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture,
                             BlendMode blend) {
    mixSignature(reinterpret_cast<std::uintptr_t>(texture));
    mixSignature(texture != nullptr ? textureVersion(texture) : 0);
    mixSignature(static_cast<std::uint64_t>(blend));
    const Rect clip = getClipRect();
    const float box[4] = {clip.origin.x, clip.origin.y, clip.size.width, clip.size.height};
    Fnv h;
    h.mix(box, sizeof box);
    h.mix(vertices.data(), vertices.size_bytes());
    h.mix(indices.data(), indices.size_bytes());
    mixSignature(h.value());
}

void Renderer::drawKeptFrameNow() {
    if (!recording_) return;
    replay(nullptr);
    recording_ = false;
    kept_->frame.clear();
    kept_->previousValid = false;
    redrawnPixels_ = static_cast<long long>(targets_.front().width) * targets_.front().height;
}

void Renderer::replay(const PixelBox* box, std::size_t first, std::size_t end) {
    const bool elsewhere = targets_.size() > 1;
    if (elsewhere && SDL_SetRenderTarget(sdl_, targets_.front().texture) != 0) logSdlError("set target");
    const std::vector<FrameBatch>& frame = kept_->frame;
    end = std::min(end, frame.size());
    const PixelBox whole{0, 0, targets_.front().width, targets_.front().height};
    const PixelBox region = box != nullptr ? box->intersection(whole) : whole;
    // What lies under a batch that sets every pixel of the region cannot show.
    for (std::size_t i = end; i-- > first;) {
        if (!frame[i].cover.isEmpty() && frame[i].cover.contains(region)) {
            first = i;
            break;
        }
    }
    cleared_.reset();
    PixelBox drawn;
    for (std::size_t i = first; i < end; ++i) drawn = drawn.unionWith(frame[i].box.intersection(region));
    // On the software renderer the region is drawn in memory, where it can be: read once,
    // written back once.
    std::optional<BoxStage> stage;
    if (stagesFrame() && !drawn.isEmpty()) stage.emplace(sdl_, blendStage_, drawn);
    for (std::size_t i = first; i < end; ++i) {
        const FrameBatch& b = frame[i];
        if (box != nullptr && !b.box.intersects(*box)) continue;
        if (b.isClear && stage && fillStaged(*stage, stage->box(), b.color, false)) {
            cleared_ = b.color;
            continue;
        }
        if (b.isClear) {
            if (stage) stage->drawnBySdl(region);
            SDL_SetRenderDrawColor(sdl_, b.color.r, b.color.g, b.color.b, b.color.a);
            if (box == nullptr) {
                SDL_RenderSetClipRect(sdl_, nullptr);
                SDL_RenderClear(sdl_);
            } else {
                // A plain fill puts the clear colour as it is, like a clear, but only inside the box.
                const SDL_Rect r = toSdl(*box);
                SDL_RenderSetClipRect(sdl_, &r);
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
                if (SDL_RenderFillRect(sdl_, &r) != 0) logSdlError("clear box");
            }
            cleared_ = b.color;
            continue;
        }
        PixelBox clip = b.clip;
        bool clipped = b.clipped;
        if (box != nullptr) {
            clip = clipped ? clip.intersection(*box) : *box;
            clipped = true;
            if (clip.isEmpty()) continue;
        }
        if (clipped) {
            const SDL_Rect r = toSdl(clip);
            SDL_RenderSetClipRect(sdl_, &r);
        } else {
            SDL_RenderSetClipRect(sdl_, nullptr);
        }
        if (stage) {
            submitStaged(*stage, clipped ? clip.intersection(whole) : whole, b);
        } else {
            submit(b.texture, b.blend, b.vertices, b.indices);
        }
    }
    stage.reset();
    presenter_.noteDrawn(drawn);
    applyTarget();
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
    noteTextureChange(target);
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
    if (!readPixels(s->pixels, s->pitch)) return nullptr;
    return s;
}

bool Renderer::readPixels(void* pixels, int pitch) {
    flush();
    if (recordingFrame()) drawKeptFrameNow();
    // The clip would limit what SDL reads on some back-ends.
    SDL_RenderSetClipRect(sdl_, nullptr);
    const int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
    applyClip();
    if (rc != 0) {
        logSdlError("read pixels");
        return false;
    }
    return true;
}

void Renderer::beginFrame(bool unbudgeted) {
    flush();
    recording_ = retained_ && targets_.size() == 1;
    ++kept_->frameNumber;
    kept_->frame.clear();
    redrawnPixels_ = 0;
    unbudgeted_ = unbudgeted;
    uploadedBytes_ = 0;
    uploadsThisFrame_ = 0;
    deferredUploads_ = 0;
}

std::vector<PixelBox> Renderer::changedBoxes(std::size_t top, bool& whole) const {
    const Retained& k = *kept_;
    const std::span<const FrameBatch> next(k.frame.data(), top);
    std::vector<PixelBox> boxes = FrameDiff::difference(k.previous, next);
    FrameDiff::coverWholeItems(boxes, next);
    const PixelBox all{0, 0, targets_.front().width, targets_.front().height};
    long long area = 0;
    for (PixelBox& b : boxes) area += (b = b.intersection(all)).area();
    // Past most of the frame, one pass over all of it costs less than several boxes.
    whole = area * 4 >= all.area() * 3;
    return boxes;
}

void Renderer::endFrame() {
    flush();
    if (!recording_) {
        if (!retained_) redrawnPixels_ = static_cast<long long>(targets_.front().width) * targets_.front().height;
        return;
    }
    recording_ = false;
    Retained& k = *kept_;
    const PixelBox all{0, 0, targets_.front().width, targets_.front().height};
    bool whole = !k.previousValid || k.frame.empty() || !k.frame.front().isClear;
    std::vector<PixelBox> boxes;
    // A frame with more batches than the last may have added them on top (a veil or a panel
    // opening over the table): then the boxes where the batches below changed are drawn with
    // those alone, and the added ones over all the kept pixels. Otherwise the boxes where the
    // whole frame changed are drawn with all of it.
    std::size_t top = k.frame.size();
    if (!whole && k.frame.size() > k.previous.size()) {
        bool below = false;
        boxes = changedBoxes(k.previous.size(), below);
        if (!below) top = k.previous.size();
    }
    if (top == k.frame.size()) {
        if (!whole) boxes = changedBoxes(top, whole);
        if (whole) boxes.assign(1, all);
    }
    for (const PixelBox& b : boxes) {
        if (b.isEmpty()) continue;
        replay(whole ? nullptr : &b, 0, top);
        redrawnPixels_ += b.area();
    }
    if (top < k.frame.size()) {
        replay(nullptr, top);
        for (std::size_t i = top; i < k.frame.size(); ++i) redrawnPixels_ += k.frame[i].box.intersection(all).area();
    }
    redrawnPixels_ = std::min(redrawnPixels_, all.area());
    std::swap(k.previous, k.frame);
    k.frame.clear();
    k.previousValid = true;
}

void Renderer::presentFrame() {
    flush();
    const Target& bottom = targets_.front();
    SDL_Texture* frame = bottom.texture;
    if (frame != nullptr && isSoftware(sdl_) && presenter_.present(sdl_, frame, bottom.width, bottom.height)) {
        applyTarget();
        return;
    }
    if (frame != nullptr) {
        if (SDL_SetRenderTarget(sdl_, nullptr) != 0) logSdlError("window target");
        SDL_RenderSetClipRect(sdl_, nullptr);
        // A plain copy: the window shows the frame's colours as they are.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        if (SDL_RenderCopy(sdl_, frame, nullptr, nullptr) != 0) logSdlError("copy frame to window");
    }
    SDL_RenderPresent(sdl_);
    applyTarget();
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
    noteTextureChange(t.get());
    return t;
}

TexturePtr Renderer::createTargetTexture(int pixelWidth, int pixelHeight) {
    TexturePtr t(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight));
    if (!t) {
        logSdlError("create target");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    noteTextureChange(t.get());
    return t;
}

}  // namespace eng
