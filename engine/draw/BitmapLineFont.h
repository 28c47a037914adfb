#pragma once

#include "engine/draw/BMFontConfig.h"
#include "engine/draw/LineFont.h"

#include <map>
#include <memory>

namespace eng {

class Texture2D;

// Lines in a bitmap font: glyphs copied out of page pictures. Made from a .fnt
// description with its pages, or from a character map (a picture of equal cells, one
// character after another from a first character). Characters without a glyph are
// skipped. Pages without pixels draw nothing.
class BitmapLineFont : public LineFont {
public:
    BitmapLineFont(BMFontConfig config, std::map<int, std::shared_ptr<Texture2D>> pages);
    static std::unique_ptr<BitmapLineFont> charMap(std::shared_ptr<Texture2D> image, int cellWidth, int cellHeight,
                                                   char32_t firstChar);

    int lineHeight() const override;
    int measure(std::string_view utf8) const override;
    void drawLine(Image& target, int x, int y, std::string_view utf8, Color4B color) const override;

private:
    BMFontConfig config_;
    std::map<int, std::shared_ptr<Texture2D>> pages_;
    // Character maps have no description: glyphs come from the cell grid.
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    char32_t firstChar_ = 0;
    int columns_ = 0;
    int cellCount_ = 0;

    bool cellGlyph(char32_t c, BMFontConfig::Glyph& out) const;
    bool glyphFor(char32_t c, BMFontConfig::Glyph& out) const;
};

}  // namespace eng
