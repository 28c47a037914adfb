#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/PrescaledCache.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

using test::rgba;

// A 4 x 6 picture with a distinct colour per pixel, so any misplaced texel shows.
Image testPicture() {
    Image img(4, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) img.set(x, y, rgba(40 + x * 60, 30 + y * 40, 100));
    return img;
}

// The picture turned 90 degrees clockwise, as sheets store rotated frames.
Image rotatedClockwise(const Image& src) {
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.set(src.height() - 1 - y, x, src.at(x, y));
    return out;
}

class SpriteRenderTest : public test::DrawTest {
protected:
    // Draws a frame scaled 10x with its lower-left corner at (20, 20) and reads back each
    // picture pixel's centre, top row first.
    std::vector<Image::Pixel> drawAndSample(std::shared_ptr<SpriteFrame> frame, Size picture) {
        auto& sprite = scene().addChild(Sprite::createWithSpriteFrame(std::move(frame)));
        sprite.setAnchorPoint({0, 0});
        sprite.setPosition(20, 20);
        sprite.setScale(10);
        redraw();
        std::vector<Image::Pixel> out;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                out.push_back(probe(20 + x * 10 + 5, 20 + (picture.height - 1 - y) * 10 + 5));
        sprite.removeFromParent();
        return out;
    }
};

TEST_F(SpriteRenderTest, RotatedAndTrimmedFramesLandWhereAnUprightCopyWould) {
    Image picture = testPicture();
    auto upright = std::make_shared<Texture2D>(picture, "upright");
    auto reference = drawAndSample(SpriteFrame::create(upright), {4, 6});
    EXPECT_EQ(reference[0], picture.at(0, 0));

    // The same picture stored rotated at (3, 2) of a larger sheet.
    Image sheet(16, 16, rgba(0, 0, 0, 0));
    sheet.blend(rotatedClockwise(picture), 3, 2, {255, 255, 255, 255});
    auto sheetTexture = std::make_shared<Texture2D>(sheet, "sheet");
    auto rotated = std::make_shared<SpriteFrame>(sheetTexture, Rect(3, 2, 4, 6), true);
    EXPECT_EQ(drawAndSample(rotated, {4, 6}), reference);

    // Trimmed: the frame holds only columns 1..3 and rows 0..4 of the picture; the
    // offset puts the trimmed centre back where it was in the 4 x 6 original.
    Image trimmedSheet(8, 8, rgba(0, 0, 0, 0));
    trimmedSheet.blend(picture, 1, 0, 3, 5, 2, 1, {255, 255, 255, 255});
    auto trimmedTexture = std::make_shared<Texture2D>(trimmedSheet, "trimmed");
    auto trimmed = std::make_shared<SpriteFrame>(trimmedTexture, Rect(2, 1, 3, 5), false, Vec2(0.5f, 0.5f), Size(4, 6));
    auto samples = drawAndSample(trimmed, {4, 6});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            bool inTrim = x >= 1 && y <= 4;
            if (inTrim)
                EXPECT_EQ(samples[y * 4 + x], reference[y * 4 + x]) << x << "," << y;
            else
                EXPECT_EQ(samples[y * 4 + x], rgba(0, 0, 0)) << x << "," << y;  // the black clear colour
        }
}

// A picture turned by a quarter either way, stretched, shows what an upright picture of the
// turned pixels shows; the two turns of one picture at one size do not share a copy.
TEST_F(SpriteRenderTest, QuarterTurnedSpritesShowTheTurnedPicture) {
    const Image picture = testPicture();
    const Image clockwise = rotatedClockwise(picture);
    const Image anticlockwise = rotatedClockwise(rotatedClockwise(clockwise));
    // The 60 x 40 box centred at (60, 50), one sample per 10 x 10 cell, top row first.
    auto drawCentred = [&](const Image& pixels, float rotation) {
        auto& sprite = scene().addChild(Sprite::createWithTexture(std::make_shared<Texture2D>(pixels, "pic")));
        sprite.setPosition(60, 50);
        sprite.setScale(10);
        sprite.setRotation(rotation);
        redraw();
        std::vector<Image::Pixel> out;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col) out.push_back(probe(30 + col * 10 + 5, 30 + (3 - row) * 10 + 5));
        sprite.removeFromParent();
        return out;
    };
    const auto clockwiseReference = drawCentred(clockwise, 0);
    const auto anticlockwiseReference = drawCentred(anticlockwise, 0);
    EXPECT_EQ(clockwiseReference[0], picture.at(0, 5));
    EXPECT_NE(clockwiseReference, anticlockwiseReference);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(drawCentred(picture, 90), clockwiseReference) << round;
        EXPECT_EQ(drawCentred(picture, -90), anticlockwiseReference) << round;
        EXPECT_EQ(drawCentred(picture, 270), anticlockwiseReference) << round;
    }
}

// Stretched sprites of one picture at one size share one resized copy, and a sprite made after
// the picture's pixels were replaced shows the new pixels, not the copy of the old ones.
TEST_F(SpriteRenderTest, ResizedCopiesAreSharedButNeverOutliveThePixels) {
    auto texture = std::make_shared<Texture2D>(Image(2, 2, rgba(255, 0, 0)), "shared");
    auto stretched = [&](float x) -> Sprite& {
        auto& sprite = scene().addChild(Sprite::createWithTexture(texture));
        sprite.setAnchorPoint({0, 0});
        sprite.setPosition(x, 10);
        sprite.setContentSize({40, 40});
        return sprite;
    };
    Sprite& first = stretched(10);
    EXPECT_EQ(probe(30, 30), rgba(255, 0, 0));
    const std::size_t kept = DrawServices::of(director()).prescaled().bytes();
    ASSERT_GT(kept, 0u);
    stretched(60);
    redraw();
    EXPECT_EQ(probe(80, 30), rgba(255, 0, 0));
    EXPECT_EQ(DrawServices::of(director()).prescaled().bytes(), kept) << "the second sprite made a copy of its own";
    first.removeFromParent();
    texture->setImage(Image(2, 2, rgba(0, 0, 255)));
    stretched(10);
    redraw();
    EXPECT_EQ(probe(30, 30), rgba(0, 0, 255));
}

TEST_F(SpriteRenderTest, AContentSizeStretchesThePicture) {
    Image img(2, 2);
    img.set(0, 0, rgba(255, 0, 0));
    img.set(1, 0, rgba(0, 255, 0));
    img.set(0, 1, rgba(0, 0, 255));
    img.set(1, 1, rgba(255, 255, 255));
    auto& sprite = scene().addChild(Sprite::createWithTexture(std::make_shared<Texture2D>(img, "four")));
    sprite.setAnchorPoint({0, 0});
    sprite.setPosition(10, 10);
    sprite.setContentSize({80, 40});
    EXPECT_EQ(probe(12, 48), rgba(255, 0, 0));
    EXPECT_EQ(probe(88, 48), rgba(0, 255, 0));
    EXPECT_EQ(probe(12, 12), rgba(0, 0, 255));
    EXPECT_EQ(probe(88, 12), rgba(255, 255, 255));
    EXPECT_EQ(probe(92, 30), rgba(0, 0, 0));
}

TEST_F(SpriteRenderTest, NineSliceCornersKeepTheirPixelsAtAnySize) {
    // 9 x 9 picture: 3-pixel corners of four colours, grey edges, a white centre.
    Image img(9, 9, rgba(128, 128, 128));
    const Image::Pixel corner[4] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255), rgba(255, 255, 0)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            img.set(x, y, corner[0]);
            img.set(6 + x, y, corner[1]);
            img.set(x, 6 + y, corner[2]);
            img.set(6 + x, 6 + y, corner[3]);
        }
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) img.set(x, y, rgba(255, 255, 255));
    auto texture = std::make_shared<Texture2D>(img, "nine");
    for (Size size : {Size(60, 30), Size(150, 100), Size(9, 9)}) {
        auto& s = scene().addChild(std::make_unique<Scale9Sprite>(SpriteFrame::create(texture), Rect(3, 3, 3, 3)));
        s.setAnchorPoint({0, 0});
        s.setPosition(10, 10);
        s.setContentSize(size);
        redraw();
        const float l = 10, b = 10, r = 10 + size.width, t = 10 + size.height;
        EXPECT_EQ(probe(l + 1, t - 1), corner[0]) << size.width;  // top-left
        EXPECT_EQ(probe(r - 1, t - 1), corner[1]) << size.width;
        EXPECT_EQ(probe(l + 1, b + 1), corner[2]) << size.width;
        EXPECT_EQ(probe(r - 1, b + 1), corner[3]) << size.width;
        // The corner stays 3 pixels: the fourth pixel in is edge.
        EXPECT_EQ(probe(l + 3.5f, t - 1), rgba(128, 128, 128)) << size.width;
        EXPECT_EQ(probe((l + r) / 2, (b + t) / 2), rgba(255, 255, 255)) << size.width;
        s.removeFromParent();
    }
}

TEST_F(SpriteRenderTest, NineSliceInsetsOfATrimmedFrameCountFromTheUntrimmedPicture) {
    // The 9 x 9 picture lost a transparent 2-pixel margin on the left and top in the
    // sheet: its 7 x 7 remainder sits at (0, 0), red corner 3 x 3 at the top-left.
    Image sheet(7, 7, rgba(128, 128, 128));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) sheet.set(x, y, rgba(255, 0, 0));
    for (int y = 0; y < 7; ++y) sheet.set(5, y, rgba(0, 255, 0));  // inside the right cap
    auto texture = std::make_shared<Texture2D>(sheet, "trimmed-nine");
    // Untrimmed 9 x 9; the trimmed centre lies 1 right and 1 down of the original's.
    auto frame = std::make_shared<SpriteFrame>(texture, Rect(0, 0, 7, 7), false, Vec2(1, -1), Size(9, 9));
    // Insets on the untrimmed picture: the corner ends 5 pixels in (2 margin + 3 red).
    auto& s = scene().addChild(std::make_unique<Scale9Sprite>(frame, Rect(5, 5, 1, 1)));
    s.setAnchorPoint({0, 0});
    s.setPosition(10, 10);
    s.setContentSize({60, 60});
    EXPECT_EQ(probe(11, 69), rgba(255, 0, 0));
    EXPECT_EQ(probe(12.5f, 67.5f), rgba(255, 0, 0));
    EXPECT_EQ(probe(40, 40), rgba(128, 128, 128));  // the stretched centre is column 3
    EXPECT_EQ(probe(68.5f, 40), rgba(0, 255, 0));   // column 5 keeps its place in the cap
}

TEST_F(SpriteRenderTest, EffectsAndBlendModesChangeTheDrawnPixels) {
    auto texture = std::make_shared<Texture2D>(Image(20, 20, rgba(255, 0, 0)), "red");
    auto& grey = scene().addChild(Sprite::createWithTexture(texture));
    grey.setPosition(30, 60);
    grey.setGrayState(true);
    auto& circle = scene().addChild(Sprite::createWithTexture(texture));
    circle.setPosition(80, 60);
    circle.setEffect(TextureEffect(TextureEffect::Kind::Circle));
    circle.setOpacity(100);  // a masked picture still fades with its node (a fading avatar)
    auto& add = scene().addChild(std::make_unique<LayerColor>(Color4B(0, 0, 200, 255), 20, 20));
    add.setPosition(120, 50);
    auto& added = scene().addChild(Sprite::createWithTexture(texture));
    added.setPosition(130, 60);
    added.setBlendFunc({BlendFunc::kSrcAlpha, BlendFunc::kOne});
    EXPECT_EQ(probe(30, 60), rgba(54, 54, 54));
    // The faded picture is blended as the renderer blends any translucent one, within a level or
    // two of exact.
    const Image::Pixel faded = probe(80, 60);
    EXPECT_NEAR(faded.r, 100, 2);
    EXPECT_EQ(faded.g + faded.b, 0);
    EXPECT_NEAR(faded.a, 255, 2);
    EXPECT_EQ(probe(71, 51), rgba(0, 0, 0));  // a corner outside the circle
    EXPECT_EQ(probe(130, 60), rgba(255, 0, 200));
    EXPECT_TRUE(grey.isGray());
}

// A node's colour and opacity tint its picture alike whether it is drawn at its own size or
// resized, upright or a quarter turned.
TEST_F(SpriteRenderTest, ColourAndOpacityTintThePictureAtAnySize) {
    struct Look {
        float scale, rotation;
        std::uint8_t opacity;
        Image::Pixel shown;
    };
    const Look looks[] = {{1.f, 0.f, 255, rgba(255, 128, 0)},
                          {1.5f, 0.f, 255, rgba(255, 128, 0)},
                          {1.f, 0.f, 128, rgba(128, 64, 0)},
                          {2.5f, 90.f, 128, rgba(128, 64, 0)}};
    auto texture = std::make_shared<Texture2D>(Image(20, 20, rgba(255, 255, 255)), "white");
    for (const Look& look : looks) {
        scene().removeAllChildren();
        auto& sprite = scene().addChild(Sprite::createWithTexture(texture));
        sprite.setPosition(100, 60);
        sprite.setScale(look.scale);
        sprite.setRotation(look.rotation);
        sprite.setColor({255, 128, 0});
        sprite.setOpacity(look.opacity);
        redraw();
        const Image::Pixel p = probe(100, 60);
        SCOPED_TRACE(testing::Message() << "scale " << look.scale << " opacity " << int(look.opacity));
        EXPECT_NEAR(p.r, look.shown.r, 2);
        EXPECT_NEAR(p.g, look.shown.g, 2);
        EXPECT_NEAR(p.b, look.shown.b, 2);
        // The picture's edge lies where its scale puts it.
        EXPECT_NEAR(probe(100 + 9.f * look.scale, 60).r, look.shown.r, 2);
        EXPECT_EQ(probe(100 + 11.f * look.scale, 60).r, 0);
    }
}

TEST(BlendFunc, LayoutPairsMapToTheRendererModes) {
    struct Case {
        int src, dst;
        BlendMode mode;
    };
    const Case cases[] = {
        {BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha, BlendMode::Blend},
        {BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha, BlendMode::Blend},
        {BlendFunc::kSrcAlpha, BlendFunc::kOne, BlendMode::Add},
        {BlendFunc::kOne, BlendFunc::kOne, BlendMode::Add},
        {BlendFunc::kDstColor, BlendFunc::kZero, BlendMode::Modulate},
        {BlendFunc::kZero, BlendFunc::kSrcColor, BlendMode::Modulate},
        {BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha, BlendMode::Modulate},
    };
    for (const auto& c : cases) EXPECT_EQ((BlendFunc{c.src, c.dst}.toBlendMode()), c.mode) << c.src << "," << c.dst;
}

TEST_F(SpriteRenderTest, SpritesOfOneTextureBatchIntoOneCall) {
    auto texture = std::make_shared<Texture2D>(Image(4, 4, rgba(255, 255, 255)), "white");
    for (int i = 0; i < 20; ++i) scene().addChild(Sprite::createWithTexture(texture)).setPosition(5.f * i, 50);
    auto& renderer = director().getRenderer();
    renderer.resetDrawCallCount();
    director().render();
    const auto sameTexture = renderer.getDrawCallCount();
    auto other = std::make_shared<Texture2D>(Image(4, 4, rgba(255, 255, 255)), "other");
    scene().addChild(Sprite::createWithTexture(other));
    scene().addChild(Sprite::createWithTexture(texture));
    renderer.resetDrawCallCount();
    director().render();
    EXPECT_LE(sameTexture, 2u);  // the sprites (and at most the clear)
    EXPECT_EQ(renderer.getDrawCallCount(), sameTexture + 2);
}

TEST_F(SpriteRenderTest, FilledPolygonsIncludingConcaveOnes) {
    auto& node = scene().addChild(std::make_unique<DrawNode>());
    // An L shape: the notch at the upper right stays empty.
    node.drawSolidPoly({{10, 10}, {90, 10}, {90, 40}, {40, 40}, {40, 90}, {10, 90}}, {0, 255, 0, 255});
    EXPECT_EQ(DrawNode::triangulate({{10, 10}, {90, 10}, {90, 40}, {40, 40}, {40, 90}, {10, 90}}).size(), 12u);
    EXPECT_EQ(probe(20, 80), rgba(0, 255, 0));
    EXPECT_EQ(probe(80, 20), rgba(0, 255, 0));
    EXPECT_EQ(probe(70, 70), rgba(0, 0, 0));
}

}  // namespace
}  // namespace eng
