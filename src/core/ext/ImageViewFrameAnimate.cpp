/*
 * Turns the action's progress into a frame index and loads that texture into the target image view
 * when the index changes.
 */
#include "core/ext/ImageViewFrameAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"

ImageViewFrameAnimate::ImageViewFrameAnimate(ImageViewAnimation animation)
    : eng::ActionInterval(animation.duration()), animation_(std::move(animation)) {}

void ImageViewFrameAnimate::update(float t) {
    const std::size_t count = animation_.frames.size();
    if (count == 0) return;
    // A loop count of 0 plays once.
    const std::size_t total = count * std::max(1u, animation_.loops);
    auto step = static_cast<std::size_t>(std::floor(std::clamp(t, 0.f, 1.f) * static_cast<float>(total)));
    // Four frames in two loops make 8 steps: t = 0.6 gives step 4, frame 0 again; t = 1 gives 8,
    // capped to 7, frame 3.
    const std::size_t index = std::min(step, total - 1) % count;
    if (index == shown_) return;
    auto* view = dynamic_cast<eng::ImageView*>(getTarget());
    eng::Director* director = view ? view->getDirector() : nullptr;
    if (!director) return;
    view->loadTexture(*director, animation_.frames[index], animation_.type);
    // Set only after loading, so an update without a view or director does not count as shown.
    shown_ = index;
}
