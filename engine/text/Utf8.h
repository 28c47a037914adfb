#pragma once
// The one UTF-8 codec of the engine and of everything built on it. Decoding is strict: a
// byte sequence that is not well-formed UTF-8 (a stray or missing continuation byte, a byte
// that never starts a character, an overlong form, a UTF-16 surrogate, a value above
// U+10FFFF) becomes U+FFFD, one for each maximal ill-formed part (the longest start of a
// well-formed sequence, else a single byte), as the Unicode Standard recommends. Every count,
// cut and drawing of a text therefore agrees on its characters, and a character is what a
// player sees as one: a CJK character is one character, however many bytes it takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// One character of a text: its code point (U+FFFD for an ill-formed part) and its bytes.
struct Char {
    char32_t codepoint;
    std::size_t size;
};

// The character starting at text[pos], pos < text.size(); its size is at least 1.
Char next(std::string_view text, std::size_t pos);

// The byte length of a well-formed character starting with this byte: 1 for ASCII and for
// bytes that never start a character (continuation bytes, 0xC0, 0xC1, 0xF5 to 0xFF), else 2 to 4.
std::size_t leadLength(unsigned char byte);

std::u32string decode(std::string_view text);
// One code point as UTF-8; a surrogate or a value above U+10FFFF gives U+FFFD.
std::string encode(char32_t codepoint);
void append(std::string& out, char32_t codepoint);
// The text with every ill-formed part replaced by U+FFFD; well-formed text comes back as it is.
std::string sanitize(std::string_view text);

// Number of characters.
std::size_t length(std::string_view text);

// Byte length of the character starting at text[pos].
std::size_t sequenceLength(std::string_view text, std::size_t pos);

// The first `count` characters of text, never cutting a sequence in half.
std::string prefix(std::string_view text, std::size_t count);

// Splits text into its characters, each as its own UTF-8 string.
std::vector<std::string> split(std::string_view text);

// Removes the last character (a backspace); no effect on an empty string.
void popBack(std::string& text);

}  // namespace eng::utf8
