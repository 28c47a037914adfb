/*
 * Checks keyframe clips from the sampling of one curve up to a node that plays clips loaded from
 * files. Small builders make the clip JSON, which is turned into a clip bound to a node; playing
 * it and advancing the test director's clock then moves the node's properties and fires named
 * events. The last tests write clips to the temp directory and let CreatorAnimation load, switch
 * and look them up by path or index. Times are in seconds, and the expected values depend on a
 * first update that happens inside play itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/component/AnimationClip.h"
#include "core/component/CreatorAnimation.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// Builds one curve as an array of frame and value pairs; the callers list the keys in rising time
// order.
Json keys(std::initializer_list<std::pair<double, Json>> list) {
    Json out = Json::array();
    for (const auto& [frame, value] : list) out.push_back({{"frame", frame}, {"value", value}});
    return out;
}

// The props given here drive the clip's own node; curves for descendants go under "paths" beside
// them, as a later test adds by hand. In these tests wrapMode 1 plays once and 2 loops.
Json clipOf(Json props, double duration, int wrapMode = 1, Json events = Json::array(), double sample = 60,
            double speed = 1) {
    return {{"sample", sample},      {"speed", speed},   {"wrapMode", wrapMode},
            {"_duration", duration}, {"events", events}, {"curveData", {{"props", props}}}};
}

TEST(AnimationClipSample, KeyTimesAndTheRangeOutsideTheKeys) {
    // Outside the keys the nearest key's value holds: 0.0 gives 0 and 1.02 gives 10. Between them
    // it is linear, so 0.75 lies halfway from 0.5 to 1.0 and gives 5.
    const Json linear = keys({{0.5, 0}, {1.0, 10}});
    struct Case {
        double t;
        double expected;
    } cases[] = {{0.0, 0}, {0.5, 0}, {0.75, 5}, {1.0, 10}, {1.02, 10}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AnimationClip::sample(linear, c.t).get<double>(), c.expected) << c.t;

    const Json position = keys({{0, Json::array({0, 0})}, {1, Json::array({10, 20})}});
    EXPECT_EQ(AnimationClip::sample(position, 0.5), Json::array({5.0, 10.0}));
    EXPECT_EQ(AnimationClip::sample(position, 3), Json::array({10, 20}));

    // Booleans are not blended: the earlier key holds up to the very time of the next one, where
    // the new value takes over.
    const Json active = keys({{0, true}, {0.5, false}});
    EXPECT_EQ(AnimationClip::sample(active, 0.49), true);
    EXPECT_EQ(AnimationClip::sample(active, 0.5), false);

    EXPECT_TRUE(AnimationClip::sample(keys({{0, 1}}), 0).is_null()) << "one key applies nothing";
}

class AnimationClipTest : public eng::test::HeadlessDirectorTest {
protected:
    // Makes the target node on first use. The scene owns it, and the fixture keeps a plain pointer
    // so that later calls return the same node.
    eng::Node& node() {
        if (!node_) node_ = &scene().addChild(std::make_unique<eng::Node>());
        return *node_;
    }
    eng::Node* node_ = nullptr;
};

// At speed 2 the update inside play moves 2 * 1/60 = 1/30 s. Half a second more adds 1.0 and
// passes the duration of 1, so x rests on its last key, 100. A little later the clip has stopped
// and its time is back at 0.
TEST_F(AnimationClipTest, SpeedScalesTheTimelineAndTheEndHoldsTheLastKey) {
    auto clip =
        AnimationClip::createFromJson(clipOf({{"x", keys({{0, 0}, {1, 100}})}}, 1, 1, Json::array(), 60, 2), node());
    clip->play();
    EXPECT_NEAR(clip->getTime(), 1.0 / 30, 1e-6) << "one update at once moves 1/30 s";
    headless.advance(0.5);
    EXPECT_FLOAT_EQ(node().getPositionX(), 100);
    headless.advance(0.1);
    EXPECT_FALSE(clip->isPlaying()) << "a plain clip stops after its end";
    EXPECT_EQ(clip->getTime(), 0);
}

TEST_F(AnimationClipTest, ALoopRestartsOneFrameInSoAnEventAtZeroFiresOnlyOnce) {
    const Json events = Json::array(
        {{{"frame", 0}, {"func", "start"}, {"params", 1}}, {{"frame", 0.5}, {"func", "middle"}, {"params", "half"}}});
    auto clip = AnimationClip::createFromJson(clipOf({{"opacity", keys({{0, 0}, {1, 255}})}}, 1, 2, events), node());
    auto handlers = std::make_shared<AnimationClip::EventHandlers>();
    std::vector<std::string> fired;
    (*handlers)["start"] = [&](const Json& p) { fired.push_back("start" + p.dump()); };
    (*handlers)["middle"] = [&](const Json& p) { fired.push_back(p.get<std::string>()); };
    clip->registerAnimationEventHandlers(handlers);
    clip->play();
    // In 2.6 s of a one-second loop the middle event is passed near 0.5, 1.5 and 2.5, hence three
    // entries. A restart lands past time 0, so the start event is not met again.
    headless.advance(2.6);
    EXPECT_EQ(fired, (std::vector<std::string>{"start1", "half", "half", "half"}));
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(AnimationClipTest, HandlerErrorsAndUnknownPropertiesDoNotStopTheClip) {
    // Both events sit at time 0 with the failing one first, so the second can run only if the
    // error is held to its own handler. The unknown "glow" curve likewise comes before "y", which
    // must still reach 10.
    const Json events = Json::array({{{"frame", 0}, {"func", "bad"}}, {{"frame", 0}, {"func", "good"}}});
    auto clip = AnimationClip::createFromJson(
        clipOf({{"glow", keys({{0, 1}, {1, 2}})}, {"y", keys({{0, 0}, {1, 10}})}}, 1, 1, events), node());
    auto handlers = std::make_shared<AnimationClip::EventHandlers>();
    bool good = false;
    (*handlers)["bad"] = [](const Json&) { throw std::runtime_error("handler failed"); };
    (*handlers)["good"] = [&](const Json&) { good = true; };
    clip->registerAnimationEventHandlers(handlers);
    clip->play();
    headless.advance(1.1);
    EXPECT_TRUE(good);
    EXPECT_FLOAT_EQ(node().getPositionY(), 10);
}

TEST_F(AnimationClipTest, CreatorAnimationPlaysByIndexAndDescendantCurvesJoinAFrameLater) {
    const std::string dir = ::testing::TempDir();
    const std::string first = dir + "clip_open.json";
    const std::string second = dir + "clip_close.json";
    std::ofstream(first) << clipOf({{"x", keys({{0, 0}, {1, 50}})}}, 1).dump();
    Json close = clipOf(Json::object(), 1, 1, Json::array({{{"frame", 0.1}, {"func", "closed"}}}));
    // The key is a slash-separated path of child names below the animated node, so it matches the
    // "btn" and "label" children added further down.
    close["curveData"]["paths"] = {{"btn/label", {{"props", {{"active", keys({{0, true}, {0.5, false}})}}}}}};
    std::ofstream(second) << close.dump();

    auto animation = std::make_unique<CreatorAnimation>();
    animation->init(first, {first, second});
    // With play on load no explicit play call is needed: the first clip is already running after
    // the node has joined the scene and time has passed.
    animation->setPlayOnLoad(true);
    eng::Node& button = animation->addChild(std::make_unique<eng::Node>(), 0, "btn");
    eng::Node& label = button.addChild(std::make_unique<eng::Node>(), 0, "label");
    CreatorAnimation& node = scene().addChild(std::move(animation));
    headless.advance(0.5);
    ASSERT_NE(node.getClip(first), nullptr);
    EXPECT_TRUE(node.getClip(first)->isPlaying());
    EXPECT_GT(node.getPositionX(), 0);

    int closed = 0;
    node.onAnimationEvent([&](const Json&) { ++closed; }, "closed");
    // Clip indices start at 1, so 2 is the second path given to init. Starting it stops the first
    // clip.
    node.playClipByIndex(2);
    EXPECT_FALSE(node.getClip(first)->isPlaying());
    EXPECT_EQ(node.getPlayingClip(), node.getClip(second));
    // After 0.3 s the event at 0.1 has fired but the label's key at 0.5 is still ahead. The next
    // 0.3 s crosses it and hides the label.
    headless.advance(0.3);
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(closed, 1);
    headless.advance(0.3);
    EXPECT_FALSE(label.isVisible());

    // A replaced handler table is seen from the next play on.
    node.unAllAnimationEvent();
    node.playClipByPath(second);
    // Long enough for the whole one-second clip, including its event at 0.1, so an unchanged count
    // shows that the listener is really gone.
    headless.advance(1.2);
    EXPECT_EQ(closed, 1);
}

// Two different misses: a path that was added but has no file still yields a clip object that
// never starts, while a path that was never added leaves no playing clip at all.
TEST_F(AnimationClipTest, AMissingClipPlaysNothing) {
    auto animation = std::make_unique<CreatorAnimation>();
    CreatorAnimation& node = scene().addChild(std::move(animation));
    node.addClipsByPath("no/such/clip.json");
    node.playClipByPath("no/such/clip.json");
    EXPECT_FALSE(node.getPlayingClip()->isPlaying());
    node.playClipByPath("never/added.json");
    EXPECT_EQ(node.getPlayingClip(), nullptr);
}

}  // namespace
