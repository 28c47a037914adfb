#include "engine/core/FramePresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/FrameDiff.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Past this many boxes waiting for the window they go as the one box around them all.
constexpr std::size_t kMaxBoxes = 16;
// Rows read and converted at a time: a band of a full-width frame stays in the core's cache
// between the read and the conversion.
constexpr int kBandRows = 32;

// Where RGBA32 keeps each channel in a pixel read as one 32-bit word.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr unsigned kRed = 24, kGreen = 16, kBlue = 8, kAlpha = 0;
#else
constexpr unsigned kRed = 0, kGreen = 8, kBlue = 16, kAlpha = 24;
#endif

void logSdlError(const char* what) {
    logError(std::string("renderer: ") + what + ": " + SDL_GetError());
}

}  // namespace

void FramePresenter::noteDrawn(const PixelBox& box) {
    if (whole_ || box.isEmpty()) return;
    // Boxes that overlap or lie close go as one, by the diff's own rule: no pixel is copied twice.
    boxes_.push_back(box);
    FrameDiff::merge(boxes_, kMaxBoxes);
}

void FramePresenter::noteAllDrawn() {
    whole_ = true;
    boxes_.clear();
}

bool FramePresenter::holdsLastFrame(const SDL_Surface& surface) const {
    return &surface == surface_ && surface.pixels == surfacePixels_ && surface.w == surfaceWidth_ &&
           surface.h == surfaceHeight_;
}

bool FramePresenter::convertsTo(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && (f.Amask == 0 || f.Aloss == 0);
}

void FramePresenter::convertFromRgba32(void* pixels, int width, int rows, int pitch, const SDL_PixelFormat& f) {
    if (f.format == SDL_PIXELFORMAT_RGBA32) return;
    const unsigned rs = f.Rshift, gs = f.Gshift, bs = f.Bshift, as = f.Ashift;
    const Uint32 amask = f.Amask;
    for (int y = 0; y < rows; ++y) {
        auto* p =
            reinterpret_cast<Uint32*>(static_cast<unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        // Shifts the same for every pixel: the compiler turns the loop into vector code.
        for (int x = 0; x < width; ++x) {
            const Uint32 v = p[x];
            p[x] = (((v >> kRed) & 0xffu) << rs) | (((v >> kGreen) & 0xffu) << gs) | (((v >> kBlue) & 0xffu) << bs) |
                   ((((v >> kAlpha) & 0xffu) << as) & amask);
        }
    }
}

bool FramePresenter::present(SDL_Renderer* sdl, SDL_Texture* frame, int width, int height) {
    copiedPixels_ = 0;
    SDL_Window* window = SDL_RenderGetWindow(sdl);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || surface->w != width || surface->h != height || !convertsTo(*surface->format)) {
        surface_ = nullptr;
        return false;
    }
    if (!holdsLastFrame(*surface)) noteAllDrawn();
    const PixelBox all{0, 0, width, height};
    if (whole_) boxes_.assign(1, all);
    if (SDL_SetRenderTarget(sdl, frame) != 0) {
        logSdlError("frame target");
        surface_ = nullptr;
        return false;
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    // What was drawn runs now, whether or not anything is read below.
    SDL_RenderFlush(sdl);
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0) {
        logSdlError("lock window surface");
        surface_ = nullptr;
        return false;
    }
    std::vector<SDL_Rect> rects;
    bool read = true;
    for (const PixelBox& box : boxes_) {
        const PixelBox b = box.intersection(all);
        if (b.isEmpty()) continue;
        for (int y = b.y0; read && y < b.y1; y += kBandRows) {
            const SDL_Rect band{b.x0, y, b.x1 - b.x0, std::min(kBandRows, b.y1 - y)};
            unsigned char* at = static_cast<unsigned char*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(y) * surface->pitch + std::ptrdiff_t{4} * b.x0;
            read = SDL_RenderReadPixels(sdl, &band, SDL_PIXELFORMAT_RGBA32, at, surface->pitch) == 0;
            if (read) convertFromRgba32(at, band.w, band.h, surface->pitch, *surface->format);
        }
        if (!read) break;
        rects.push_back(SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
        copiedPixels_ += b.area();
    }
    if (lock) SDL_UnlockSurface(surface);
    if (!read) {
        // SDL's copy of the whole frame takes over, this time and until the next one here.
        logSdlError("read frame");
        surface_ = nullptr;
        copiedPixels_ = 0;
        return false;
    }
    if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
        logSdlError("show frame");
    boxes_.clear();
    whole_ = false;
    surface_ = surface;
    surfacePixels_ = surface->pixels;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    return true;
}

}  // namespace eng
