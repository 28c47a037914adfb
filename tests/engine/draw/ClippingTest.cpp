/*
 * Draws small headless scenes and compares pixels to check clipping nodes, node captures and
 * render textures. Several tests read the frame through probe, which keeps the first frame it
 * captures, so a change to the scene shows up after redraw has dropped that frame. World points
 * count y upwards while picture rows count downwards, which matters wherever a capture is indexed
 * directly. Render textures are filled between begin and end and read back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawFixtures.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ClippingRectangleNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/NodeCapture.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

using test::rgba;

std::unique_ptr<LayerColor> fill(Color4B c, float w, float h) {
    return std::make_unique<LayerColor>(c, w, h);
}

class ClippingTest : public test::DrawTest {};

TEST_F(ClippingTest, RectangleClipsCutAtTheEdgeAndNestByIntersection) {
    // Clip rectangles are in the node's own coordinates. At (20, 20) the outer one covers x
    // 20..120, y 20..80; the inner one, a child at the same origin, covers x 70..170, y -30..70.
    auto& outer = scene().addChild(std::make_unique<ClippingRectangleNode>(Rect(0, 0, 100, 60)));
    outer.setAnchorPoint({0, 0});
    outer.setPosition(20, 20);
    auto& inner = outer.addChild(std::make_unique<ClippingRectangleNode>(Rect(50, -50, 100, 100)));
    inner.setAnchorPoint({0, 0});
    // The fill reaches past both clips on all sides, so a black probe comes from clipping and not
    // from the fill ending.
    inner.addChild(fill({255, 0, 0, 255}, 300, 300)).setPosition(-100, -100);
    // Visible only in the overlap: x 70..120, y 20..70.
    EXPECT_EQ(probe(71, 21), rgba(255, 0, 0));
    EXPECT_EQ(probe(119, 69), rgba(255, 0, 0));
    EXPECT_EQ(probe(121, 40), rgba(0, 0, 0));
    EXPECT_EQ(probe(69, 40), rgba(0, 0, 0));
    EXPECT_EQ(probe(100, 81), rgba(0, 0, 0));
    outer.setClippingEnabled(false);
    redraw();
    EXPECT_EQ(probe(60, 40), rgba(0, 0, 0));  // the inner clip still applies
    // x 180 lies past the inner clip's right edge at 170. The two red probes below it, at x 140
    // and y 5, were cut before by the outer clip alone.
    EXPECT_EQ(probe(180, 40), rgba(0, 0, 0));
    EXPECT_EQ(probe(140, 40), rgba(255, 0, 0));
    EXPECT_EQ(probe(100, 5), rgba(255, 0, 0));
}

TEST_F(ClippingTest, StencilsShowChildrenOnlyWhereTheyDraw) {
    // A polygon stencil: a triangle over the lower-left half of a 80 x 80 square.
    auto triangle = std::make_unique<DrawNode>();
    // The slanted edge is x + y = 80 in the clip's coordinates. With the clip at (10, 10), probe
    // (20, 20) is local (10, 10), inside; probe (80, 80) is local (70, 70), outside the triangle
    // but still on the fill, so inverting can reveal it.
    triangle->drawSolidPoly({{0, 0}, {80, 0}, {0, 80}}, {255, 255, 255, 255});
    auto& clip = scene().addChild(std::make_unique<ClippingNode>(std::move(triangle)));
    clip.setAnchorPoint({0, 0});
    clip.setPosition(10, 10);
    clip.addChild(fill({0, 255, 0, 255}, 80, 80));
    EXPECT_EQ(probe(20, 20), rgba(0, 255, 0));
    EXPECT_EQ(probe(80, 80), rgba(0, 0, 0));
    clip.setInverted(true);
    redraw();
    EXPECT_EQ(probe(20, 20), rgba(0, 0, 0));
    EXPECT_EQ(probe(80, 80), rgba(0, 255, 0));
}

// The stencil's mask is kept while the stencil draws the same. A picture sliding under a still
// triangle, then the triangle moving over the still picture: every frame equals the one of a
// clipping node made afresh for it.
TEST_F(ClippingTest, AKeptStencilMaskGivesThePictureOfAFreshOne) {
    // Both directors build their scenes through this one function, so a differing pixel cannot
    // come from a different setup. The parent owns the returned clip.
    auto build = [](Node& parent, Vec2 picture, Vec2 stencilAt) -> ClippingNode& {
        auto triangle = std::make_unique<DrawNode>();
        triangle->drawSolidPoly({{0, 0}, {70, 5}, {20, 60}}, {255, 255, 255, 255});
        // The stencil is placed before the move below leaves this pointer empty; afterwards it is
        // reached through getStencil, as the loop does.
        triangle->setPosition(stencilAt);
        auto& clip = parent.addChild(std::make_unique<ClippingNode>(std::move(triangle)));
        clip.setAnchorPoint({0, 0});
        clip.setPosition(30, 20);
        // Neighbouring pixels differ by 6 in red or 8 in green, and the largest values, 234 and
        // 232, still fit a byte. A picture shifted by one pixel therefore shows as a difference.
        Image stripes(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) stripes.set(x, y, rgba(x * 6, y * 8, 150));
        auto& sprite = clip.addChild(Sprite::createWithTexture(std::make_shared<Texture2D>(stripes, "stripes")));
        sprite.setPosition(picture);
        return clip;
    };
    test::HeadlessDirector fresh(200, 120, 200.f);
    ClippingNode& kept = build(scene(), {10, 10}, {0, 0});
    for (int t = 0; t < 12; ++t) {
        // Picture x runs 10, 13.5 and on to 31 at t = 6, then stays. Stencil x is 0 up to t = 5,
        // then 2, 4 and on to 12, so frame 6 moves both at once.
        const Vec2 picture{10.f + 3.5f * static_cast<float>(std::min(t, 6)), 20.f};
        const Vec2 stencilAt{t < 6 ? 0.f : 2.f * static_cast<float>(t - 5), 0.f};
        kept.getChildren().front()->setPosition(picture);
        kept.getStencil()->setPosition(stencilAt);
        // The other director's clip is thrown away and rebuilt for each frame, while the kept one
        // lives through all twelve.
        fresh.scene().removeAllChildren();
        build(fresh.scene(), picture, stencilAt);
        auto a = NodeCapture::captureScreen(director());
        auto b = NodeCapture::captureScreen(fresh.director());
        ASSERT_TRUE(a && b);
        // Counting first gives one failure per frame instead of one per pixel.
        int differing = 0;
        for (int y = 0; y < a->height(); ++y)
            for (int x = 0; x < a->width(); ++x) differing += a->at(x, y) == b->at(x, y) ? 0 : 1;
        ASSERT_EQ(differing, 0) << "frame " << t;
    }
}

TEST_F(ClippingTest, ImageStencilsUseTheAlphaThreshold) {
    // Left half alpha 100, right half alpha 200.
    Image mask(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) mask.set(x, y, rgba(255, 255, 255, x < 20 ? 100 : 200));
    auto stencil = Sprite::createWithTexture(std::make_shared<Texture2D>(mask, "mask"));
    // With the anchor at its corner the stencil lies exactly over the 40 x 40 fill. Seen from the
    // clip at (50, 50), probe x 60 is mask column 10 and x 80 is column 30, one in each half.
    stencil->setAnchorPoint({0, 0});
    auto& clip = scene().addChild(std::make_unique<ClippingNode>(std::move(stencil)));
    clip.setAnchorPoint({0, 0});
    clip.setPosition(50, 50);
    clip.addChild(fill({0, 0, 255, 255}, 40, 40));
    struct Case {
        float threshold;
        bool left, right;
    };
    // The alphas are about 0.39 and 0.78 of full. A threshold of 0.5 therefore passes the right
    // half, 0.1 both and 0.9 neither. At 1 both halves show, so that value turns the alpha test
    // off instead of demanding full alpha.
    for (const Case& c :
         {Case{0.5f, false, true}, Case{0.1f, true, true}, Case{0.9f, false, false}, Case{1.f, true, true}}) {
        clip.setAlphaThreshold(c.threshold);
        redraw();
        EXPECT_EQ(probe(60, 70), c.left ? rgba(0, 0, 255) : rgba(0, 0, 0)) << c.threshold;
        EXPECT_EQ(probe(80, 70), c.right ? rgba(0, 0, 255) : rgba(0, 0, 0)) << c.threshold;
    }
}

TEST_F(ClippingTest, NodeCaptureEqualsWhatTheScreenShows) {
    auto& group = scene().addChild(std::make_unique<Node>());
    group.setPosition(40, 30);
    group.setScale(1.f);
    auto& a = group.addChild(fill({255, 128, 0, 255}, 30, 20));
    a.setPosition(0, 0);
    auto picture = std::make_shared<Texture2D>(Image(10, 10, rgba(20, 200, 90, 180)), "semi");
    auto& b = group.addChild(Sprite::createWithTexture(picture));
    // The sprite is centred here, covering x 20..30 and y 13..23 of the group. It overlaps the top
    // of the 30 x 20 fill and stands 3 above it, which makes the box 30 x 23.
    b.setPosition(25, 18);
    auto screen = NodeCapture::captureScreen(director());
    ASSERT_TRUE(screen);
    auto capture = NodeCapture::captureNode(director().getRenderer(), group);
    ASSERT_TRUE(capture);
    Rect box = group.getCascadeBoundingBox();
    ASSERT_EQ(capture->width(), static_cast<int>(box.size.width));
    ASSERT_EQ(capture->height(), static_cast<int>(box.size.height));
    // Where the capture is opaque it matches the screen pixel for pixel.
    int compared = 0;
    for (int y = 0; y < capture->height(); ++y)
        for (int x = 0; x < capture->width(); ++x) {
            auto c = capture->at(x, y);
            // Where the capture is translucent the screen shows the colour already mixed with its
            // background, so the two cannot be equal.
            if (c.a != 255) continue;
            int sx = static_cast<int>(box.getMinX()) + x;
            // The box measures y from the bottom and the picture counts rows from the top. The
            // group's top edge is at 30 + 23 = 53, so capture row 0 is screen row 120 - 53 = 67.
            int sy = screen->height() - static_cast<int>(box.getMaxY()) + y;
            EXPECT_EQ(c, screen->at(sx, sy)) << x << "," << y;
            ++compared;
        }
    // Guards against a pass with nothing compared. The fill has 600 pixels, 530 of them clear of
    // the sprite.
    EXPECT_GT(compared, 500);
    // The half-transparent sprite keeps its alpha in the capture.
    auto corner = capture->at(capture->width() - 2, 1);
    // Row 1 lies above the fill, where the sprite alone draws, so its alpha and green arrive
    // unmixed apart from rounding.
    EXPECT_NEAR(corner.a, 180, 2);
    EXPECT_NEAR(corner.g, 200, 3);
    EXPECT_TRUE(NodeCapture::saveNode(director().getRenderer(), group, dir.file("group.png")));
    auto reread = Image::decodeFile(dir.file("group.png"));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->width(), capture->width());
}

TEST_F(ClippingTest, RenderTexturesKeepWhatWasDrawnIntoThem) {
    RenderTexture target(director().getRenderer(), 50, 40, Rect(0, 0, 50, 40));
    ASSERT_TRUE(target.begin({0, 0, 0, 0}));
    auto layer = fill({10, 20, 250, 255}, 20, 40);
    // The layer belongs to no scene. Visiting it with the identity transform puts its coordinates
    // directly on those of the target.
    layer->visit(director().getRenderer(), AffineTransform::identity());
    target.end();
    auto pixels = target.readPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->at(5, 5), rgba(10, 20, 250));
    EXPECT_EQ(pixels->at(30, 5).a, 0);
    auto texture = target.toTexture();
    ASSERT_TRUE(texture);
    auto& sprite = scene().addChild(Sprite::createWithTexture(texture));
    sprite.setAnchorPoint({0, 0});
    sprite.setPosition(100, 10);
    // World x 105 is texture column 5, inside the fill; x 135 is column 35, still clear, so the
    // black background shows through.
    EXPECT_EQ(probe(105, 15), rgba(10, 20, 250));
    EXPECT_EQ(probe(135, 15), rgba(0, 0, 0));
}

// A translucent fill into a clear target reads back in its own colour, whichever block of
// pixels it starts, ends or lies in, the odd pixels after the last whole block included.
TEST_F(ClippingTest, TranslucentPixelsReadBackInTheirOwnColour) {
    // The fill covers columns 3 to 32, so its two edges and the width of 37 all miss multiples of
    // 4 and 8.
    RenderTexture target(director().getRenderer(), 37, 5, Rect(0, 0, 37, 5));
    ASSERT_TRUE(target.begin({0, 0, 0, 0}));
    auto layer = fill({200, 100, 40, 128}, 30, 5);
    layer->setPosition(3, 0);
    layer->visit(director().getRenderer(), AffineTransform::identity());
    target.end();
    auto pixels = target.readPixels();
    ASSERT_TRUE(pixels);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x) {
            const Image::Pixel p = pixels->at(x, y);
            if (x < 3 || x >= 33) {
                EXPECT_EQ(p.a, 0) << x << "," << y;
                continue;
            }
            EXPECT_NEAR(p.a, 128, 1) << x << "," << y;
            // Colour left multiplied by its alpha would read about 200 * 128 / 255 = 100 here, so
            // 200 shows that it was divided out again.
            EXPECT_NEAR(p.r, 200, 2) << x << "," << y;
            EXPECT_NEAR(p.g, 100, 2) << x << "," << y;
            EXPECT_NEAR(p.b, 40, 2) << x << "," << y;
        }
}

TEST(DrawLifetime, TexturesAndClipsMayOutliveTheirDirector) {
    auto texture = std::make_shared<Texture2D>(Image(8, 8, test::rgba(255, 0, 0)), "kept");
    std::unique_ptr<Node> kept;
    {
        test::HeadlessDirector headless(64, 64, 64.f);
        auto mask = std::make_unique<DrawNode>();
        mask->drawSolidRect({0, 0}, {20, 20}, {255, 255, 255, 255});
        auto& clip = headless.scene().addChild(std::make_unique<ClippingNode>(std::move(mask)));
        clip.addChild(Sprite::createWithTexture(texture));
        // The frames are drawn first so that the clip and the texture have really been used with
        // this renderer before it goes.
        headless.stepFrames(2);
        // Detaching passes ownership to the test; left in the scene, the clip would be destroyed
        // along with the director.
        kept = clip.detachFromParent();
    }
    kept.reset();     // its offscreen targets went with the renderer
    texture.reset();  // so did its renderer texture
    // A second director must still start and draw after those late destructions.
    test::HeadlessDirector again(64, 64, 64.f);
    auto& sprite = again.scene().addChild(Sprite::createWithTexture(std::make_shared<Texture2D>(Image(4, 4), "new")));
    again.stepFrames(1);
    EXPECT_TRUE(sprite.getTexture());
}

}  // namespace
}  // namespace eng
