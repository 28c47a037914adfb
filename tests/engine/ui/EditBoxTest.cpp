/*
 * Drives an edit box through the director as a player would: a tap starts editing, text and keys
 * are dispatched, and Return, a tap elsewhere or removal from the scene ends it. makeBox centres a
 * 100 x 30 box on (100, 60) and records its events in the fixture, where tests compare them with
 * the expected order.
 */
#include "engine/ui/EditBox.h"

#include <SDL.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiFixtures.h"

namespace eng {
namespace {

class EditBoxes : public test::UiTest {
protected:
    EditBox& makeBox() {
        auto& box = scene().addChild(std::make_unique<EditBox>(director(), Size{100, 30}));
        box.setPosition(100, 60);
        box.addEventListener([this](EditBox&, EditBox::EventType t) { events.push_back(t); });
        return box;
    }
    // Boxes still editing end when they leave the tree; do that while `events` exists.
    void TearDown() override { scene().removeAllChildren(); }
    // The listeners write here. Members of this class are destroyed before those of its base, so a
    // box that ended its editing later would report to a vector that is gone.
    std::vector<EditBox::EventType> events;
};

using E = EditBox::EventType;

TEST_F(EditBoxes, TypingThroughTextInputHonoursMaxLengthAndMode) {
    EditBox& box = makeBox();
    box.setMaxLength(4);
    box.setPlaceHolder("昵称");
    EXPECT_EQ(box.shownText(), "昵称");
    director().dispatchTextInput("ignored");  // not editing yet
    headless.tap({100, 60});
    ASSERT_TRUE(box.isEditing());
    // Five characters for a limit of four: the last one is dropped and the rest is kept.
    director().dispatchTextInput("ab跑胡子");
    EXPECT_EQ(box.getText(), "ab跑胡");
    director().dispatchTextInput("x");  // full: no change, no event
    director().dispatchKey(SDLK_BACKSPACE, true);
    EXPECT_EQ(box.getText(), "ab跑");
    box.setInputMode(EditInputMode::NUMERIC);
    // The limit leaves room for one character. The mode filters out q first, so 7 gets the place;
    // text already in the box is not filtered again.
    director().dispatchTextInput("q7");
    EXPECT_EQ(box.getText(), "ab跑7");
    // The three changes are the first text, the backspace and the 7.
    EXPECT_EQ(events, (std::vector<E>{E::BEGAN, E::CHANGED, E::CHANGED, E::CHANGED}));

    director().dispatchKey(SDLK_RETURN, true);
    EXPECT_FALSE(box.isEditing());
    EXPECT_EQ(events.back(), E::ENDED);
    // RETURN is reported before ENDED, so it is the last event but one.
    EXPECT_EQ(events[events.size() - 2], E::RETURN);
}

TEST_F(EditBoxes, CompositionShowsButCountsOnlyWhenCommitted) {
    EditBox& box = makeBox();
    box.setMaxLength(3);
    headless.tap({100, 60});
    box.insertText("ab");
    box.setComposition("hu");
    EXPECT_EQ(box.getText(), "ab");
    EXPECT_EQ(box.shownText(), "abhu");
    director().dispatchKey(SDLK_BACKSPACE, true);  // the IME's backspace, not the text's
    EXPECT_EQ(box.getText(), "ab");
    // Committing replaces the composition: "hu" disappears, and with two of three characters used
    // only the first new one fits.
    box.insertText("胡子");
    EXPECT_EQ(box.getText(), "ab胡");
    EXPECT_EQ(box.shownText(), "ab胡");
}

TEST_F(EditBoxes, ImeCompositionArrivesAsSdlEditingEvents) {
    // The pushed events travel through SDL's own queue, so its event subsystem is started first
    // and released at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    EditBox& box = makeBox();
    headless.tap({100, 60});
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    // The event holds its text in a fixed array; SDL_strlcpy cuts to that size and terminates it.
    SDL_strlcpy(e.edit.text, "pao", sizeof(e.edit.text));
    SDL_PushEvent(&e);
    director().pollEvents();
    EXPECT_EQ(box.shownText(), "pao");
    EXPECT_EQ(box.getText(), "");
    box.closeKeyboard();
    SDL_PushEvent(&e);  // no longer watched
    director().pollEvents();
    EXPECT_EQ(box.shownText(), "");
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(EditBoxes, TapOutsideEndsEditingAndPasswordIsMasked) {
    EditBox& box = makeBox();
    box.setInputFlag(EditInputFlag::PASSWORD);
    headless.tap({100, 60});
    director().dispatchTextInput("pw");
    EXPECT_EQ(box.shownText(), "**");
    headless.tap({10, 10});
    EXPECT_FALSE(box.isEditing());
    EXPECT_EQ(events, (std::vector<E>{E::BEGAN, E::CHANGED, E::ENDED}));
    // Leaving the tree ends editing too.
    headless.tap({100, 60});
    // Only the event log is read after this, as the box has left the scene.
    scene().removeChild(box);
    EXPECT_EQ(events.back(), E::ENDED);
}

TEST_F(EditBoxes, DrawsItsTextInsideItsBoxOnly) {
    EditBox& box = makeBox();  // spans 50..150 x 45..75
    box.setFontColor({255, 0, 0, 255});
    box.setFontSize(24);
    headless.tap({100, 60});
    director().dispatchTextInput(std::string(40, 'W'));  // far wider than the box
    std::optional<Image> frame = NodeCapture::captureScreen(director());
    ASSERT_TRUE(frame);
    int inside = 0, outside = 0;
    for (int y = 0; y < frame->height(); ++y) {
        for (int x = 0; x < frame->width(); ++x) {
            const Image::Pixel p = frame->at(x, y);
            // A pixel counts as text when it is clearly red; faint glyph edges and light colours
            // are left out of both counts.
            if (p.r < 128 || p.g > 64) continue;
            // Image rows run downwards and world y upwards: in a frame 120 high, row 59 is world y
            // 60.
            const int worldY = frame->height() - 1 - y;
            (x >= 50 && x < 150 && worldY >= 45 && worldY < 75 ? inside : outside)++;
        }
    }
    // Without this lower bound, a box that drew no text at all would pass the check below.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace eng
