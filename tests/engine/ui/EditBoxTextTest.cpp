/*
 * Checks the text rules of an edit box without a scene or input events. Committed text is filtered
 * by mode and cut to the limit, while a composition is kept apart and only joins the displayed
 * text. commit and backspace return whether they changed the text.
 */
#include "engine/ui/EditBoxText.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace eng {
namespace {

TEST(EditBoxText, MaxLengthCountsCjkAndAsciiAsOneCharacterEach) {
    EditBoxText box;
    box.setMaxLength(5);
    EXPECT_TRUE(box.commit("ab牌九"));
    EXPECT_EQ(box.getText(), "ab牌九");
    EXPECT_TRUE(box.commit("跑胡子xyz"));
    // Four of five places were taken, so one character of six goes in, and that partial commit
    // still counts as a change.
    EXPECT_EQ(box.getText(), "ab牌九跑");
    EXPECT_EQ(utf8::length(box.getText()), 5u);
    EXPECT_FALSE(box.commit("z"));
    // Programmatic text is cut at a character boundary, never inside a CJK sequence.
    box.setText("一二三四五六");
    EXPECT_EQ(box.getText(), "一二三四五");
}

TEST(EditBoxText, InputModesFilterCommittedCharacters) {
    struct Case {
        EditInputMode mode;
        const char* input;
        const char* kept;
    };
    // DECIMAL keeps the first point and drops later ones, so "1.2.3x" becomes "1.23", while
    // NUMERIC drops points and signs altogether.
    const Case cases[] = {
        {EditInputMode::NUMERIC, "12a3b-4.5", "12345"},
        {EditInputMode::DECIMAL, "1.2.3x", "1.23"},
        {EditInputMode::PHONE_NUMBER, "+86 (10) 123-4x", "+86 (10) 123-4"},
        {EditInputMode::SINGLE_LINE, "ab\ncd\r", "abcd"},
        {EditInputMode::ANY, "ab\ncd", "ab\ncd"},
        {EditInputMode::NUMERIC, "一2三", "2"},
    };
    for (const Case& c : cases) {
        EditBoxText box;
        box.setInputMode(c.mode);
        box.commit(c.input);
        EXPECT_EQ(box.getText(), c.kept) << c.input;
    }
}

TEST(EditBoxText, CompositionIsShownButNotCountedUntilCommitted) {
    EditBoxText box;
    box.setMaxLength(3);
    box.commit("ab");
    box.setComposition("pao hu zi");
    EXPECT_EQ(box.getText(), "ab");
    EXPECT_EQ(box.displayText(), "abpao hu zi");
    // Backspace during composition belongs to the IME.
    EXPECT_FALSE(box.backspace());
    // The composition was displayed in full beyond the limit; the commit clears it and has room
    // for one character.
    EXPECT_TRUE(box.commit("跑胡子"));
    EXPECT_EQ(box.getText(), "ab跑");
    EXPECT_EQ(box.getComposition(), "");
    EXPECT_TRUE(box.backspace());
    EXPECT_EQ(box.getText(), "ab");
}

TEST(EditBoxText, PasswordShowsOneMaskPerCharacter) {
    EditBoxText box;
    box.setInputFlag(EditInputFlag::PASSWORD);
    box.commit("a密码");
    // Counting bytes would give seven masks, since each of the two CJK characters takes three
    // bytes in UTF-8.
    EXPECT_EQ(box.displayText(), "***");
    EXPECT_EQ(box.getText(), "a密码");
}

TEST(EditBoxText, MalformedInputIsKeptAsReplacementCharacters) {
    EditBoxText box;
    box.setMaxLength(3);
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the \xB8 escape. The two stray bytes become one replacement character, which uses one of the
    // three places, so c is dropped.
    EXPECT_TRUE(box.commit(std::string("a\xE4\xB8") + "bc"));  // a cut-off CJK character
    EXPECT_EQ(box.getText(), "a\uFFFDb");
    // Zero lifts the limit, so all four characters below fit.
    box.setMaxLength(0);
    box.setText("\xED\xA0\x80!");  // a surrogate
    // No valid sequence starts with these first two bytes, so each of the three bytes is replaced
    // by itself.
    EXPECT_EQ(box.getText(), "\uFFFD\uFFFD\uFFFD!");
    EXPECT_TRUE(box.backspace());
    EXPECT_EQ(box.getText(), "\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace eng
