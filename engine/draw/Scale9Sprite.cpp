/*
 * Nine-slice drawing over one shared set of stops. A draw first gets texture and tint from the
 * base class, turns the cap insets into four stops per axis, then tries a resized copy assembled
 * from nine pieces, and falls back to a 4 x 4 vertex grid when that is not wanted or not drawn.
 * Both routes read the same stops, where index i names the same cut in node space and in the
 * picture. The inset code dereferences the frame, so it may run only once the base class has
 * returned a texture.
 */
#include "engine/draw/Scale9Sprite.h"

#include "engine/draw/DrawServices.h"
#include "engine/draw/FrameGeometry.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

// Splits `length` into three spans from the picture's caps: fixed, stretched, fixed.
std::array<float, 4> stops(float length, float capA, float capB) {
    // Caps that fit keep their size: length 100 with caps 20 and 30 gives 0, 20, 70, 100. Larger
    // ones shrink by one factor until the middle span is empty: length 40 with caps 30 and 50
    // gives k = 0.5 and stops 0, 15, 15, 40. Testing caps > 0 keeps the division away from zero.
    float caps = capA + capB;
    float k = caps > length && caps > 0 ? length / caps : 1.f;
    return {0.f, capA * k, length - capB * k, length};
}

}  // namespace

Scale9Sprite::Scale9Sprite(std::shared_ptr<SpriteFrame> frame, Rect capInsets)
    : Sprite(std::move(frame)), insets_(capInsets) {}

std::unique_ptr<Scale9Sprite> Scale9Sprite::create(Director& director, const std::string& file, Rect capInsets) {
    // A temporary plain sprite does the loading and logging; the shared frame outlives it.
    auto sprite = Sprite::create(director, file);
    return std::make_unique<Scale9Sprite>(sprite->getSpriteFrame(), capInsets);
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(Director& director, const std::string& name,
                                                                      Rect capInsets) {
    return std::make_unique<Scale9Sprite>(DrawServices::of(director).frames().getSpriteFrameByName(name), capInsets);
}

void Scale9Sprite::setSpriteFrameKeepingSize(std::shared_ptr<SpriteFrame> frame) {
    // Read before the frame changes, because setSpriteFrame overwrites the content size with the
    // new frame's untrimmed size. The insets stay as they were.
    Size size = getContentSize();
    setSpriteFrame(std::move(frame));
    setContentSize(size);
}

Rect Scale9Sprite::effectiveInsets() const {
    const SpriteFrame& frame = *getSpriteFrame();
    const Size picture = frame.rect().size;
    // Only wholly unset insets mean thirds, and these are thirds of the trimmed picture. A
    // zero-sized centre at a non-zero origin is taken as given.
    if (insets_.size.width <= 0 && insets_.size.height <= 0 && insets_.origin.isZero())
        return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    // Insets are given on the untrimmed picture; a trimmed frame starts further in.
    const Rect trim = frame.trimmedRectInOriginal();
    // The trim rectangle counts from the bottom while insets count from the top, hence the
    // subtraction from the full height.
    const float trimLeft = trim.origin.x, trimTop = frame.originalSize().height - trim.getMaxY();
    float x = std::clamp(insets_.origin.x - trimLeft, 0.f, picture.width);
    float y = std::clamp(insets_.origin.y - trimTop, 0.f, picture.height);
    // Using x as the lower bound keeps the centre's width from going negative. With 10 pixels
    // trimmed on the left and a picture 80 wide, insets at x 30 and width 40 become x 20, right
    // 60, width 40.
    float right = std::clamp(insets_.getMaxX() - trimLeft, x, picture.width);
    float bottom = std::clamp(insets_.getMaxY() - trimTop, y, picture.height);
    return {x, y, right - x, bottom - y};
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color;
    Texture2D* source = textureToDraw(renderer, color);
    if (!source) return;
    const Slices slices = slicesFor(getContentSize());
    // The resized copy is built from the source's image, so a texture without one goes straight to
    // the grid.
    if (source->image() && PrescaledTexture::wanted(renderer.getSdlRenderer(), nodeToWorld) &&
        drawPrescaled(renderer, nodeToWorld, *source, slices, color))
        return;
    SDL_Texture* texture = source->sdlTexture(renderer);
    if (!texture) return;
    FrameGeometry geometry(getSpriteFrame()->drawable());
    // Neighbouring pieces share their edge vertices, so no seam can open between them under any
    // transform.
    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            Vertex& v = vertices[row * 4 + col];
            Vec2 world = nodeToWorld.apply(Vec2{slices.xs[col], slices.ys[row]});
            v.x = world.x;
            v.y = world.y;
            v.color = color;
            geometry.uv(slices.pxs[col], slices.pys[row], v.u, v.v);
        }
    std::array<int, 54> indices;
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Cell 0 has corners 0, 1, 4, 5 and yields triangles 0 1 4 and 4 1 5; nine cells of
            // six indices fill all 54.
            int a = row * 4 + col, b = a + 1, c = a + 4, d = a + 5;
            for (int i : {a, b, c, c, b, d}) indices[n++] = i;
        }
    renderer.drawTriangles(vertices, indices, texture, getBlendFunc().toBlendMode());
}

Scale9Sprite::Slices Scale9Sprite::slicesFor(Size size) const {
    const Size picture = getSpriteFrame()->rect().size;
    const Rect in = effectiveInsets();
    // For a 30 x 30 picture with insets 10, 8, 10, 10 on a 100 x 60 node, right is 10 and bottom
    // 12. That gives xs 0, 10, 90, 100 and ys 0, 12, 52, 60, against pys 30, 18, 8, 0.
    const float right = picture.width - in.getMaxX(), bottom = picture.height - in.getMaxY();
    // Node-space stops run from the left and from the bottom; picture stops from the
    // left and from the top, so the vertical ones run the other way.
    return {stops(size.width, in.origin.x, right),
            stops(size.height, bottom, in.origin.y),
            {0, in.origin.x, in.getMaxX(), picture.width},
            {picture.height, in.getMaxY(), in.origin.y, 0}};
}

bool Scale9Sprite::drawPrescaled(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D& source,
                                 const Slices& slices, Color4B color) {
    const Rect region = getSpriteFrame()->drawable().rect();
    // The key has to cover whatever make reads: the source, its region and the stops. A new input
    // to make must be mixed in here too. Colour and blend mode are passed separately.
    std::uint64_t key = PrescaledTexture::mix(source.id(), static_cast<double>(source.revision()));
    key = PrescaledTexture::mix(key, region.origin.x);
    key = PrescaledTexture::mix(PrescaledTexture::mix(key, region.origin.y), region.size.width);
    key = PrescaledTexture::mix(PrescaledTexture::mix(key, region.size.height), slices.pys[0]);
    for (int i = 0; i < 4; ++i) key = PrescaledTexture::mix(PrescaledTexture::mix(key, slices.xs[i]), slices.ys[i]);
    key = PrescaledTexture::mix(PrescaledTexture::mix(key, slices.pxs[1]), slices.pys[1]);
    key = PrescaledTexture::mix(PrescaledTexture::mix(key, slices.pxs[2]), slices.pys[2]);
    const Size size = getContentSize();
    // Captures locals by reference, so it must not be kept beyond this call.
    auto make = [&](int w, int h) {
        // Each of the nine pieces resized into its share of the covered pixels. The stops only
        // grow, so the shares never overlap and each piece is copied in rather than blended.
        Image out(w, h);
        const float kx = w / size.width, ky = h / size.height;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Adjacent pieces round the same stop and so meet exactly: at kx 1.5 a stop at 15
                // lands on pixel 23 for both.
                int dx0 = static_cast<int>(std::lround(slices.xs[col] * kx));
                int dx1 = static_cast<int>(std::lround(slices.xs[col + 1] * kx));
                // Node y grows upward and image rows downward, so the row's upper stop gives its
                // top edge.
                int dyTop = static_cast<int>(std::lround((size.height - slices.ys[row + 1]) * ky));
                int dyBottom = static_cast<int>(std::lround((size.height - slices.ys[row]) * ky));
                // Fractional cuts are truncated alike on both sides: thirds of a 32-pixel picture
                // at origin 0 cut at 10 and 21.
                int sx0 = static_cast<int>(region.origin.x + slices.pxs[col]);
                int sx1 = static_cast<int>(region.origin.x + slices.pxs[col + 1]);
                int sy0 = static_cast<int>(region.origin.y + slices.pys[row + 1]);
                int sy1 = static_cast<int>(region.origin.y + slices.pys[row]);
                // Empty pieces are normal, for instance with a zero cap or a centre squeezed out
                // by shrunken caps.
                if (dx1 <= dx0 || dyBottom <= dyTop || sx1 <= sx0 || sy1 <= sy0) continue;
                Image piece = source.image()->resampled(sx0, sy0, sx1 - sx0, sy1 - sy0, dx1 - dx0, dyBottom - dyTop);
                out.paste(piece, dx0, dyTop);
            }
        return out;
    };
    return prescaled().draw(renderer, nodeToWorld, Rect(Vec2(), size), pixelsPerPoint(), Size(-1, -1), key, color,
                            getBlendFunc().toBlendMode(), make, DrawServices::prescaledOf(getDirector()));
}

}  // namespace eng
