#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Breaks text into lines no wider than a width. Latin text breaks between words (a
// word longer than the width breaks between its letters); CJK text may break between
// any two characters; "\n" always breaks. Spaces at a break are dropped. The measure
// gives the pixel width of a piece of UTF-8 text in the font in use.
class TextLayout {
public:
    using Measure = std::function<int(std::string_view utf8)>;

    struct Line {
        std::string text;
        int width = 0;
    };

    // A piece that a line break never splits: a word, a run of spaces or one CJK character.
    struct Token {
        std::string text;
        bool space = false;
    };
    static std::vector<Token> tokenize(std::string_view paragraph);

    // maxWidth <= 0 breaks only at "\n".
    static std::vector<Line> wrap(std::string_view text, int maxWidth, const Measure& measure);

    // Characters that may stand alone at a line break: CJK ideographs, kana, hangul and
    // full-width punctuation.
    static bool breaksAnywhere(char32_t codepoint);
};

}  // namespace eng
