#include "engine/draw/Image.h"

#include "engine/core/Log.h"
#include "engine/draw/PngEncoder.h"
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
    if (auto direct = fromPlainSurface(surface)) return direct;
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

// The formats decoders and the font renderer give most often, read without SDL's conversion: its
// general blit from 24-bit pixels took longer than decoding the start-up background itself, and
// converting each rendered text line (ARGB8888) cost a surface and a blit of its own. A colour key
// or a surface that must be locked goes the general way.
std::optional<Image> Image::fromPlainSurface(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    if ((format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888) ||
        SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface)) {
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    const auto width = static_cast<std::size_t>(surface->w);
    for (int y = 0; y < surface->h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        Pixel* to = image.pixels_.data() + static_cast<std::size_t>(y) * width;
        if (format == SDL_PIXELFORMAT_RGBA32) {
            std::memcpy(to, from, width * 4);
            continue;
        }
        if (format == SDL_PIXELFORMAT_ARGB8888) {
            // Packed native-endian words: alpha in the top byte, then red, green and blue.
            for (std::size_t x = 0; x < width; ++x, from += 4) {
                std::uint32_t v;
                std::memcpy(&v, from, 4);
                to[x] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                         static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
            }
            continue;
        }
        for (std::size_t x = 0; x < width; ++x, from += 3) {
            to[x].r = from[0];
            to[x].g = from[1];
            to[x].b = from[2];
            to[x].a = 255;
        }
    }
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

namespace {

// `d` under `s` tinted, alpha in straight form. Over a transparent pixel, or with an opaque source
// pixel, the general formula reduces exactly to the tinted source (the alpha it divides by is the
// one it multiplied by): text is drawn onto a clear picture, so nearly every pixel takes that way
// and skips three divisions.
inline void blendPixel(Image::Pixel& d, const Image::Pixel& s, const Image::Pixel& tint) {
    const int sa = s.a * tint.a / 255;
    if (sa == 0) return;
    if (d.a == 0 || sa == 255) {
        d = {static_cast<std::uint8_t>(s.r * tint.r / 255), static_cast<std::uint8_t>(s.g * tint.g / 255),
             static_cast<std::uint8_t>(s.b * tint.b / 255), static_cast<std::uint8_t>(sa)};
        return;
    }
    const int outA = sa + d.a * (255 - sa) / 255;
    auto channel = [&](int sc, int tc, int dc) {
        const int premul = sc * tc / 255 * sa + dc * d.a * (255 - sa) / 255;
        return static_cast<std::uint8_t>(outA ? premul / outA : 0);
    };
    d = {channel(s.r, tint.r, d.r), channel(s.g, tint.g, d.g), channel(s.b, tint.b, d.b),
         static_cast<std::uint8_t>(outA)};
}

}  // namespace

// Bounds are cut once, outside the pixel loop.
void Image::blend(const Image& source, int sx, int sy, int w, int h, int dx, int dy, const Pixel& tint) {
    const int x0 = std::max({0, -dx, -sx}), x1 = std::min({w, width_ - dx, source.width_ - sx});
    const int y0 = std::max({0, -dy, -sy}), y1 = std::min({h, height_ - dy, source.height_ - sy});
    for (int y = y0; y < y1; ++y) {
        const Pixel* from = source.pixels_.data() + source.index(sx + x0, sy + y);
        Pixel* to = pixels_.data() + index(dx + x0, dy + y);
        for (int x = x0; x < x1; ++x, ++from, ++to) blendPixel(*to, *from, tint);
    }
}

void Image::blendMask(const std::uint8_t* alpha, int step, int pitch, int w, int h, int dx, int dy,
                      const Pixel& color) {
    const int x0 = std::max(0, -dx), x1 = std::min(w, width_ - dx);
    const int y0 = std::max(0, -dy), y1 = std::min(h, height_ - dy);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* from =
            alpha + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x0) * step;
        Pixel* to = pixels_.data() + index(dx + x0, dy + y);
        for (int x = x0; x < x1; ++x, from += step, ++to)
            if (*from != 0) blendPixel(*to, Pixel{255, 255, 255, *from}, color);
    }
}

void Image::paste(const Image& source, int dx, int dy) {
    const int x0 = std::max(0, -dx), x1 = std::min(source.width_, width_ - dx);
    const int y0 = std::max(0, -dy), y1 = std::min(source.height_, height_ - dy);
    if (x1 <= x0) return;
    for (int y = y0; y < y1; ++y)
        std::memcpy(pixels_.data() + index(dx + x0, dy + y), source.pixels_.data() + source.index(x0, y),
                    static_cast<std::size_t>(x1 - x0) * sizeof(Pixel));
}

namespace {

// The source pixels one output column or row averages: [lo, hi), already clipped to the image.
struct Span {
    int lo;
    int hi;
};

std::vector<Span> spansOf(int start, int count, int outCount, int limit) {
    std::vector<Span> spans(static_cast<std::size_t>(outCount));
    const double f = static_cast<double>(count) / outCount;
    for (int i = 0; i < outCount; ++i) {
        const int first = start + static_cast<int>(i * f);
        const int last = std::max(first + 1, start + static_cast<int>((i + 1) * f));
        spans[static_cast<std::size_t>(i)] = {std::max(first, 0), std::min(last, limit)};
    }
    return spans;
}

// Whole quotients x / d of one divisor, each a byte here, without an integer division apiece:
// four of those per pixel were most of the cost of a resize. For a divisor below 2^24 the product
// with the reciprocal is within 2^-44 of the true quotient (below 256), whose fraction, a multiple
// of 1 / d, is 0 or at least 2^-24 from the next whole number, so the small lift makes the floor
// exact. Larger divisors divide.
class Quotients {
public:
    explicit Quotients(std::uint32_t d) : d_(d), inverse_(1.0 / d) {}
    std::uint8_t of(std::uint64_t x) const {
        if (d_ >= (1u << 24)) return static_cast<std::uint8_t>(x / d_);
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<double>(x) * inverse_ + 0x1p-30));
    }

private:
    std::uint32_t d_;
    double inverse_;
};

// The one pixel every pixel of the part (sx, sy, sw, sh) equals, if any and the part lies within
// the picture.
std::optional<Image::Pixel> uniformIn(const Image& image, int sx, int sy, int sw, int sh) {
    if (sx < 0 || sy < 0 || sx + sw > image.width() || sy + sh > image.height()) return std::nullopt;
    const Image::Pixel first = image.at(sx, sy);
    for (int y = sy; y < sy + sh; ++y) {
        const Image::Pixel* row = image.data() + static_cast<std::size_t>(y) * image.width() + sx;
        if (!std::all_of(row, row + sw, [&](const Image::Pixel& p) { return p == first; })) return std::nullopt;
    }
    return first;
}

bool atMostOnePixel(const std::vector<Span>& spans) {
    return std::all_of(spans.begin(), spans.end(), [](Span s) { return s.hi - s.lo <= 1; });
}

// No output pixel averages more than one source pixel (an enlargement, or a background of 1627
// pixels laid over 1628): the average of one pixel is the pixel itself, or nothing where it is
// fully transparent, so the pixels are copied.
void copyNearest(const Image& source, Image& out, const std::vector<Span>& columns, const std::vector<Span>& rows) {
    const auto stride = static_cast<std::size_t>(source.width());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j].hi <= rows[j].lo) continue;
        const Image::Pixel* line = source.data() + static_cast<std::size_t>(rows[j].lo) * stride;
        Image::Pixel* target = out.data() + j * static_cast<std::size_t>(out.width());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].hi <= columns[i].lo) continue;
            const Image::Pixel p = line[columns[i].lo];
            if (p.a != 0) target[i] = p;
        }
    }
}

}  // namespace

// A box filter weighted by alpha. The spans are worked out once per column and row, and each
// source row is added into one accumulator per output column: a start-up background of a
// million pixels is resized while the first frame waits.
Image Image::resampled(int sx, int sy, int sw, int sh, int dw, int dh) const {
    Image out(std::max(dw, 0), std::max(dh, 0));
    if (empty() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return out;
    if (const auto plain = uniformIn(*this, sx, sy, sw, sh)) {
        // The average of equal pixels is that pixel: the stretched centre and edges of a frame
        // are mostly one colour, and filling them costs a fraction of averaging them.
        std::fill(out.pixels_.begin(), out.pixels_.end(), plain->a != 0 ? *plain : Pixel{});
        return out;
    }
    const auto columns = spansOf(sx, sw, dw, width_);
    const auto rows = spansOf(sy, sh, dh, height_);
    if (atMostOnePixel(columns) && atMostOnePixel(rows)) {
        copyNearest(*this, out, columns, rows);
        return out;
    }
    // 64 bits: a colour sum of 255 * 255 per pixel passes 2^32 beyond 66,000 pixels.
    struct Sum {
        std::uint64_t r, g, b;
        std::uint32_t a, n;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(dw));
    for (int j = 0; j < dh; ++j) {
        std::fill(sums.begin(), sums.end(), Sum{});
        const Span row = rows[static_cast<std::size_t>(j)];
        for (int y = row.lo; y < row.hi; ++y) {
            const Pixel* line = pixels_.data() + index(0, y);
            for (int i = 0; i < dw; ++i) {
                const Span column = columns[static_cast<std::size_t>(i)];
                Sum& s = sums[static_cast<std::size_t>(i)];
                for (int x = column.lo; x < column.hi; ++x) {
                    const Pixel& p = line[x];
                    s.r += p.r * p.a;
                    s.g += p.g * p.a;
                    s.b += p.b * p.a;
                    s.a += p.a;
                }
                s.n += static_cast<std::uint32_t>(std::max(column.hi - column.lo, 0));
            }
        }
        Pixel* target = out.data() + out.index(0, j);
        for (int i = 0; i < dw; ++i) {
            const Sum& s = sums[static_cast<std::size_t>(i)];
            if (s.a == 0 || s.n == 0) continue;
            const Quotients byAlpha(s.a);
            target[i] = {byAlpha.of(s.r), byAlpha.of(s.g), byAlpha.of(s.b), Quotients(s.n).of(s.a)};
        }
    }
    return out;
}

SDL_Surface* Image::wrapAsSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

bool Image::savePng(const std::string& path) const {
    // Only a regular file is ever replaced: renaming over a device or a folder would
    // destroy it instead of writing into it.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        logError("image: cannot write " + path + ": not a regular file");
        return false;
    }
    // Encoded whole in memory first, so a failure of the encoder never leaves part of a file.
    std::string reason;
    auto png = PngEncoder::encode(*this, reason);
    if (!png) {
        logError("image: cannot encode " + path + ": " + reason);
        return false;
    }
    // A temporary beside the target, renamed into place once every byte is written. Pictures
    // are captures, shared at once or looked at, never kept through a power cut: the rename
    // alone keeps a reader from seeing part of one, and the waits for the disk are left out.
    AtomicFile file(path, AtomicFile::Durability::Unsynced);
    if (!file.write(png->data(), png->size()) || !file.commit()) {
        logError("image: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace eng
