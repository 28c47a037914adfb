#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

// A decoded picture as straight (not premultiplied) RGBA bytes, row by row from the
// top. Decoding is thread-safe, so worker threads may decode while the main thread
// draws; failures return nothing after one log line naming the file.
class Image {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Image() = default;
    Image(int width, int height);
    Image(int width, int height, Pixel fill);

    static std::optional<Image> decodeFile(const std::string& path);
    static std::optional<Image> decodeMemory(const void* data, std::size_t size, const std::string& what);
    // Copies any surface (any pixel format) into RGBA.
    static std::optional<Image> fromSurface(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Pixel p) { pixels_[index(x, y)] = p; }
    const Pixel* data() const { return pixels_.data(); }
    Pixel* data() { return pixels_.data(); }

    // Draws the part (sx, sy, w, h) of `source` over this picture at (dx, dy), each
    // source pixel multiplied by `tint` (r, g, b, a in 0..255); parts outside are cut.
    void blend(const Image& source, int sx, int sy, int w, int h, int dx, int dy, const Pixel& tint);
    void blend(const Image& source, int dx, int dy, const Pixel& tint) {
        blend(source, 0, 0, source.width(), source.height(), dx, dy, tint);
    }

    // Draws a coverage mask in `color` with its top-left corner at (dx, dy), as blend draws a
    // white picture of those alphas tinted by `color`: w x h alpha bytes, `step` bytes apart
    // along a row and rows `pitch` bytes apart (the alphas of a rendered line of text, read in
    // place). Parts outside are cut.
    void blendMask(const std::uint8_t* alpha, int step, int pitch, int w, int h, int dx, int dy, const Pixel& color);

    // Puts `source` over this picture at (dx, dy) as it is, replacing the pixels under it;
    // parts outside are cut.
    void paste(const Image& source, int dx, int dy);

    // The part (sx, sy, sw, sh) resized to dw x dh: each new pixel averages the pixels
    // under it (alpha-weighted), so shrinking keeps thin lines and edges smooth.
    Image resampled(int sx, int sy, int sw, int sh, int dw, int dh) const;

    // A surface viewing these pixels (SDL_PIXELFORMAT_RGBA32); the image must outlive it.
    SDL_Surface* wrapAsSurface() const;
    // Writes a PNG through a temporary file beside `path`, renamed into place once complete:
    // false (with a log line) when any step fails, and then `path` is as it was. Refuses a
    // path that exists and is not a regular file.
    bool savePng(const std::string& path) const;

private:
    static std::optional<Image> fromPlainSurface(SDL_Surface* surface);
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace eng
