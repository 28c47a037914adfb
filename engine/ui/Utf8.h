#pragma once
// UTF-8 helpers for widgets that count what a player sees as characters: a CJK
// character is one character, however many bytes it takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

// Number of code points; a malformed byte counts as one character of its own.
std::size_t length(std::string_view text);

// Byte length of the code point starting at text[pos] (1 for malformed bytes).
std::size_t sequenceLength(std::string_view text, std::size_t pos);

// The first `count` code points of text, never cutting a sequence in half.
std::string prefix(std::string_view text, std::size_t count);

// Splits text into its code points, each as its own UTF-8 string.
std::vector<std::string> split(std::string_view text);

// Removes the last code point (a backspace); no effect on an empty string.
void popBack(std::string& text);

}  // namespace eng::utf8
