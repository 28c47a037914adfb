#pragma once

#include "engine/core/Color3B.h"
#include "engine/core/Node.h"
#include "engine/draw/PrescaledTexture.h"
#include "engine/draw/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class DrawServices;
class Director;
class Texture2D;

// Runs of text, each in its own colour, opacity, font and size, flowing one after the
// other and wrapped within the node's width (Latin between words, CJK between
// characters, "\n" always). Lines are aligned left, centred or right; runs of different
// sizes share a baseline. With size adaptation on (the default) the node takes the
// text's size and only "\n" breaks lines; off, the content size is fixed and the text
// wraps in it from the top. Laid out by formatText() or on the first draw after a change;
// painted when drawn or when its picture is asked for. On the software renderer a block drawn
// scaled paints its runs at the size it covers, in its node colour, instead of resizing and
// tinting its picture.
class RichText : public Node {
public:
    struct Element {
        int tag = 0;
        Color3B color;
        std::uint8_t opacity = 255;
        std::string text;
        std::string font;  // empty: the bundled font
        int fontSize = 20;
    };

    explicit RichText(DrawServices& services);
    ~RichText() override;
    static std::unique_ptr<RichText> create(Director& director);

    void pushBackElement(Element element);
    void insertElement(Element element, int index);
    void removeElement(int index);
    void removeAllElements();
    const std::vector<Element>& getElements() const { return elements_; }

    void ignoreContentAdaptWithSize(bool ignore);
    void setContentSize(Size size) override;
    void setHorizontalAlignment(TextHAlignment h);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }

    void formatText();
    int getLineCount() const { return lineCount_; }
    // The height of the laid-out lines (after formatText), whatever the content size: a fixed
    // width block that must grow to its text reads it here.
    float getTextHeight() const { return textHeight_; }
    // The painted picture at the text's own size (nothing for no text), painted now if stale.
    const std::shared_ptr<Texture2D>& getTexture() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Piece;
    struct Line;

    std::vector<Line> layout(float maxWidth);
    // The lines painted `scale` times as large into width x height pixels, tinted.
    Image paintAt(int width, int height, float scale, Color4B tint) const;
    void paint() const;
    // Draws the runs painted at the pixels they cover (see the class note); false when the
    // block draws its own picture instead.
    bool drawScaled(Renderer& renderer, const AffineTransform& nodeToWorld);

    DrawServices& services_;
    std::vector<Element> elements_;
    bool adapt_ = true;
    bool layoutDirty_ = true;  // the runs or the wrapping width changed
    bool paintDirty_ = true;   // the size or the alignment changed
    std::vector<Line> lines_;  // the last layout; its pieces point into elements_
    int textWidth_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    // The picture follows the layout lazily: painting is a cache of what the layout shows.
    mutable std::shared_ptr<Texture2D> texture_;
    mutable bool stale_ = false;
    std::uint64_t generation_ = 0;  // counts the layouts, sizes and alignments painted
    PrescaledTexture prescaled_;
    int lineCount_ = 0;
    float textHeight_ = 0;
};

}  // namespace eng
