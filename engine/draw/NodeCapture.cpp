/*
 * Draws a node's subtree, or the whole frame, into an image and optionally writes it as a PNG. A
 * node is drawn into an off-screen target the size of its box in pixels, read back, and the target
 * is then ended. The save calls run the matching capture first and write only if it gave an image.
 */
#include "engine/draw/NodeCapture.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/draw/RenderTexture.h"

#include <cmath>

namespace eng {

std::optional<Image> NodeCapture::captureNode(Renderer& renderer, Node& node, float pixelsPerPoint) {
    Rect box = node.getCascadeBoundingBox();
    // Rounded up so a partly covered last pixel is kept: 10.2 points at scale 2 is 20.4, giving 21
    // pixels.
    int w = static_cast<int>(std::ceil(box.size.width * pixelsPerPoint));
    int h = static_cast<int>(std::ceil(box.size.height * pixelsPerPoint));
    if (w <= 0 || h <= 0) {
        logError("capture: the node has nothing to draw");
        return std::nullopt;
    }
    RenderTexture target(renderer, w, h, box);
    if (!target.begin()) return std::nullopt;
    AffineTransform parentToWorld =
        node.getParent() ? node.getParent()->getNodeToWorldTransform() : AffineTransform::identity();
    {
        // Textures still waiting for the upload budget are in the picture too.
        Renderer::UnbudgetedScope everything(renderer);
        node.visit(renderer, parentToWorld);
    }
    // Read between begin and end, while the target still holds the drawing.
    auto image = target.readPixels();
    target.end();
    return image;
}

bool NodeCapture::saveNode(Renderer& renderer, Node& node, const std::string& pngPath, float pixelsPerPoint) {
    auto image = captureNode(renderer, node, pixelsPerPoint);
    return image && image->savePng(pngPath);
}

std::optional<Image> NodeCapture::captureScreen(Director& director) {
    SurfacePtr frame = director.captureFrame();
    if (!frame) return std::nullopt;
    return Image::fromSurface(frame.get());
}

bool NodeCapture::saveScreen(Director& director, const std::string& pngPath) {
    auto image = captureScreen(director);
    return image && image->savePng(pngPath);
}

}  // namespace eng
