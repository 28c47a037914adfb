#pragma once

#include "engine/draw/Sprite.h"

#include <array>

namespace eng {

// A nine-slice sprite: the frame's picture cut by cap insets into corners that keep
// their pixels, edges stretched along one axis and a centre stretched along both, laid
// over any content size. Insets are picture pixels from the picture's top-left corner:
// left edge x, top edge y, and the stretchable centre's width and height. Without
// insets the centre third of each axis stretches. When the content size is smaller
// than the two corners together, the corners shrink in proportion.
class Scale9Sprite : public Sprite {
public:
    Scale9Sprite() = default;
    explicit Scale9Sprite(std::shared_ptr<SpriteFrame> frame, Rect capInsets = {});

    static std::unique_ptr<Scale9Sprite> create(Director& director, const std::string& file, Rect capInsets = {});
    static std::unique_ptr<Scale9Sprite> createWithSpriteFrameName(Director& director, const std::string& name,
                                                                   Rect capInsets = {});

    void setCapInsets(Rect insets) { insets_ = insets; }
    Rect getCapInsets() const { return insets_; }
    // Keeps the content size while the frame changes (nine-slice users size the node).
    void setSpriteFrameKeepingSize(std::shared_ptr<SpriteFrame> frame);

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    // Stops of the 3 x 3 grid: node space from the left and bottom, picture pixels from
    // the left and top.
    struct Slices {
        std::array<float, 4> xs, ys, pxs, pys;
    };

    Rect effectiveInsets() const;
    Slices slicesFor(Size size) const;
    bool drawPrescaled(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D& source, const Slices& slices,
                       Color4B color);

    Rect insets_;
};

}  // namespace eng
