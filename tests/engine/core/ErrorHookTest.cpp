/*
 * Checks that an exception thrown by a callback or an action does not leave the director but goes
 * to an error hook, and that other work still runs. The fixture installs a hook that writes down
 * the place and message of each report, and provides callbacks that throw or that note having run.
 * One table covers the places where callbacks are called, each with a throwing callback followed
 * by a harmless one. The other tests cover an action that fails in its step, a hook that throws
 * itself and a missing hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

constexpr float kDt = Director::kFrameInterval;

// Every boundary where the engine calls code of its users: a callback that throws there is
// handed to the error hook with the boundary's name, and the callbacks after it in the same
// frame or dispatch still run.
class ErrorHookTest : public test::HeadlessDirectorTest {
public:
    // The cases below drive the fixture from outside.
    using test::HeadlessDirectorTest::director;
    using test::HeadlessDirectorTest::headless;

    std::vector<std::string> reported;  // "where: what"
    std::vector<std::string> ran;

    ErrorHookTest() { installHook(); }
    // The hook belongs to the director, so this has to be called again whenever the fixture gets a
    // new one.
    void installHook() {
        director().setErrorHook([this](std::string_view where, std::exception_ptr error) {
            try {
                // An exception_ptr cannot be read directly. Throwing it again and catching it is
                // the way to its message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reported.push_back(std::string(where) + ": " + e.what());
            }
        });
    }
    // Returns the throwing callback without calling it. The text is copied in, so it stays valid
    // until the callback runs in a later frame.
    std::function<void()> fail(const std::string& what) {
        return [what] { throw std::runtime_error(what); };
    }
    // The counterpart of fail. It writes to this fixture, which must outlive the callback.
    std::function<void()> note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
    // With the anchor at its lower left corner and no position set, the box covers 0 to 100 in
    // both directions, so a tap at 50, 50 hits it.
    Node& box() {
        Node& n = scene().addChild(std::make_unique<Node>());
        n.setAnchorPoint(Vec2{0.f, 0.f});
        n.setContentSize(Size{100.f, 100.f});
        return n;
    }
};

TEST_F(ErrorHookTest, EveryBoundaryReportsAndTheOthersStillRun) {
    struct Case {
        const char* where;
        // Registers a throwing callback and then one that notes "after", and makes them run.
        std::function<void(ErrorHookTest&)> run;
    };
    const Case cases[] = {
        {"queue",
         [](ErrorHookTest& t) {
             t.director().post(t.fail("boom"));
             t.director().post(t.note("after"));
             t.director().update(kDt);
         }},
        {"next tick",
         [](ErrorHookTest& t) {
             t.director().nextTick(t.fail("boom"));
             t.director().nextTick(t.note("after"));
             t.director().update(kDt);
         }},
        {"timer",
         [](ErrorHookTest& t) {
             Node& n = t.box();
             // Timers pass a float, so the callback without arguments is wrapped in a lambda that
             // ignores it.
             n.scheduleOnce([f = t.fail("boom")](float) { f(); }, 0.f).release();
             n.scheduleOnce([f = t.note("after")](float) { f(); }, 0.f).release();
             t.director().update(kDt);
         }},
        {"timer",
         [](ErrorHookTest& t) {
             Scheduler& s = t.director().getScheduler();
             s.scheduleOnce([f = t.fail("boom")](float) { f(); }, 0.f).release();
             s.scheduleOnce([f = t.note("after")](float) { f(); }, 0.f).release();
             t.director().update(kDt);
         }},
        {"action",
         [](ErrorHookTest& t) {
             // The sequence goes on past the call that threw.
             t.box().runAction(Sequence::create(std::make_unique<CallFunc>(t.fail("boom")),
                                                std::make_unique<DelayTime>(kDt),
                                                std::make_unique<CallFunc>(t.note("after"))));
             // Two frames cover the one-frame delay between the two calls.
             t.director().update(kDt);
             t.director().update(kDt);
         }},
        {"touch",
         [](ErrorHookTest& t) {
             TouchListener bad;
             bad.onTouchBegan = [f = t.fail("boom")](const Touch&) -> bool {
                 f();
                 return true;
             };
             // Would keep the touch from the box below if the listener claimed it. The throw comes
             // before the return, so it must count as not claimed, or "after" would never be
             // noted.
             bad.swallowTouches = true;
             Node& top = t.box();
             Node& below = t.box();
             // Puts the second box behind the first, so the throwing listener is asked first.
             below.setLocalZOrder(-1);
             t.director().getTouchDispatcher().addListener(top, bad);
             TouchListener good;
             // Claims the touch, since the note is made only when the touch ends.
             good.onTouchBegan = [&t](const Touch&) { return true; };
             good.onTouchEnded = [f = t.note("after")](const Touch&) { f(); };
             t.director().getTouchDispatcher().addListener(below, good);
             t.headless.tap(Vec2{50.f, 50.f});
         }},
        {"touch",
         [](ErrorHookTest& t) {
             Node& n = t.box();
             // Here both listeners claim the touch and the first throws at its end, so the second
             // must still get its own end callback.
             for (auto fn : {t.fail("boom"), t.note("after")}) {
                 TouchListener l;
                 l.onTouchBegan = [](const Touch&) { return true; };
                 l.onTouchEnded = [fn](const Touch&) { fn(); };
                 t.director().getTouchDispatcher().addListener(n, l);
             }
             t.headless.tap(Vec2{50.f, 50.f});
         }},
        {"key",
         [](ErrorHookTest& t) {
             KeyListener bad;
             bad.onKeyPressed = [f = t.fail("boom")](int) { f(); };
             t.director().addKeyListener(bad);
             KeyListener good;
             good.onKeyPressed = [f = t.note("after")](int) { f(); };
             t.director().addKeyListener(good);
             // Sends the press alone, as both listeners react to the key going down.
             t.director().dispatchKey('a', true);
         }},
        {"key",
         [](ErrorHookTest& t) {
             KeyListener bad;
             bad.onTextInput = [f = t.fail("boom")](const std::string&) { f(); };
             t.director().addKeyListener(bad);
             KeyListener good;
             good.onTextInput = [f = t.note("after")](const std::string&) { f(); };
             t.director().addKeyListener(good);
             t.director().dispatchTextInput("x");
         }},
        {"app event",
         [](ErrorHookTest& t) {
             t.director().addAppEventListener(AppEvent::Foreground, t.fail("boom"));
             t.director().addAppEventListener(AppEvent::Foreground, t.note("after"));
             t.director().dispatchAppEvent(AppEvent::Foreground);
         }},
        {"custom event",
         [](ErrorHookTest& t) {
             auto& events = t.director().getService<CustomEventDispatcher>();
             events.addCustomEventListener("E", [f = t.fail("boom")](CustomEvent&) { f(); });
             events.addCustomEventListener("E", [f = t.note("after")](CustomEvent&) { f(); });
             CustomEvent e("E");
             events.dispatchEvent(e);
         }},
    };
    for (const Case& c : cases) {
        // Replacing the director also drops the hook that was set on the old one, so installHook
        // has to follow before the case runs.
        headless = test::HeadlessDirector();  // nothing left over from the case before
        installHook();
        reported.clear();
        ran.clear();
        c.run(*this);
        // Compares the whole list, so a second report of the same error would fail as well as a
        // missing one.
        EXPECT_EQ(reported, (std::vector<std::string>{std::string(c.where) + ": boom"})) << c.where;
        EXPECT_EQ(ran, (std::vector<std::string>{"after"})) << c.where;
    }
}

TEST_F(ErrorHookTest, AnActionThatThrowsIsStoppedAndTheFrameGoesOn) {
    // Throws on every step, so it would report again in each frame if it were kept running.
    struct Throwing : ActionInterval {
        Throwing() : ActionInterval(1.f) {}
        void update(float) override { throw std::runtime_error("bad step"); }
    };
    Node& n = box();
    n.runAction(std::make_unique<Throwing>());
    n.scheduleOnce([f = note("timer")](float) { f(); }, 0.f).release();
    // The timer sits on the same node as the failing action and must still fire. The second update
    // shows that the action is gone, as the list keeps a single report.
    director().update(kDt);
    director().update(kDt);
    EXPECT_EQ(reported, (std::vector<std::string>{"action: bad step"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"timer"}));
    EXPECT_EQ(n.getNumberOfRunningActions(), 0u);
}

TEST_F(ErrorHookTest, AThrowingHookOrNoHookLeavesTheFrameRunning) {
    // This hook fails while handling an error. Its exception must be contained too, so that the
    // callback queued behind the first one still runs.
    director().setErrorHook([](std::string_view, std::exception_ptr) { throw std::logic_error("hook"); });
    director().post(fail("boom"));
    director().post(note("after"));
    director().update(kDt);
    director().setErrorHook(nullptr);  // logged only
    // An int is not a std::exception, so handling that catches only that type would let it
    // through.
    director().nextTick([] { throw 42; });
    director().nextTick(note("last"));
    director().update(kDt);
    EXPECT_EQ(ran, (std::vector<std::string>{"after", "last"}));
}

}  // namespace
}  // namespace eng
