/*
 * Keeps a picture's pixels and makes its SDL texture when a renderer asks for it. setImage marks
 * new pixels dirty, and the next sdlTexture call updates the SDL texture or makes another. SDL
 * destroys textures along with their renderer, so sdl_ and maker_ may be used only while owner_
 * has not expired. Textures built around an existing SDL_Texture never upload.
 */
#include "engine/draw/Texture2D.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace eng {
namespace {

std::uint64_t nextTextureId() {
    // Atomic, so textures made on different threads still get different ids.
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

bool sameTint(const TextureEffect::Rgba& a, const TextureEffect::Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

Texture2D::Texture2D(Image image, std::string key, PixelFormat format)
    : image_(std::move(image)), key_(std::move(key)), format_(format), id_(nextTextureId()) {
    // Reads the member, since the parameter has already been moved from.
    width_ = image_->width();
    height_ = image_->height();
}

// Takes over the SDL texture: the destructor destroys it if the renderer still lives. With
// ownsPixelsOnly_ false, sdlTexture returns it to its own renderer and nullptr to others.
Texture2D::Texture2D(SDL_Texture* texture, Renderer& renderer, int width, int height, std::string key)
    : key_(std::move(key)),
      format_(PixelFormat::RGBA8888),
      width_(width),
      height_(height),
      id_(nextTextureId()),
      sdl_(texture),
      owner_(renderer.getLifetime()),
      maker_(&renderer),
      dirty_(false),
      ownsPixelsOnly_(false) {}

Texture2D::~Texture2D() {
    releaseSdlTexture();
}

std::size_t Texture2D::memoryBytes(int width, int height, PixelFormat format) {
    // The cast widens the product before it can overflow an int. A 100 x 50 picture at 16 bits
    // takes 10000 bytes.
    return static_cast<std::size_t>(width) * height * bitsPerPixel(format) / 8;
}

std::size_t Texture2D::memoryBytes() const {
    return memoryBytes(width_, height_, format_);
}

void Texture2D::setImage(Image image) {
    // The renderer may read the old pixels in memory until the texture is made again.
    if (sdl_ && !owner_.expired()) maker_->noteTexturePixels(sdl_, nullptr, 0);
    image_ = std::move(image);
    width_ = image_->width();
    height_ = image_->height();
    // All that was worked out from the old pixels is dropped with them: the content key, the
    // opacity and the derived pictures. Derived textures already handed out keep showing the old
    // picture.
    dirty_ = true;
    ++revision_;
    contentKey_ = 0;
    opaque_.reset();
    derived_.clear();
}

bool Texture2D::isOpaque() const {
    // Scans the pixels once and remembers the answer until setImage. A texture without pixels in
    // memory counts as not opaque.
    if (!opaque_) {
        const Image::Pixel* p = image_ ? image_->data() : nullptr;
        const std::size_t n = image_ ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) : 0;
        opaque_ = p != nullptr && n > 0 && std::all_of(p, p + n, [](const Image::Pixel& px) { return px.a == 255; });
    }
    return *opaque_;
}

void Texture2D::releaseSdlTexture() {
    if (sdl_ && !owner_.expired()) {
        // The renderer is told while the pointer is still valid. After the renderer has gone, the
        // pointer is only forgotten, since destroying it again would touch freed memory.
        maker_->noteTextureChange(sdl_);
        SDL_DestroyTexture(sdl_);
    }
    sdl_ = nullptr;
    owner_.reset();
    maker_ = nullptr;
}

void Texture2D::notePixels(Renderer& renderer) {
    // Passes a pointer into image_, not a copy, which is why setImage withdraws it before
    // replacing the pixels.
    renderer.noteTexturePixels(sdl_, image_->data(), width_ * 4);
    if (isOpaque()) renderer.noteTextureOpaque(sdl_);
    if (contentKey_ != 0) renderer.noteTextureContent(sdl_, contentKey_);
}

SDL_Texture* Texture2D::sdlTexture(Renderer& renderer) {
    if (!ownsPixelsOnly_) return renderer.owns(owner_) ? sdl_ : nullptr;
    if (!image_ || image_->empty()) return nullptr;
    if (sdl_ && owner_.expired()) sdl_ = nullptr;  // went with its renderer
    // False also for a texture made by another living renderer; that one is released below and
    // made again for this renderer.
    const bool made = sdl_ && renderer.owns(owner_);
    if (made && !dirty_) return sdl_;
    if (made) {
        int w = 0, h = 0;
        SDL_QueryTexture(sdl_, nullptr, nullptr, &w, &h);
        renderer.noteTextureChange(sdl_);
        // Pixels can be replaced in place only at the same size. A different size or a failed
        // update falls through to a new texture.
        if (w == width_ && h == height_ && SDL_UpdateTexture(sdl_, nullptr, image_->data(), width_ * 4) == 0) {
            dirty_ = false;
            notePixels(renderer);
            return sdl_;
        }
    }
    // Asked before the old texture is released, so a refusal leaves everything as it was and a
    // later call tries again.
    if (!readyToDraw(renderer)) return nullptr;
    releaseSdlTexture();
    sdl_ =
        SDL_CreateTexture(renderer.getSdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!sdl_) {
        logError("texture: cannot create " + key_ + ": " + SDL_GetError());
        return nullptr;
    }
    renderer.noteTextureChange(sdl_);
    SDL_UpdateTexture(sdl_, nullptr, image_->data(), width_ * 4);
    SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    notePixels(renderer);
    owner_ = renderer.getLifetime();
    maker_ = &renderer;
    dirty_ = false;
    return sdl_;
}

bool Texture2D::readyToDraw(Renderer& renderer) {
    // A paced texture needs admission once per renderer; admitted_ remembers it, so later remakes
    // pass freely. The cost is counted as RGBA8888 whatever format_ says, because that is how the
    // pixels are uploaded.
    if (!paced_ || renderer.owns(admitted_)) return true;
    if (!renderer.admitUpload(memoryBytes(width_, height_, PixelFormat::RGBA8888))) return false;
    admitted_ = renderer.getLifetime();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::derived(const TextureEffect& effect, TextureEffect::Rgba tint) {
    if (effect.isNone() || !image_) return nullptr;
    // The same effect and tint give the same texture again, without applying the effect twice.
    for (const auto& d : derived_)
        if (d.effect == effect && sameTint(d.tint, tint)) return d.texture;
    auto texture = std::make_shared<Texture2D>(effect.apply(*image_, tint), key_, format_);
    // Tints baked into grey pictures vary (a tint action makes one per step): keep few.
    constexpr std::size_t kMaxDerived = 8;
    // Drops the one made longest ago, even if it was used recently; whoever still holds it keeps
    // it alive.
    if (derived_.size() >= kMaxDerived) derived_.erase(derived_.begin());
    derived_.push_back({effect, tint, texture});
    return texture;
}

}  // namespace eng
