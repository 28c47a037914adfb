#include "engine/core/SoftCompositor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/BoxStage.h"
#include "engine/core/Log.h"
#include "engine/core/PixelBlend.h"
#include "engine/core/PixelBox.h"
#include "engine/core/Renderer.h"

namespace eng {
namespace {

// Below this many pixels a run of quads costs less as SDL's blits than as a read and a write
// of the target's pixels.
constexpr long long kMinRunPixels = 2048;
// A run of quads is read as one box while the box is not much larger than the quads in it.
constexpr long long kRunSlackPixels = 4096;

// One quad as SDL's software renderer copies it: the target pixels it covers (clipped), the
// texels they show, and whether SDL's resizing blitter draws it.
struct Blit {
    PixelBox dst;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    bool resized = false;
    Color4B color;
};

// The pixels of the current target and those that drawing may change (the target within SDL's
// clip).
struct Bounds {
    PixelBox target, clip;
};

bool sameColour(const Vertex* const (&v)[4]) {
    for (const Vertex* p : v) {
        if (p->color.r != v[0]->color.r || p->color.g != v[0]->color.g || p->color.b != v[0]->color.b ||
            p->color.a != v[0]->color.a) {
            return false;
        }
    }
    return true;
}

// SDL's clipping of a resized copy of texels `src` into pixels `dst`: the clip cuts the copy in
// fractions of texels, which are rounded back to whole ones (and whole pixels) afterwards.
Blit clippedResize(const PixelBox& src, const PixelBox& dst, const PixelBox& clip, const PixelBox& picture) {
    const double scaleX = static_cast<double>(dst.x1 - dst.x0) / (src.x1 - src.x0);
    const double scaleY = static_cast<double>(dst.y1 - dst.y0) / (src.y1 - src.y0);
    double sx0 = src.x0, sy0 = src.y0, sx1 = src.x1, sy1 = src.y1;
    double dx0 = dst.x0 - clip.x0, dy0 = dst.y0 - clip.y0, dx1 = dst.x1 - clip.x0, dy1 = dst.y1 - clip.y0;
    const double cw = clip.x1 - clip.x0, ch = clip.y1 - clip.y0;
    // Along one axis: texels [s0, s1) shown on pixels [d0, d1) of a clip `extent` pixels long.
    auto cut = [](double& s0, double& s1, double& d0, double& d1, double scale, double extent) {
        if (d0 < 0) {
            s0 -= d0 / scale;
            d0 = 0;
        }
        if (d1 > extent) {
            s1 -= (d1 - extent) / scale;
            d1 = extent;
        }
    };
    cut(sx0, sx1, dx0, dx1, scaleX, cw);
    cut(sy0, sy1, dy0, dy1, scaleY, ch);
    auto round = [](double v) { return static_cast<int>(std::round(v)); };
    Blit b;
    b.resized = true;
    b.sx = round(sx0);
    b.sy = round(sy0);
    b.sw = round(sx1 - sx0);
    b.sh = round(sy1 - sy0);
    const PixelBox texels = PixelBox{b.sx, b.sy, b.sx + b.sw, b.sy + b.sh}.intersection(picture);
    b.sx = texels.x0;
    b.sy = texels.y0;
    b.sw = texels.x1 - texels.x0;
    b.sh = texels.y1 - texels.y0;
    const int x = round(dx0 + clip.x0), y = round(dy0 + clip.y0);
    b.dst = PixelBox{x, y, x + round(dx1 - dx0), y + round(dy1 - dy0)}.intersection(clip);
    if (b.sw <= 0 || b.sh <= 0) b.dst = PixelBox{};
    return b;
}

// The copy the quad of six indices makes, if SDL makes it the way it is drawn here: SDL takes
// an upright quad in one colour as a copy of the texel rectangle uv times the picture's size
// (cut to whole texels) into the pixel rectangle of its corners (cut to whole pixels), resized
// when the two differ. Flipped quads, parts off the picture and resized copies reaching off
// the target (SDL resizes those through a picture of its own) are left to SDL.
std::optional<Blit> blitOf(const std::vector<Vertex>& vertices, const int* idx, const SoftCompositor::Picture& picture,
                           const Bounds& bounds, bool blended) {
    const auto corners = SoftCompositor::uprightCorners(vertices, idx);
    if (!corners) return std::nullopt;
    const Vertex* const v[4] = {(*corners)[0], (*corners)[1], (*corners)[2], (*corners)[3]};
    if (!sameColour(v)) return std::nullopt;
    if (v[0]->v != v[1]->v || v[2]->v != v[3]->v || v[0]->u != v[2]->u || v[1]->u != v[3]->u) return std::nullopt;
    const Color4B color = v[0]->color;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    // SDL tints a plain copy, which is not done here.
    if (!blended && !white) return std::nullopt;
    const bool leftFirst = v[0]->x <= v[1]->x, topFirst = v[0]->y <= v[2]->y;
    const Vertex& left = *v[leftFirst ? 0 : 1];
    const Vertex& right = *v[leftFirst ? 1 : 0];
    const Vertex& top = *v[topFirst ? 0 : 2];
    const Vertex& bottom = *v[topFirst ? 2 : 0];
    if (!(right.x > left.x && bottom.y > top.y && right.u > left.u && bottom.v > top.v)) return std::nullopt;
    const float tw = static_cast<float>(picture.width), th = static_cast<float>(picture.height);
    const float s0 = left.u * tw, s1 = right.u * tw, t0 = top.v * th, t1 = bottom.v * th;
    const auto whole = [](float f) { return f == std::round(f); };
    if (!whole(s0) || !whole(s1) || !whole(t0) || !whole(t1)) return std::nullopt;
    if (s0 < 0.f || t0 < 0.f || s1 > tw || t1 > th) return std::nullopt;
    const float x0 = left.x, y0 = top.y, w = right.x - left.x, h = bottom.y - top.y;
    constexpr float kFar = 1e8f;
    if (!(std::fabs(x0) < kFar && std::fabs(y0) < kFar && w < kFar && h < kFar)) return std::nullopt;
    const PixelBox dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0) + static_cast<int>(w),
                       static_cast<int>(y0) + static_cast<int>(h)};
    const PixelBox src{static_cast<int>(s0), static_cast<int>(t0), static_cast<int>(s1), static_cast<int>(t1)};
    if (dst.x1 - dst.x0 != src.x1 - src.x0 || dst.y1 - dst.y0 != src.y1 - src.y0) {
        if (!blended || dst.isEmpty() || !bounds.target.contains(dst)) return std::nullopt;
        Blit b = clippedResize(src, dst, bounds.clip, PixelBox{0, 0, picture.width, picture.height});
        b.color = color;
        return b;
    }
    // Untinted one-to-one blending follows SDL's MMX blitter.
    if (blended && white && !SDL_HasMMX()) return std::nullopt;
    Blit b;
    b.dst = dst.intersection(bounds.clip);
    b.sx = src.x0 + (b.dst.x0 - dst.x0);
    b.sy = src.y0 + (b.dst.y0 - dst.y0);
    b.sw = b.dst.x1 - b.dst.x0;
    b.sh = b.dst.y1 - b.dst.y0;
    b.color = color;
    return b;
}

// The pixels of the current target that drawing may change: the target within SDL's clip.
std::optional<Bounds> targetBounds(SDL_Renderer* sdl) {
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    Uint32 format = 0;
    int w = 0, h = 0;
    if (target == nullptr || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32) {
        return std::nullopt;
    }
    Bounds bounds{PixelBox{0, 0, w, h}, PixelBox{0, 0, w, h}};
    if (SDL_RenderIsClipEnabled(sdl) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl, &clip);
        bounds.clip = bounds.target.intersection(PixelBox{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
    }
    return bounds;
}

// Blends one copy into the staged pixels; false when they could not be had (nothing drawn).
bool composite(BoxStage& stage, const SoftCompositor::Picture& picture, bool blended, const Blit& b) {
    if (b.dst.isEmpty()) return true;
    unsigned char* staged = stage.change(b.dst, !blended);
    if (staged == nullptr) return false;
    const int pitch = stage.pitch();
    const PixelBox& box = stage.box();
    unsigned char* d = staged + static_cast<std::ptrdiff_t>(b.dst.y0 - box.y0) * pitch + 4 * (b.dst.x0 - box.x0);
    const unsigned char* s = picture.pixels + static_cast<std::ptrdiff_t>(b.sy) * picture.pitch + 4 * b.sx;
    const int bw = b.dst.x1 - b.dst.x0, bh = b.dst.y1 - b.dst.y0;
    const Color4B c = b.color;
    if (b.resized) {
        blendResizedPicture(d, pitch, s, picture.pitch, b.sw, b.sh, bw, bh, c);
    } else if (!blended) {
        copyPicture(d, pitch, s, picture.pitch, bw, bh);
    } else if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
        blendPicture(d, pitch, s, picture.pitch, bw, bh);
    } else {
        blendTintedPicture(d, pitch, s, picture.pitch, bw, bh, c);
    }
    return true;
}

// Blends the run's quads, in order, into the target's pixels under `box`; false when the pixels
// could not be read (nothing drawn).
bool compositeRun(SDL_Renderer* sdl, TexturePtr& stage, const SoftCompositor::Picture& picture, bool blended,
                  const std::vector<Blit>& run, const PixelBox& box) {
    BoxStage staged(sdl, stage, box);
    // Only the first change reads the target, so a failure leaves all of the run undrawn.
    for (const Blit& b : run)
        if (!composite(staged, picture, blended, b)) return false;
    return true;
}

}  // namespace

std::optional<std::array<const Vertex*, 4>> SoftCompositor::uprightCorners(const std::vector<Vertex>& vertices,
                                                                           const int* idx) {
    if (idx[2] != idx[3] || idx[1] != idx[4]) return std::nullopt;
    const std::array<const Vertex*, 4> v = {&vertices[idx[0]], &vertices[idx[1]], &vertices[idx[2]], &vertices[idx[5]]};
    if (v[0]->y != v[1]->y || v[2]->y != v[3]->y || v[0]->x != v[2]->x || v[1]->x != v[3]->x) return std::nullopt;
    return v;
}

bool SoftCompositor::drawInto(BoxStage& stage, const Picture& picture, bool blended,
                              const std::vector<Vertex>& vertices, const int* idx, const PixelBox& target,
                              const PixelBox& clip, const std::function<void()>& beforeDrawing) {
    const std::optional<Blit> b = blitOf(vertices, idx, picture, Bounds{target, clip}, blended);
    if (!b) return false;
    beforeDrawing();
    return composite(stage, picture, blended, *b);
}

void SoftCompositor::draw(SDL_Renderer* sdl, TexturePtr& stage, const Picture& picture, bool blended,
                          const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                          const Fallback& fallback) {
    const int n = static_cast<int>(indices.size());
    const std::optional<Bounds> bounds = targetBounds(sdl);
    if (!bounds || n % 6 != 0 || picture.pixels == nullptr) {
        fallback(0, n);
        return;
    }
    int sdlFirst = 0;  // first index of the quads waiting for SDL, up to runFirst
    int runFirst = 0;  // first index of the run of quads drawn here, up to the current one
    std::vector<Blit> run;
    PixelBox runBox;
    long long runPixels = 0;
    auto endRun = [&](int end) {
        const bool own = runPixels >= kMinRunPixels;
        if (own && runFirst > sdlFirst) fallback(sdlFirst, runFirst - sdlFirst);
        if (own && !compositeRun(sdl, stage, picture, blended, run, runBox)) fallback(runFirst, end - runFirst);
        if (own) sdlFirst = end;
        runFirst = end;
        run.clear();
        runBox = PixelBox{};
        runPixels = 0;
    };
    for (int i = 0; i < n; i += 6) {
        const std::optional<Blit> b = blitOf(vertices, &indices[i], picture, *bounds, blended);
        if (!b) {
            endRun(i);
            runFirst = i + 6;
            continue;
        }
        const long long pixels = b->dst.area();
        if (!run.empty() && runBox.unionWith(b->dst).area() > 2 * (runPixels + pixels) + kRunSlackPixels) endRun(i);
        run.push_back(*b);
        runBox = runBox.unionWith(b->dst);
        runPixels += pixels;
    }
    endRun(n);
    if (n > sdlFirst) fallback(sdlFirst, n - sdlFirst);
}

SDL_Texture* SoftCompositor::stageOf(SDL_Renderer* sdl, TexturePtr& stage, int w, int h) {
    int sw = 0, sh = 0;
    if (stage && SDL_QueryTexture(stage.get(), nullptr, nullptr, &sw, &sh) == 0 && sw >= w && sh >= h)
        return stage.get();
    stage.reset(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, std::max(w, sw), std::max(h, sh)));
    if (!stage) {
        logError(std::string("renderer: blend stage: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(stage.get(), SDL_BLENDMODE_NONE);
    return stage.get();
}

}  // namespace eng
