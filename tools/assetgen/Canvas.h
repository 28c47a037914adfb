#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Straight (not premultiplied) RGBA colour.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;

    Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // t = 0 gives this colour, t = 1 gives `other`.
    Color mix(Color other, float t) const;
    Color lighter(float t) const { return mix({255, 255, 255, a}, t); }
    Color darker(float t) const { return mix({0, 0, 0, a}, t); }
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    RectF inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Colour of a shape at a point (pixel centres), so fills can be gradients.
using Paint = std::function<Color(float x, float y)>;

Paint solid(Color c);
Paint vertical(Color top, Color bottom, float y0, float y1);
Paint horizontal(Color left, Color right, float x0, float x1);
Paint radial(Color inner, Color outer, float cx, float cy, float radius);

// Signed distance in pixels from a point to a shape's edge; negative inside.
using Shape = std::function<float(float x, float y)>;

Shape roundRect(RectF r, float radius);
Shape circle(float cx, float cy, float radius);
Shape capsule(float x0, float y0, float x1, float y1, float halfWidth);
Shape polygon(std::vector<std::pair<float, float>> points);

// An RGBA picture with anti-aliased shape drawing. Coordinates run from the top-left;
// pixel (x, y) covers [x, x+1) x [y, y+1). Not shared between threads.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color c) { pixels_[index(x, y)] = c; }
    const std::vector<Color>& pixels() const { return pixels_; }

    // Composites `c` over the pixel with the given coverage (0..1).
    void blend(int x, int y, Color c, float coverage = 1.0f);
    // Fills the shape inside `bounds` (the box the shape can touch).
    void fill(const Shape& shape, RectF bounds, const Paint& paint);
    // Strokes the outline of a shape: the band |distance + width/2| < width/2 inside it.
    void stroke(const Shape& shape, RectF bounds, float width, Color c);

    void fillRoundRect(RectF r, float radius, const Paint& paint);
    void strokeRoundRect(RectF r, float radius, float width, Color c);
    void fillCircle(float cx, float cy, float radius, const Paint& paint);
    void line(float x0, float y0, float x1, float y1, float width, Color c);

    // Draws `src` over this canvas with its top-left at (x, y), scaled by alpha.
    void draw(const Canvas& src, int x, int y, float alpha = 1.0f);
    // A copy resized with box/bilinear filtering (for thumbnails).
    Canvas scaled(int width, int height) const;
    Canvas rotated180() const;
    Canvas crop(int x, int y, int width, int height) const;

    // Writers; false when the file cannot be written. JPEG drops alpha over `matte`.
    bool savePng(const std::string& path) const;
    bool saveJpg(const std::string& path, int quality = 90, Color matte = {0, 0, 0, 255}) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace assetgen
