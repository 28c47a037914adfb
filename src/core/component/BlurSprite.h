#pragma once

#include <memory>

#include "engine/draw/Sprite.h"

// A sprite drawn with one pass of the blur program along one axis; a full blur takes two
// sprites (or two passes), one in each mode. Main thread only.
class BlurSprite : public eng::Sprite {
public:
    static constexpr int HOR_BLUR = 0;
    static constexpr int VEC_BLUR = 1;
    static constexpr float kDefaultRadius = 8;

    explicit BlurSprite(std::shared_ptr<eng::SpriteFrame> frame = nullptr);

    void setBlurMode(int mode);
    // Only values above 0 are taken.
    void setRadius(float radius);
    void setSampleNum(int n);
    int getBlurMode() const { return mode_; }
    float getRadius() const { return radius_; }
    int getSampleNum() const { return sampleNum_; }

protected:
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

private:
    float radius_ = kDefaultRadius;
    int mode_ = HOR_BLUR;
    int sampleNum_ = 1;
};
