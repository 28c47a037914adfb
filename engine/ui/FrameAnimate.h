#pragma once

#include <memory>

#include "engine/core/ActionInterval.h"
#include "engine/ui/FrameAnimation.h"

namespace eng {

// The action that shows an animation's frames on its target sprite.
class FrameAnimate : public ActionInterval {
public:
    explicit FrameAnimate(FrameAnimation animation);
    void update(float t) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    FrameAnimation animation_;
    std::shared_ptr<SpriteFrame> original_;
};

}  // namespace eng
