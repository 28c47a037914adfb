#pragma once

#include "engine/draw/Image.h"

#include <cstdint>

namespace eng {

// A CPU stand-in for a fragment program: a texture drawn with an effect is drawn with
// a texture derived from it once and cached per (texture, effect). The pixel
// functions below are the programs' formulas; they take and give premultiplied RGBA
// in 0..1, the way the programs output colour.
class TextureEffect {
public:
    enum class Kind : std::uint8_t { None, Grey, Circle, CircleColor, CircleGrey, RoundBox, RoundBoxGrey, Blur };
    enum class BlurAxis : std::uint8_t { Horizontal, Vertical };

    struct Rgba {
        float r = 0, g = 0, b = 0, a = 0;
    };

    TextureEffect() = default;
    explicit TextureEffect(Kind kind) : kind_(kind) {}
    static TextureEffect blur(BlurAxis axis, float radius);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    // Grey programs take the grey level of the tinted colour, so a tint that is not a
    // shade of grey has to be baked into the derived pixels.
    bool greys() const;
    BlurAxis blurAxis() const { return axis_; }
    float blurRadius() const { return radius_; }
    bool operator==(const TextureEffect&) const = default;

    // Derives the effect's picture: `tint` plays the node colour of the programs
    // (white leaves the picture as it is). The result holds straight alpha.
    Image apply(const Image& source, Rgba tint = {1, 1, 1, 1}) const;

    static float greyLevel(float r, float g, float b);
    // Mask values at a point measured from the texture's centre in texture units.
    static float circleMask(float px, float py);
    static float roundBoxMask(float px, float py);
    // One output pixel of a non-blur program for the tinted base colour at (u, v).
    Rgba shade(Rgba base, float u, float v) const;
    // The blur's tap weights, tap 0 lying seven steps on the positive side.
    static const float kBlurWeights[15];

private:
    Image applyPerPixel(const Image& source, Rgba tint) const;
    Image applyBlur(const Image& source, Rgba tint) const;

    Kind kind_ = Kind::None;
    BlurAxis axis_ = BlurAxis::Horizontal;
    float radius_ = 8;
};

}  // namespace eng
