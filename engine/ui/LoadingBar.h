#pragma once
// A bar filled to a percentage from its left (or right) end. A plain image is cut
// at the filled length; a nine-slice image is stretched to it. Main thread only.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    LoadingBar() = default;
    LoadingBar(Director& director, const std::string& image, TextureResType type = TextureResType::LOCAL,
               float percent = 0);

    void loadTexture(Director& director, const std::string& image, TextureResType type = TextureResType::LOCAL);
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return image_.isScale9(); }
    void setCapInsets(Rect insets);

    // The filled part in node space.
    Rect filledRect() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onAdaptSizeChanged() override;

private:
    WidgetImage image_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
    Rect insets_;
};

}  // namespace eng
