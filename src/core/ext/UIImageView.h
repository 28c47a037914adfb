#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ext/ImageViewFrameAnimate.h"
#include "engine/core/ActionHandle.h"

namespace eng {
class ImageView;
}

// What the system adds to image views: the grey state, setting an image the way a sprite's
// frame is set, and the sprite's frame animations. Main thread only.
struct ImageViewOnceOptions {
    float showDelay = 0;  // hidden for this long first, then shown
    float delay = 0;      // then a wait before the first frame
    bool removeSelf = false;
    std::function<void()> onComplete;
};

class UIImageView {
public:
    // Only a view that shows an image changes; one without keeps its state.
    static void setGrayState(eng::ImageView& view, bool grey);
    // By name and kind (0 a file, 1 an atlas frame); without a kind, as a file.
    static void setSpriteFrame(eng::ImageView& view, const std::string& name, std::optional<int> kind = std::nullopt);
    // One action; it ends with the view.
    static eng::ActionHandle playAnimationOnce(eng::ImageView& view, const ImageViewAnimation& animation,
                                               const ImageViewOnceOptions& options = {});
    static eng::ActionHandle playAnimationForever(eng::ImageView& view, const ImageViewAnimation& animation);
};
