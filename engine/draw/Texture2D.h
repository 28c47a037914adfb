#pragma once

#include "engine/core/Renderer.h"
#include "engine/draw/Image.h"
#include "engine/draw/PixelFormat.h"
#include "engine/draw/TextureEffect.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Texture;

namespace eng {

// A picture ready to draw: the decoded pixels plus the renderer texture made from them
// on first draw (main thread). Shared by the texture cache, sprite frames and sprites;
// it lives as long as any of them holds it. Derived textures for effects are made on
// demand and cached in the texture they come from.
class Texture2D {
public:
    Texture2D(Image image, std::string key, PixelFormat format = PixelFormat::RGBA8888);
    // Takes ownership of a texture the renderer made (render targets); no CPU pixels. The
    // texture is left to SDL once its renderer has gone.
    Texture2D(SDL_Texture* texture, Renderer& renderer, int width, int height, std::string key);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& key() const { return key_; }
    PixelFormat format() const { return format_; }
    std::uint64_t id() const { return id_; }
    // Counts the times the pixels were replaced: id and revision together name what is shown.
    std::uint64_t revision() const { return revision_; }
    // The memory this texture is accounted for: pixels times the declared format's bits.
    std::size_t memoryBytes() const;
    static std::size_t memoryBytes(int width, int height, PixelFormat format);

    // The CPU pixels, when the texture has them (decoded files, derived textures).
    const Image* image() const { return image_ ? &*image_ : nullptr; }
    // True when the CPU pixels are all fully opaque (checked once per picture): blending such
    // a picture at full opacity gives its own pixels, so it may be copied instead.
    bool isOpaque() const;
    // Replaces the pixels (text rasterised again); the renderer texture follows on next draw.
    // Forgets the content key.
    void setImage(Image image);
    // A key (non-zero) that the pixels follow from alone, such as the text and style a label
    // was rasterised from: the renderer then takes textures of equal keys for the same picture.
    void setContentKey(std::uint64_t key) { contentKey_ = key; }
    std::uint64_t contentKey() const { return contentKey_; }

    // Pictures loaded from files are paced: their first draw on a renderer waits for room in
    // the renderer's per-frame upload budget. Others (text, effects, captures) draw at once.
    void setPaced(bool paced) { paced_ = paced; }
    bool isPaced() const { return paced_; }
    // False while a paced texture waits for the budget (then nothing should be drawn with
    // it this frame); true from the frame that admits it on this renderer on.
    bool readyToDraw(Renderer& renderer);

    // The renderer texture, made (again) when the pixels changed or the renderer differs.
    // Main thread only. nullptr when the renderer refuses the texture, or while a paced
    // texture waits for the budget.
    SDL_Texture* sdlTexture(Renderer& renderer);

    // The texture drawn in place of this one with an effect; nullptr for no effect or
    // when there are no CPU pixels to derive from. Cached per effect and tint.
    std::shared_ptr<Texture2D> derived(const TextureEffect& effect, TextureEffect::Rgba tint);

private:
    struct Derived {
        TextureEffect effect;
        TextureEffect::Rgba tint;
        std::shared_ptr<Texture2D> texture;
    };

    void releaseSdlTexture();
    // Tells the renderer what it may know of the pixels just uploaded.
    void notePixels(Renderer& renderer);

    std::optional<Image> image_;
    std::string key_;
    PixelFormat format_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_;
    std::uint64_t revision_ = 0;
    std::uint64_t contentKey_ = 0;
    SDL_Texture* sdl_ = nullptr;
    Renderer::Lifetime owner_;     // of the renderer that made sdl_
    Renderer* maker_ = nullptr;    // that renderer, to be used only while owner_ holds
    Renderer::Lifetime admitted_;  // of the renderer whose budget admitted a paced texture
    bool paced_ = false;
    bool dirty_ = true;
    mutable std::optional<bool> opaque_;
    bool ownsPixelsOnly_ = true;
    std::vector<Derived> derived_;
};

}  // namespace eng
