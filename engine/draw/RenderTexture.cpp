#include "engine/draw/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/draw/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// 255 / a in 16 fractional bits, rounded up: c * 255 / a, rounded down, is exactly
// (c * kOver[a]) >> 16 for every c and a below 256 (the error, under 255 / 65536, never reaches
// the next whole number, at least 1 / a away). A multiply instead of a division per channel.
constexpr std::array<std::uint32_t, 256> kOver = [] {
    std::array<std::uint32_t, 256> over{};
    for (std::uint32_t a = 1; a < 256; ++a) over[a] = 255u * 65536u / a + 1u;
    return over;
}();

// Drawing blended into a cleared target leaves colour multiplied by alpha.
void unpremultiply(Image::Pixel& p) {
    auto up = [over = kOver[p.a]](std::uint8_t c) { return static_cast<std::uint8_t>(std::min(255u, c * over >> 16)); };
    p = {up(p.r), up(p.g), up(p.b), p.a};
}

// Most of a capture is clear or opaque, which stays as it is: the alphas of a block of pixels
// are tested at once and only a block with an alpha in between is divided. An alpha is 0 or 255
// exactly when its bits are all equal, when it matches itself shifted by one; two pixels are
// one 64-bit word, their alphas in its top bytes.
void unpremultiply(Image& image) {
    static_assert(sizeof(Image::Pixel) == 4, "pixels are read two to a word");
    constexpr std::size_t kBlock = 16;
    constexpr std::uint64_t kAlphaBits = 0xfe000000fe000000ull;
    Image::Pixel* p = image.data();
    const std::size_t n = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    std::size_t start = 0;
    for (; start + kBlock <= n; start += kBlock) {
        std::uint64_t words[kBlock / 2];
        std::memcpy(words, p + start, sizeof words);
        std::uint64_t between = 0;
        for (std::uint64_t w : words) between |= (w ^ (w << 1)) & kAlphaBits;
        if (between == 0) continue;
        for (std::size_t i = start; i < start + kBlock; ++i)
            if (p[i].a != 0 && p[i].a != 255) unpremultiply(p[i]);
    }
    for (std::size_t i = start; i < n; ++i)
        if (p[i].a != 0 && p[i].a != 255) unpremultiply(p[i]);
}

}  // namespace

RenderTexture::RenderTexture(Renderer& renderer, int pixelWidth, int pixelHeight, Rect worldArea)
    : renderer_(renderer), width_(pixelWidth), height_(pixelHeight), area_(worldArea) {
    if (pixelWidth > 0 && pixelHeight > 0) target_ = renderer.createTargetTexture(pixelWidth, pixelHeight);
    rendererAlive_ = renderer.getLifetime();
}

RenderTexture::~RenderTexture() {
    if (rendererAlive_.expired()) {
        (void)target_.release();  // already freed with its renderer
        return;
    }
    if (drawing_) end();
    renderer_.noteTextureChange(target_.get());
}

bool RenderTexture::bind() {
    if (!target_ || drawing_ || rendererAlive_.expired()) return false;
    renderer_.flush();
    if (!renderer_.pushRenderTarget(target_.get(), width_, height_, area_)) return false;
    drawing_ = true;
    return true;
}

bool RenderTexture::begin(Color4B clear) {
    if (!bind()) return false;
    renderer_.clear(clear);
    return true;
}

void RenderTexture::end() {
    if (!drawing_) return;
    renderer_.flush();
    renderer_.popRenderTarget();
    drawing_ = false;
}

std::optional<Image> RenderTexture::readPixels() {
    Image image;
    if (!readPixels(image)) return std::nullopt;
    return image;
}

bool RenderTexture::readPixels(Image& into) {
    if (!target_ || rendererAlive_.expired()) return false;
    bool wasDrawing = drawing_;
    if (!wasDrawing && !bind()) return false;
    if (into.width() != width_ || into.height() != height_) into = Image(width_, height_);
    static_assert(sizeof(Image::Pixel) == 4, "pixels are read as RGBA32 rows");
    const bool ok = renderer_.readPixels(into.data(), width_ * 4);
    if (!wasDrawing) end();
    if (ok) unpremultiply(into);
    return ok;
}

bool RenderTexture::saveToFile(const std::string& path) {
    return readPixels(saved_) && saved_.savePng(path);
}

std::shared_ptr<Texture2D> RenderTexture::toTexture(const std::string& key) {
    auto image = readPixels();
    if (!image) return nullptr;
    return std::make_shared<Texture2D>(std::move(*image), key);
}

}  // namespace eng
