/*
 * Draws a sprite frame as one textured quad, or as a copy resized to the pixels it covers. Setting
 * a frame, directly or through a texture or a name, ends in one setter that also resets the
 * content size. Each draw then gets the texture and vertex colour for the current effect, places
 * the trimmed picture inside the content size, and tries the resized copy before the quad. The
 * texture step is shared with subclasses and also guards against a missing frame, so it must come
 * first.
 */
#include "engine/draw/Sprite.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/FrameGeometry.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

#include <utility>

namespace eng {

Sprite::Sprite() = default;

Sprite::Sprite(std::shared_ptr<SpriteFrame> frame) {
    setSpriteFrame(std::move(frame));
}

Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(Director& director, const std::string& file) {
    auto texture = DrawServices::of(director).textures().addImage(file);
    // A failed load carries on with a null texture, so callers still receive a sprite object.
    if (!texture) logError("sprite: \"" + file + "\" did not load, the sprite stays empty");
    return createWithTexture(std::move(texture));
}

std::unique_ptr<Sprite> Sprite::createWithSpriteFrameName(Director& director, const std::string& name) {
    return createWithSpriteFrame(DrawServices::of(director).frames().getSpriteFrameByName(name));
}

std::unique_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    return std::make_unique<Sprite>(std::move(frame));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
    return std::make_unique<Sprite>(SpriteFrame::create(std::move(texture)));
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Any earlier stretch is lost here; a caller wanting another content size must set it after
    // the frame.
    setContentSize(frame_ ? frame_->originalSize() : Size());
}

bool Sprite::setSpriteFrame(Director& director, const std::string& name) {
    auto frame = DrawServices::of(director).frames().getSpriteFrameByName(name);
    // Leaving before the setter keeps the content size as well as the frame.
    if (!frame) return false;
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
    setSpriteFrame(SpriteFrame::create(std::move(texture)));
}

std::shared_ptr<Texture2D> Sprite::getTexture() const {
    return frame_ ? frame_->texture() : nullptr;
}

// Requires a frame. An original size of 100 x 50 shown at 200 x 50 gives kx 2 and ky 1, so a trim
// at 10, 5 sized 80 x 40 becomes 20, 5 sized 160 x 40. A zero original side uses scale 1 instead
// of dividing by zero.
Rect Sprite::stretchedTrim() const {
    // A content size other than the frame's own stretches the picture over it.
    const Size original = frame_->originalSize();
    const Size size = getContentSize();
    const float kx = original.width > 0 ? size.width / original.width : 1.f;
    const float ky = original.height > 0 ? size.height / original.height : 1.f;
    const Rect t = frame_->trimmedRectInOriginal();
    return {t.origin.x * kx, t.origin.y * ky, t.size.width * kx, t.size.height * ky};
}

float Sprite::pixelsPerPoint() const {
    // Without a director, one point counts as one pixel.
    return getDirector() ? getDirector()->getScale() : 1.f;
}

// The returned pointer is not owned by the caller: the frame or derived_ keeps the texture alive,
// so use it before the next call or frame change. On nullptr vertexColor is left unset.
Texture2D* Sprite::textureToDraw(Renderer& renderer, Color4B& vertexColor) {
    if (!frame_ || !frame_->texture()) return nullptr;
    // Before effects or resized copies are made from it: those cost as much as the upload.
    if (!frame_->drawable().texture()->readyToDraw(renderer)) return nullptr;
    Color3B color = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    vertexColor = {color.r, color.g, color.b, opacity};
    Texture2D* texture = frame_->drawable().texture().get();
    // Dropped on each call, so a sprite whose effect was cleared does not hold on to its derived
    // texture.
    derived_.reset();
    if (!effect_.isNone()) {
        // Grey programs grey the tinted colour; a tint that is a shade of grey commutes
        // with that, any other is baked into the derived pixels.
        TextureEffect::Rgba tint{1, 1, 1, 1};
        bool shadeOfGrey = color.r == color.g && color.g == color.b;
        // Colour 255, 51, 51 is baked as tint 1, 0.2, 0.2 and the vertex colour turns white, so
        // the tint is not applied twice. Opacity stays in the vertex alpha.
        if (effect_.greys() && !shadeOfGrey) {
            tint = {color.r / 255.f, color.g / 255.f, color.b / 255.f, 1};
            vertexColor.r = vertexColor.g = vertexColor.b = 255;
        }
        derived_ = texture->derived(effect_, tint);
        if (derived_) texture = derived_.get();
    }
    return texture;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color;
    Texture2D* source = textureToDraw(renderer, color);
    if (!source) return;
    const Size size = getContentSize();
    Rect trimmed = stretchedTrim();
    // Mirrors the trim's position within the content: on a width of 100, a trim from 10 to 70
    // moves to 30 to 90. The picture itself is mirrored further down by swapping texture corners.
    if (flippedX_) trimmed.origin.x = size.width - trimmed.getMaxX();
    if (flippedY_) trimmed.origin.y = size.height - trimmed.getMaxY();
    const Rect region = frame_->drawable().rect();
    // Flipped sprites take the quad route, since make resamples the region upright and unmirrored.
    if (!flippedX_ && !flippedY_ && source->image() &&
        PrescaledTexture::wanted(renderer.getSdlRenderer(), nodeToWorld)) {
        // The key names the source and the region make reads from it. Tint and blend mode go to
        // the draw call separately.
        std::uint64_t key = PrescaledTexture::mix(source->id(), static_cast<double>(source->revision()));
        key = PrescaledTexture::mix(PrescaledTexture::mix(key, region.origin.x), region.origin.y);
        key = PrescaledTexture::mix(PrescaledTexture::mix(key, region.size.width), region.size.height);
        auto make = [&](int w, int h) {
            return source->image()->resampled(static_cast<int>(region.origin.x), static_cast<int>(region.origin.y),
                                              static_cast<int>(region.size.width), static_cast<int>(region.size.height),
                                              w, h);
        };
        // False means nothing was settled here, and the quad below draws the sprite instead.
        if (prescaled_.draw(renderer, nodeToWorld, trimmed, pixelsPerPoint(), region.size, key, color,
                            blend_.toBlendMode(), make, DrawServices::prescaledOf(getDirector())))
            return;
    }
    SDL_Texture* texture = source->sdlTexture(renderer);
    if (!texture) return;
    // Corners lower-left, lower-right, upper-left, upper-right of the upright picture.
    const float pw = frame_->rect().size.width, ph = frame_->rect().size.height;
    // Picture pixels count down from the top, so the two lower corners take ph and the upper ones
    // 0.
    float px[4] = {0, pw, 0, pw}, py[4] = {ph, ph, 0, 0};
    // The comma keeps both swaps under the one condition. Only the picture corners are exchanged;
    // the node corners below keep their order.
    if (flippedX_) std::swap(px[0], px[1]), std::swap(px[2], px[3]);
    if (flippedY_) std::swap(py[0], py[2]), std::swap(py[1], py[3]);
    const float lx[4] = {trimmed.getMinX(), trimmed.getMaxX(), trimmed.getMinX(), trimmed.getMaxX()};
    const float ly[4] = {trimmed.getMinY(), trimmed.getMinY(), trimmed.getMaxY(), trimmed.getMaxY()};
    FrameGeometry geometry(frame_->drawable());
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        // Node corners, picture corners and output vertices share index i, so a change to the
        // corner order must be made in all the arrays together.
        Vec2 world = nodeToWorld.apply(Vec2{lx[i], ly[i]});
        corners[i].x = world.x;
        corners[i].y = world.y;
        corners[i].color = color;
        geometry.uv(px[i], py[i], corners[i].u, corners[i].v);
    }
    renderer.drawQuad(corners, texture, blend_.toBlendMode());
}

}  // namespace eng
