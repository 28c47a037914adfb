#include "engine/draw/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/draw/Texture2D.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

// Drawing blended into a cleared target leaves colour multiplied by alpha.
void unpremultiply(Image& image) {
    Image::Pixel* p = image.data();
    for (long i = 0, n = static_cast<long>(image.width()) * image.height(); i < n; ++i) {
        if (p[i].a == 0 || p[i].a == 255) continue;
        auto up = [a = p[i].a](std::uint8_t c) { return static_cast<std::uint8_t>(std::min(255, c * 255 / a)); };
        p[i] = {up(p[i].r), up(p[i].g), up(p[i].b), p[i].a};
    }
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
    if (!target_ || rendererAlive_.expired()) return std::nullopt;
    bool wasDrawing = drawing_;
    if (!wasDrawing && !bind()) return std::nullopt;
    renderer_.flush();
    SurfacePtr surface = renderer_.readPixels();
    if (!wasDrawing) end();
    auto image = Image::fromSurface(surface.get());
    if (image) unpremultiply(*image);
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) {
    auto image = readPixels();
    return image && image->savePng(path);
}

std::shared_ptr<Texture2D> RenderTexture::toTexture(const std::string& key) {
    auto image = readPixels();
    if (!image) return nullptr;
    return std::make_shared<Texture2D>(std::move(*image), key);
}

}  // namespace eng
