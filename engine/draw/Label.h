#pragma once

#include "engine/core/Node.h"
#include "engine/draw/PrescaledTexture.h"
#include "engine/draw/TextRasterizer.h"
#include "engine/draw/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class DrawServices;
class Director;
class LineFont;
class Texture2D;

// A text node of one of four kinds: TrueType (the bundled CJK font stands in for a font
// file that is missing), system font (always the bundled font), bitmap font (.fnt) and
// character map (a picture of equal cells). The text is laid out (measured) when the text
// or the style changes, so the content size is right as soon as a setter returns; it is
// painted into its picture only when drawn or when the picture is asked for, so a label set
// several times within a frame paints once. A TrueType label's text colour (with its alpha)
// is painted in; the node's colour and opacity tint every kind when drawn. A font that
// cannot be loaded is logged once and the label draws nothing. On the software renderer an
// outline-font label drawn scaled paints its text at the size it covers, in its node colour,
// instead of resizing and tinting its picture.
class Label : public Node {
public:
    enum class Kind { TTF, SystemFont, BMFont, CharMap };

    Label(DrawServices& services, Kind kind, std::string font, int fontSize);
    ~Label() override;

    static std::unique_ptr<Label> createWithTTF(Director& director, const std::string& text,
                                                const std::string& fontFile, int fontSize, Size dimensions = {},
                                                TextHAlignment h = TextHAlignment::Left,
                                                TextVAlignment v = TextVAlignment::Top);
    static std::unique_ptr<Label> createWithSystemFont(Director& director, const std::string& text,
                                                       const std::string& fontName, int fontSize);
    static std::unique_ptr<Label> createWithBMFont(Director& director, const std::string& fntFile,
                                                   const std::string& text);
    static std::unique_ptr<Label> createWithCharMap(Director& director, const std::string& imageFile, int cellWidth,
                                                    int cellHeight, char32_t firstChar = U'0');

    Kind getKind() const { return kind_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setFontSize(int size);
    int getFontSize() const { return style_.fontSize; }
    // The size the text was laid out at; below the font size when shrinking.
    int getRenderedFontSize() const { return renderedFontSize_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return style_.color; }
    // Only TrueType and system-font labels draw outlines.
    void enableOutline(Color4B color, int width);
    void disableOutline() { enableOutline({}, 0); }
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    // The text box; 0 leaves that side as large as the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return style_.dimensions; }
    void setOverflow(LabelOverflow overflow);
    LabelOverflow getOverflow() const { return style_.overflow; }
    void enableWrap(bool wrap);
    bool isWrapEnabled() const { return style_.wrap; }
    void setLineSpacing(float spacing);
    const TextStyle& getStyle() const { return style_; }

    int getStringNumLines() const { return lineCount_; }
    // The painted picture (nothing for an empty text), painted now if the text or style
    // changed since it last was.
    const std::shared_ptr<Texture2D>& getTexture() const;
    // How many times any label of the current director painted its text: shows that drawing
    // an unchanged label paints nothing.
    static std::uint64_t rasterizationCount();

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Fonts;

    void refresh();
    TextRasterizer::SizedFont fontAt(int size) const;
    // The style the pixels are painted in: only TrueType labels paint their text colour.
    TextStyle paintedStyle() const;
    void paint() const;
    // Draws the text painted at the pixels it covers (see the class note); false when this label
    // draws its own picture instead.
    bool drawScaled(Renderer& renderer, const AffineTransform& nodeToWorld);
    Image paintScaled(int width, int height, float scale, Color4B tint) const;
    template <class T>
    void restyle(T& field, const T& value);
    void loadBitmapFont();

    DrawServices& services_;
    Kind kind_;
    std::string text_;
    TextStyle style_;
    std::unique_ptr<Fonts> fonts_;
    TextRasterizer::Layout layout_;
    std::uint64_t rasterKey_ = 0;  // what the pixels follow from; 0 for bitmap fonts
    // The picture follows the layout lazily: painting is a cache of what the layout shows.
    mutable std::shared_ptr<Texture2D> texture_;
    mutable bool stale_ = false;
    PrescaledTexture prescaled_;
    int renderedFontSize_ = 0;
    int lineCount_ = 0;
};

}  // namespace eng
