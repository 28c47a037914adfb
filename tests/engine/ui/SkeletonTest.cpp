/*
 * Reads a small skeleton and a texture atlas from text, then checks the parsed data, sampled poses
 * and playback. SkeletonJson::read fills a SkeletonData, which SkeletonPose samples at a given
 * time and SkeletonTrack plays forward, calling back for events and finished passes. The pose and
 * track tests use pointers or references to an animation inside the fixture's data, so that data
 * must outlive them. Entries the reader cannot use are dropped and listed as problems while the
 * rest still loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonJson.h"
#include "engine/ui/skeleton/SkeletonPose.h"
#include "engine/ui/skeleton/SkeletonTrack.h"

namespace eng {
namespace {

// Root with an arm; the arm turns 0 -> 90 -> 0 over one second and moves; the
// hand slot switches its picture at 0.5 s; an event fires at 0 and at 0.75 s.
const char* kSkeleton = R"({
  "skeleton": {"spine": "3.8.99", "hash": "ignored"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0, "length": 50},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "hand", "attachment": "open", "color": "ff000080"},
    {"name": "ghost", "bone": "nowhere"}
  ],
  "skins": {"default": {
    "body": {"body": {"width": 40, "height": 20}},
    "hand": {"open": {"width": 8, "height": 8}, "fist": {"width": 6, "height": 6, "path": "hand_fist"},
             "net": {"type": "mesh", "uvs": []}}
  }},
  "events": {"beat": {"int": 3}},
  "animations": {
    "wave": {
      "bones": {
        "arm": {
          "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}],
          "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 4, "y": 6}],
          "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 0.5}],
          "shear": [{"time": 0}]
        },
        "missing": {"rotate": [{"time": 0, "angle": 5}]}
      },
      "slots": {
        "hand": {
          "attachment": [{"time": 0.5, "name": "fist"}],
          "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]
        }
      },
      "events": [{"time": 0, "name": "beat"}, {"time": 0.75, "name": "beat", "int": 9},
                 {"time": 0.8, "name": "unknown"}],
      "drawOrder": []
    }
  }
})";

class SkeletonFixture : public ::testing::Test {
protected:
    // The skeleton has broken entries on purpose and read must still return true. A failed ASSERT
    // here keeps the test body from running on half-read data.
    void SetUp() override { ASSERT_TRUE(SkeletonJson::read(kSkeleton, data, problems)); }
    SkeletonData data;
    std::vector<std::string> problems;
};

TEST_F(SkeletonFixture, BrokenReferencesAreDroppedAndReported) {
    EXPECT_EQ(data.bones.size(), 3u);
    EXPECT_EQ(data.slots.size(), 2u);  // the slot on a missing bone is dropped
    // The count is exact, so the shear keys, the draw order and the extra header field must pass
    // without a report.
    EXPECT_EQ(problems.size(), 4u);    // ghost slot, mesh, missing bone, undeclared event
    const SkeletonAnimationData* wave = data.findAnimation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->duration, 1.0f);
    // One entry each for the arm's rotate, translate and scale keys, not one per bone. Shear and
    // the keys of the missing bone add none.
    EXPECT_EQ(wave->bones.size(), 3u);
    // The event at 0.8 s names nothing declared, so it is dropped and the two beats stay.
    EXPECT_EQ(wave->events.size(), 2u);
    // Index 1 is the hand slot. The fist names a path of its own, which is kept apart from the
    // attachment's name.
    EXPECT_EQ(data.findAttachment(1, "fist")->path, "hand_fist");
    EXPECT_EQ(data.findAttachment(1, "net"), nullptr);
}

// Keyed translation adds to the bone's own position: the arm sits at x 10, so a key of x 4 gives
// 14. Between keys values are interpolated, so at 0.25 s rotation is halfway from 0 to 90 and
// scale x a quarter of the way from 1 to 2.
TEST_F(SkeletonFixture, SampledPoseEqualsKeyedValues) {
    const SkeletonAnimationData& wave = *data.findAnimation("wave");
    SkeletonPose pose(data);
    struct Case {
        float time, rotation, x, y, scaleX;
        const char* attachment;
    };
    const Case cases[] = {
        {0.0f, 0, 10, 0, 1, "open"},     {0.25f, 45, 10, 0, 1.25f, "open"},  // translate holds its stepped first key
        {0.5f, 90, 14, 6, 1.5f, "fist"}, {1.0f, 0, 14, 6, 2, "fist"},
        {3.0f, 0, 14, 6, 2, "fist"},  // past the end holds the last keys
    };
    // One pose serves all the rows, so each apply must give the values of its own time, whatever
    // was applied before.
    for (const Case& c : cases) {
        pose.apply(wave, c.time);
        const BonePose& arm = pose.bones()[1];
        EXPECT_NEAR(arm.rotation, c.rotation, 1e-4) << c.time;
        EXPECT_NEAR(arm.x, c.x, 1e-4) << c.time;
        EXPECT_NEAR(arm.y, c.y, 1e-4) << c.time;
        EXPECT_NEAR(arm.scaleX, c.scaleX, 1e-4) << c.time;
        EXPECT_EQ(pose.slots()[1].attachment, c.attachment) << c.time;
    }
    // World transform of the hand at 0.5 s: the arm turned 90 degrees carries it up.
    pose.apply(wave, 0.5f);
    const BonePose& hand = pose.bones()[2];
    EXPECT_NEAR(hand.worldX, 14.0f, 1e-3);
    // The hand lies 50 along the arm, stretched by the arm's scale x of 1.5 to 75. Turned by 90
    // degrees that points straight up from the arm's y of 6, giving 81.
    EXPECT_NEAR(hand.worldY, 6.0f + 50.0f * 1.5f, 1e-3);
    EXPECT_NEAR(hand.worldRotation(), 90.0f, 1e-3);
    // Halfway from opaque to clear. The keyed colour replaces the slot's own: multiplying with the
    // slot's alpha of 80 hex would give about 0.25.
    EXPECT_NEAR(pose.slots()[1].color.a, 0.5f, 1e-4);
}

// Two and a half passes of a one-second animation. Each beat without a number of its own reports
// the declared 3, the other its 9. The third pass ends at 0.5 s, before its second beat, so the
// list stops at 3.
TEST_F(SkeletonFixture, LoopWrapsAndCompletesOncePerPass) {
    const SkeletonAnimationData& wave = *data.findAnimation("wave");
    SkeletonTrack track;
    track.setAnimation(&wave, true);
    int completes = 0;
    std::vector<int> events;
    const auto onEvent = [&](const EventData& e) { events.push_back(e.intValue); };
    const auto onComplete = [&] { ++completes; };
    for (int i = 0; i < 150; ++i) track.update(1.0f / 60.0f, onEvent, onComplete);  // 2.5 s
    EXPECT_EQ(completes, 2);
    // The tolerance leaves room for the rounding of 150 added float steps.
    EXPECT_NEAR(track.time(), 0.5f, 1e-3);
    EXPECT_EQ(events, (std::vector<int>{3, 9, 3, 9, 3}));

    // Double time scale: a one-second pass ends after half a second.
    SkeletonTrack once;
    once.setAnimation(&wave, false);
    once.setTimeScale(2);
    completes = 0;
    // 120 steps at double speed make four seconds of animation time, far past the end, yet
    // completion is reported once and the time stays at 1.
    for (int i = 0; i < 120; ++i) once.update(1.0f / 60.0f, nullptr, onComplete);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(once.finished());
    EXPECT_FLOAT_EQ(once.time(), 1.0f);
}

// A single step of 5 s crosses several passes and their beats. The first callback takes the
// animation away, so update must notice this after calling out and not go on with the old one.
TEST_F(SkeletonFixture, CallbackReplacingTheAnimationStopsTheStep) {
    const SkeletonAnimationData& wave = *data.findAnimation("wave");
    SkeletonTrack track;
    track.setAnimation(&wave, true);
    int events = 0;
    track.update(
        5.0f,
        [&](const EventData&) {
            ++events;
            track.setAnimation(nullptr, false);
        },
        nullptr);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(track.animation(), nullptr);
}

// Broken text and a valid array are both refused. An object is accepted even when its fields have
// the wrong types; those are skipped and leave no bones.
TEST(SkeletonJson, TextThatIsNotAnObjectIsRefused) {
    SkeletonData data;
    std::vector<std::string> problems;
    EXPECT_FALSE(SkeletonJson::read("[1, 2", data, problems));
    EXPECT_FALSE(SkeletonJson::read("[]", data, problems));
    EXPECT_TRUE(SkeletonJson::read(R"({"bones": 7, "slots": [1], "animations": {"a": 3}})", data, problems));
    EXPECT_TRUE(data.bones.empty());
}

// The region "ring" uses separate xy, size, orig and offset lines, while "dot" packs x, y, width
// and height into bounds. Both ways of writing rotate, true and 90, must give a rotated region.
TEST(SkeletonAtlas, ReadsClassicAndNewerRegionFields) {
    const char* atlas = R"(
loading.png
size: 128,64
format: RGBA8888
filter: Linear,Linear
repeat: none
ring
  rotate: true
  xy: 2, 4
  size: 30, 20
  orig: 32, 24
  offset: 1, 2
  index: -1
dot
  bounds: 40, 2, 10, 12
  rotate: 90

second.png
size: 16,16
spark
  xy: 0, 0
  size: 16, 16
)";
    SkeletonAtlas a;
    // The literal opens with a line break, so a blank line before the first page name must be
    // accepted.
    ASSERT_TRUE(a.parse(atlas));
    ASSERT_EQ(a.pages().size(), 2u);
    EXPECT_EQ(a.pages()[0].file, "loading.png");
    EXPECT_EQ(a.pages()[0].width, 128);
    const auto* ring = a.findRegion("ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->rotated);
    EXPECT_EQ(ring->x, 2);
    EXPECT_EQ(ring->height, 20);
    EXPECT_EQ(ring->origWidth, 32);
    EXPECT_EQ(ring->offsetY, 2);
    const auto* dot = a.findRegion("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->rotated);
    // Width stays as written in the text, not swapped for the rotation.
    EXPECT_EQ(dot->width, 10);
    // Without an orig line the original size falls back to the region's own, here 12 high.
    EXPECT_EQ(dot->origHeight, 12);
    // Pages count from 0, and the blank line before second.png ends the first page.
    EXPECT_EQ(a.findRegion("spark")->page, 1);
    EXPECT_EQ(a.findRegion("absent"), nullptr);
    EXPECT_FALSE(SkeletonAtlas().parse(""));
}

}  // namespace
}  // namespace eng
