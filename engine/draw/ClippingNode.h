#pragma once

#include "engine/core/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class RenderTexture;
class Texture2D;

// Shows its children only where a stencil node draws (or, inverted, only where it does
// not). The stencil is drawn in this node's space but is not a child: it is owned here
// and never shown itself. A stencil pixel counts when its alpha is above the threshold
// (with a threshold of 1 or more, when it has any alpha). The children and the stencil
// are drawn into offscreen targets and combined; without a stencil the children draw
// as usual. The combined picture is kept while what it is made of would draw the same.
class ClippingNode : public Node {
public:
    ClippingNode();
    explicit ClippingNode(std::unique_ptr<Node> stencil);
    ~ClippingNode() override;

    void setStencil(std::unique_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }
    float getAlphaThreshold() const { return threshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect drawArea(Renderer& renderer, const AffineTransform& nodeToWorld) const;
    // The offscreen target for `slot`, kept between frames while its size holds.
    RenderTexture& target(std::unique_ptr<RenderTexture>& slot, Renderer& renderer, int w, int h, Rect area);
    // Draws the stencil offscreen into hidden_; false when a target or a read-back failed.
    bool makeMask(Renderer& renderer, const AffineTransform& nodeToWorld, int w, int h, Rect area);
    // Draws the children offscreen and masks them into result_ (the mask made again unless
    // `maskSignature` is the kept one's); false when a target or a read-back failed.
    bool combine(Renderer& renderer, const AffineTransform& parentToWorld, const AffineTransform& nodeToWorld, int w,
                 int h, Rect area, std::uint64_t maskSignature);

    std::unique_ptr<Node> stencil_;
    float threshold_ = 1.f;
    bool inverted_ = false;
    std::shared_ptr<Texture2D> result_;
    std::uint64_t resultSignature_ = 0;  // of what result_ was made from
    bool resultValid_ = false;
    std::vector<std::uint8_t> hidden_;  // per pixel of the offscreen pictures: 1 where nothing shows
    bool hidesAny_ = false;
    std::uint64_t maskSignature_ = 0;  // of what hidden_ was made from
    bool maskValid_ = false;
    std::unique_ptr<RenderTexture> contentTarget_;
    std::unique_ptr<RenderTexture> stencilTarget_;
};

}  // namespace eng
