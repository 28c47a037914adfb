/*
 * Checks the UTF-8 helpers against byte strings and code points written out by hand. One table
 * drives decode, length, sanitize and split together, so the four must agree on where a whole
 * character or an ill-formed part ends. The remaining tests cover encoding, cutting by characters,
 * removing the last character and the length a lead byte announces.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

constexpr char32_t R = utf8::kReplacement;

// Each case: bytes, the code points they decode to. Ill-formed parts become one U+FFFD
// each: a lead byte with the continuation bytes that could still have completed it, or
// else a single byte.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codepoints;
};

// "\xF0\x9F\x80z" gives one replacement and then z, because 9F and 80 could both still belong to a
// character begun by F0. "\xE0\x80\xAF" gives three: after E0 the next byte must be A0 to BF, so
// the lead stands alone and the other two bytes are strays. The NUL row passes its length
// explicitly, since a plain literal would end at the NUL.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U""},
    {"ascii", "ab\x7F", U"ab\x7F"},
    {"nul inside", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"two, three, four bytes", "\xC2\xA9\xE7\x89\x8C\xF0\x9F\x80\x84", U"\u00A9\u724C\U0001F004"},
    {"smallest and largest of each length", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
    {"stray continuation bytes", "\x80\xBFz", {R, R, U'z'}},
    {"bytes that never start a character", "\xC0\xC1\xF5\xF8\xFC\xFE\xFF", {R, R, R, R, R, R, R}},
    {"overlong two bytes", "\xC0\xAF", {R, R}},
    {"overlong NUL", "\xC0\x80", {R, R}},
    {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
    {"overlong four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
    {"high surrogate", "\xED\xA0\x80", {R, R, R}},
    {"low surrogate", "\xED\xBF\xBF", {R, R, R}},
    {"just below the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"cut off at the end", "a\xE4\xB8", {U'a', R}},
    {"cut off before the next character", "\xF0\x9F\x80z", {R, U'z'}},
    {"lead byte alone", "\xE4", {R}},
    {"a cut-off character before a whole one", "\xE4\xB8\xE4\xB8\x8C", {R, U'\u4E0C'}},
};

TEST(Utf8, DecodesWellFormedTextAndReplacesEachIllFormedPart) {
    for (const auto& c : kDecodeCases) {
        EXPECT_EQ(utf8::decode(c.bytes), c.codepoints) << c.name;
        EXPECT_EQ(utf8::length(c.bytes), c.codepoints.size()) << c.name;
        // Built from the expected code points, so an ill-formed part has to come back as the
        // encoded U+FFFD: the two bytes C0 AF become six.
        std::string reencoded;
        for (char32_t cp : c.codepoints) utf8::append(reencoded, cp);
        EXPECT_EQ(utf8::sanitize(c.bytes), reencoded) << c.name;
        // The pieces must carry the replacement too; raw ill-formed bytes in a piece would make
        // the joined text differ.
        std::string joined;
        for (const std::string& piece : utf8::split(c.bytes)) joined += piece;
        EXPECT_EQ(joined, reencoded) << c.name;
    }
}

TEST(Utf8, WellFormedTextComesBackByteForByte) {
    const std::string text = "跑胡子 ok \xF0\x9F\x80\x84";
    EXPECT_EQ(utf8::sanitize(text), text);
    EXPECT_EQ(utf8::split(text).size(), utf8::length(text));
}

TEST(Utf8, EncodesEveryScalarValueAndRefusesTheRest) {
    // Surrogates D800 to DFFF and values above 10FFFF are not scalar values, so they encode as EF
    // BF BD, the bytes of U+FFFD.
    const struct {
        char32_t codepoint;
        std::string bytes;
    } cases[] = {
        {U'A', "A"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::encode(c.codepoint), c.bytes) << std::hex << static_cast<unsigned>(c.codepoint);
    }
}

TEST(Utf8, CutsAndBackspacesNeverSplitACharacter) {
    // The count is in characters, not bytes: two characters are four bytes here. The cut-off E4 B8
    // counts as the third and comes out as U+FFFD, and a count past the end gives the whole text.
    EXPECT_EQ(utf8::prefix("a牌\xE4\xB8z", 2), "a牌");
    EXPECT_EQ(utf8::prefix("a牌\xE4\xB8z", 3), "a牌\uFFFD");
    EXPECT_EQ(utf8::prefix("a牌", 9), "a牌");
    std::string s = "x跑";
    utf8::popBack(s);
    EXPECT_EQ(s, "x");
    // C0 cannot begin a character, so AF does not belong to it and goes alone. The C0 left behind
    // stays as it was, without being replaced.
    s = "x\xC0\xAF";
    utf8::popBack(s);
    EXPECT_EQ(s, "x\xC0");  // the last ill-formed part is one byte
    s.clear();
    utf8::popBack(s);
    EXPECT_EQ(s, "");
}

TEST(Utf8, LeadLengths) {
    // C0 and C1 could begin nothing but overlong forms, and F5 upwards lies beyond U+10FFFF. They
    // report 1, like continuation bytes, so a loop stepping by this length still moves forward.
    const struct {
        unsigned char byte;
        std::size_t length;
    } cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 1}, {0xC1, 1}, {0xC2, 2}, {0xDF, 2},
                 {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 1}, {0xFC, 1}, {0xFF, 1}};
    for (const auto& c : cases) EXPECT_EQ(utf8::leadLength(c.byte), c.length) << static_cast<int>(c.byte);
}

}  // namespace
}  // namespace eng
