/*
 * Turns bytes into code points and back, with next as the single decoder: every walk over a text
 * advances by the size it returns. Since that size is at least 1, the loops end on any input, and
 * they all agree on where characters begin. append is the matching encoder, and sanitize, prefix
 * and split use it to give back well-formed text.
 */
#include "engine/text/Utf8.h"

namespace eng::utf8 {

namespace {

// The well-formed byte sequences (the Unicode Standard's table of them): after the lead byte,
// each byte is a continuation byte (0x80 to 0xBF), except that the second byte's range is
// narrower after E0 (no overlong three-byte form), ED (no surrogate), F0 (no overlong
// four-byte form) and F4 (nothing above U+10FFFF).
struct Lead {
    // What a lead byte tells: how many bytes follow, its own payload bits, and the range allowed
    // for the second byte.
    std::size_t continuations;
    char32_t bits;
    unsigned char secondLow;
    unsigned char secondHigh;
};

// Returns false, leaving `lead` as it was, for a byte that cannot start a multi-byte character. C0
// and C1 are left out because they could only begin overlong forms.
bool leadOf(unsigned char b, Lead& lead) {
    if (b >= 0xC2 && b <= 0xDF) {
        lead = {1, static_cast<char32_t>(b & 0x1F), 0x80, 0xBF};
    } else if (b >= 0xE0 && b <= 0xEF) {
        lead = {2, static_cast<char32_t>(b & 0x0F), static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF)};
    } else if (b >= 0xF0 && b <= 0xF4) {
        lead = {3, static_cast<char32_t>(b & 0x07), static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF)};
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as 0x20AC.
// The caller must keep pos below text.size(), as it is not checked.
Char next(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    if (first < 0x80) return {first, 1};
    Lead lead{};
    if (!leadOf(first, lead)) return {kReplacement, 1};
    char32_t cp = lead.bits;
    unsigned char low = lead.secondLow;
    unsigned char high = lead.secondHigh;
    for (std::size_t i = 1; i <= lead.continuations; ++i) {
        // `i` is the number of bytes accepted so far, so the offending byte is not consumed: in E2
        // 82 41 the first two bytes give one U+FFFD, and 41 is read next as "A".
        if (pos + i >= text.size()) return {kReplacement, i};
        const unsigned char c = byte(pos + i);
        if (c < low || c > high) return {kReplacement, i};
        cp = (cp << 6) | (c & 0x3F);
        // Only the second byte has a special range; later ones take any continuation byte.
        low = 0x80;
        high = 0xBF;
    }
    return {cp, lead.continuations + 1};
}

// Judges by the lead byte alone; sequenceLength also checks the bytes that follow.
std::size_t leadLength(unsigned char byte) {
    Lead lead{};
    return leadOf(byte, lead) ? lead.continuations + 1 : 1;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = next(text, pos);
        out.push_back(c.codepoint);
        pos += c.size;
    }
    return out;
}

// The length follows from the value: 0x20AC lies below 0x10000 and becomes E2 82 AC. Surrogates
// and too large values are swapped first, so the output is always well-formed.
void append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(char32_t codepoint) {
    std::string out;
    append(out, codepoint);
    return out;
}

std::string sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = next(text, pos);
        // A genuine U+FFFD in the text also comes this way and gives the same three bytes. One bad
        // byte grows to three, so the result can outgrow the reserved size.
        if (c.codepoint == kReplacement)
            append(out, kReplacement);
        else
            out.append(text.substr(pos, c.size));
        pos += c.size;
    }
    return out;
}

std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    return next(text, pos).size;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) ++count;
    return count;
}

// An ill-formed part counts as one character. It comes back as U+FFFD, so the result can have more
// bytes than the piece cut from `text`.
std::string prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos += sequenceLength(text, pos);
    return sanitize(text.substr(0, pos));
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = next(text, pos);
        out.push_back(encode(c.codepoint));
        pos += c.size;
    }
    return out;
}

// Walks from the start so that the cut falls on the same boundaries next finds. For "ab" followed
// by a three-byte character, `last` ends at 2 and "ab" remains. The cost grows with the length of
// the text.
void popBack(std::string& text) {
    if (text.empty()) return;
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) last = pos;
    text.erase(last);
}

}  // namespace eng::utf8
