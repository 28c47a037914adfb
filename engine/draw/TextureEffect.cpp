/*
 * Computes effect pictures on the CPU, pixel by pixel, into a new image of the source's size. The
 * masks and greys tint each source pixel, pass it through shade and turn the premultiplied result
 * back to straight alpha. The blur instead sums 15 filtered samples along one axis and tints the
 * sum. An effect holds only its settings, so applying it changes neither the effect nor the
 * source.
 */
#include "engine/draw/TextureEffect.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Rgba = TextureEffect::Rgba;

// Eases from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, as their distance
// is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Rgba toFloat(Image::Pixel p) {
    return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
}

// Rounds to the nearest byte: 0.5 becomes 127.5 and so 128. Values outside 0..1 are clamped first,
// as the cast would wrap them.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Premultiplied program output back to the straight alpha the renderer blends with.
Image::Pixel unpremultiply(Rgba c) {
    // Guards the division below. For example, a premultiplied red of 0.25 at alpha 0.5 comes back
    // as 0.5.
    if (c.a <= 0) return {0, 0, 0, 0};
    return {toByte(c.r / c.a), toByte(c.g / c.a), toByte(c.b / c.a), toByte(c.a)};
}

Rgba multiply(Rgba a, Rgba b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rgba premultipliedSample(const Image& img, int x, int y) {
    // Needs a non-empty image, or the upper bound falls below 0; apply() returns early for empty
    // ones.
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    Rgba c = toFloat(img.at(x, y));
    // Weighting by alpha before filtering keeps the hidden colour of transparent pixels from
    // bleeding into their neighbours.
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Linear filtering with the edge clamped, as the programs' sampler reads the texture.
Rgba sampleLinear(const Image& img, float fx, float fy) {
    // Floor, not a plain cast, so that positions left of the image work too: -0.25 gives pixel -1
    // and fraction 0.75, where a cast would give 0 and -0.25.
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    Rgba a = premultipliedSample(img, x0, y0), b = premultipliedSample(img, x0 + 1, y0);
    Rgba c = premultipliedSample(img, x0, y0 + 1), d = premultipliedSample(img, x0 + 1, y0 + 1);
    auto lerp = [](float p, float q, float t) { return p + (q - p) * t; };
    auto mix = [&](float pa, float pb, float pc, float pd) { return lerp(lerp(pa, pb, tx), lerp(pc, pd, tx), ty); };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

}  // namespace

// The weights add up to about 1, so an evenly coloured area keeps its level.
const float TextureEffect::kBlurWeights[15] = {0.067540f, 0.130499f, 0.130499f, 0.113686f, 0.113686f,
                                               0.088692f, 0.088692f, 0.061965f, 0.061965f, 0.038768f,
                                               0.038768f, 0.021721f, 0.021721f, 0.010898f, 0.010898f};

TextureEffect TextureEffect::blur(BlurAxis axis, float radius) {
    TextureEffect e(Kind::Blur);
    e.axis_ = axis;
    e.radius_ = radius;
    return e;
}

bool TextureEffect::greys() const {
    return kind_ == Kind::Grey || kind_ == Kind::CircleGrey || kind_ == Kind::RoundBoxGrey;
}

float TextureEffect::greyLevel(float r, float g, float b) {
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
}

// Full up to 0.49 from the centre and zero from 0.5 on, so the circle touches the texture's edges
// with a thin soft rim; at 0.495 it is one half.
float TextureEffect::circleMask(float px, float py) {
    return 1.f - smoothstep(0.49f, 0.5f, std::sqrt(px * px + py * py));
}

float TextureEffect::roundBoxMask(float px, float py) {
    // The inner box reaches 0.4 and the rounding adds 0.1, which meets the texture's edge at 0.5.
    // At the corner (0.5, 0.5) the distance is about 0.141, so the mask is 0; at the centre it is
    // -0.4 and the mask is 1.
    const float half = 0.4f;
    float qx = std::abs(px) - half, qy = std::abs(py) - half;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    float signedDistance = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f);
    return 1.f - smoothstep(0.09f, 0.1f, signedDistance);
}

// Takes straight alpha and returns premultiplied colour.
TextureEffect::Rgba TextureEffect::shade(Rgba base, float u, float v) const {
    if (greys()) {
        float grey = greyLevel(base.r, base.g, base.b);
        base.r = base.g = base.b = grey;
    }
    if (kind_ == Kind::Grey || kind_ == Kind::None || kind_ == Kind::Blur)
        return {base.r * base.a, base.g * base.a, base.b * base.a, base.a};
    float px = u - 0.5f, py = (1.f - v) - 0.5f;
    bool round = kind_ == Kind::RoundBox || kind_ == Kind::RoundBoxGrey;
    float mask = round ? roundBoxMask(px, py) : circleMask(px, py);
    if (kind_ == Kind::CircleColor) base.r = base.g = 0;
    // The mask takes the place of the base alpha, so for the masked kinds neither the source's nor
    // the tint's alpha shows in the result.
    return {base.r * mask, base.g * mask, base.b * mask, mask};
}

Image TextureEffect::apply(const Image& source, Rgba tint) const {
    if (source.empty()) return source;
    return kind_ == Kind::Blur ? applyBlur(source, tint) : applyPerPixel(source, tint);
}

Image TextureEffect::applyPerPixel(const Image& source, Rgba tint) const {
    Image out(source.width(), source.height());
    const float w = static_cast<float>(source.width()), h = static_cast<float>(source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            Rgba base = multiply(toFloat(source.at(x, y)), tint);
            // The half step samples at pixel centres: in a picture 4 wide, u runs from 0.125 to
            // 0.875.
            out.set(x, y, unpremultiply(shade(base, (x + 0.5f) / w, (y + 0.5f) / h)));
        }
    return out;
}

Image TextureEffect::applyBlur(const Image& source, Rgba tint) const {
    Image out(source.width(), source.height());
    const bool horizontal = axis_ == BlurAxis::Horizontal;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            Rgba sum;
            for (int i = 0; i < 15; ++i) {
                // The radius is the step between taps in pixels: at 8, tap 0 lies at +56, tap 7 on
                // the pixel itself and tap 14 at -56.
                float shift = -static_cast<float>(i - 7) * radius_;
                Rgba s = horizontal ? sampleLinear(source, x + shift, static_cast<float>(y))
                                    : sampleLinear(source, static_cast<float>(x), y + shift);
                const float wgt = kBlurWeights[i];
                sum = {sum.r + s.r * wgt, sum.g + s.g * wgt, sum.b + s.b * wgt, sum.a + s.a * wgt};
            }
            out.set(x, y, unpremultiply(multiply(sum, tint)));
        }
    return out;
}

}  // namespace eng
