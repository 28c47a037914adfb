#pragma once

#include "engine/draw/LineFont.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Lines in a TrueType font, optionally outlined: `outline` is the same face opened with
// an outline, drawn first in the outline colour under the glyphs. The fonts belong to
// the font cache.
class TtfLineFont : public LineFont {
public:
    TtfLineFont(TTF_Font* font, TTF_Font* outline = nullptr, int outlineWidth = 0, Color4B outlineColor = {});

    int lineHeight() const override;
    int measure(std::string_view utf8) const override;
    void drawLine(Image& target, int x, int y, std::string_view utf8, Color4B color) const override;

private:
    TTF_Font* font_;
    TTF_Font* outline_;
    int outlineWidth_;
    Color4B outlineColor_;
};

}  // namespace eng
