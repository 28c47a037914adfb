#pragma once

#include "assetgen/Canvas.h"

#include <optional>
#include <string>

namespace assetgen {

// Symbols drawn inside a box: the faces of icons and round buttons. A name picks the symbol
// ("star", "note", "check", "cross", "plus", "pin", "picture", "dots", "tag", "coin", "ingot",
// "gear", "arrow" (back, to the left), "forward" (on, to the right), "heart", "diamond",
// "hexagon", "speaker", "vcoin", "voucher", "banknote", and PictogramPainter's service
// pictograms: "mail", "gift", "cart", "list", "bag", "chat", "share", "help", "user", "dot"); any other name picks one
// by hash, so different names give different icons.
class IconPainter {
public:
    static void glyph(Canvas& canvas, const std::string& name, RectF box, Color color);
    // Resolves a free name ("set_music", "cmn_btn_66") to one of the symbol names; a symbol's
    // own name ("star") is that symbol.
    static std::string symbolFor(const std::string& name);
    // The symbol of an item every edition knows by its id ("108": V币), or nothing.
    static std::optional<std::string> itemSymbol(const std::string& itemId);
    static void star(Canvas& canvas, RectF box, int points, float innerRatio, Color color);
    static void regular(Canvas& canvas, RectF box, int sides, float rotation, Color color);
};

}  // namespace assetgen
