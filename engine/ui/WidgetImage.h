#pragma once
// One image of a widget (a button state, a check mark, a bar): loaded by name and
// texture kind, drawn stretched over a rectangle of the widget, nine-sliced when
// asked. The sprite it draws with is owned here and never joins the node tree; it draws
// as a node of the widget's director, so its resized copies are the ones every node of
// that director shares (a fill whose width comes back, or bars of one width, make none).
// Main thread only; a name that does not load is logged by the sprite loader and
// leaves the image empty.
#include <memory>
#include <string>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color3B.h"
#include "engine/core/Rect.h"

namespace eng {

class Director;
class Node;
class Renderer;
class Sprite;
class SpriteFrame;

// How a widget names an image: a file (0) or a frame of a loaded atlas (1).
enum class TextureResType { LOCAL = 0, PLIST = 1 };

class WidgetImage {
public:
    WidgetImage();
    ~WidgetImage();
    WidgetImage(WidgetImage&&) noexcept;
    WidgetImage& operator=(WidgetImage&&) noexcept;

    // An empty name clears the image. Returns false when the name gave no picture.
    bool load(Director& director, const std::string& name, TextureResType type);
    void clear();
    bool empty() const;
    const std::string& name() const { return name_; }

    void setScale9(bool on, Rect capInsets);
    bool isScale9() const { return scale9_; }

    // The picture's own size in points (0 when empty).
    Size size() const;

    struct Look {
        Color3B color;
        uint8_t opacity = 255;
        float zoom = 1;  // around the rectangle's centre
        bool grey = false;
        Director* director = nullptr;  // of the drawing widget; none while it is out of a running tree
    };
    // The displayed colour and opacity, and the director, of the widget that draws the image.
    static Look lookOf(const Node& widget, float zoom = 1, bool grey = false);
    // Draws the image over `area` (node space of the widget).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area, const Look& look);

private:
    void rebuild();

    std::string name_;
    std::shared_ptr<SpriteFrame> frame_;
    std::unique_ptr<Sprite> sprite_;
    bool scale9_ = false;
    Rect insets_;
};

}  // namespace eng
