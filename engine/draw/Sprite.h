#pragma once

#include "engine/core/Node.h"
#include "engine/draw/BlendFunc.h"
#include "engine/draw/PrescaledTexture.h"
#include "engine/draw/TextureEffect.h"

#include <memory>
#include <string>

namespace eng {

class Director;
class SpriteFrame;
class Texture2D;

// A picture: a sprite frame (a whole texture or a part of an atlas) drawn over the
// content size, which starts as the frame's untrimmed size; another content size
// stretches the picture over it. A trimmed frame lands where the
// untrimmed picture would have it; a rotated one is turned back. A sprite without a
// frame draws nothing. Effects (grey, masks, blur) draw a derived texture instead.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::shared_ptr<SpriteFrame> frame);
    ~Sprite() override;

    // An empty sprite (logged) when the file does not load.
    static std::unique_ptr<Sprite> create(Director& director, const std::string& file);
    // An empty sprite (logged) when no loaded atlas holds the name.
    static std::unique_ptr<Sprite> createWithSpriteFrameName(Director& director, const std::string& name);
    static std::unique_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture2D> texture);

    // Takes the frame's untrimmed size as the content size; nullptr empties the sprite.
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // False (and the frame unchanged) when no loaded atlas holds the name.
    bool setSpriteFrame(Director& director, const std::string& name);
    void setTexture(std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    std::shared_ptr<Texture2D> getTexture() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // The program slot: the effect the sprite is drawn with (none by default).
    void setEffect(TextureEffect effect) { effect_ = effect; }
    const TextureEffect& getEffect() const { return effect_; }
    // Grey on sets the grey effect; off clears any effect.
    void setGrayState(bool grey) {
        effect_ = TextureEffect(grey ? TextureEffect::Kind::Grey : TextureEffect::Kind::None);
    }
    bool isGray() const { return effect_.kind() == TextureEffect::Kind::Grey; }

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The texture drawn for the frame with the current effect and the vertex colour that
    // goes with it; nullptr when there is nothing to draw.
    Texture2D* textureToDraw(Renderer& renderer, Color4B& vertexColor);
    float pixelsPerPoint() const;
    PrescaledTexture& prescaled() { return prescaled_; }

private:
    Rect stretchedTrim() const;

    std::shared_ptr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    TextureEffect effect_;
    std::shared_ptr<Texture2D> derived_;
    PrescaledTexture prescaled_;
};

}  // namespace eng
