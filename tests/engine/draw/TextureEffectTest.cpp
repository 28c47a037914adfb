#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/draw/ProgramCache.h"
#include "engine/draw/TextureEffect.h"

namespace eng {
namespace {

using test::rgba;
using Kind = TextureEffect::Kind;

TEST(TextureEffect, GreyUsesLumaWeightsAndKeepsAlpha) {
    Image src(2, 1);
    src.set(0, 0, rgba(255, 0, 0, 255));
    src.set(1, 0, rgba(0, 255, 0, 128));
    Image out = TextureEffect(Kind::Grey).apply(src);
    EXPECT_EQ(out.at(0, 0), rgba(54, 54, 54, 255));     // 0.2126 * 255
    EXPECT_EQ(out.at(1, 0), rgba(182, 182, 182, 128));  // 0.7152 * 255, alpha kept
}

TEST(TextureEffect, MaskValuesFollowTheSmoothEdges) {
    struct Case {
        float px, py, circle, box;
    };
    const Case cases[] = {
        {0.f, 0.f, 1.f, 1.f},       // centre
        {0.48f, 0.f, 1.f, 1.f},     // inside both edges
        {0.495f, 0.f, 0.5f, 0.5f},  // half way through both edge bands
        {0.5f, 0.f, 0.f, 0.f},      // edge
        {0.45f, 0.45f, 0.f, 1.f},   // outside the circle, inside the rounded corner
        {0.49f, 0.49f, 0.f, 0.f},   // beyond the rounded corner
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TextureEffect::circleMask(c.px, c.py), c.circle, 1e-4) << c.px << "," << c.py;
        EXPECT_NEAR(TextureEffect::roundBoxMask(c.px, c.py), c.box, 1e-4) << c.px << "," << c.py;
    }
}

TEST(TextureEffect, CircleMaskMakesInsideOpaqueAndOutsideClear) {
    Image src(100, 100, rgba(200, 100, 50, 0));  // a fully transparent picture
    Image out = TextureEffect(Kind::Circle).apply(src);
    EXPECT_EQ(out.at(50, 50).a, 255);
    EXPECT_EQ(out.at(50, 50).r, 200);
    EXPECT_EQ(out.at(0, 0).a, 0);
    EXPECT_EQ(out.at(99, 50).a, 127);  // the texel centre lies mid-way through the soft edge
    Image grey = TextureEffect(Kind::CircleGrey).apply(src);
    EXPECT_EQ(grey.at(50, 50), rgba(118, 118, 118, 255));  // 0.2126*200 + 0.7152*100 + 0.0722*50
    Image blue = TextureEffect(Kind::CircleColor).apply(src);
    EXPECT_EQ(blue.at(50, 50), rgba(0, 0, 50, 255));
    Image box = TextureEffect(Kind::RoundBox).apply(src);
    EXPECT_EQ(box.at(2, 50).a, 255);  // the rounded square reaches the edges
    EXPECT_EQ(box.at(0, 0).a, 0);     // but not the corners
}

TEST(TextureEffect, BlurWeightsAreAsymmetricTowardsThePositiveSide) {
    // One white pixel on black: the output at distance d on either side shows the tap
    // that sampled it. Tap i reads x - (i - 7) * radius.
    Image src(41, 1, rgba(0, 0, 0, 255));
    src.set(20, 0, rgba(255, 255, 255, 255));
    Image out = TextureEffect::blur(TextureEffect::BlurAxis::Horizontal, 2.f).apply(src);
    auto level = [&](int x) { return out.at(x, 0).r; };
    EXPECT_EQ(level(20), 16);       // tap 7, weight 0.061965
    EXPECT_EQ(level(20 - 14), 17);  // reads +14 px: tap 0, weight 0.067540
    EXPECT_EQ(level(20 + 14), 3);   // reads -14 px: tap 14, weight 0.010898
    EXPECT_EQ(level(20 - 12), 33);  // tap 1, weight 0.130499
    EXPECT_EQ(level(21), 0);        // between taps at radius 2
    float sum = 0;
    for (float w : TextureEffect::kBlurWeights) sum += w;
    EXPECT_NEAR(sum, 0.999998f, 1e-5);
}

TEST(TextureEffect, GreyOfATintedPictureGreysTheTint) {
    Image src(1, 1, rgba(255, 255, 255, 255));
    Image out = TextureEffect(Kind::Grey).apply(src, {1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(out.at(0, 0), rgba(54, 54, 54, 255));
}

TEST(ProgramCache, HoldsTheBuiltInGreyAndProgramsByName) {
    ProgramCache programs;
    ASSERT_TRUE(programs.getProgram(ProgramCache::kBuiltInGrey));
    EXPECT_EQ(programs.getProgram(ProgramCache::kBuiltInGrey)->kind(), Kind::Grey);
    EXPECT_FALSE(programs.getProgram("DIV_CIRCLE"));
    programs.addProgram("DIV_CIRCLE", TextureEffect(Kind::Circle));
    EXPECT_EQ(programs.getProgram("DIV_CIRCLE")->kind(), Kind::Circle);
}

}  // namespace
}  // namespace eng
