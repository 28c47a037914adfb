#include "core/component/BlurSprite.h"

BlurSprite::BlurSprite(std::shared_ptr<eng::SpriteFrame> frame) : eng::Sprite(std::move(frame)) {}

void BlurSprite::setBlurMode(int mode) {
    mode_ = mode;
}

void BlurSprite::setRadius(float radius) {
    if (radius > 0) radius_ = radius;
}

void BlurSprite::setSampleNum(int n) {
    if (n > 0) sampleNum_ = n;
}

void BlurSprite::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    // The program's parameters are set before each draw, as a shader's uniforms would be.
    setEffect(eng::TextureEffect::blur(
        mode_ == VEC_BLUR ? eng::TextureEffect::BlurAxis::Vertical : eng::TextureEffect::BlurAxis::Horizontal,
        radius_));
    eng::Sprite::draw(renderer, nodeToWorld);
}
