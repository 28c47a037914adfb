#pragma once
// A widget showing one image, plain or nine-slice, optionally in grey.
// Main thread only.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class ImageView : public Widget {
public:
    ImageView() = default;
    ImageView(Director& director, const std::string& image, TextureResType type = TextureResType::LOCAL);

    void loadTexture(Director& director, const std::string& image, TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool on) { image_.setScale9(on, insets_); }
    bool isScale9Enabled() const { return image_.isScale9(); }
    void setCapInsets(Rect insets);
    // Whether an image is loaded (a name that gave no picture leaves none).
    bool hasTexture() const { return !image_.empty(); }
    // Grey draws the image through the grey effect (luma, alpha kept).
    void setGrayState(bool grey) { grey_ = grey; }
    bool isGray() const { return grey_; }

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onAdaptSizeChanged() override;

private:
    WidgetImage image_;
    Rect insets_;
    bool grey_ = false;
};

}  // namespace eng
