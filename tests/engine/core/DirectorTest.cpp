/*
 * Checks the director: the mapping from frame pixels to design units, work queued for later
 * frames, application events, the main loop, services and the change of scene. Much of it is about
 * timing, so the tests call update frame by frame and compare what has run after each one. Tests
 * that need a particular size or lifetime build their own headless director, which becomes the
 * current instance for as long as it is the newest one alive.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirector;
using test::HeadlessDirectorTest;

TEST(DirectorResolution, FixedWidthDesignFollowsTheFrameAspect) {
    struct Case {
        int w, h;
        float designWidth;
        float designHeight;
    };
    // The design width is fixed and the height follows from the scale. For 1024x768 the scale is
    // 1024 / 1334, about 0.7676, and 768 divided by it is 1000.5. For 2436x1125 it is 1.5, which
    // gives 750.
    const Case cases[] = {
        {1334, 750, 1334.f, 750.f},
        {1024, 768, 1334.f, 1000.5f},  // 4:3
        {2436, 1125, 1624.f, 750.f},   // a wide phone with the wide design
        {667, 375, 1334.f, 750.f},     // half size, same design
    };
    for (const Case& c : cases) {
        HeadlessDirector h(c.w, c.h, c.designWidth);
        Director& d = h.director();
        EXPECT_FLOAT_EQ(d.getVisibleSize().width, c.designWidth);
        EXPECT_NEAR(d.getVisibleSize().height, c.designHeight, 0.01f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.getScale(), c.w / c.designWidth);
        EXPECT_EQ(d.getFrameSize(), (Size{static_cast<float>(c.w), static_cast<float>(c.h)}));
        EXPECT_EQ(d.getSafeArea(), Rect(Vec2{}, d.getVisibleSize()));
    }
}

class DirectorTest : public HeadlessDirectorTest {};

TEST_F(DirectorTest, FrameAndDesignChangeAtRunTime) {
    int resizes = 0;
    director().addAppEventListener(AppEvent::Resize, [&] { ++resizes; });
    // The width still maps to 1334 units, so the scale falls to 750 / 1334 and the visible height
    // grows to about 2372.7.
    director().setFrameSize(750, 1334);  // portrait
    EXPECT_EQ(resizes, 1);
    EXPECT_NEAR(director().getVisibleSize().height, 1334.f * 1334.f / 750.f, 0.01f);
    // With the design as wide as the frame, one unit is one pixel and the height equals the 1334
    // pixels of the frame.
    director().setDesignWidth(750.f);
    EXPECT_FLOAT_EQ(director().getVisibleSize().height, 1334.f);
    EXPECT_FLOAT_EQ(director().getScale(), 1.f);
    // A captured frame has the size of the frame in pixels.
    SurfacePtr s = director().captureFrame();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 750);
    EXPECT_EQ(s->h, 1334);
    // Frame pixels (y down) and world points (y up) meet at the corners.
    EXPECT_EQ(director().convertToWorld(Vec2{0.f, 1334.f}), (Vec2{0.f, 0.f}));

    director().setSafeArea(Rect(0.f, 40.f, 750.f, 1254.f));
    EXPECT_EQ(director().getSafeArea(), Rect(0.f, 40.f, 750.f, 1254.f));
}

TEST_F(DirectorTest, PostedWorkRunsOnTheNextFrameOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    std::atomic<int> posted{0};
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        // The worker only queues the callbacks. They run in update on the main thread, which is
        // why ranOn can be a plain vector without a lock.
        for (int i = 0; i < 100; ++i) director().post([&] { ranOn.push_back(std::this_thread::get_id()); });
        posted = 1;
    });
    worker.join();
    // The worker has finished by now, so an empty list shows that post does not run its work at
    // once.
    EXPECT_TRUE(ranOn.empty());
    director().update(Director::kFrameInterval);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, mainId);

    // Next tick: not the current frame, the one after; and posting while draining waits too.
    std::vector<int> order;
    // The first update runs 1, which queues 3 and then 2. In the next frame posted work comes
    // before next-tick work, so 2 runs ahead of 3 although it was queued later.
    director().nextTick([&] {
        order.push_back(1);
        director().nextTick([&] { order.push_back(3); });
        director().post([&] { order.push_back(2); });
    });
    director().update(Director::kFrameInterval);
    EXPECT_EQ(order, (std::vector<int>{1}));
    director().update(Director::kFrameInterval);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DirectorTest, ApplicationEventsAndTheBackKeyOnRelease) {
    std::vector<std::string> log;
    auto& owner = scene().addChild(std::make_unique<Node>());
    director().addAppEventListener(
        AppEvent::BackKey, [&] { log.push_back("back"); }, &owner);
    // This id is kept because the listener is removed by it below. The second Background event
    // then adds nothing to the log.
    const uint64_t bg = director().addAppEventListener(AppEvent::Background, [&] { log.push_back("bg"); });
    director().addAppEventListener(AppEvent::Foreground, [&] { log.push_back("fg"); });
    director().dispatchKey(SDLK_ESCAPE, true);
    EXPECT_TRUE(log.empty());  // pressing does nothing
    director().dispatchKey(SDLK_ESCAPE, false);
    director().dispatchAppEvent(AppEvent::Background);
    director().removeAppEventListener(bg);
    director().dispatchAppEvent(AppEvent::Background);
    director().dispatchAppEvent(AppEvent::Foreground);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "bg", "fg"}));

    scene().removeChild(owner);  // an owned listener ends with its node
    director().dispatchKey(SDLK_ESCAPE, false);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(DirectorTest, MainLoopEndsOnQuitAndOnTheFrameLimit) {
    EXPECT_EQ(director().mainLoop(5), 5);
    EXPECT_EQ(director().getTotalFrames(), 5u);
    EXPECT_NEAR(director().getTotalTime(), 5.0 / 60.0, 1e-6);
    // With no delay the timer fires in the first of the 100 frames. That frame still counts, and
    // the return value covers this call alone, so it is 1 and not 6.
    scene().scheduleOnce([&](float) { director().end(); }, 0.f).release();
    EXPECT_EQ(director().mainLoop(100), 1);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(DirectorTest, ServicesAreMadeOnceAndDestroyedInReverseBeforeTheRenderer) {
    // Static because a local class cannot use the automatic variables of the function around it.
    // It keeps its content between runs of the test, hence the clear.
    static std::vector<std::string> destroyed;
    destroyed.clear();
    struct First {
        // createService is called without arguments, and the service receives the director itself.
        explicit First(Director& d) : renderer(&d.getRenderer()) {}
        ~First() { destroyed.push_back("first"); }
        Renderer* renderer;
    };
    struct Second {
        // A service being destroyed is no longer found, by itself or by those made before it.
        ~Second() {
            destroyed.push_back(Director::getInstance()->findService<Second>() ? "second, still found" : "second");
        }
        int value = 7;
    };
    {
        // A second director beside the fixture's. It is destroyed at the end of this block, so the
        // order of destruction can be read afterwards.
        HeadlessDirector h;
        Director& d = h.director();
        EXPECT_EQ(d.findService<First>(), nullptr);
        First& f = d.createService<First>();
        EXPECT_EQ(&d.getService<First>(), &f);
        EXPECT_EQ(f.renderer, &d.getRenderer());
        // Hands over a finished object instead of having the director construct it, and returns a
        // reference to the stored service.
        d.setService(std::make_unique<Second>()).value = 9;
        EXPECT_EQ(d.getService<Second>().value, 9);
        EXPECT_EQ(Director::getInstance(), &d);
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
}

// A service exists only once its start made it: a lookup before fails naming the type, a second
// creation is refused and keeps the first, a replacement keeps the place in the order of
// destruction, and a constructor that throws leaves nothing behind.
TEST_F(DirectorTest, ServicesAreMadeOnlyByTheirCreationAndOnlyOnce) {
    static std::vector<std::string> destroyed;
    destroyed.clear();
    struct Counted {
        explicit Counted(std::string n) : name(std::move(n)) {}
        ~Counted() { destroyed.push_back(name); }
        std::string name;
    };
    // Services are kept by their exact type, so this one stands beside Counted although it derives
    // from it.
    struct Later : Counted {
        Later() : Counted("later") {}
    };
    struct Refusing {
        Refusing() { throw std::runtime_error("cannot start"); }
    };
    {
        HeadlessDirector h;
        Director& d = h.director();
        // Caught by hand instead of with EXPECT_THROW, because the text of the error is checked
        // too.
        try {
            d.getService<Counted>();
            ADD_FAILURE() << "a lookup made the service";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Counted"), std::string::npos) << e.what();
        }
        EXPECT_EQ(d.findService<Counted>(), nullptr);
        Counted& first = d.createService<Counted>("first");
        d.createService<Later>();
        try {
            // The refused call must leave the first service untouched, at the same address and
            // with the same name.
            d.createService<Counted>("second");
            ADD_FAILURE() << "a second service was made";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("singleton mode"), std::string::npos) << e.what();
        }
        EXPECT_EQ(&d.getService<Counted>(), &first);
        EXPECT_EQ(first.name, "first");
        EXPECT_EQ(d.replaceService<Counted>("replaced").name, "replaced");
        EXPECT_EQ(destroyed, std::vector<std::string>{"first"}) << "the old one goes before the new one is made";
        EXPECT_THROW(d.createService<Refusing>(), std::runtime_error);
        EXPECT_EQ(d.findService<Refusing>(), nullptr);
        // Drops the entry for "first", so that only what the director destroys at the end is
        // compared.
        destroyed.clear();
    }
    // The replacement took over the first place in the order of creation, so in reverse it goes
    // last, after "later".
    EXPECT_EQ(destroyed, (std::vector<std::string>{"later", "replaced"}));
}

// Uses no fixture, because the fixture's own director would still be alive at the end and
// getInstance could not become null.
TEST(DirectorInstance, IsTheLatestDirectorStillAlive) {
    auto a = std::make_unique<HeadlessDirector>();
    auto b = std::make_unique<HeadlessDirector>();
    EXPECT_EQ(Director::getInstance(), &b->director());
    // Destroying the older one must not change the current instance, which is still b.
    a.reset();  // out of order
    EXPECT_EQ(Director::getInstance(), &b->director());
    b.reset();
    EXPECT_EQ(Director::getInstance(), nullptr);
}

TEST_F(DirectorTest, ReplacingTheSceneEndsTheOldOne) {
    NodeRef old = scene().getRef();
    int calls = 0;
    // An interval of 0 fires once per frame: once in the first update and once in the second,
    // where the scene is replaced. The third update would make it 3 if the old scene's timer had
    // survived.
    scene().schedule([&](float) { ++calls; }, 0.f, kRepeatForever, 0.f).release();
    director().update(Director::kFrameInterval);
    // From inside a frame: the old scene dies at the frame's removal point, not under the caller.
    scene().scheduleOnce([&](float) { director().runWithScene(std::make_unique<Node>()); }, 0.f).release();
    director().update(Director::kFrameInterval);
    EXPECT_FALSE(old);
    EXPECT_NE(director().getRunningScene(), nullptr);
    director().update(Director::kFrameInterval);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace eng
