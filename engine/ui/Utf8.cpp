/*
 * Walks UTF-8 text from the front, one sequence at a time. The public functions all step by
 * sequenceLength, which returns at least 1 and does not run past the end, so their loops finish
 * even on malformed input.
 */
#include "engine/ui/Utf8.h"

namespace eng::utf8 {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The high bits give the length: 0xE4 gives 3. A stray continuation byte gives 1.
std::size_t leadLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

// pos must be below text.size(). A sequence cut off by the end, such as E4 B8, counts as single
// bytes.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    std::size_t n = leadLength(static_cast<unsigned char>(text[pos]));
    if (pos + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    }
    return n;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) ++count;
    return count;
}

// A count beyond the text's length returns all of it.
std::string prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos += sequenceLength(text, pos);
    return std::string(text.substr(0, pos));
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t n = sequenceLength(text, pos);
        out.emplace_back(text.substr(pos, n));
        pos += n;
    }
    return out;
}

void popBack(std::string& text) {
    if (text.empty()) return;
    // Boundaries are found from the front, so the cost grows with the text's length.
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) last = pos;
    text.erase(last);
}

}  // namespace eng::utf8
