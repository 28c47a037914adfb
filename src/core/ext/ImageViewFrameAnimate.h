#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ActionInterval.h"
#include "engine/ui/WidgetImage.h"

// Frames of an image view's animation: images by name and kind, each shown for the same delay.
struct ImageViewAnimation {
    std::vector<std::string> frames;
    eng::TextureResType type = eng::TextureResType::PLIST;
    float delayPerUnit = 1.f / 12.f;
    unsigned loops = 1;

    float duration() const { return delayPerUnit * static_cast<float>(frames.size() * loops); }
};

// Shows an animation's frames on the image view that runs it, over all its loops.
class ImageViewFrameAnimate : public eng::ActionInterval {
public:
    explicit ImageViewFrameAnimate(ImageViewAnimation animation);
    void update(float t) override;

protected:
    void onStart() override { shown_ = kNone; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    ImageViewAnimation animation_;
    std::size_t shown_ = kNone;
};
