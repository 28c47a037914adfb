#include "engine/draw/ClippingNode.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TexturedQuad.h"

#include <algorithm>
#include <cmath>

namespace eng {

ClippingNode::ClippingNode() = default;

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil) : stencil_(std::move(stencil)) {}

ClippingNode::~ClippingNode() = default;

Rect ClippingNode::drawArea(Renderer& renderer, const AffineTransform& nodeToWorld) const {
    Rect area = renderer.getClipRect();
    // Outside the stencil nothing shows unless inverted, so its box bounds the work.
    Rect box = stencil_->getCascadeBoundingBox();
    if (auto* shapes = dynamic_cast<const DrawNode*>(stencil_.get())) {
        Rect bounds = stencil_->getNodeToParentTransform().apply(shapes->getShapeBounds());
        box = box.size.isEmpty() ? bounds : box.unionWithRect(bounds);
    }
    if (!inverted_ && !box.size.isEmpty()) area = area.intersection(nodeToWorld.apply(box));
    return area;
}

RenderTexture& ClippingNode::target(std::unique_ptr<RenderTexture>& slot, Renderer& renderer, int w, int h, Rect area) {
    if (!slot || &slot->renderer() != &renderer || slot->pixelWidth() != w || slot->pixelHeight() != h)
        slot = std::make_unique<RenderTexture>(renderer, w, h, area);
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
    const int w = static_cast<int>(std::ceil(area.size.width * scale));
    const int h = static_cast<int>(std::ceil(area.size.height * scale));
    if (w <= 0 || h <= 0) return;

    RenderTexture& content = target(contentTarget_, renderer, w, h, area);
    RenderTexture& mask = target(stencilTarget_, renderer, w, h, area);
    if (!content.begin()) return;
    Node::visit(renderer, parentToWorld);
    auto picture = content.readPixels();
    content.end();
    if (!mask.begin()) return;
    stencil_->visit(renderer, nodeToWorld);
    auto stencil = mask.readPixels();
    mask.end();
    if (!picture || !stencil) return;

    const int limit = threshold_ >= 1.f ? 0 : static_cast<int>(std::floor(std::max(0.f, threshold_) * 255.f));
    Image::Pixel* out = picture->data();
    const Image::Pixel* in = stencil->data();
    for (long i = 0, n = static_cast<long>(w) * h; i < n; ++i) {
        bool shown = in[i].a > limit;
        if (shown == inverted_) out[i] = {0, 0, 0, 0};
    }
    if (result_)
        result_->setImage(std::move(*picture));
    else
        result_ = std::make_shared<Texture2D>(std::move(*picture), "clipping");
    TexturedQuad::draw(renderer, AffineTransform::identity(), area, *result_, {255, 255, 255, 255});
}

}  // namespace eng
