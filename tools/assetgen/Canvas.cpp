/*
 * Draws anti-aliased shapes on an in-memory RGBA picture and saves it through SDL_image. A shape
 * is a signed distance function and a paint is a colour function, both sampled at pixel centres.
 * The shape helpers and stroke() go through fill(), which turns distance into coverage and passes
 * it to blend(), where clipping and alpha compositing happen. The copying methods return new
 * canvases and leave the source untouched.
 */
#include "assetgen/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

std::uint8_t lerp8(std::uint8_t a, std::uint8_t b, float t) {
    // Clamping t makes gradients hold their end colours beyond their range. The difference is
    // computed as int, so it may be negative: 255 to 0 at 0.25 gives 191.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
}

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    // Projects the point onto the line and clamps to the ends. A segment of zero length uses t =
    // 0, which gives the distance to its start point.
    const float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// The pixels as a surface for SDL_image; the canvas must outlive it.
SDL_Surface* wrap(const std::vector<Color>& pixels, int w, int h) {
    // The surface borrows the pixel memory instead of copying it. The row length of w * 4 relies
    // on Color being exactly four bytes in the order r, g, b, a.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), w, h, 32, w * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Color Color::mix(Color o, float t) const {
    return {lerp8(r, o.r, t), lerp8(g, o.g, t), lerp8(b, o.b, t), lerp8(a, o.a, t)};
}

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) { return top.mix(bottom, y1 > y0 ? (y - y0) / (y1 - y0) : 0.0f); };
}

Paint horizontal(Color left, Color right, float x0, float x1) {
    return [=](float x, float) { return left.mix(right, x1 > x0 ? (x - x0) / (x1 - x0) : 0.0f); };
}

Paint radial(Color inner, Color outer, float cx, float cy, float radius) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return inner.mix(outer, radius > 0 ? d / radius : 1.0f);
    };
}

Shape roundRect(RectF r, float radius) {
    // Limiting the radius to half the shorter side keeps the straight core, hx by hy, from turning
    // negative.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    const float hx = r.w * 0.5f - radius, hy = r.h * 0.5f - radius;
    return [=](float x, float y) {
        // qx and qy measure how far the point lies beyond that core on each axis. Past both, the
        // corner distance counts; otherwise the nearer side does. For a 10 x 10 box with radius 2
        // the centre gives -3 - 2 = -5.
        const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape capsule(float x0, float y0, float x1, float y1, float halfWidth) {
    return [=](float x, float y) { return segmentDistance(x, y, x0, y0, x1, y1) - halfWidth; };
}

Shape polygon(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        // Tracks the nearest edge for the distance and counts crossings of a ray to the right for
        // the sign: an odd count is inside. With no points the loop doesn't run and everything is
        // far outside.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            best = std::min(best, segmentDistance(x, y, xi, yi, xj, yj));
            // The first test also skips horizontal edges, for which the division would be by zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside ? -best : best;
    };
}

// The pixel vector is sized from the members already clamped, so width_ and height_ must stay
// declared before pixels_. A negative size gives an empty canvas.
Canvas::Canvas(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    Color& d = pixels_[index(x, y)];
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const float da = d.a / 255.0f;
    // Source-over for straight alpha: colours are weighted by their alpha and divided by the
    // resulting one. Opaque red at coverage 0.5 over opaque white gives 255, 128, 128, still
    // opaque.
    const float oa = sa + da * (1 - sa);
    // Both pixels are fully transparent here, and the division below would be by zero.
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    auto channel = [&](std::uint8_t s, std::uint8_t dst) {
        return static_cast<std::uint8_t>(std::lround((s * sa + dst * da * (1 - sa)) / oa));
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
}

void Canvas::fill(const Shape& shape, RectF b, const Paint& paint) {
    // The box is widened by a pixel for the soft edge, then cut to the canvas. A shape reaching
    // beyond the box it is given is clipped.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // An edge through the pixel centre gives half coverage, half a pixel inside gives full
            // and half a pixel outside none.
            const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage > 0) {
                blend(x, y, paint(px, py), coverage);
            }
        }
    }
}

void Canvas::stroke(const Shape& shape, RectF b, float width, Color c) {
    const float half = width * 0.5f;
    // The band runs from the edge inwards. With width 4, distances 0 and -4 are its borders and -2
    // its middle, so a stroke needs no larger bounds than the fill.
    fill([&](float x, float y) { return std::fabs(shape(x, y) + half) - half; }, b, solid(c));
}

void Canvas::fillRoundRect(RectF r, float radius, const Paint& paint) {
    fill(roundRect(r, radius), r, paint);
}

void Canvas::strokeRoundRect(RectF r, float radius, float width, Color c) {
    stroke(roundRect(r, radius), r, width, c);
}

void Canvas::fillCircle(float cx, float cy, float radius, const Paint& paint) {
    fill(circle(cx, cy, radius), {cx - radius, cy - radius, 2 * radius, 2 * radius}, paint);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Color c) {
    const float h = width * 0.5f;
    const RectF b{std::min(x0, x1) - h, std::min(y0, y1) - h, std::fabs(x1 - x0) + width, std::fabs(y1 - y0) + width};
    fill(capsule(x0, y0, x1, y1, h), b, solid(c));
}

void Canvas::draw(const Canvas& src, int ox, int oy, float alpha) {
    for (int y = 0; y < src.height_; ++y) {
        for (int x = 0; x < src.width_; ++x) {
            // blend() drops pixels that fall outside this canvas, so the offset may be negative or
            // push part of the source over the edge.
            blend(ox + x, oy + y, src.at(x, y), alpha);
        }
    }
}

Canvas Canvas::scaled(int w, int h) const {
    Canvas out(w, h);
    if (width_ == 0 || height_ == 0) {
        return out;
    }
    const float sx = static_cast<float>(width_) / w, sy = static_cast<float>(height_) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Average the source box under the target pixel (premultiplied, so edges stay clean).
            const int bx0 = static_cast<int>(x * sx), by0 = static_cast<int>(y * sy);
            // A box covers at least one source pixel. Shrinking 10 to 4, target 1 averages pixels
            // 2 to 4; enlarging 4 to 8, target 1 just repeats pixel 0.
            const int bx1 = std::max(bx0 + 1, std::min(width_, static_cast<int>((x + 1) * sx)));
            const int by1 = std::max(by0 + 1, std::min(height_, static_cast<int>((y + 1) * sy)));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int v = by0; v < by1; ++v) {
                for (int u = bx0; u < bx1; ++u) {
                    const Color c = at(std::min(u, width_ - 1), std::min(v, height_ - 1));
                    const float ca = c.a / 255.0f;
                    r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
                    ++n;
                }
            }
            // Colour is divided by the summed alpha, alpha by the pixel count: one opaque red and
            // one clear pixel give pure red at alpha 128. If the whole box is clear, the target
            // keeps its initial transparency.
            if (a > 0) {
                out.set(x, y,
                        {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                         static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(std::lround(a / n * 255))});
            }
        }
    }
    return out;
}

Canvas Canvas::rotated180() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            out.set(width_ - 1 - x, height_ - 1 - y, at(x, y));
        }
    }
    return out;
}

Canvas Canvas::crop(int cx, int cy, int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Parts of the requested box outside the source stay transparent, so the result has
            // the requested size even then.
            if (cx + x >= 0 && cy + y >= 0 && cx + x < width_ && cy + y < height_) {
                out.set(x, y, at(cx + x, cy + y));
            }
        }
    }
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    SDL_Surface* s = wrap(pixels_, width_, height_);
    if (s == nullptr) {
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::saveJpg(const std::string& path, int quality, Color matte) const {
    // Drawing over an opaque matte first mixes translucent pixels with it. Dropping alpha directly
    // would show their stored colours at full strength.
    Canvas flat(width_, height_, matte.withAlpha(255));
    flat.draw(*this, 0, 0);
    SDL_Surface* rgba = wrap(flat.pixels_, width_, height_);
    if (rgba == nullptr) {
        return false;
    }
    // The conversion makes its own copy, so the borrowing surface can be freed before the result
    // is checked.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(rgba);
    if (rgb == nullptr) {
        return false;
    }
    const bool ok = IMG_SaveJPG(rgb, path.c_str(), quality) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

}  // namespace assetgen
