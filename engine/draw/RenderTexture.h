#pragma once

#include "engine/core/Color4B.h"
#include "engine/core/Rect.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {

class Texture2D;

// An offscreen picture of a world rectangle: what is drawn between begin() and end()
// lands in it instead of the frame. Pixels per point come from its pixel size. Main
// thread only; failures of the renderer are logged and leave an empty result. It may outlive
// its renderer: the target then went with it, and drawing or reading gives nothing.
class RenderTexture {
public:
    RenderTexture(Renderer& renderer, int pixelWidth, int pixelHeight, Rect worldArea);
    ~RenderTexture();

    bool isValid() const { return target_ != nullptr; }
    // True while its target lives on `renderer`: a texture kept between uses is made again for
    // a renderer that replaced the one it was made on.
    bool isFor(const Renderer& renderer) const { return target_ && renderer.owns(rendererAlive_); }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Rect worldArea() const { return area_; }
    // Points the texture at another world rectangle of the same pixel size.
    void setWorldArea(Rect area) { area_ = area; }
    Renderer& renderer() const { return renderer_; }

    // Starts drawing into the texture, cleared to `clear`. False when it cannot.
    bool begin(Color4B clear = {0, 0, 0, 0});
    void end();

    // The pixels drawn so far (straight alpha); nothing on failure.
    std::optional<Image> readPixels();
    // The same into `into`, whose pixels are reused when it has this texture's size already;
    // false on failure.
    bool readPixels(Image& into);
    // Reads into a picture kept with this texture, so a texture saved again and again does not
    // make its megabytes anew each time.
    bool saveToFile(const std::string& path);
    // A texture that draws the current pixels (copied, so later drawing does not change it).
    std::shared_ptr<Texture2D> toTexture(const std::string& key = "render-texture");

private:
    bool bind();

    Renderer& renderer_;
    TexturePtr target_;
    Renderer::Lifetime rendererAlive_;
    int width_;
    int height_;
    Rect area_;
    bool drawing_ = false;
    Image saved_;
};

}  // namespace eng
