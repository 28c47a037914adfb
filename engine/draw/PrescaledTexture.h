#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Image.h"

#include <cstdint>
#include <functional>
#include <memory>

struct SDL_Renderer;

namespace eng {

class Node;
class PrescaledCache;
class Texture2D;

// SDL's software renderer blends a stretched texture far more slowly than one drawn
// at its own size, so on that renderer sprites keep a copy resized to the pixels they
// cover and draw it unstretched. The copy is remade only when what it shows or its
// pixel size changes. A picture turned by a quarter (a card lying on its side) is drawn
// from a copy turned as well, since the software renderer's turned drawing is slower still.
// The node's colour and opacity are multiplied into a second copy rather than left to the
// renderer: the software renderer blends a tinted picture ten times more slowly than a plain
// one, and multiplying once costs less than one tinted draw.
// Other renderers stretch on the GPU and never ask for a copy.
class PrescaledTexture {
public:
    // True on a software renderer for transforms that neither skew nor mirror, and rotate by
    // a quarter turn at most (either way).
    static bool wanted(SDL_Renderer* renderer, const AffineTransform& nodeToWorld);
    // How a transform turns: 0 upright, 1 a quarter turn anticlockwise, 3 clockwise; -1 for
    // any other turn, skew or mirror.
    static int quarterTurns(const AffineTransform& nodeToWorld);

    using Make = std::function<Image(int width, int height)>;

    // Draws `local` (node space) snapped to whole pixels with the copy for `content`
    // (any value naming what is shown), made by `make` at the covered pixel size when
    // the cached one differs. False, with nothing drawn, when the covered size is empty
    // or equals `unscaled` in plain white (then the original draws at its own size anyway). A large copy is
    // made only within the renderer's upload budget: until a frame has room for it, true is
    // returned with nothing drawn, as a picture waiting for its upload draws nothing. With
    // `shared` the copy comes from, and goes to, that cache of copies every node of the director
    // shares: only for a `content` key that changes whenever the pixels shown change. With
    // `keyed` (`content` being such a key) the copies carry it too (see Texture2D::setContentKey).
    bool draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& local, float pixelsPerPoint,
              Size unscaled, std::uint64_t content, Color4B color, BlendMode blend, const Make& make,
              PrescaledCache* shared = nullptr, bool keyed = false);
    // A whole texture with CPU pixels over the node's content size, in the node's
    // displayed colour and opacity: resized on the software renderer, else stretched.
    void drawOver(Renderer& renderer, const AffineTransform& nodeToWorld, const Node& node, Texture2D& texture);
    void reset() {
        texture_.reset();
        tinted_.reset();
    }

    // Mixes values into a content key.
    static std::uint64_t mix(std::uint64_t key, double value);

private:
    // The whole pixels `local` covers under `nodeToWorld`: lower-left corner and size.
    struct Cover {
        float x0, y0;
        int width, height;
    };
    static Cover coverOf(const AffineTransform& nodeToWorld, const Rect& local, float pixelsPerPoint);
    // An upright picture covering its own size: drawn as it is, without a copy.
    static bool upright(const AffineTransform& nodeToWorld, const Cover& cover, Size unscaled);
    // The copy of `content` covering `cover` under `nodeToWorld` (see get), or nullptr.
    Texture2D* copyFor(Renderer& renderer, const AffineTransform& nodeToWorld, const Cover& cover,
                       std::uint64_t content, const Make& make, PrescaledCache* shared, bool keyed, bool& deferred);

    // Copies of at least this many pixels cost milliseconds to make and wait for the budget.
    static constexpr long long kPacedPixels = 256 * 256;

    // The copy, or nullptr (with `deferred` set when it waits for a later frame).
    Texture2D* get(Renderer& renderer, std::uint64_t content, int width, int height, const Make& make,
                   PrescaledCache* shared, bool keyed, bool& deferred);

    // `copy` in plain white: itself when `color` is white, else its tinted twin, kept while
    // neither the copy nor the colour changes.
    Texture2D& tintedFor(Texture2D& copy, Color4B color);

    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<Texture2D> tinted_;
    std::uint64_t tintedFrom_ = 0;  // the id and revision of the copy it was made from
    std::uint64_t tintedRevision_ = 0;
    Color4B tint_;
    std::uint64_t content_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
