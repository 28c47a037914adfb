/*
 * Splits UTF-8 text into measured lines, paragraph by paragraph. wrap first tries the paragraph as
 * a single line and only when that is too wide feeds its tokens to LineBuilder, which fills each
 * line as far as it goes. Both routes drop spaces at the paragraph's ends, and must keep doing so
 * alike, or text would shift as it crosses the width.
 */
#include "engine/draw/TextLayout.h"

#include "engine/text/Utf8.h"

#include <optional>

namespace eng {
namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

using Token = TextLayout::Token;

std::vector<Token> tokenizeCodepoints(const std::u32string& paragraph) {
    std::vector<Token> tokens;
    // Spaces are tested first because U+3000 also lies in the range that breaksAnywhere accepts.
    auto kindOf = [](char32_t c) { return isSpace(c) ? 0 : TextLayout::breaksAnywhere(c) ? 1 : 2; };
    int previous = -1;
    for (char32_t c : paragraph) {
        int kind = kindOf(c);
        // A token starts at every change of kind and at every character that may break anywhere:
        // two letters, a space and two ideographs make four tokens.
        if (kind == 1 || kind != previous || tokens.empty()) tokens.push_back({"", kind == 0});
        utf8::append(tokens.back().text, c);
        previous = kind;
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(int maxWidth, const TextLayout::Measure& measure, std::vector<TextLayout::Line>& out)
        : maxWidth_(maxWidth), measure_(measure), out_(out) {}

    void add(const Token& token) {
        if (token.space) {
            // Spaces wait here until a word follows on the same line, so they are lost at a line's
            // start and end and never widen it.
            if (!current_.empty()) pendingSpace_ += token.text;
            return;
        }
        std::string candidate = current_ + pendingSpace_ + token.text;
        if (current_.empty() || measure_(candidate) <= maxWidth_) {
            // Only a word at the start of a line is split; one that follows other text moves to a
            // new line first.
            if (current_.empty() && measure_(token.text) > maxWidth_) {
                addByCharacters(token.text);
                return;
            }
            current_ = std::move(candidate);
            pendingSpace_.clear();
            return;
        }
        flush();
        // Recurses once at most: flush has emptied the line, and an empty line always accepts the
        // token.
        add(token);
    }

    void flush() {
        out_.push_back({current_, measure_(current_)});
        current_.clear();
        pendingSpace_.clear();
    }

private:
    void addByCharacters(const std::string& word) {
        for (char32_t c : utf8::decode(word)) {
            std::string piece = utf8::encode(c);
            // The first character is taken even if it is wider than the line, so each line makes
            // progress. The last piece stays in current_, where following words can join it.
            if (!current_.empty() && measure_(current_ + piece) > maxWidth_) flush();
            current_ += piece;
        }
    }

    int maxWidth_;
    const TextLayout::Measure& measure_;
    std::vector<TextLayout::Line>& out_;
    std::string current_;
    std::string pendingSpace_;
};

// The paragraph as one line, when it fits: what the line builder would make of it, without
// measuring it a token at a time (a remark set anew is laid out on every change).
std::optional<TextLayout::Line> wholeLine(std::string_view paragraph, int maxWidth,
                                          const TextLayout::Measure& measure) {
    // Only the outer spaces go; runs between words stay, as they do in LineBuilder.
    std::u32string text = utf8::decode(paragraph);
    std::size_t first = 0, last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    std::string line;
    for (std::size_t i = first; i < last; ++i) utf8::append(line, text[i]);
    const int width = measure(line);
    if (width > maxWidth) return std::nullopt;
    return TextLayout::Line{std::move(line), width};
}

}  // namespace

std::vector<TextLayout::Token> TextLayout::tokenize(std::string_view paragraph) {
    return tokenizeCodepoints(utf8::decode(paragraph));
}

bool TextLayout::breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

std::vector<TextLayout::Line> TextLayout::wrap(std::string_view text, int maxWidth, const Measure& measure) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Drops the carriage return of a "\r\n" ending.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth <= 0) {
            // With no width limit, spaces at both ends are kept.
            const std::string line = utf8::sanitize(paragraph);
            lines.push_back({line, measure(line)});
        } else if (auto whole = wholeLine(paragraph, maxWidth, measure)) {
            lines.push_back(std::move(*whole));
        } else {
            LineBuilder builder(maxWidth, measure, lines);
            for (const auto& token : tokenize(paragraph)) builder.add(token);
            builder.flush();
        }
        // Tested after the paragraph is added, so empty text gives one line and "a\n" gives two,
        // the second empty.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace eng
