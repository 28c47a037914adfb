/*
 * Runs progress timers, grid layout, particles, frame animations and skeletons in a scene without
 * a real display or real waiting. A test writes the small pictures and descriptions it needs, adds
 * the node, moves the virtual clock with stepFrames() or advance(), and then reads pixels through
 * probe() or asks the node for its state. Sixty frames make one second, so 15 steps are 0.25 s.
 * Scene y grows upwards, while the rows of an Image count from the top.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixtures.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/FrameAnimation.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"

namespace eng {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

class AnimatedNodes : public test::UiTest {};

TEST_F(AnimatedNodes, RadialProgressFillsClockwiseFromTwelve) {
    auto& timer = scene().addChild(ProgressTimer::create(director(), png("ring.png", 40, 40, kWhite)));
    timer.setPosition(100, 60);  // spans 80..120 x 40..80
    timer.setPercentage(25);
    // A quarter clockwise from twelve covers the upper right alone. At 75 percent the lower right
    // and lower left join it, and the upper left stays empty.
    EXPECT_EQ(probe(110, 70), kWhite);  // upper right quarter
    EXPECT_NE(probe(90, 70), kWhite);
    EXPECT_NE(probe(110, 50), kWhite);
    timer.setPercentage(75);
    EXPECT_EQ(probe(110, 50), kWhite);
    EXPECT_EQ(probe(90, 50), kWhite);
    EXPECT_NE(probe(90, 70), kWhite);
    timer.setType(ProgressTimer::Type::BAR);
    // The bar grows from the left edge and along x only, so 50 percent fills x 80 to 100: 90 is
    // inside and 110 is not.
    timer.setMidpoint({0, 0});
    timer.setBarChangeRate({1, 0});
    timer.setPercentage(50);
    EXPECT_EQ(probe(90, 70), kWhite);
    EXPECT_NE(probe(110, 70), kWhite);
}

TEST_F(AnimatedNodes, GridLayoutPlacesChildrenByFillOrderAndMargin) {
    auto& grid = scene().addChild(std::make_unique<Layout>(Layout::Type::GRID));
    grid.setContentSize({240, 88});
    grid.setGridFillOrder(GridFillOrder::TOP_RIGHT_TO_LEFT);
    for (int i = 0; i < 7; ++i) {
        auto card = std::make_unique<Node>();
        card->setContentSize({38, 43});
        card->setScale(1);
        Node& c = grid.addChild(std::move(card));
        grid.setLayoutParameter(c, LayoutParameter{Margin{0, 0, 1, 0}});
    }
    grid.doLayout();
    const auto& kids = grid.getChildren();
    // Each card takes 38 + 1 = 39 units and six fit into 240, the sixth starting at 240 - 234 = 6.
    // The seventh starts a second row at y 88 - 86 = 2.
    EXPECT_EQ(kids[0]->getBoundingBox(), Rect(240 - 1 - 38, 88 - 43, 38, 43));
    EXPECT_EQ(kids[5]->getBoundingBox().getMinX(), 240 - 39 * 6);
    EXPECT_EQ(kids[6]->getBoundingBox(), Rect(240 - 1 - 38, 88 - 86, 38, 43));  // second row
}

TEST_F(AnimatedNodes, ParticlesFromAPlistWithMissingKeysRunOnTheVirtualClock) {
    const std::string plist = write("spark.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
    <key>maxParticles</key><integer>30</integer>
    <key>particleLifespan</key><real>3</real>
    <key>duration</key><real>1</real>
    <key>textureFileName</key><string>dot.png</string>
  </dict></plist>)");
    png("dot.png", 4, 4, kWhite);
    auto& system = scene().addChild(ParticleSystem::create(director(), plist, 3));
    system.setAutoRemoveOnFinish(true);
    // Taken while the node is alive: it removes itself later, after which the plain reference must
    // not be used and this handle tells that it is gone.
    NodeRef ref = system.getRef();
    headless.stepFrames(30);
    EXPECT_EQ(system.emitter().emittedCount(), 5u);  // 30 / 3 s = 10 a second
    headless.advance(0.5);
    EXPECT_EQ(system.emitter().emittedCount(), 10u);
    EXPECT_FALSE(system.isActive());
    // Emission ended at 1 s, so the last particle dies at about 4 s; this step reaches 4.2 s.
    headless.advance(3.2);  // the last ones live out their three seconds
    EXPECT_FALSE(ref);

    // An unreadable description still makes a working emitter from the defaults.
    auto& fallback = scene().addChild(ParticleSystem::create(director(), file("absent.plist")));
    headless.advance(1.0);
    EXPECT_GT(fallback.getParticleCount(), 0u);
}

TEST_F(AnimatedNodes, FreeParticlesStayWhereTheyWereEmittedRelativeOnesFollow) {
    ParticleConfig still;
    // One motionless particle with a long life makes the pixels predictable: it is 10 wide, so
    // around x 40 it covers 35 to 45. At 100 a second it appears within the first two frames.
    still.maxParticles = 1;
    still.life = 10;
    still.emissionRate = 100;
    still.speed = 0;
    still.startSize = 10;
    still.endColor = still.startColor;  // stays opaque white
    auto texture = Sprite::create(director(), png("dot.png", 4, 4, kWhite))->getTexture();
    auto& free = scene().addChild(std::make_unique<ParticleSystem>(still, texture));
    auto& relative = scene().addChild(std::make_unique<ParticleSystem>(still, texture));
    relative.setPositionType(ParticleSystem::PositionType::RELATIVE);
    free.setPosition(40, 30);
    relative.setPosition(40, 90);
    headless.stepFrames(2);
    ASSERT_EQ(free.getParticleCount(), 1u);
    EXPECT_EQ(probe(40, 30), kWhite);
    free.setPosition(160, 30);
    relative.setPosition(160, 90);
    EXPECT_EQ(probe(40, 30), kWhite);  // left behind
    EXPECT_NE(probe(160, 30), kWhite);
    EXPECT_EQ(probe(160, 90), kWhite);  // carried along
    EXPECT_NE(probe(40, 90), kWhite);
}

TEST_F(AnimatedNodes, FrameAnimationOnceWithCallbackAndRemoveSelf) {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (const auto& [name, colour] : {std::pair{"a.png", kRed}, {"b.png", kGreen}, {"c.png", kBlue}}) {
        frames.push_back(Sprite::create(director(), png(name, 10, 10, colour))->getSpriteFrame());
    }
    FrameAnimation anim{frames, 0.1f};
    auto& sprite = scene().addChild(Sprite::createWithSpriteFrame(frames[0]));
    sprite.setPosition(100, 60);
    NodeRef ref = sprite.getRef();
    int done = 0;
    // Plays once after a delay of 0.2 s, then calls back and removes the sprite. The frames change
    // at 0.3 and 0.4 s and the end comes at 0.5 s. The checks at 0.25, 0.35, 0.45 and 0.55 s fall
    // between those moments, so rounding cannot tip them.
    anim.play(sprite, {false, 0.2f, true, [&] { ++done; }});
    headless.advance(0.25);
    EXPECT_EQ(sprite.getSpriteFrame(), frames[0]);
    headless.advance(0.1);
    EXPECT_EQ(sprite.getSpriteFrame(), frames[1]);
    headless.advance(0.1);
    EXPECT_EQ(sprite.getSpriteFrame(), frames[2]);
    EXPECT_EQ(done, 0);
    headless.advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref);

    // Starts on the last picture, so that seeing the first one proves the animation has set it.
    auto& looping = scene().addChild(Sprite::createWithSpriteFrame(frames[2]));
    anim.play(looping, {true, 0.05f, false, {}});
    headless.advance(0.05 + 0.35);  // three frames and a half into the loop: the first again
    EXPECT_EQ(looping.getSpriteFrame(), frames[0]);
}

// Shared by the skeleton tests below, whose numbers depend on it. The arm bone stands 10 to the
// right of the root, so a skeleton at x 100 draws the 20 x 10 picture centred on x 110. The spin
// lasts 0.5 s, turns the arm evenly to 90 degrees and fires hit halfway.
const char* kSkeletonJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "ghost", "bone": "arm", "attachment": "ghost"}],
  "skins": {"default": {"arm": {"arm": {"width": 20, "height": 10}}, "ghost": {"ghost": {"width": 5, "height": 5}}}},
  "events": {"hit": {}},
  "animations": {"spin": {
    "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}},
    "events": [{"time": 0.25, "name": "hit"}]
  }}
})";

TEST_F(AnimatedNodes, SkeletonPlaysWhatItCanWithAMissingRegion) {
    png("skel.png", 32, 32, kRed);
    write("skel.atlas",
          "\nskel.png\nsize: 32,32\nformat: RGBA8888\narm\n  rotate: false\n  xy: 0, 0\n  size: 20, 10\n");
    auto& skel =
        scene().addChild(SkeletonAnimation::create(director(), write("skel.json", kSkeletonJson), file("skel.atlas")));
    skel.setPosition(100, 60);
    EXPECT_EQ(skel.drawableSlotCount(), 1u);  // the ghost has no region
    EXPECT_FALSE(skel.setAnimation(0, "fly", true));
    ASSERT_TRUE(skel.setAnimation(0, "spin", true));
    int passes = 0, hits = 0;
    skel.setCompleteListener([&](SkeletonAnimation&, const std::string& name) {
        EXPECT_EQ(name, "spin");
        ++passes;
    });
    skel.setEventListener([&](SkeletonAnimation&, const EventData& e) { hits += e.name == "hit"; });
    EXPECT_EQ(probe(110, 60), kRed);  // setup pose: the arm's picture lies along x
    headless.stepFrames(15);          // 0.25 s: 45 degrees
    EXPECT_NEAR(skel.pose().bones()[1].rotation, 45.f, 0.01f);
    // Brings the time to 1.001 s, just past the second pass so that rounding cannot hold it back.
    // Passes end at 0.5 and 1.0 s, and hits fall at 0.25 and 0.75 s.
    headless.advance(1.0 - 0.25 + 0.001);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(hits, 2);
    // At double speed 0.5 s of clock time plays 1 s of animation, which is two more passes.
    skel.setTimeScale(2);
    headless.advance(0.5);
    EXPECT_EQ(passes, 4);
}

TEST_F(AnimatedNodes, SkeletonBoxIsWhereItsPoseDraws) {
    png("box.png", 32, 32, kRed);
    write("box.atlas", "\nbox.png\nsize: 32,32\narm\n  xy: 0, 0\n  size: 20, 10\n");
    auto& skel =
        scene().addChild(SkeletonAnimation::create(director(), write("box.json", kSkeletonJson), file("box.atlas")));
    skel.setPosition(100, 60);
    auto expectBox = [&](float x0, float y0, float x1, float y1) {
        const Rect box = skel.getCascadeBoundingBox();
        EXPECT_NEAR(box.getMinX(), x0, 0.01f);
        EXPECT_NEAR(box.getMinY(), y0, 0.01f);
        EXPECT_NEAR(box.getMaxX(), x1, 0.01f);
        EXPECT_NEAR(box.getMaxY(), y1, 0.01f);
    };
    EXPECT_EQ(skel.getContentSize().width, 0.f) << "no content size of its own";
    expectBox(100, 55, 120, 65);  // the arm's picture along x around the bone at 110
    // Not looping matters: the pose has to hold its last angle at 0.5 s, where a loop would start
    // again at 0 degrees. The quarter turn about (110, 60) swaps the half sizes 10 and 5, giving
    // 105 to 115 by 50 to 70.
    ASSERT_TRUE(skel.setAnimation(0, "spin", false));
    headless.advance(0.5);
    expectBox(105, 50, 115, 70);  // turned upright
}

TEST_F(AnimatedNodes, SkeletonRegionStoredTurnedIsDrawnUpright) {
    // Upright the picture is 20 x 10, red on the left and green on the right; the page
    // holds it turned counter-clockwise (green on top).
    Image page(32, 32, Image::Pixel{0, 0, 0, 0});
    // The atlas below gives the upright size of 20 x 10, while the turned picture takes 10 x 20
    // pixels here. Undoing the turn in the wrong direction would swap the two colours at the
    // probes.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x) page.set(x, y, y < 10 ? kGreen : kRed);
    }
    page.savePng(file("turned.png"));
    write("turned.atlas", "\nturned.png\nsize: 32,32\narm\n  rotate: true\n  xy: 0, 0\n  size: 20, 10\n");
    auto& skel = scene().addChild(
        SkeletonAnimation::create(director(), write("turned.json", kSkeletonJson), file("turned.atlas")));
    skel.setPosition(100, 60);  // the arm bone stands at x 110: its picture spans 100 to 120
    EXPECT_EQ(probe(104, 60), kRed);
    EXPECT_EQ(probe(116, 60), kGreen);
}

TEST_F(AnimatedNodes, SkeletonTrimmedRegionKeepsItsPlaceInTheAttachment) {
    // The 20 x 10 picture was trimmed to its right half (10 x 10, offset 10).
    png("trim.png", 16, 16, kGreen);
    write("trim.atlas", "\ntrim.png\nsize: 16,16\narm\n  xy: 0, 0\n  size: 10, 10\n  orig: 20, 10\n  offset: 10, 0\n");
    auto& skel =
        scene().addChild(SkeletonAnimation::create(director(), write("trim.json", kSkeletonJson), file("trim.atlas")));
    skel.setPosition(100, 60);  // the attachment box spans 100 to 120; the picture only 110 to 120
    // Stretching the trimmed picture over the whole attachment, or ignoring its offset of 10,
    // would put green at x 104.
    EXPECT_NE(probe(104, 60), kGreen);
    EXPECT_EQ(probe(116, 60), kGreen);
}

}  // namespace
}  // namespace eng
