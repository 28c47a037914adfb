/*
 * Draws a stencil and the children into separate offscreen targets of the same size, blanks the
 * child pixels the stencil hides, and draws the outcome as one quad. Each visit first works out
 * the area and two signatures, one for the mask and one for the whole picture. Only a changed
 * signature or an earlier failure leads to combine, which in turn calls makeMask only when the
 * mask itself is out of date.
 */
#include "engine/draw/ClippingNode.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TexturedQuad.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {

ClippingNode::ClippingNode() = default;

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil) : stencil_(std::move(stencil)) {}

ClippingNode::~ClippingNode() = default;

Rect ClippingNode::drawArea(Renderer& renderer, const AffineTransform& nodeToWorld) const {
    Rect area = renderer.getClipRect();
    // Outside the stencil nothing shows unless inverted, so its box bounds the work.
    Rect box = stencil_->getCascadeBoundingBox();
    // A DrawNode's shapes are not in its cascade box, so their bounds are added, first brought
    // from the stencil's space into this node's.
    if (auto* shapes = dynamic_cast<const DrawNode*>(stencil_.get())) {
        Rect bounds = stencil_->getNodeToParentTransform().apply(shapes->getShapeBounds());
        box = box.size.isEmpty() ? bounds : box.unionWithRect(bounds);
    }
    // An inverted stencil shows what lies outside its box, so the whole clip rectangle stays. An
    // empty box gives nothing to cut by and also leaves it whole.
    if (!inverted_ && !box.size.isEmpty()) area = area.intersection(nodeToWorld.apply(box));
    return area;
}

RenderTexture& ClippingNode::target(std::unique_ptr<RenderTexture>& slot, Renderer& renderer, int w, int h, Rect area) {
    if (!slot || &slot->renderer() != &renderer || slot->pixelWidth() != w || slot->pixelHeight() != h)
        slot = std::make_unique<RenderTexture>(renderer, w, h, area);
    // A kept target may have been made for another place, so its area is set on every use.
    slot->setWorldArea(area);
    return *slot;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    const Rect area = drawArea(renderer, nodeToWorld);
    const float scale = getDirector() ? getDirector()->getScale() : 1.f;
    // Rounded up so that a partly covered pixel still gets room: a width of 33.4 at scale 1.5 is
    // 50.1 and becomes 51 pixels.
    const int w = static_cast<int>(std::ceil(area.size.width * scale));
    const int h = static_cast<int>(std::ceil(area.size.height * scale));
    if (w <= 0 || h <= 0) return;

    // Reading the offscreen pictures back is the costly part: what the stencil and the children
    // would draw is summed up first, and the last picture stands while that holds. The stencil's
    // mask stands on its own while the stencil would draw the same (a picture sliding under a
    // still frame redraws only the picture).
    const std::uint64_t maskSignature = renderer.signatureOf([&] {
        // The area and pixel size are part of the mask's signature because hidden_ holds one entry
        // per pixel of exactly this area; a mask of another size would not fit the children's
        // picture.
        const float shape[4] = {area.origin.x, area.origin.y, area.size.width, area.size.height};
        for (float f : shape) renderer.mixSignature(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f)));
        renderer.mixSignature(static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));
        renderer.mixSignature(std::bit_cast<std::uint32_t>(threshold_) ^ (inverted_ ? 1u << 31 : 0u));
        stencil_->visit(renderer, nodeToWorld);
    });
    const std::uint64_t signature = renderer.signatureOf([&] {
        // Mixing in the mask's signature makes a changed stencil renew the result even when the
        // children stay the same.
        renderer.mixSignature(maskSignature);
        Node::visit(renderer, parentToWorld);
    });
    if (renderer.isSigning()) {
        // Inside another clipping node's signature: this one's picture is part of it.
        renderer.mixSignature(signature);
        return;
    }
    // resultValid_ is tested apart from the signature, so a failed combine is tried again on the
    // next visit even if nothing changed.
    if (!resultValid_ || signature != resultSignature_) {
        resultValid_ = combine(renderer, parentToWorld, nodeToWorld, w, h, area, maskSignature);
        resultSignature_ = signature;
        if (!resultValid_) return;
    }
    // The area is already in world space, hence the identity transform.
    TexturedQuad::draw(renderer, AffineTransform::identity(), area, *result_, {255, 255, 255, 255});
}

bool ClippingNode::makeMask(Renderer& renderer, const AffineTransform& nodeToWorld, int w, int h, Rect area) {
    RenderTexture& mask = target(stencilTarget_, renderer, w, h, area);
    if (!mask.begin()) return false;
    stencil_->visit(renderer, nodeToWorld);
    // The pixels are read while the target is still begun, and end runs before the failure check
    // so that the target is closed either way.
    auto stencil = mask.readPixels();
    mask.end();
    if (!stencil) return false;
    // A threshold of 0.5 gives floor(127.5) = 127, so alpha 128 and above counts. A threshold of 1
    // or more, or of 0 or less, gives 0, so any alpha above zero counts.
    const int limit = threshold_ >= 1.f ? 0 : static_cast<int>(std::floor(std::max(0.f, threshold_) * 255.f));
    const Image::Pixel* in = stencil->data();
    const auto n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    hidden_.assign(n, 0);
    hidesAny_ = false;
    for (std::size_t i = 0; i < n; ++i) {
        const bool shown = in[i].a > limit;
        // Hidden means not shown for a normal stencil and shown for an inverted one, which is what
        // equality with inverted_ says.
        hidden_[i] = shown == inverted_ ? 1 : 0;
        hidesAny_ = hidesAny_ || hidden_[i] != 0;
    }
    return true;
}

bool ClippingNode::combine(Renderer& renderer, const AffineTransform& parentToWorld, const AffineTransform& nodeToWorld,
                           int w, int h, Rect area, std::uint64_t maskSignature) {
    if (!maskValid_ || maskSignature != maskSignature_) {
        maskValid_ = makeMask(renderer, nodeToWorld, w, h, area);
        maskSignature_ = maskSignature;
        if (!maskValid_) return false;
    }
    RenderTexture& content = target(contentTarget_, renderer, w, h, area);
    if (!content.begin()) return false;
    Node::visit(renderer, parentToWorld);
    auto picture = content.readPixels();
    content.end();
    if (!picture) return false;

    Image::Pixel* out = picture->data();
    // When the mask hides nothing, the pass over all pixels is skipped.
    if (hidesAny_) {
        for (std::size_t i = 0, n = hidden_.size(); i < n; ++i) {
            if (hidden_[i] != 0) out[i] = {0, 0, 0, 0};
        }
    }
    // The texture object is kept and only its picture replaced after the first time.
    if (result_)
        result_->setImage(std::move(*picture));
    else
        result_ = std::make_shared<Texture2D>(std::move(*picture), "clipping");
    return true;
}

}  // namespace eng
