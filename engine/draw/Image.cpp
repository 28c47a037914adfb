#include "engine/draw/Image.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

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

namespace {

std::optional<Image> adopt(SDL_Surface* surface, const std::string& what) {
    if (!surface) {
        logError("image: cannot decode " + what + ": " + IMG_GetError());
        return std::nullopt;
    }
    auto image = Image::fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace

std::optional<Image> Image::decodeFile(const std::string& path) {
    return adopt(IMG_Load(path.c_str()), path);
}

std::optional<Image> Image::decodeMemory(const void* data, std::size_t size, const std::string& what) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return adopt(rw ? IMG_Load_RW(rw, 1) : nullptr, what);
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

Image Image::resampled(int sx, int sy, int sw, int sh, int dw, int dh) const {
    Image out(std::max(dw, 0), std::max(dh, 0));
    if (empty() || sw <= 0 || sh <= 0) return out;
    const double fx = static_cast<double>(sw) / dw, fy = static_cast<double>(sh) / dh;
    for (int j = 0; j < dh; ++j) {
        int y0 = sy + static_cast<int>(j * fy), y1 = std::max(y0 + 1, sy + static_cast<int>((j + 1) * fy));
        for (int i = 0; i < dw; ++i) {
            int x0 = sx + static_cast<int>(i * fx), x1 = std::max(x0 + 1, sx + static_cast<int>((i + 1) * fx));
            std::uint32_t r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
                for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
                    const Pixel& p = pixels_[index(x, y)];
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++n;
                }
            if (a == 0 || n == 0) continue;
            out.set(i, j,
                    {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                     static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / n)});
        }
    }
    return out;
}

SDL_Surface* Image::wrapAsSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

namespace {

// An SDL stream over a growing byte buffer: the PNG is encoded whole in memory, so a
// failure of the encoder never leaves part of a file behind.
struct MemoryStream {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;

    static MemoryStream& of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryStream& m = of(rw);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.position)
                                                    : static_cast<Sint64>(m.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        m.position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(m.position);
    }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemoryStream& m = of(rw);
        const std::size_t n = size * count;
        if (m.bytes.size() < m.position + n) m.bytes.resize(m.position + n);
        std::memcpy(m.bytes.data() + m.position, data, n);
        m.position += n;
        return count;
    }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

std::optional<std::vector<std::uint8_t>> encodePng(SDL_Surface* surface) {
    MemoryStream stream;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return std::nullopt;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = &MemoryStream::size;
    rw->seek = &MemoryStream::seek;
    rw->read = &MemoryStream::read;
    rw->write = &MemoryStream::write;
    rw->close = &MemoryStream::close;
    rw->hidden.unknown.data1 = &stream;
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    if (!ok || stream.bytes.empty()) return std::nullopt;
    return std::move(stream.bytes);
}

}  // namespace

bool Image::savePng(const std::string& path) const {
    // Only a regular file is ever replaced: renaming over a device or a folder would
    // destroy it instead of writing into it.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        logError("image: cannot write " + path + ": not a regular file");
        return false;
    }
    SDL_Surface* surface = wrapAsSurface();
    auto png = surface ? encodePng(surface) : std::nullopt;
    SDL_FreeSurface(surface);
    if (!png) {
        logError("image: cannot encode " + path + ": " + SDL_GetError());
        return false;
    }
    // A temporary beside the target, renamed into place only when every byte reached the disk.
    AtomicFile file(path);
    if (!file.write(png->data(), png->size()) || !file.commit()) {
        logError("image: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace eng
