/*
 * Feeds hand-made SDL events through SDL's own queue and checks what the director turns them into:
 * touches for a dispatcher listener, application events for callbacks. The fixture's helpers only
 * queue events, and pollEvents drains them. Each test therefore registers its listeners, queues
 * the whole sequence, polls once and compares a single log, which checks order as well as content.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

class SdlEventTest : public test::HeadlessDirectorTest {
protected:
    // SDL copies the event into its queue, so callers may change and reuse theirs afterwards. A
    // result of 1 means queued; 0 means an event filter dropped it, and a negative value is an
    // error.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that matches the type.
        // The motion's button state stays zero even during a drag, so the expected move depends on
        // the button event before it.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
};

TEST_F(SdlEventTest, MouseBecomesTouchZeroInWorldPoints) {
    // Empties the queue first, since events left there by setup would be polled along with the
    // test's own and could add log entries.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<std::string> log;
    TouchListener l;
    l.onTouchBegan = [&](const Touch& t) {
        log.push_back("began " + std::to_string(t.id) + " " + std::to_string(int(t.location.x)) + "," +
                      std::to_string(int(t.location.y)));
        return true;
    };
    l.onTouchMoved = [&](const Touch& t) { log.push_back("moved " + std::to_string(int(t.location.y))); };
    l.onTouchEnded = [&](const Touch&) { log.push_back("ended"); };
    l.onTouchCancelled = [&](const Touch&) { log.push_back("cancelled"); };
    director().getTouchDispatcher().addFixedPriorityListener(l, -1);

    mouse(SDL_MOUSEMOTION, 5, 5);         // no button held: not a touch
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);  // pixels, y down -> points, y up
    mouse(SDL_MOUSEMOTION, 100, 150);
    mouse(SDL_MOUSEBUTTONUP, 100, 150);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    director().pollEvents();
    // World y is 750 minus pixel y here: 50 gives 700, 150 gives 600 and 10 gives 740. The second
    // press gets no button-up, so its "cancelled" comes from the focus loss.
    EXPECT_EQ(log, (std::vector<std::string>{"began 0 100,700", "moved 600", "ended", "began 0 10,740", "cancelled"}));
}

TEST_F(SdlEventTest, WindowAndKeyEventsBecomeApplicationEvents) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<std::string> log;
    director().addAppEventListener(AppEvent::Background, [&] { log.push_back("bg"); });
    director().addAppEventListener(AppEvent::Foreground, [&] { log.push_back("fg"); });
    director().addAppEventListener(AppEvent::BackKey, [&] { log.push_back("back"); });
    director().addAppEventListener(AppEvent::Quit, [&] { log.push_back("quit"); });
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);  // already in the background
    window(SDL_WINDOWEVENT_RESTORED);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    // The press and release of the key together must give one "back", not two.
    key.type = SDL_KEYUP;
    push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    director().pollEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"bg", "fg", "back", "quit"}));
    EXPECT_TRUE(director().isEnded());
}

}  // namespace
}  // namespace eng
