#include "engine/draw/Image.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

Image::Image(int width, int height) : Image(width, height, Pixel{}) {}

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels_.data() + static_cast<std::size_t>(y) * rgba->w,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> Image::decodeFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logError("image: cannot decode " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    auto image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Image> Image::decodeMemory(const void* data, std::size_t size, const std::string& what) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        logError("image: cannot decode " + what + ": " + IMG_GetError());
        return std::nullopt;
    }
    auto image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

void Image::blend(const Image& source, int sx, int sy, int w, int h, int dx, int dy, const Pixel& tint) {
    for (int y = 0; y < h; ++y) {
        int ty = dy + y, fy = sy + y;
        if (ty < 0 || ty >= height_ || fy < 0 || fy >= source.height_) continue;
        for (int x = 0; x < w; ++x) {
            int tx = dx + x, fx = sx + x;
            if (tx < 0 || tx >= width_ || fx < 0 || fx >= source.width_) continue;
            Pixel s = source.at(fx, fy);
            int sa = s.a * tint.a / 255;
            if (sa == 0) continue;
            Pixel& d = pixels_[index(tx, ty)];
            int outA = sa + d.a * (255 - sa) / 255;
            auto channel = [&](int sc, int tc, int dc) {
                int premul = sc * tc / 255 * sa + dc * d.a * (255 - sa) / 255;
                return static_cast<std::uint8_t>(outA ? premul / outA : 0);
            };
            d = {channel(s.r, tint.r, d.r), channel(s.g, tint.g, d.g), channel(s.b, tint.b, d.b),
                 static_cast<std::uint8_t>(outA)};
        }
    }
}

SDL_Surface* Image::wrapAsSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
}

bool Image::savePng(const std::string& path) const {
    SDL_Surface* surface = wrapAsSurface();
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) logError("image: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
