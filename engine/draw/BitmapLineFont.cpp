/*
 * Lays out and draws text from bitmap glyphs that come either from a parsed description or from an
 * even grid of cells. measure and drawLine both walk the decoded characters through glyphFor,
 * which picks the source: a positive cellWidth_ means the grid, otherwise config_ is asked. Both
 * keep the same running position, so a line is drawn as wide as it was measured.
 */
#include "engine/draw/BitmapLineFont.h"

#include "engine/draw/Texture2D.h"
#include "engine/text/Utf8.h"

namespace eng {

BitmapLineFont::BitmapLineFont(BMFontConfig config, std::map<int, std::shared_ptr<Texture2D>> pages)
    : config_(std::move(config)), pages_(std::move(pages)) {}

// An unusable image or cell size still gives a font, one with an empty description and cellWidth_
// at 0. Only whole cells count: a picture 100 wide with cells of 16 has 6 columns, and the last 4
// pixels are ignored.
std::unique_ptr<BitmapLineFont> BitmapLineFont::charMap(std::shared_ptr<Texture2D> image, int cellWidth, int cellHeight,
                                                        char32_t firstChar) {
    auto font = std::make_unique<BitmapLineFont>(BMFontConfig(), std::map<int, std::shared_ptr<Texture2D>>{});
    if (!image || cellWidth <= 0 || cellHeight <= 0) return font;
    font->cellWidth_ = cellWidth;
    font->cellHeight_ = cellHeight;
    font->firstChar_ = firstChar;
    font->columns_ = image->width() / cellWidth;
    font->cellCount_ = font->columns_ * (image->height() / cellHeight);
    font->pages_[0] = std::move(image);
    return font;
}

bool BitmapLineFont::cellGlyph(char32_t c, BMFontConfig::Glyph& out) const {
    if (c < firstChar_ || columns_ <= 0) return false;
    // Cells run row by row: with 10 columns and cells of 16 by 20, index 23 is column 3 of row 2,
    // so x is 48 and y is 40.
    long index = static_cast<long>(c - firstChar_);
    if (index >= cellCount_) return false;
    out = {static_cast<int>(index % columns_) * cellWidth_,
           static_cast<int>(index / columns_) * cellHeight_,
           cellWidth_,
           cellHeight_,
           0,
           0,
           cellWidth_,
           0};
    return true;
}

bool BitmapLineFont::glyphFor(char32_t c, BMFontConfig::Glyph& out) const {
    if (cellWidth_ > 0) return cellGlyph(c, out);
    const BMFontConfig::Glyph* g = config_.glyph(c);
    if (!g) return false;
    out = *g;
    return true;
}

int BitmapLineFont::lineHeight() const {
    return cellWidth_ > 0 ? cellHeight_ : config_.lineHeight();
}

int BitmapLineFont::measure(std::string_view utf8) const {
    int width = 0;
    char32_t previous = 0;
    for (char32_t c : utf8::decode(utf8)) {
        BMFontConfig::Glyph g;
        // A skipped character leaves previous alone, so its neighbours are kerned as if they stood
        // side by side.
        if (!glyphFor(c, g)) continue;
        width += g.xAdvance + (previous ? config_.kerning(previous, c) : 0);
        previous = c;
    }
    return width;
}

void BitmapLineFont::drawLine(Image& target, int x, int y, std::string_view utf8, Color4B color) const {
    char32_t previous = 0;
    for (char32_t c : utf8::decode(utf8)) {
        BMFontConfig::Glyph g;
        if (!glyphFor(c, g)) continue;
        if (previous) x += config_.kerning(previous, c);
        auto page = pages_.find(g.page);
        // The advance below happens even without a picture to copy from, which keeps later glyphs
        // where measure expects them.
        if (page != pages_.end() && page->second && page->second->image())
            target.blend(*page->second->image(), g.x, g.y, g.width, g.height, x + g.xOffset, y + g.yOffset,
                         {color.r, color.g, color.b, color.a});
        x += g.xAdvance;
        previous = c;
    }
}

}  // namespace eng
