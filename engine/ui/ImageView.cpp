/*
 * Draws one image stretched over the widget's content size. Loading an image also passes its size
 * to the widget's size adaptation.
 */
#include "engine/ui/ImageView.h"

namespace eng {

ImageView::ImageView(Director& director, const std::string& image, TextureResType type) {
    loadTexture(director, image, type);
}

void ImageView::loadTexture(Director& director, const std::string& image, TextureResType type) {
    image_.load(director, image, type);
    onAdaptSizeChanged();
}

void ImageView::setCapInsets(Rect insets) {
    insets_ = insets;
    // Keeps the current nine-slice state; insets set while it is off are used once it is switched
    // on.
    image_.setScale9(image_.isScale9(), insets_);
}

void ImageView::onAdaptSizeChanged() {
    adoptImageSize(image_.size());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    image_.draw(renderer, nodeToWorld, Rect(0, 0, s.width, s.height), WidgetImage::lookOf(*this, 1, grey_));
}

}  // namespace eng
